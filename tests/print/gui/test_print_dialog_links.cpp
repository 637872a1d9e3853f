// Printing into a PDF file through the desktop's print dialog when the name is a link to a file
// not there yet: the dialog tries the file the link leads to, where the job writes, so the link
// stays and the printed pages fill its target.
#include "AnotherUser.h"
#include "PrintTestSupport.h"
#include "RealDialogs.h"
#include "TestSupport.h"

#include "print/gui/DesktopPageSetup.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace
{

// The print dialog's PDF file name field and its buttons; none (and the dialog cancelled, the
// test failed) where the dialog has no name to type or no Print button.
std::pair<QLineEdit *, QDialogButtonBox *> pdfNameAndButtons(QPrintDialog *dialog)
{
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly);
    if (field && field->isEnabled() && buttons)
        return {field, buttons};
    ADD_FAILURE() << "the dialog has no PDF file name to type or no Print button";
    dialog->reject();
    return {nullptr, nullptr};
}

// A user at the print dialog, from a timer that goes on firing while the dialog, or a message
// over it, waits (a repeating timer fires in their event loops too): once the dialog is up it
// types `name` (when given) as the PDF file's name and presses Print; any message box shown on
// the way is noted in `boxes` (its text and explanation) and closed. A press is answered by the
// dialog closing or by a message over it, which the program shows in an event of its own after
// the press: the hand waits for one or the other, however long the machine takes to get there.
// With `once`, the dialog, still open once the message is closed, is cancelled; otherwise Print
// is pressed again.
//
// The dialogs of one print get far longer than they ever take, however busy the machine: only a
// dialog that would wait for ever meets the bound, and the test then fails saying what is on the
// screen, every modal window closed so the print dialog returns, instead of waiting with it.
class PrintingHand
{
public:
    static constexpr int kBoundMs = 60000;

    PrintingHand(const QString &name, QStringList *boxes, bool once)
        : m_name(name), m_boxes(boxes), m_once(once), m_deadline(kBoundMs)
    {
        m_timer.callOnTimeout([this] { act(); });
        m_timer.start(20);
    }

private:
    void act()
    {
        if (m_deadline.hasExpired())
            return giveUp();
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            *m_boxes << box->text() + QLatin1Char('\n') + box->informativeText();
            box->reject();
            m_answered = true;
            return;
        }
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        if (!dialog || m_pressing || (m_pressed && !m_answered))
            return;
        if (m_once && m_pressed) {
            dialog->reject();
            return;
        }
        const auto [field, buttons] = pdfNameAndButtons(dialog);
        if (!field) {
            m_timer.stop();
            return;
        }
        if (!m_name.isEmpty() && !m_pressed) {
            field->selectAll();
            QTest::keyClicks(field, m_name);
        }
        m_pressed = true;
        m_answered = false;
        // Pressed from outside this timer's event: whatever the press opens waits in an event
        // loop of its own, where a timer fires only once its last event has been handled.
        m_pressing = true;
        QPushButton *print = buttons->button(QDialogButtonBox::Ok);
        QTimer::singleShot(0, print, [this, print] {
            // The name field's completion list, which the file system fills at its own pace,
            // may have come up over the dialog meanwhile: the user's press closes it first.
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            QTest::mouseClick(print, Qt::LeftButton);
            m_pressing = false;
        });
    }

    void giveUp()
    {
        m_timer.stop();
        QWidget *modal = QApplication::activeModalWidget();
        ADD_FAILURE() << "the print dialog was still open " << kBoundMs / 1000
                      << " s after it was asked for; on the screen: "
                      << (modal ? QStringLiteral("%1 \"%2\"")
                                      .arg(QLatin1String(modal->metaObject()->className()),
                                           modal->windowTitle())
                                      .toStdString()
                                : std::string("no modal window"));
        for (int closed = 0; closed < 10 && QApplication::activeModalWidget(); ++closed) {
            QWidget *open = QApplication::activeModalWidget();
            if (auto *d = qobject_cast<QDialog *>(open))
                d->reject();
            else
                open->close();
        }
    }

    QString m_name;
    QStringList *m_boxes;
    bool m_once;
    QDeadlineTimer m_deadline;
    QTimer m_timer;
    bool m_pressed = false;
    bool m_answered = false; // a message came up since the last press
    bool m_pressing = false; // typing or clicking: the dialog is the hand's already
};

