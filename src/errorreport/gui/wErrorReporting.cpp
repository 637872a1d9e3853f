#include "errorreport/gui/wErrorReporting.h"

#include "app/App.h"
#include "errorreport/MailSettings.h"
#include "errorreport/ReportText.h"
#include "model/Paths.h"
#include "model/Pictures.h"
#include "model/Presenter.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QThread>
#include <QTimer>

#include <cstdlib>

namespace
{

constexpr int kWidth = 560;
constexpr int kHeight = 299;

enum Anchor : unsigned { Left = 1, Top = 2, Right = 4, Bottom = 8 };
enum Style : unsigned { Bold = 1, Small = 2, Blue = 4, Wrap = 8 };
enum class Kind { Label, Canvas, Button };

struct Row {
    const char *name;
    Kind kind;
    int left, top, width, height;
    unsigned anchors;
    unsigned style;
    const char *text;
};

// The controls in the order of creation, which is also the focus order of the buttons.
const Row kControls[] = {
    {"stError1", Kind::Label, 196, 13, 344, 49, Left | Top | Right, Bold | Wrap,
     "<app> has encountered a problem and needs to shut down.  We are sorry for the "
     "inconvenience."},
    {"StaticText2", Kind::Label, 196, 74, 344, 41, Left | Top | Right, Small | Wrap,
     "If you were in the middle of something, any unsaved changes have been lost."},
    {"Canvas1", Kind::Canvas, 15, 13, 156, 218, Left | Top, 0, ""},
    {"StaticText3", Kind::Label, 196, 125, 344, 49, Left | Top | Right, Bold | Wrap,
     "Please tell Tarnwick Systems, Inc. about this problem."},
    {"stError2", Kind::Label, 196, 169, 344, 41, Left | Top | Right, Small | Wrap,
     "<app> has created an error report that you can send to help us improve <app>.  This "
     "report is treated as confidential and anonymous."},
    {"pbSend", Kind::Button, 298, 259, 115, 20, Right | Bottom, 0, "Send Report"},
    {"pbNoSend", Kind::Button, 425, 259, 115, 20, Right | Bottom, 0, "Don't Send"},
    {"pbViewData", Kind::Button, 20, 259, 151, 20, Left | Bottom, 0, "View Report Data"},
    {"stStatus", Kind::Label, 200, 227, 340, 20, 0, Small | Blue, ""},
};

QFont systemFont(unsigned style)
{
    // Laid out for a 13 pixel system font and an 11 pixel small one.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize((style & Small) ? 11 : 13);
    f.setBold(style & Bold);
    return f;
}

QPointer<wErrorReporting> s_window;
bool s_quitRequested = false;

void quitProgram(int code)
{
    s_quitRequested = true;
    QCoreApplication::exit(code);
}

wErrorReporting::QuitHook &quitHook()
{
    static wErrorReporting::QuitHook hook = quitProgram;
    return hook;
}

} // namespace

wErrorReporting *wErrorReporting::instance()
{
    if (!s_window)
        s_window = new wErrorReporting(QApplication::activeWindow());
    return s_window;
}

void wErrorReporting::showModal()
{
    // Errors raised while the program winds down must not open further windows.
    if (s_quitRequested)
        return;
    QPointer<wErrorReporting> window = instance();
    window->exec();
    if (window)
        window->deleteLater();
    // Before the program's event loop has started there is no loop to leave.
    if (s_quitRequested && QThread::currentThread()->loopLevel() == 0)
        std::exit(0);
}

wErrorReporting::QuitHook wErrorReporting::setQuitHook(QuitHook hook)
{
    QuitHook previous = quitHook();
    quitHook() = hook ? std::move(hook) : QuitHook(quitProgram);
    return previous;
}

wErrorReporting::wErrorReporting(QWidget *parent) : QDialog(parent)
{
    build();
}

wErrorReporting::~wErrorReporting() = default;

