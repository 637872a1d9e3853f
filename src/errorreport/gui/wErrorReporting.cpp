/*
 * Runs the error-report dialog, which offers to mail the captured report and then ends the
 * program. The window is laid out from the controls table and wired through the events table;
 * building it raises the Open event, whose handler fills in the program name and creates the
 * report. Sending goes through an Smtp::Client with two timers: tTimeout restarts on every sign of
 * life, and one refusal, socket error or time-out allows a single retry on the retry port before
 * the attempts end. Every outcome, whether sent, failed or declined, reaches quit(), which calls
 * the replaceable quit hook once.
 */
#include "errorreport/gui/wErrorReporting.h"

#include "app/gui/App.h"
#include "errorreport/MailSettings.h"
#include "errorreport/ReportText.h"
#include "model/Paths.h"
#include "model/Presenter.h"
#include "window/Window.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>

#include <cstdlib>

namespace
{

using namespace ControlTable;

// The controls in the order of creation; the buttons' tab places give the focus order.
const QList<Row> &controls()
{
    // These positions and sizes are also the base rectangles that resizeEvent shifts and stretches
    // from; "<app>" in the texts is replaced when the Open event runs.
    static const QList<Row> rows = {
        {1, "stError1", -1, Kind::Label, nullptr, 196, 13, 344, 49,
         "<app> has encountered a problem and needs to shut down.  We are sorry for the "
         "inconvenience.",
         -1, Bold | Wrap, ""},
        {2, "StaticText2", -1, Kind::Label, nullptr, 196, 74, 344, 41,
         "If you were in the middle of something, any unsaved changes have been lost.", -1,
         Small | Wrap, ""},
        {3, "Canvas1", -1, Kind::Canvas, nullptr, 15, 13, 156, 218, "MakerLogoSmall1", -1, 0, ""},
        {4, "StaticText3", -1, Kind::Label, nullptr, 196, 125, 344, 49,
         "Please tell Tarnwick Systems, Inc. about this problem.", -1, Bold | Wrap, ""},
        {5, "stError2", -1, Kind::Label, nullptr, 196, 169, 344, 41,
         "<app> has created an error report that you can send to help us improve <app>.  This "
         "report is treated as confidential and anonymous.",
         -1, Small | Wrap, ""},
        {6, "pbSend", -1, Kind::Button, nullptr, 298, 259, 115, 20, "Send Report", 0, 0, "Action"},
        {7, "pbNoSend", -1, Kind::Button, nullptr, 425, 259, 115, 20, "Don't Send", 1, 0, "Action"},
        {8, "pbViewData", -1, Kind::Button, nullptr, 20, 259, 151, 20, "View Report Data", 2, 0,
         "Action Open"},
        {9, "stStatus", -1, Kind::Label, nullptr, 200, 227, 340, 20, "", -1, Small, ""},
    };
    return rows;
}

// Which handler answers each event the controls wire.
const QList<ControlEvent<wErrorReporting>> &events()
{
    // pbViewData has two entries: its Open handler builds the report when the window opens, and
    // its Action handler shows it.
    static const QList<ControlEvent<wErrorReporting>> table = {
        {"pbSend", On::Action, &wErrorReporting::pbSend_Action},
        {"pbNoSend", On::Action, &wErrorReporting::pbNoSend_Action},
        {"pbViewData", On::Action, &wErrorReporting::pbViewData_Action},
        {"pbViewData", On::Open, &wErrorReporting::pbViewData_Open},
    };
    return table;
}

const WindowFrame &frame()
{
    static const WindowFrame frame = {QSize(560, 299),   nullptr, QRect(),
                                      {{"", &controls}}, {},      nullptr};
    return frame;
}

// The window edges whose distance a control keeps when the window is resized.
enum Edge : unsigned { Left = 1, Top = 2, Right = 4, Bottom = 8 };
unsigned anchors(const QByteArray &name)
{
    // Example: a label anchored left, top and right stretches with the width, while stStatus has
    // no anchors and keeps its place.
    if (name == "Canvas1")
        return Left | Top;
    if (name.startsWith("st") || name.startsWith("StaticText"))
        return name == "stStatus" ? 0 : Left | Top | Right;
    if (name == "pbViewData")
        return Left | Bottom;
    return Right | Bottom; // pbSend, pbNoSend
}

// QPointer clears itself when the window is deleted, so instance() builds a new one after that.
QPointer<wErrorReporting> s_window;
// Set once quitting has begun and never cleared, so later errors open no window.
bool s_quitRequested = false;

void quitProgram(int code)
{
    // The flag is set before leaving the loop so that showModal, after exec returns, can tell
    // whether it must exit the process itself.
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
    // Parented to whichever window is active, so the dialog sits in front of it.
    if (!s_window)
        s_window = new wErrorReporting(QApplication::activeWindow());
    return s_window;
}

void wErrorReporting::showModal()
{
    // Errors raised while the program winds down must not open further windows.
    if (s_quitRequested)
        return;
    // Held in a QPointer because the window may be deleted while exec runs its own event loop.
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
    // An empty hook restores the default, so the hook is never left uncallable; the old hook is
    // returned so that a caller can put it back.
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
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setModal(true);
    // The host builds the controls from frame() and binds events() to this window's methods; the
    // named controls are fetched below, after WindowBuilder::build has run.
    m_host = std::make_unique<WindowHost>(this, frame(), bindEvents(*this, events()));
    WindowBuilder::build(*m_host);
    resize(frame().content);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    m_stError1 = m_host->control<QLabel>("stError1");
    m_stError2 = m_host->control<QLabel>("stError2");
    m_stStatus = m_host->control<QLabel>("stStatus");
    QPalette palette = m_stStatus->palette();
    palette.setColor(QPalette::WindowText, QColor(0x0C, 0x53, 0xFF));
    m_stStatus->setPalette(palette);

    m_emailSocket = new Smtp::Client(this);
    m_emailSocket->setObjectName(QStringLiteral("EmailSocket"));
    m_tQuitDelay = new QTimer(this);
    m_tQuitDelay->setObjectName(QStringLiteral("tQuitDelay"));
    m_tQuitDelay->setSingleShot(true);
    // These intervals are overridden by every start call, which passes the values from
    // mailSettings().
    m_tQuitDelay->setInterval(3000);
    m_tTimeout = new QTimer(this);
    m_tTimeout->setObjectName(QStringLiteral("tTimeout"));
    m_tTimeout->setSingleShot(true);
    m_tTimeout->setInterval(15000);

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
        // Only a running time-out is restarted, so a reply arriving after the attempts ended does
        // not rearm it.
        if (m_tTimeout->isActive())
            startTimeout();
    });
    connect(m_tQuitDelay, &QTimer::timeout, this, &wErrorReporting::tQuitDelay_Action);
    connect(m_tTimeout, &QTimer::timeout, this, &wErrorReporting::tTimeout_Action);

    // The report is made while the window is built, before the user can press anything.
    m_host->events()->raiseOpenEvents();
}

