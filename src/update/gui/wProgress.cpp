#include "update/gui/wProgress.h"

#include "app/App.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace
{

QPointer<wProgress> g_open;

// The checker's view of one progress window.
class ProgressView : public DownloadProgress
{
public:
    ProgressView() { App::beginDownload(); }
    ~ProgressView() override { closeWindow(); }

    void showWithin(QObject *parent) override
    {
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
        if (m_window)
            wProgress::discard(m_window);
        m_window = nullptr;
    }

private:
    QPointer<wProgress> m_window;
};

} // namespace

wProgress::wProgress(QWidget *parent) : QDialog(parent, Qt::Sheet | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("wProgress"));
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    setFixedSize(391, 125);

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("pbrDownload"));
    m_bar->setGeometry(20, 46, 351, 20);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);

    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("pbCancel"));
    m_cancel->setGeometry(291, 86, 80, 20);
    m_cancel->setAutoDefault(false);
    m_cancel->setDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &wProgress::pbCancel_Action);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("stTitle"));
    m_title->setGeometry(20, 21, 306, 20);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("stProgress"));
    m_progress->setGeometry(20, 69, 214, 20);
    QFont small = m_progress->font();
    small.setPointSize(10);
    m_progress->setFont(small);
    m_progress->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    setTabOrder(m_bar, m_cancel);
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
