// Every window of the program carries the program's icon, started as the program starts: from the
// desktop's icon theme when it holds the icon, from the program's own files where it does not.
#include "TestSupport.h"

#include "app/ProgramIcon.h"
#include "app/gui/MainWindowAccess.h"
#include "app/gui/MenuBars.h"
#include "app/gui/Startup.h"
#include "app/gui/WidgetPresenter.h"
#include "app/gui/wHelp.h"
#include "app/gui/wSplash.h"
#include "errorreport/gui/wErrorReporting.h"
#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/Paths.h"
#include "prefswindow/Preferences.h"
#include "print/gui/DesktopPageSetup.h"
#include "update/DownloadProgress.h"
#include "update/gui/wProgress.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QIcon>
#include <QMenu>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace
{

QImage at32(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// What a window shows as its icon, and what it hands the desktop for its frame and task bar.
struct Seen {
    QString window;
    QIcon shown;
    QIcon handed; // the platform window's
};

Seen seen(const QString &name, QWidget *window)
{
    return {name, window ? window->windowIcon() : QIcon(),
            window && window->windowHandle() ? window->windowHandle()->icon() : QIcon()};
}

// Answers every modal window the moment it shows, as a user dismissing it would, keeping what it
// showed.
class ModalWatcher
{
public:
    ModalWatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !w->isVisible())
                return;
            windows << seen(QString::fromLatin1(w->metaObject()->className()), w);
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
            else
                w->close();
        });
        m_timer.start(5);
    }
    QList<Seen> windows;

private:
    QTimer m_timer;
};