void wErrorReporting::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (!m_host)
        return;
    const QSize size = event->size();
    m_host->content()->setFixedSize(size);
    m_host->pages()->setGeometry(QRect(QPoint(0, 0), size));
    for (int i = 0; i < m_host->pages()->count(); ++i)
        m_host->pages()->widget(i)->resize(size);
    // Example: resized to 660 by 349, dw is 100 and dh is 50, so pbSend moves from left 298 to 398
    // and from top 259 to 309.
    const int dw = size.width() - frame().content.width();
    const int dh = size.height() - frame().content.height();
    for (const Row &row : controls()) {
        const unsigned edges = anchors(row.name);
        QRect r(row.left, row.top, row.width, row.height);
        // A control anchored on both sides grows, never below zero width; one anchored only right
        // moves with that edge; one anchored left or not at all stays put.
        if ((edges & Left) && (edges & Right))
            r.setWidth(qMax(0, row.width + dw));
        else if (edges & Right)
            r.moveLeft(row.left + dw);
        if ((edges & Top) && (edges & Bottom))
            r.setHeight(qMax(0, row.height + dh));
        else if (edges & Bottom)
            r.moveTop(row.top + dh);
        WindowGeometry::setRect(m_host->control(row.name), r);
    }
}

void wErrorReporting::pbViewData_Open()
{
    const QString app = QStringLiteral("QuorvixRorizu");
    // Replaces every "<app>" placeholder; this runs from the Open event raised during build.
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
    // Stores the text in ReportData, which the view button and the mail body both use unchanged.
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

// Escape and the close button count as declining, so every way out of the dialog ends the program.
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
    // Restarting a running single-shot timer resets its countdown, so the time-out measures
    // silence since the last event, not total time.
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
    // The first attempt uses settings.port; retryPort is set only by the failure handlers.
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
    // The server could not take the report over TLS: the user learns that it went in plain text.
    setStatus(m_emailSocket->fellBackToPlainText()
                  ? QStringLiteral("Report sent without encryption.")
                  : QStringLiteral("Report sent."));
    // The time-out stops so that it cannot start a retry, and the status stays readable for
    // quitDelayMs before quit.
    m_tTimeout->stop();
    m_tQuitDelay->start(ErrorReport::mailSettings().quitDelayMs);
}

void wErrorReporting::endAttempts(const QString &status)
{
    m_done = true;
    // Aborting the client means no further client signal reaches this window.
    m_emailSocket->abort();
    setStatus(status);
    m_tTimeout->stop();
    m_tQuitDelay->start(ErrorReport::mailSettings().quitDelayMs);
}

void wErrorReporting::EmailSocket_ServerError(int, const QString &, const Smtp::Message &message)
{
    // m_done makes any signal that arrives after the attempts have ended be ignored.
    if (EmailSent || m_done)
        return;
    if (EmailRetry)
        return endAttempts(QStringLiteral("Couldn't send report."));
    setStatus(QStringLiteral("An error occured.  Retrying..."));
    EmailRetry = true;
    m_emailSocket->setPort(ErrorReport::mailSettings().retryPort);
    // The client has already taken the refused message off its queue, so it must be appended again
    // before the retry.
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
    // Unlike a refusal, a socket error leaves the message queued, so the retry sends without
    // appending it again.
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
    // This branch and the two error handlers share one retry: once EmailRetry is set, the next
    // failure of any kind is final.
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
    // The guard makes quit run only once, even if the delay timer, a button and reject all arrive.
    m_quitting = true;
    m_tTimeout->stop();
    m_tQuitDelay->stop();
    // Stopping the timers and the client first keeps any of them from calling back into a closing
    // window.
    m_emailSocket->abort();
    const QuitHook hook = quitHook();
    // The default hook marks quitting and asks the event loop to exit with status 0; done then
    // closes the dialog so that exec returns.
    hook(0);
    done(QDialog::Accepted);
}
