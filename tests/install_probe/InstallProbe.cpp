// A probe the install tests load into the installed program (LD_PRELOAD) to see what its
// windows show, without the program knowing of it. It waits for the splash, keeps a grab of it
// and clicks it away as a user would, waits for the main window with its pump list, opens one
// help page through the Help menu, then writes what it saw as JSON and ends the program.
//
// QV_PROBE_OUT   folder the report (probe.json), the splash grab (splash.png) and the icons the
//                splash and the main window hand the desktop (splash-icon.png, main-icon.png, at
//                32 pixels) go to
// QV_PROBE_HELP  caption of the Help menu item to open
//
// A message box stops the probe at once: its texts are reported and the process ends with
// status 3, so a test names the message instead of waiting for a time-out. After 30 seconds
// without the main window the report says so and the process ends with status 2.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace
{

class Probe : public QObject
{
public:
    Probe()
        : m_out(qEnvironmentVariable("QV_PROBE_OUT")),
          m_helpCaption(qEnvironmentVariable("QV_PROBE_HELP"))
    {
        m_clock.start();
        m_timer.setInterval(25);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

private:
    static QWidget *visibleWindow(const QString &name)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == name)
                return w;
        return nullptr;
    }

    void poll()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                m_report[QStringLiteral("message")] = box->text();
                m_report[QStringLiteral("explanation")] = box->informativeText();
                finish(3);
                return;
            }
        // Only a program that never shows its windows meets this, however busy the machine.
        if (m_clock.elapsed() > 120000) {
            m_report[QStringLiteral("timedOut")] = true;
            finish(2);
            return;
        }
        if (!m_splashSeen)
            if (QWidget *splash = visibleWindow(QStringLiteral("wSplash"))) {
                m_splashSeen = true;
                splash->grab().save(m_out + QStringLiteral("/splash.png"), "PNG");
                saveIcon(splash, QStringLiteral("splash-icon.png"));
                if (auto *pdv = splash->findChild<QLabel *>(QStringLiteral("lblPDV")))
                    m_report[QStringLiteral("pumpDataVersion")] = pdv->text();
                // Posted, not sent: whatever the click opens (a message, say) runs its own
                // loop, in which this poll must keep running.
                QCoreApplication::postEvent(
                    splash,
                    new QMouseEvent(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20),
                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
                return;
            }
        auto *main = qobject_cast<QMainWindow *>(visibleWindow(QStringLiteral("wMain")));
        if (!main)
            return;
        if (!m_mainSeen) {
            auto *pumps = main->findChild<QTreeWidget *>(QStringLiteral("lbCharts"));
            if (!pumps || pumps->topLevelItemCount() == 0)
                return;
            m_mainSeen = true;
            reportMainWindow(main, pumps);
            if (QAction *item = helpItem(main)) {
                QTimer::singleShot(0, item, &QAction::trigger);
                return;
            }
            finish(0);
            return;
        }
        QWidget *help = visibleWindow(QStringLiteral("wHelp"));
        auto *view =
            help ? help->findChild<QTextBrowser *>(QStringLiteral("HTMLViewer1")) : nullptr;
        if (!view || view->toPlainText().isEmpty())
            return;
        m_report[QStringLiteral("helpText")] = view->toPlainText().left(400);
        m_report[QStringLiteral("helpSource")] = view->source().toString();
        finish(0);
    }

    // The icon the window's frame and the task bar get from the program.
    void saveIcon(QWidget *window, const QString &name) const
    {
        if (QWindow *handle = window->windowHandle())
            handle->icon().pixmap(QSize(32, 32)).save(m_out + QLatin1Char('/') + name, "PNG");
    }

    void reportMainWindow(QMainWindow *main, QTreeWidget *pumps)
    {
        m_report[QStringLiteral("title")] = main->windowTitle();
        saveIcon(main, QStringLiteral("main-icon.png"));
        QJsonArray rows;
        for (int i = 0; i < pumps->topLevelItemCount(); ++i)
            rows.append(pumps->topLevelItem(i)->text(0));
        m_report[QStringLiteral("pumpRows")] = rows;
        if (auto *name = main->findChild<QLineEdit *>(QStringLiteral("efProjectName1")))
            m_report[QStringLiteral("projectName")] = name->text();
        QJsonArray items;
        if (QMenuBar *bar = main->menuBar())
            for (QAction *a : bar->actions())
                if (a->menu() && a->menu()->objectName() == QLatin1String("HelpMenu"))
                    collect(a->menu(), items);
        m_report[QStringLiteral("helpItems")] = items;
        m_report[QStringLiteral("desktopFileName")] = QGuiApplication::desktopFileName();
    }

    static void collect(QMenu *menu, QJsonArray &items)
    {
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            if (a->menu())
                collect(a->menu(), items);
            else
                items.append(a->text());
        }
    }

    QAction *helpItem(QMainWindow *main) const
    {
        if (m_helpCaption.isEmpty())
            return nullptr;
        for (QAction *a : main->menuBar()->findChildren<QAction *>())
            if (a->text() == m_helpCaption && !a->menu())
                return a;
        return nullptr;
    }

    void finish(int status)
    {
        m_timer.stop();
        QFile file(m_out + QStringLiteral("/probe.json"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QJsonDocument(m_report).toJson());
        file.close();
        if (status == 0) {
            // The program's own way out of its event loop, with everything torn down.
            QCoreApplication::exit(0);
            return;
        }
        std::fflush(nullptr);
        _exit(status);
    }

    QString m_out;
    QString m_helpCaption;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QJsonObject m_report;
    bool m_splashSeen = false;
    bool m_mainSeen = false;
};

void startProbe()
{
    // Runs while the application object is being built: the probe itself starts from the
    // event loop, once the program has set itself up.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { (new Probe)->setParent(QCoreApplication::instance()); },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
