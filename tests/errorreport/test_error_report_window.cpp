#include "TestSupport.h"

#include "errorreport/gui/ErrorReportWindow.h"
#include "model/ErrorReportingProperties.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace ERP = ErrorReportingProperties;

// The window ends the program, so this runs the way the program does: inside an event loop,
// which the window's closing must end with a failure code. It can run once per process.
TEST(ErrorReportWindow, ShowsTheReportAndQuitsWhenClosed)
{
    ERP::reset();
    ERP::capture(ERP::RuntimeError(9999, QStringLiteral("UnHandled Exception")), 3,
                 QStringLiteral("Calc_OperatingPoint"));
    ERP::ErrorReport_Add(1.5f, QStringLiteral("Flow"));

    QString shown;
    bool wasModal = false;
    QEventLoop loop;
    QTimer::singleShot(0, [] { ErrorReportWindow::showModal(); });
    QTimer::singleShot(200, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            loop.exit(-2);
            return;
        }
        wasModal = dialog->isModal();
        if (auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("efReport")))
            shown = text->toPlainText();
        dialog->accept();
    });
    EXPECT_EQ(loop.exec(), 1);
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(shown, ERP::ErrorReport_Text());
    EXPECT_TRUE(shown.contains(QStringLiteral("ErrorNumber: 9999")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("Flow: 1.5")));
    ERP::reset();
}
