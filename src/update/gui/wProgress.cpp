/*
 * Builds the single download progress dialog from a control table and gives the update checker a
 * view of it. The factory makes one ProgressView per download. That view fetches the shared window
 * through instance(), passes its Cancel signal on to the checker's cancelled handler, and writes
 * the title, bar and text on each report. g_open tracks the open window: instance() reuses it, and
 * discard() clears it, hides the window and deletes it later.
 */
#include "update/gui/wProgress.h"

#include "app/gui/App.h"
#include "window/Window.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace
{

// Guarded pointer to the one open window; Qt nulls it when that window is deleted, so the next
// instance() builds a fresh one.
QPointer<wProgress> g_open;

// The checker's view of one progress window.
class ProgressView : public DownloadProgress
{
public:
    ProgressView() { App::beginDownload(); }
    ~ProgressView() override { closeWindow(); }

    void showWithin(QObject *parent) override
    {
        // A parent that is no widget becomes null here, which gives an application-modal window;
        // when a window is already open it is reused and this parent is ignored.
        m_window = wProgress::instance(qobject_cast<QWidget *>(parent));
        QObject::connect(m_window, &wProgress::cancelPressed, m_window, [this] {
            // The checker may drop this view while it handles the cancel: call a copy.
            if (std::function<void()> handler = cancelled)
                handler();
        });
        m_window->show();
        m_window->raise();
    }
    void showProgress(const QString &title, qint64 value, qint64 maximum,
                      const QString &text) override
    {
        if (!m_window) // a report after Cancel shows the window again
            showWithin(nullptr);
        m_window->stTitle()->setText(title);
        // The bar counts in kilobytes so that large files stay within its range.
        const bool large = maximum > 0x7fffffff;
        m_window->pbrDownload()->setMaximum(int(large ? maximum / 1024 : maximum));
        m_window->pbrDownload()->setValue(int(large ? value / 1024 : value));
        m_window->stProgress()->setText(text);
    }
    void closeWindow() override
    {
        // discard() drops every cancelPressed connection, so the lambda holding this view cannot
        // run after the view is gone.
        if (m_window)
            wProgress::discard(m_window);
        m_window = nullptr;
    }

private:
    QPointer<wProgress> m_window;
};

} // namespace

namespace
{

using namespace ControlTable;

const QList<Row> &progressControls()
{
    static const QList<Row> rows = {
        {0, "pbrDownload", -1, Kind::Progress, nullptr, 20, 46, 351, 20, "100", 0, 0, ""},
        {1, "pbCancel", -1, Kind::Button, nullptr, 291, 86, 80, 20, "Cancel", 1, 0, "Action"},
        {2, "stTitle", -1, Kind::Label, nullptr, 20, 21, 306, 20, "", 2, Bold | AlignLeft, ""},
        {3, "stProgress", -1, Kind::Label, nullptr, 20, 69, 214, 20, "", 3, Size10 | AlignLeft, ""},
    };
    return rows;
}

const QList<ControlEvent<wProgress>> &progressEvents()
{
    static const QList<ControlEvent<wProgress>> table = {
        {"pbCancel", On::Action, &wProgress::pbCancel_Action},
    };
    return table;
}

const WindowFrame &progressFrame()
{
    static const WindowFrame frame{QSize(391, 125),           nullptr, QRect(),
                                   {{"", &progressControls}}, {},      nullptr};
    return frame;
}

} // namespace

wProgress::wProgress(QWidget *parent) : QDialog(parent, Qt::Sheet | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("wProgress"));
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    setFixedSize(391, 125);
    // Events are bound before the controls are built, and open events are raised only after the
    // build, once the controls exist.
    m_host =
        std::make_unique<WindowHost>(this, progressFrame(), bindEvents(*this, progressEvents()));
    WindowBuilder::build(*m_host)->setGeometry(0, 0, 391, 125);
    m_host->events()->raiseOpenEvents();
}

wProgress::~wProgress() = default;

QProgressBar *wProgress::pbrDownload() const
{
    return m_host->control<QProgressBar>("pbrDownload");
}
QPushButton *wProgress::pbCancel() const
{
    return m_host->control<QPushButton>("pbCancel");
}
QLabel *wProgress::stTitle() const
{
    return m_host->control<QLabel>("stTitle");
}
QLabel *wProgress::stProgress() const
{
    return m_host->control<QLabel>("stProgress");
}

wProgress *wProgress::instance(QWidget *parent)
{
    if (!g_open)
        g_open = new wProgress(parent);
    return g_open;
}

wProgress *wProgress::current()
{
    return g_open;
}

void wProgress::discard(wProgress *window)
{
    if (!window)
        return;
    // Only the tracked window clears g_open, so discarding an older window leaves a newer open one
    // in place.
    if (g_open == window)
        g_open = nullptr;
    QObject::disconnect(window, &wProgress::cancelPressed, nullptr, nullptr);
    window->hide();
    // Later: the window may be closing from its own Cancel button.
    window->deleteLater();
}

DownloadProgressFactory wProgress::factory()
{
    return [] { return std::unique_ptr<DownloadProgress>(new ProgressView); };
}

void wProgress::pbCancel_Action()
{
    App::DownloadCancel = true;
    emit cancelPressed();
    close();
}

void wProgress::reject()
{
    pbCancel_Action();
}
