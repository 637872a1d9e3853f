/*
 * Runs a minimal application: it sets the application's organisation, name and version, installs
 * the widget presenter for dialogs, and shows one window with a centred label until the event loop
 * ends.
 */
#include "app/Startup.h"

#include "app/WidgetPresenter.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

namespace Startup {

int run(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvid"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvid Rorizu"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QV_SHORT_VERSION));
    Dialogs::setPresenter(std::make_unique<WidgetPresenter>());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quorvid Rorizu"));
    // The version macro is joined to the literal at compile time, so the label needs no
    // formatting.
    auto *label = new QLabel(QStringLiteral("Quorvid Rorizu\nVersion " QV_SHORT_VERSION), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(480, 240);
    window.show();
    return app.exec();
}

} // namespace Startup