void wErrorReporting::build()
{
    setObjectName(QStringLiteral("wErrorReporting"));
    setWindowTitle(QStringLiteral("Error Reporting"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    setSizeGripEnabled(false);
    resize(kWidth, kHeight);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    for (const Row &row : kControls) {
        QWidget *w = nullptr;
        switch (row.kind) {
        case Kind::Label: {
            auto *label = new QLabel(QString::fromUtf8(row.text), this);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(row.style & Wrap);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText,
                             (row.style & Blue) ? QColor(0x0C, 0x53, 0xFF) : QColor(Qt::black));
            label->setPalette(palette);
            w = label;
            break;
        }
        case Kind::Canvas: {
            auto *canvas = new QLabel(this);
            canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            canvas->setPixmap(QPixmap::fromImage(Pictures::MakerLogoSmall1()));
            canvas->setFocusPolicy(Qt::NoFocus);
            w = canvas;
            break;
        }
        case Kind::Button: {
            auto *button = new QPushButton(QString::fromUtf8(row.text), this);
            button->setAutoDefault(false);
            button->setDefault(false);
            w = button;
            break;
        }
        }
        w->setObjectName(QString::fromUtf8(row.name));
        w->setFont(systemFont(row.style));
        w->setGeometry(row.left, row.top, row.width, row.height);
    }
    m_stError1 = findChild<QLabel *>(QStringLiteral("stError1"));
    m_stError2 = findChild<QLabel *>(QStringLiteral("stError2"));
    m_stStatus = findChild<QLabel *>(QStringLiteral("stStatus"));

    m_emailSocket = new Smtp::Client(this);
    m_emailSocket->setObjectName(QStringLiteral("EmailSocket"));
    m_tQuitDelay = new QTimer(this);
    m_tQuitDelay->setObjectName(QStringLiteral("tQuitDelay"));
    m_tQuitDelay->setSingleShot(true);
    m_tQuitDelay->setInterval(3000);
    m_tTimeout = new QTimer(this);
    m_tTimeout->setObjectName(QStringLiteral("tTimeout"));
    m_tTimeout->setSingleShot(true);
    m_tTimeout->setInterval(15000);

    connect(findChild<QPushButton *>(QStringLiteral("pbSend")), &QPushButton::clicked, this,
            &wErrorReporting::pbSend_Action);
    connect(findChild<QPushButton *>(QStringLiteral("pbNoSend")), &QPushButton::clicked, this,
            &wErrorReporting::pbNoSend_Action);
    connect(findChild<QPushButton *>(QStringLiteral("pbViewData")), &QPushButton::clicked, this,
            &wErrorReporting::pbViewData_Action);
    connect(m_emailSocket, &Smtp::Client::connectionEstablished, this,
            &wErrorReporting::EmailSocket_ConnectionEstablished);
    connect(m_emailSocket, &Smtp::Client::sendProgress, this,
            &wErrorReporting::EmailSocket_SendProgress);
    connect(m_emailSocket, &Smtp::Client::serverError, this,
            &wErrorReporting::EmailSocket_ServerError);
    connect(m_emailSocket, &Smtp::Client::mailSent, this, &wErrorReporting::EmailSocket_MailSent);
    connect(m_emailSocket, &Smtp::Client::error, this, &wErrorReporting::EmailSocket_Error);
    // A server that answers is alive: the time-out watches for silence.
    connect(m_emailSocket, &Smtp::Client::serverReplied, this, [this] {
        if (m_tTimeout->isActive())
            startTimeout();
    });
    connect(m_tQuitDelay, &QTimer::timeout, this, &wErrorReporting::tQuitDelay_Action);
    connect(m_tTimeout, &QTimer::timeout, this, &wErrorReporting::tTimeout_Action);

    pbViewData_Open();
}

void wErrorReporting::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int dw = width() - kWidth;
    const int dh = height() - kHeight;
    for (const Row &row : kControls) {
        auto *w = findChild<QWidget *>(QString::fromUtf8(row.name));
        if (!w)
            continue;
        QRect r(row.left, row.top, row.width, row.height);
        if ((row.anchors & Left) && (row.anchors & Right))
            r.setWidth(qMax(0, row.width + dw));
        else if (row.anchors & Right)
            r.moveLeft(row.left + dw);
        if ((row.anchors & Top) && (row.anchors & Bottom))
            r.setHeight(qMax(0, row.height + dh));
        else if (row.anchors & Bottom)
            r.moveTop(row.top + dh);
        w->setGeometry(r);
    }
}

void wErrorReporting::pbViewData_Open()
{
    const QString app = QStringLiteral("QuorvixRorizu");
    m_stError1->setText(m_stError1->text().replace(QStringLiteral("<app>"), app));
    m_stError2->setText(m_stError2->text().replace(QStringLiteral("<app>"), app));
    CreateReport();
}

QString wErrorReporting::GetOSVersion() const
{
    return ErrorReport::osVersion();
}