TEST(PrintDialogLinks, APdfFileNamedThroughALinkFillsItsTargetAndTheLinkStays)
{
    RealDialogs dialogs;
    QTemporaryDir dir, outside;
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed in the dialog" : "the name the printer had");
        const QString target = outside.filePath(typed ? "typed.pdf" : "given.pdf");
        const QString link = dir.filePath(typed ? "typed-link.pdf" : "given-link.pdf");
        ASSERT_TRUE(QFile::link(target, link));

        DesktopPageSetup pages;
        pages.printer().setOutputFormat(QPrinter::PdfFormat);
        pages.printer().setOutputFileName(typed ? dir.filePath("plain.pdf") : link);
        QStringList boxes;
        PrintingHand hand(typed ? link : QString(), &boxes, false);
        QString problem;
        QPagedPaintDevice *device = pages.openJob(true, nullptr, &problem);
        ASSERT_NE(device, nullptr) << problem.toStdString();
        {
            QPainter painter(device);
            painter.setFont(QFont(QStringLiteral("Arial"), 24));
            painter.drawText(100, 100, QStringLiteral("Linked"));
        }
        ASSERT_TRUE(pages.endJob(&problem)) << problem.toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(' ').toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_TRUE(pdfText(link).contains(QStringLiteral("Linked")));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("plain.pdf")));
    }
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"given.pdf", "typed.pdf"}));
}

// A PDF file that the job could not write, named in the dialog, is refused when Print is
// pressed in the program's own words, and the dialog stays open for another name: a link into
// a folder that is not there, a named pipe (which the dialog's own check would open and wait
// on), and a link that another user put in a folder everyone may write in (the sticky bit, as
// /tmp), which leads to a file of the user's: that file stays as it was.
TEST(PrintDialogLinks, APdfFileThatCannotBeWrittenIsRefusedInTheProgramsWords)
{
    RealDialogs dialogs;
    QTemporaryDir dir, outside, mine;
    SharedFolder everyones; // where the other user puts the link
    const QString broken = dir.filePath("broken.pdf");
    ASSERT_TRUE(QFile::link(outside.filePath("none/report.pdf"), broken));
    const QString pipe = dir.filePath("pipe.pdf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A reader on the pipe, so that a check that opened it would not wait for ever.
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    struct Case {
        QString name;
        QString reason;
    };
    std::vector<Case> cases = {
        {broken, "The link \"%1\" leads into a folder that is not there."},
        {pipe, "\"%1\" is a named pipe (FIFO), not a plain file. Only a plain file is written "
               "over: it was left as it is."},
    };
    const QString own = mine.filePath("report.pdf");
    writeText(own, "mine");
    const QString stranger = everyones.filePath("report.pdf");
    const QString noStranger = AnotherUser::whyNotSharing("daemon", "users");
    if (noStranger.isEmpty()) {
        ASSERT_EQ(::chmod(QFile::encodeName(everyones.path()).constData(), 01777), 0);
        {
            AnotherUser other("daemon", "users");
            ASSERT_EQ(::symlink(QFile::encodeName(own).constData(),
                                QFile::encodeName(stranger).constData()),
                      0);
        }
        cases.push_back(
            {stranger, "The link \"%1\" was not followed, and nothing was written: it belongs to "
                       "daemon and lies in \"" +
                           everyones.path() +
                           "\", a folder where anyone may put a name, so anyone could have put "
                           "it there to lead your file into another. The system follows no such "
                           "link for you, and neither does this program. Choose another name, or "
                           "a folder of your own."});
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        DesktopPageSetup pages;
        pages.printer().setOutputFormat(QPrinter::PdfFormat);
        pages.printer().setOutputFileName(dir.filePath("plain.pdf"));
        QStringList boxes;
        PrintingHand hand(c.name, &boxes, true);
        QString problem;
        EXPECT_EQ(pages.openJob(true, nullptr, &problem), nullptr);
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        EXPECT_EQ(boxes, QStringList{QStringLiteral("The PDF file \"%1\" cannot be written. "
                                                    "Choose another folder or file name.\n")
                                         .arg(c.name) +
                                     c.reason.arg(c.name)});
    }
    ::close(reader);
    EXPECT_TRUE(QFileInfo(broken).isSymLink());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"broken.pdf", "pipe.pdf"}));
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
    EXPECT_EQ(readText(own), "mine");
    EXPECT_EQ(QDir(mine.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"report.pdf"});
    if (noStranger.isEmpty()) {
        EXPECT_TRUE(QFileInfo(stranger).isSymLink());
        EXPECT_EQ(
            QDir(everyones.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"report.pdf"});
    } else {
        std::printf("A stranger's link not tried: %s\n", qPrintable(noStranger));
    }
}

} // namespace