// The program in its build tree, started as the program starts (with the real presenter) under an
// icon theme of the test's making, and every kind of window it shows opened once.
class WindowIcons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_theme = QIcon::themeName();
        m_searchPaths = QIcon::themeSearchPaths();
        QIcon::setThemeName(QStringLiteral("hicolor"));
        QIcon::setThemeSearchPaths({m_themeRoot.path()});
        // The build tree, with the user's folders temporary (restored with them afterwards).
        Paths::setProgramFolder(QStringLiteral(QV_APP_BIN_DIR));
        m_quitHook = wErrorReporting::setQuitHook([](int) {});
    }
    void TearDown() override
    {
        delete Preferences::current();
        if (wHelp::exists())
            delete wHelp::instance();
        delete wProgress::current();
        if (wSplash::exists())
            delete wSplash::instance();
        if (wMain::exists())
            delete &wMain::instance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (m_previous)
            Dialogs::setPresenter(std::move(m_previous));
        wErrorReporting::setQuitHook(m_quitHook);
        QGuiApplication::setWindowIcon(QIcon());
        QIcon::setThemeName(m_theme);
        QIcon::setThemeSearchPaths(m_searchPaths);
        ErrorReportingProperties::reset();
        Globals::resetModuleState();
        Globals::HelpMenuFiles.clear();
    }

    // The desktop's theme holds the program's icon, drawn as `picture` at 32 pixels.
    void installThemeIcon(const QImage &picture)
    {
        const QString hicolor = m_themeRoot.path() + QStringLiteral("/hicolor");
        QDir().mkpath(hicolor + QStringLiteral("/32x32/apps"));
        writeText(hicolor + QStringLiteral("/index.theme"),
                  QStringLiteral("[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n"
                                 "[32x32/apps]\nSize=32\nContext=Applications\nType=Threshold\n"));
        ASSERT_TRUE(picture.save(hicolor + QStringLiteral("/32x32/apps/") + ProgramIcon::name() +
                                 QStringLiteral(".png")));
    }

    // Starts the program, clicks the splash away and opens each of its windows and each dialog of
    // its presenter; answers what each showed, in that order.
    QList<Seen> openEveryWindow()
    {
        ModalWatcher modals;
        QList<Seen> windows;
        m_previous = Startup::launch(std::make_unique<WidgetPresenter>(), {});
        windows << seen(QStringLiteral("wSplash"), wSplash::instance());
        QTest::mouseClick(wSplash::instance(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!wMain::exists())
            return windows;
        wMain &main = wMain::instance();
        windows << seen(QStringLiteral("wMain"), &main);

        main.HelpAbout()->trigger();
        windows << seen(QStringLiteral("About"), wSplash::instance());
        wSplash::instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        main.Prefs()->trigger();
        windows << seen(QStringLiteral("Preferences"), Preferences::current());

        for (QAction *item : MB_Main::instance()->menu(QStringLiteral("HelpMenu"))->actions())
            if (item->objectName().startsWith(QLatin1String("HM"))) {
                item->trigger();
                break;
            }
        windows << seen(QStringLiteral("wHelp"), wHelp::exists() ? wHelp::instance() : nullptr);

        std::unique_ptr<DownloadProgress> progress = wProgress::factory()();
        progress->showWithin(&main);
        windows << seen(QStringLiteral("wProgress"), wProgress::current());
        progress->closeWindow();

        Dialogs::Presenter &presenter = Dialogs::presenter();
        Dialogs::MessageRequest request;
        request.message = QStringLiteral("A message");
        request.parent = &main;
        presenter.message(request);
        presenter.messageBox(QStringLiteral("A box"), &main);
        presenter.openFile(QStringLiteral("Open"), QString(), QDir::tempPath(), &main);
        presenter.saveFile(QStringLiteral("Save"), QString(), QDir::tempPath(), &main);
        presenter.selectFolder(QStringLiteral("Folder"), QDir::tempPath(), &main);
        presenter.savePicture(QImage(), QStringLiteral("chart.png"), &main);
        DesktopPageSetup pages; // the desktop's printers, as the program prints
        presenter.printDialog(&pages.printer(), &main);
        presenter.pageSetupDialog(&pages.printer(), &main);
        presenter.showErrorReport();

        EXPECT_EQ(names(modals.windows),
                  (QStringList{"QMessageBox", "QMessageBox", "QFileDialog", "QFileDialog",
                               "QFileDialog", "QFileDialog", "QPrintDialog", "QPageSetupDialog",
                               "wErrorReporting"}));
        return windows + modals.windows;
    }

    static QStringList names(const QList<Seen> &windows)
    {
        QStringList n;
        for (const Seen &w : windows)
            n << w.window;
        return n;
    }

    static void expectEach(const QList<Seen> &windows, const QImage &icon)
    {
        EXPECT_EQ(windows.size(), 15) << names(windows).join(' ').toStdString();
        for (const Seen &w : windows) {
            EXPECT_FALSE(w.shown.isNull()) << w.window.toStdString();
            EXPECT_TRUE(at32(w.shown) == icon) << w.window.toStdString() << " shows another icon";
            EXPECT_TRUE(at32(w.handed) == icon)
                << w.window.toStdString() << " hands the desktop another icon";
        }
    }

private:
    TempFolders m_folders;
    std::unique_ptr<Dialogs::Presenter> m_previous;
    QTemporaryDir m_themeRoot;
    QString m_theme;
    QStringList m_searchPaths;
    wErrorReporting::QuitHook m_quitHook;
};

} // namespace

TEST_F(WindowIcons, EveryWindowShowsTheProgramsOwnIconWhereTheThemeLacksIt)
{
    const QImage own(QStringLiteral(QV_APP_BIN_DIR "/../Resources/icons/") + ProgramIcon::name() +
                     QStringLiteral("_32.png"));
    ASSERT_FALSE(own.isNull());
    expectEach(openEveryWindow(), own.convertToFormat(QImage::Format_ARGB32));
}

TEST_F(WindowIcons, EveryWindowShowsTheThemesIconWhereTheThemeHasIt)
{
    QImage themed(32, 32, QImage::Format_ARGB32);
    themed.fill(QColor(20, 160, 90));
    installThemeIcon(themed);
    expectEach(openEveryWindow(), themed);
}
