#include "errorreport/gui/ErrorReportWindow.h"

#include "model/ErrorReportingProperties.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <cstdlib>

namespace ErrorReportWindow
{

namespace
{
// Set once the first report has been shown: the program is then on its way out, and further
// captures made while it unwinds must not stack more windows.
bool quitting = false;
} // namespace

void showModal()
{
    if (quitting)
        return;
    quitting = true;

    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("wErrorReporting"));
    dialog.setWindowTitle(QStringLiteral("Error Report"));
    dialog.setModal(true);

    auto *layout = new QVBoxLayout(&dialog);
    auto *intro = new QLabel(QStringLiteral("An unexpected error occurred. Quorvid Rorizu has to "
                                            "quit. These details describe what went wrong:"),
                             &dialog);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *report = new QPlainTextEdit(ErrorReportingProperties::ErrorReport_Text(), &dialog);
    report->setObjectName(QStringLiteral("efReport"));
    report->setReadOnly(true);
    report->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(report);

    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *quit = buttons->addButton(QStringLiteral("Quit"), QDialogButtonBox::AcceptRole);
    quit->setObjectName(QStringLiteral("pbQuit"));
    quit->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.resize(520, 360);

    dialog.exec();

    // Quit through the event loop when one runs so windows close normally; before the loop
    // has started there is nothing to return to.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(1);
    else
        std::exit(1);
}

} // namespace ErrorReportWindow
