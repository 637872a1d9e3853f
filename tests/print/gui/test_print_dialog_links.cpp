// Printing into a PDF file through the desktop's print dialog when the name is a link to a file
// not there yet: the dialog tries the file the link leads to, where the job writes, so the link
// stays and the printed pages fill its target.
#include "PrintTestSupport.h"
#include "RealDialogs.h"
#include "TestSupport.h"

#include "print/PdfJob.h"
#include "print/gui/DesktopPageSetup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

// Once the print dialog is up, types `name` (when given) as the PDF file's name and presses
// Print; any message box the dialog shows on the way is noted in `boxes` and closed.
void printWhenShown(const QString &name, QStringList *boxes)
{
    QTimer::singleShot(20, [name, boxes] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            *boxes << box->text();
            box->reject();
        } else if (auto *dialog = qobject_cast<QPrintDialog *>(modal)) {
            const auto [field, buttons] = pdfNameAndButtons(dialog);
            if (!field)
                return;
            if (!name.isEmpty()) {
                field->selectAll();
                QTest::keyClicks(field, name);
            }
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            if (!dialog->isVisible())
                return;
        }
        printWhenShown(QString(), boxes);
    });
}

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
        printWhenShown(typed ? link : QString(), &boxes);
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

// Once the print dialog is up, types `name` as the PDF file's name and presses Print once; any
// message box shown then is noted in `boxes` (its text and explanation) and closed, and the
// dialog, still open, is cancelled.
void printOnceThenCancel(const QString &name, QStringList *boxes,
                         std::shared_ptr<bool> pressed = std::make_shared<bool>(false))
{
    QTimer::singleShot(20, [name, boxes, pressed] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            *boxes << box->text() + QLatin1Char('\n') + box->informativeText();
            box->reject();
        } else if (auto *dialog = qobject_cast<QPrintDialog *>(modal)) {
            if (*pressed) {
                dialog->reject();
                return;
            }
            const auto [field, buttons] = pdfNameAndButtons(dialog);
            if (!field)
                return;
            field->selectAll();
            QTest::keyClicks(field, name);
            *pressed = true;
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            if (!dialog->isVisible())
                return;
        }
        printOnceThenCancel(name, boxes, pressed);
    });
}

// A PDF file that the job could not write, named in the dialog, is refused when Print is
// pressed in the program's own words, and the dialog stays open for another name: a link into
// a folder that is not there, and a named pipe (which the dialog's own check would open and
// wait on).
TEST(PrintDialogLinks, APdfFileThatCannotBeWrittenIsRefusedInTheProgramsWords)
{
    RealDialogs dialogs;
    QTemporaryDir dir, outside;
    const QString broken = dir.filePath("broken.pdf");
    ASSERT_TRUE(QFile::link(outside.filePath("none/report.pdf"), broken));
    const QString pipe = dir.filePath("pipe.pdf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A reader on the pipe, so that a check that opened it would not wait for ever.
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const struct {
        QString name;
        QString reason;
    } cases[] = {
        {broken, "The link \"%1\" leads into a folder that is not there."},
        {pipe, "\"%1\" is a named pipe (FIFO), not a plain file. Only a plain file is written "
               "over: it was left as it is."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        DesktopPageSetup pages;
        pages.printer().setOutputFormat(QPrinter::PdfFormat);
        pages.printer().setOutputFileName(dir.filePath("plain.pdf"));
        QStringList boxes;
        printOnceThenCancel(c.name, &boxes);
        QString problem;
        EXPECT_EQ(pages.openJob(true, nullptr, &problem), nullptr);
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        EXPECT_EQ(boxes, QStringList{PdfJob::whyNotWritable(c.name) + '\n' + c.reason.arg(c.name)});
    }
    ::close(reader);
    EXPECT_TRUE(QFileInfo(broken).isSymLink());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"broken.pdf", "pipe.pdf"}));
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

} // namespace
