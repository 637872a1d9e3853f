/*
 * Shows the start-up splash, which is also reused as the About box. A single guarded instance is
 * made on demand and centred on the primary screen. It paints its picture behind three white
 * labels: platform, program version and the version read from PumpData.xml. A two-second
 * single-shot timer, or a press on the dialog or any label, calls Bailnow, which opens the main
 * window and closes the splash, deleting it. showAbout reparents the same dialog to the main
 * window and stops the timer, so it stays until clicked.
 */
#include "app/gui/wSplash.h"

#include "app/gui/App.h"
#include "app/gui/MainWindowAccess.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/Paths.h"
#include "model/Pictures.h"
#include "model/WholeFile.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace
{

QPointer<wSplash> g_splash;

// An empty family keeps the label's default font. The text is always bold, white and top-aligned,
// besides the given alignment.
QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, Qt::Alignment align,
                  const QString &family, int pixelSize, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(align | Qt::AlignTop);
    label->setWordWrap(true);
    QFont font = family.isEmpty() ? label->font() : QFont(family);
    // The sizes are those of a 72-dpi screen, so they are pixels here.
    font.setPixelSize(pixelSize);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace

wSplash *wSplash::instance()
{
    if (!g_splash) {
        g_splash = new wSplash;
        g_splash->show();
    }
    return g_splash;
}

bool wSplash::exists()
{
    return !g_splash.isNull();
}

wSplash *wSplash::showAbout(QWidget *mainWindow)
{
    wSplash *splash = instance();
    // Reparenting hides the widget and can move it, so the position is saved and restored and the
    // dialog is shown again below; the current flags keep it a separate window.
    if (mainWindow && splash->parentWidget() != mainWindow) {
        const QPoint at = splash->pos();
        splash->setParent(mainWindow, splash->windowFlags());
        splash->move(at);
    }
    splash->show();
    splash->raise();
    splash->activateWindow();
    // As the About box it does not close by itself.
    splash->m_timer->stop();
    return splash;
}

// Title bar only: the customize hint with just a title hint leaves no close or minimize buttons.
wSplash::wSplash() : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("wSplash"));
    Layout();
    CreateControls();
    Event_Open();
}

void wSplash::Layout()
{
    setWindowTitle(QStringLiteral("Splash"));
    setFixedSize(639, 477);
    setModal(false);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        // With an available area of 1920×1040, the centre (960, 520) puts the 639×477 frame's top
        // left at (641, 282).
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void wSplash::CreateControls()
{
    _CreateControls0();
}

void wSplash::_CreateControls0()
{
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("tmrSplash"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(2000);
    connect(m_timer, &QTimer::timeout, this, &wSplash::tmrSplash_Action);

    m_version = makeLabel(this, "lblVersion", QRect(377, 425, 246, 25), Qt::AlignRight, QString(),
                          18, QStringLiteral("Version"));
    m_platform = makeLabel(this, "lblPlatform", QRect(177, 391, 446, 28), Qt::AlignRight, QString(),
                           24, QStringLiteral("Platform"));
    m_pdv = makeLabel(this, "lblPDV", QRect(577, 461, 46, 13), Qt::AlignLeft,
                      QStringLiteral("Liberation Sans"), 10, QString());
    // Presses on the labels come to eventFilter, which hands each one to that label's handler.
    for (QLabel *label : {m_version, m_platform, m_pdv})
        label->installEventFilter(this);
    // The timer runs from the moment the window exists.
    m_timer->start();
}

QString wSplash::platformName()
{
    return QStringLiteral("Linux");
}

void wSplash::Event_Open()
{
    m_platform->setText(platformName());
    m_version->setText(QStringLiteral("Version ") + App::ShortVersion());
    DrawPumpDataVersion();
}

QString wSplash::pumpDataVersionText(const QString &pumpDataPath)
{
    QString text;
    if (WholeFile::readText(pumpDataPath, text, nullptr, WholeFile::kLargestProgramFile) !=
        WholeFile::Status::Read)
        return {};
    // An unreadable file, or one over the size limit, gives an empty text, and the label then
    // stays blank.
    return QStringLiteral("PDV ") + Globals::ParseKey(QStringLiteral("Version"), text, 1);
}

void wSplash::DrawPumpDataVersion()
{
    try {
        const QString text = pumpDataVersionText(
            QDir(Paths::programFolder()).filePath(QStringLiteral("PumpData.xml")));
        if (!text.isEmpty())
            m_pdv->setText(text);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Splash-DrawPumpDataVersion"));
    }
}

void wSplash::Bailnow()
{
    // A click while the main window's start-up shows a message can arrive here a second time;
    // the main window is opened and the splash closed once.
    if (m_bailing)
        return;
    m_bailing = true;
    m_timer->stop();
    MainWindowAccess::showMainWindow();
    // With delete-on-close set, this deletes the dialog and nulls g_splash.
    close();
}

void wSplash::tmrSplash_Action()
{
    Bailnow();
}

bool wSplash::Event_MouseDown(int, int)
{
    Bailnow();
    // The result is not used by either caller.
    return false;
}

bool wSplash::lblVersion_MouseDown(int, int)
{
    Bailnow();
    return false;
}

bool wSplash::lblPlatform_MouseDown(int, int)
{
    Bailnow();
    return false;
}

bool wSplash::lblPDV_MouseDown(int, int)
{
    Bailnow();
    return false;
}

void wSplash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QImage backdrop = Pictures::Quorvid_Splash();
    // The dark fill keeps the white labels readable when the picture cannot be loaded.
    if (backdrop.isNull()) {
        // Without its picture the splash still shows its white texts readably.
        painter.fillRect(rect(), QColor(18, 42, 84));
        return;
    }
    painter.drawImage(QPoint(0, 0), backdrop);
}

void wSplash::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    Event_MouseDown(p.x(), p.y());
}

bool wSplash::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (watched == m_version)
            lblVersion_MouseDown(p.x(), p.y());
        else if (watched == m_platform)
            lblPlatform_MouseDown(p.x(), p.y());
        else if (watched == m_pdv)
            lblPDV_MouseDown(p.x(), p.y());
        // Every press on a watched object is consumed here, once its handler has run.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