void wErrorReporting::CreateReport()
{
    ReportData =
        ErrorReport::createReport(App::ShortVersion(), GetOSVersion(), Paths::programFolder());
}

QString wErrorReporting::GetErrorText(int code) const
{
    return ErrorReport::socketErrorText(code);
}

void wErrorReporting::pbViewData_Action()
{
    // The report's lines end in carriage returns; the message box breaks lines on line feeds.
    QString shown = ReportData;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Dialogs::presenter().messageBox(shown, this);
}

void wErrorReporting::pbSend_Action()
{
    SendReport();
}

void wErrorReporting::pbNoSend_Action()
{
    quit();
}

void wErrorReporting::reject()
{
    pbNoSend_Action();
}

void wErrorReporting::setStatus(const QString &text)
{
    m_stStatus->setText(text);
}

void wErrorReporting::startTimeout()
{
    m_tTimeout->start(ErrorReport::mailSettings().timeoutMs);
}

void wErrorReporting::SendReport()
{
    // One report per window: a second press while it is on its way would mail it twice.
    if (m_sending)
        return;
    m_sending = true;
    const ErrorReport::MailSettings &settings = ErrorReport::mailSettings();
    Smtp::Message message;
    setStatus(QStringLiteral("Contacting server..."));
    message.sender = settings.sender;
    message.recipient = settings.recipient;
    message.subject = settings.subject;
    message.body = ReportData;
    m_emailSocket->append(message);
    m_emailSocket->setAddress(settings.host);
    m_emailSocket->setPort(settings.port);
    m_emailSocket->send();
    startTimeout();
}

void wErrorReporting::EmailSocket_ConnectionEstablished(const QString &)
{
    setStatus(QStringLiteral("Connected"));
    startTimeout();
}

bool wErrorReporting::EmailSocket_SendProgress(qint64, qint64)
{
    if (!EmailSent) {
        setStatus(QStringLiteral("Sending report..."));
        startTimeout();
    }
    return false;
}

void wErrorReporting::EmailSocket_MailSent()
{
    EmailSent = true;
    m_done = true;
    setStatus(QStringLiteral("Report sent."));
    m_tTimeout->stop();
    m_tQuitDelay->start(ErrorReport::mailSettings().quitDelayMs);
}

void wErrorReporting::endAttempts(const QString &status)
{
    m_done = true;
    m_emailSocket->abort();
    setStatus(status);
    m_tTimeout->stop();
    m_tQuitDelay->start(ErrorReport::mailSettings().quitDelayMs);
}

void wErrorReporting::EmailSocket_ServerError(int, const QString &, const Smtp::Message &message)
{
    if (EmailSent || m_done)
        return;
    if (EmailRetry)
        return endAttempts(QStringLiteral("Couldn't send report."));
    setStatus(QStringLiteral("An error occured.  Retrying..."));
    EmailRetry = true;
    m_emailSocket->setPort(ErrorReport::mailSettings().retryPort);
    m_emailSocket->append(message);
    m_emailSocket->send();
    // The retry is watched like the first attempt, so it cannot hang for ever.
    startTimeout();
}

void wErrorReporting::EmailSocket_Error()
{
    const QString text = GetErrorText(m_emailSocket->lastErrorCode());
    if (EmailSent || m_done)
        return;
    if (EmailRetry)
        return endAttempts(QStringLiteral("Error: ") + text +
                           QStringLiteral(" Can't send report."));
    m_emailSocket->setPort(ErrorReport::mailSettings().retryPort);
    setStatus(QStringLiteral("Error: ") + text + QStringLiteral(" Retrying..."));
    EmailRetry = true;
    m_emailSocket->send();
    startTimeout();
}

void wErrorReporting::tTimeout_Action()
{
    if (EmailSent || m_done)
        return;
    if (EmailRetry)
        return endAttempts(QStringLiteral("Couldn't send report."));
    EmailRetry = true;
    m_emailSocket->setPort(ErrorReport::mailSettings().retryPort);
    // The silent connection is dropped, so only the retry can deliver the report.
    m_emailSocket->send();
    setStatus(QStringLiteral("Timeout, retrying..."));
    startTimeout();
}

void wErrorReporting::tQuitDelay_Action()
{
    quit();
}

void wErrorReporting::quit()
{
    if (m_quitting)
        return;
    m_quitting = true;
    m_tTimeout->stop();
    m_tQuitDelay->stop();
    m_emailSocket->abort();
    const QuitHook hook = quitHook();
    hook(0);
    done(QDialog::Accepted);
}
