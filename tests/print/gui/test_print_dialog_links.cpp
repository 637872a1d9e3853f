// Printing into a PDF file through the desktop's print dialog when the name is a link to a file
// not there yet: the dialog tries the file the link leads to, where the job writes, so the link
// stays and the printed pages fill its target.
#include "PrintTestSupport.h"
#include "RealDialogs.h"
#include "TestSupport.h"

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

#include <gtest/gtest.h>

namespace
{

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
            auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
            auto *buttons =
                dialog->findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly);
            if (!field || !field->isEnabled() || !buttons) {
                ADD_FAILURE() << "the dialog has no PDF file name to type or no Print button";
                dialog->reject();
                return;
            }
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

} // namespace
