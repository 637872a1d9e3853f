#include "app/gui/Startup.h"

#include "app/FileTypes.h"
#include "app/ProgramIcon.h"
#include "app/gui/App.h"
#include "app/gui/WidgetPresenter.h"
#include "app/gui/wSplash.h"

#include <QTimer>

namespace Startup
{
namespace
{

void _InitFileTypes()
{
    FileTypes::_Initialize();
}

// The application object binds no menu commands.
void _ApplicationAddMenuHandlers() {}

void _MakeDefaultView()
{
    wSplash::instance();
}

} // namespace

std::unique_ptr<Dialogs::Presenter> launch(std::unique_ptr<Dialogs::Presenter> presenter,
                                           const QStringList &documents)
{
    std::unique_ptr<Dialogs::Presenter> previous;
    if (presenter)
        previous = Dialogs::setPresenter(std::move(presenter));
    // Every window without an icon of its own shows the application's, dialogs and message boxes
    // included; set before the first window exists.
    QGuiApplication::setWindowIcon(ProgramIcon::icon());
    _ApplicationAddMenuHandlers();
    App::Event_Open();
    _MakeDefaultView();
    // Documents arrive like the desktop's open-document events: one at a time, from the loop.
    for (const QString &document : documents)
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [document] { App::Event_OpenDocument(document); });
    return previous;
}

int run(int argc, char **argv)
{
    _InitFileTypes();
    App app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvid"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvid Rorizu"));
    QCoreApplication::setApplicationVersion(App::ShortVersion());
    // The installed desktop entry's name, so the desktop matches the windows to the entry and
    // its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QV_APP_ID));
    const QStringList arguments = app.arguments().mid(1);
    launch(std::make_unique<WidgetPresenter>(), documentArguments(arguments));
    return app.exec();
}

} // namespace Startup
