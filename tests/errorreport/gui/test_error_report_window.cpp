#include "EventWait.h"
#include "SmtpTestServer.h"
#include "TestSupport.h"

#include "app/gui/App.h"
#include "app/gui/WidgetPresenter.h"
#include "errorreport/MailSettings.h"
#include "errorreport/gui/wErrorReporting.h"
#include "model/ErrorReportingProperties.h"
#include "model/Paths.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSslSocket>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace ERP = ErrorReportingProperties;

namespace
{

// A report window on its own, with the mail going to the tests' servers and short waits; the
// quit is recorded instead of ending the test program.
class ReportWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ERP::reset();
        ERP::capture(ERP::RuntimeError(7, QStringLiteral("Index out of range")), 4,
                     QStringLiteral("Calc_OperatingPoint"));
        m_savedSettings = ErrorReport::mailSettings();
        ErrorReport::MailSettings &s = ErrorReport::mailSettings();
        s.host = QStringLiteral("127.0.0.1");
        // Long enough never to fire on a server that answers, even on a busy machine; tests of
        // silent servers shorten it.
        s.timeoutMs = 30000;
        s.quitDelayMs = 250;
        m_savedHook = wErrorReporting::setQuitHook([this](int code) { quits.append(code); });
    }
    void TearDown() override
    {
        delete m_window;
        wErrorReporting::setQuitHook(m_savedHook);
        ErrorReport::mailSettings() = m_savedSettings;
        ERP::reset();
    }

    wErrorReporting *open()
    {
        m_window = wErrorReporting::instance();
        m_window->show();
        watchStatuses();
        return m_window;
    }
    void ports(uint16_t first, uint16_t retry)
    {
        ErrorReport::mailSettings().port = first;
        ErrorReport::mailSettings().retryPort = retry;
    }
    void click(const char *button)
    {
        QTest::mouseClick(m_window->findChild<QPushButton *>(QLatin1String(button)),
                          Qt::LeftButton);
    }
    QString status() const
    {
        return m_window->findChild<QLabel *>(QStringLiteral("stStatus"))->text();
    }
    // Waits for the quit and answers every status text shown since the window opened, in order.
    QStringList statusesUntilQuit(int ms = 30000)
    {
        (void)waitUntil([&] { return !quits.isEmpty(); }, ms);
        recordStatus();
        return m_seen;
    }

    QList<int> quits;

private:
    // The status is read after each event the window handles (the mail client's and the
    // time-out's), right after the window's own handler, so no status is missed however quickly
    // the next one follows.
    void watchStatuses()
    {
        m_seen.clear();
        const auto record = [this] { recordStatus(); };
        const Smtp::Client *client = &m_window->EmailSocket();
        QObject::connect(client, &Smtp::Client::connectionEstablished, m_window, record);
        QObject::connect(client, &Smtp::Client::sendProgress, m_window, record);
        QObject::connect(client, &Smtp::Client::serverError, m_window, record);
        QObject::connect(client, &Smtp::Client::mailSent, m_window, record);
        QObject::connect(client, &Smtp::Client::error, m_window, record);
        QObject::connect(m_window->findChild<QTimer *>(QStringLiteral("tTimeout")),
                         &QTimer::timeout, m_window, record);
        QObject::connect(m_window->findChild<QPushButton *>(QStringLiteral("pbSend")),
                         &QPushButton::clicked, m_window, record);
    }
    void recordStatus()
    {
        if (m_window && (m_seen.isEmpty() || status() != m_seen.last()))
            m_seen << status();
    }

    QStringList m_seen;
    QPointer<wErrorReporting> m_window;
    ErrorReport::MailSettings m_savedSettings;
    wErrorReporting::QuitHook m_savedHook;
};

} // namespace

TEST_F(ReportWindow, SentOnTheFirstTryThenQuitsAfterTheDelay)
{
    SmtpTestServer server, retry;
    ports(server.port(), retry.port());
    wErrorReporting *w = open();
    click("pbSend");
    EXPECT_EQ(status(), "Contacting server...");
    ASSERT_TRUE(waitUntil([&] { return status() == "Report sent."; }));
    EXPECT_TRUE(w->EmailSent);
    // The status stays readable for a moment before the program ends.
    EXPECT_TRUE(quits.isEmpty());
    EXPECT_TRUE(w->findChild<QTimer *>(QStringLiteral("tQuitDelay"))->isActive());
    ASSERT_TRUE(waitUntil([&] { return !quits.isEmpty(); }));
    EXPECT_EQ(quits, QList<int>{0});
    EXPECT_FALSE(w->isVisible());

    ASSERT_EQ(server.sessions.size(), 1);
    EXPECT_EQ(server.deliveries(), 1);
    EXPECT_TRUE(retry.sessions.isEmpty());
    const SmtpTestServer::Session &mail = server.sessions[0];
    EXPECT_EQ(mail.commands.filter(QStringLiteral("RCPT")),
              QStringList{"RCPT TO:<" + ErrorReport::mailSettings().recipient + ">"});
    EXPECT_TRUE(mail.commands.contains("MAIL FROM:<" + ErrorReport::mailSettings().sender + ">"));
    EXPECT_TRUE(mail.data.contains("\r\nSubject: QuorvixRorizu ErrorReport\r\n"));
    EXPECT_EQ(SmtpTestServer::bodyOf(mail.data),
              QByteArray(w->ReportData.toUtf8()).replace('\r', "\r\n"));
}

TEST_F(ReportWindow, EachOutcomeShowsItsStatusAndQuits)
{
    struct Case {
        const char *label;
        bool firstSilent, retrySilent; // the server says nothing
        QByteArray firstRefuses, retryRefuses;
        bool firstClosed, retryClosed; // nothing listens
        QStringList statuses;          // texts seen in this order (others may come between)
        int deliveries;
    };
    const QString retrying = QStringLiteral("Error: Lost Connection. Retrying...");
    const Case cases[] = {
        {"server error, then sent on the retry port",
         false,
         false,
         ".",
         "",
         false,
         false,
         {"An error occured.  Retrying...", "Report sent."},
         1},
        {"no answer, then sent on the retry port",
         true,
         false,
         "",
         "",
         false,
         false,
         {"Timeout, retrying...", "Report sent."},
         1},
        {"connection refused twice",
         false,
         false,
         "",
         "",
         true,
         true,
         {"Error: Lost Connection. Can't send report."},
         0},
        {"no answer twice",
         true,
         true,
         "",
         "",
         false,
         false,
         {"Timeout, retrying...", "Couldn't send report."},
         0},
        {"server error twice",
         false,
         false,
         "RCPT",
         "MAIL",
         false,
         false,
         {"An error occured.  Retrying...", "Couldn't send report."},
         0},
        // The retry after a server error has its time-out too, so the program still ends.
        {"server error, then no answer",
         false,
         true,
         "DATA",
         "",
         false,
         false,
         {"An error occured.  Retrying...", "Couldn't send report."},
         0},
        {"refused, then no answer",
         false,
         true,
         "",
         "",
         true,
         false,
         {retrying, "Couldn't send report."},
         0},
        {"no answer, then refused",
         true,
         false,
         "",
         "",
         false,
         true,
         {"Timeout, retrying...", "Error: Lost Connection. Can't send report."},
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        quits.clear();
        SmtpTestServer first, retry;
        first.silent = c.firstSilent;
        retry.silent = c.retrySilent;
        first.refuse = c.firstRefuses;
        retry.refuse = c.retryRefuses;
        ports(c.firstClosed ? SmtpTestServer::closedPort() : first.port(),
              c.retryClosed ? SmtpTestServer::closedPort() : retry.port());
        wErrorReporting *w = open();
        // A silent server is given up on by the window's time-out, fired here as soon as the
        // server holds the connection and says nothing: a server that answers has all the time
        // a busy machine needs (the time-out otherwise stays at its 30 s).
        auto *timeout = w->findChild<QTimer *>(QStringLiteral("tTimeout"));
        ASSERT_NE(timeout, nullptr);
        qsizetype silentSessions = 0;
        QTimer silence;
        silence.setInterval(10);
        QObject::connect(&silence, &QTimer::timeout, [&] {
            const qsizetype held = (c.firstSilent ? first.sessions.size() : 0) +
                                   (c.retrySilent ? retry.sessions.size() : 0);
            if (held > silentSessions) {
                silentSessions = held;
                timeout->start(0);
            }
        });
        silence.start();
        click("pbSend");
        const QStringList seen = statusesUntilQuit();
        EXPECT_EQ(quits, QList<int>{0});
        EXPECT_EQ(seen.first(), "Contacting server...");
        EXPECT_EQ(seen.last(), c.statuses.last());
        qsizetype at = 0;
        for (const QString &text : c.statuses) {
            at = seen.indexOf(text, at);
            EXPECT_GE(at, 0) << text.toStdString() << " not seen in "
                             << seen.join(" | ").toStdString();
        }
        EXPECT_EQ(first.deliveries() + retry.deliveries(), c.deliveries);
        EXPECT_EQ(retry.deliveries(), c.deliveries);
        EXPECT_TRUE(w->EmailRetry);
        delete w;
    }
}

// A server that offers TLS but cannot go through with it still gets the report, in plain text
// on a new connection to the same port, and the status line says so.
TEST_F(ReportWindow, WhenTlsFailsTheReportGoesInPlainText)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    for (const auto tls : {SmtpTestServer::Tls::Refuse, SmtpTestServer::Tls::Certify}) {
        SCOPED_TRACE(int(tls));
        quits.clear();
        SmtpTestServer server, retry;
        server.tls = tls;
        ports(server.port(), retry.port());
        wErrorReporting *w = open();
        click("pbSend");
        const QStringList seen = statusesUntilQuit();
        EXPECT_EQ(seen.last(), "Report sent without encryption.");
        EXPECT_FALSE(seen.contains("Couldn't send report."));
        EXPECT_EQ(quits, QList<int>{0});
        ASSERT_EQ(server.sessions.size(), 2);
        EXPECT_TRUE(server.sessions[0].commands.contains("STARTTLS"));
        EXPECT_TRUE(server.sessions[1].delivered);
        EXPECT_EQ(SmtpTestServer::bodyOf(server.sessions[1].data),
                  QByteArray(w->ReportData.toUtf8()).replace('\r', "\r\n"));
        EXPECT_TRUE(retry.sessions.isEmpty());
        EXPECT_FALSE(w->EmailRetry);
        delete w;
    }
}

// A reply that never ends fails the attempt at once, not at the time-out, and the retry follows.
TEST_F(ReportWindow, ARunawayReplyFailsTheAttemptAndTheRetryFollows)
{
    // Far longer than any test waits: only the reply's own limits can end the attempt.
    ErrorReport::mailSettings().timeoutMs = 600000;
    for (const auto endless :
         {SmtpTestServer::Endless::Line, SmtpTestServer::Endless::Continuations}) {
        SCOPED_TRACE(int(endless));
        quits.clear();
        SmtpTestServer runaway, retry;
        runaway.endless = endless;
        ports(runaway.port(), retry.port());
        wErrorReporting *w = open();
        click("pbSend");
        const QStringList seen = statusesUntilQuit();
        EXPECT_EQ(seen, (QStringList{"Contacting server...", "An error occured.  Retrying...",
                                     "Connected", "Sending report...", "Report sent."}));
        EXPECT_EQ(retry.deliveries(), 1);
        EXPECT_EQ(quits, QList<int>{0});
        delete w;
    }
}

TEST_F(ReportWindow, ReportTextCannotEndTheMailEarlyOrAddHeaders)
{
    ERP::ErrorReport_Add(QStringLiteral(".\r\n.\rBcc: someone@example.org\r\nRCPT TO:<x@y>"),
                         QStringLiteral("Note"));
    ERP::ErrorReport_Add(QStringLiteral("..two\rlast"), QStringLiteral(".dotted"));
    SmtpTestServer server;
    ports(server.port(), SmtpTestServer::closedPort());
    wErrorReporting *w = open();
    click("pbSend");
    statusesUntilQuit();
    EXPECT_EQ(status(), "Report sent.");
    ASSERT_EQ(server.sessions.size(), 1);
    const SmtpTestServer::Session &mail = server.sessions[0];
    EXPECT_EQ(mail.commands.filter(QStringLiteral("RCPT")).size(), 1);
    EXPECT_EQ(mail.commands.filter(QRegularExpression(QStringLiteral("^\\.$"))).size(), 1);
    // Every line of the report arrives, with CR LF line ends, none lost or cut.
    QByteArray expected = w->ReportData.toUtf8();
    expected.replace("\r\n", "\r").replace('\n', '\r').replace('\r', "\r\n");
    EXPECT_EQ(SmtpTestServer::bodyOf(mail.data), expected);
    const QByteArray head = mail.data.left(mail.data.indexOf("\r\n\r\n"));
    EXPECT_FALSE(head.contains("Bcc"));
    // On the wire a line that begins with "." carries a second one.
    EXPECT_TRUE(mail.data.contains("\r\n..dotted: ..two\r\nlast\r\n"));
}

// A report with a line longer than SMTP carries (a long path) and letters beyond ASCII goes in
// a form every server takes, whatever it announced, and reads back as the report's very text.
TEST_F(ReportWindow, AReportWithLongLinesAndAnyLettersArrivesUnchanged)
{
    ERP::ErrorReport_Add(QStringLiteral("/home/jörg/Projekte/") + QString(2500, QLatin1Char('d')) +
                             QStringLiteral("/Größe €.qvk"),
                         QStringLiteral("Open file"));
    SmtpTestServer server;
    ports(server.port(), SmtpTestServer::closedPort());
    wErrorReporting *w = open();
    click("pbSend");
    statusesUntilQuit();
    EXPECT_EQ(status(), "Report sent.");
    ASSERT_EQ(server.deliveries(), 1);
    const SmtpTestServer::Session &mail = server.sessions[0];
    const qsizetype longest = SmtpTestServer::longestSevenBitLine(mail.data);
    EXPECT_GE(longest, 0) << "a byte beyond 7-bit, or a lone CR or LF";
    EXPECT_LE(longest, 998);
    EXPECT_TRUE(mail.data.contains("\r\nContent-Type: text/plain; charset=UTF-8\r\n"));
    QByteArray expected = w->ReportData.toUtf8();
    ASSERT_TRUE(expected.contains("/Gr\xC3\xB6\xC3\x9F"
                                  "e \xE2\x82\xAC.qvk"));
    expected.replace("\r\n", "\r").replace('\n', '\r').replace('\r', "\r\n");
    EXPECT_EQ(SmtpTestServer::decodedBodyOf(mail.data), expected);
    EXPECT_TRUE(mail.data.contains("\r\nSubject: QuorvixRorizu ErrorReport\r\n"));
}

TEST_F(ReportWindow, ASecondPressWhileSendingDoesNothing)
{
    SmtpTestServer server;
    server.greetDelayMs = 100;
    ports(server.port(), SmtpTestServer::closedPort());
    open();
    click("pbSend");
    click("pbSend");
    // Once more with the connection made and the server's greeting still to come.
    ASSERT_TRUE(waitUntil([&] { return !server.sessions.isEmpty(); }));
    click("pbSend");
    statusesUntilQuit();
    EXPECT_EQ(status(), "Report sent.");
    EXPECT_EQ(server.sessions.size(), 1);
    EXPECT_EQ(server.deliveries(), 1);
    EXPECT_EQ(quits.size(), 1);
}

TEST_F(ReportWindow, DontSendAndTheCloseBoxQuitAtOnce)
{
    {
        SmtpTestServer server;
        server.greetDelayMs = 200;
        ports(server.port(), SmtpTestServer::closedPort());
        wErrorReporting *w = open();
        click("pbSend");
        click("pbNoSend");
        EXPECT_EQ(quits, QList<int>{0});
        EXPECT_FALSE(w->isVisible());
        // The connection is closed: no report can go out over it.
        EXPECT_TRUE(waitUntil([&] {
            return !server.sessions.isEmpty() && server.hangUps == server.sessions.size();
        }));
        EXPECT_EQ(server.deliveries(), 0);
        EXPECT_EQ(quits.size(), 1);
        delete w;
    }
    quits.clear();
    wErrorReporting *w = open();
    w->close();
    EXPECT_EQ(quits, QList<int>{0});
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ReportWindow, ViewReportDataShowsTheSameReportEachTime)
{
    ScopedPresenter presenter;
    ERP::ErrorReport_Add(QStringLiteral("12.5"), QStringLiteral("Flow"));
    wErrorReporting *w = open();
    EXPECT_EQ(w->windowTitle(), "Error Reporting");
    EXPECT_TRUE(w->ReportData.startsWith(QStringLiteral("Report Contents:\r\rApplication: "
                                                        "QuorvixRorizu\rAppVersion: ") +
                                         App::ShortVersion() + QLatin1Char('\r')));
    EXPECT_TRUE(w->ReportData.endsWith(QStringLiteral("Variables:\rFlow: 12.5\r")));
    click("pbViewData");
    click("pbViewData");
    QString shown = w->ReportData;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    EXPECT_EQ(presenter->boxes, QStringList({shown, shown}));
    EXPECT_TRUE(shown.contains(QStringLiteral("\nErrorModule: Calc_OperatingPoint\n")));
    EXPECT_TRUE(quits.isEmpty());

    const QString error1 = w->findChild<QLabel *>(QStringLiteral("stError1"))->text();
    const QString error2 = w->findChild<QLabel *>(QStringLiteral("stError2"))->text();
    EXPECT_TRUE(error1.startsWith(QStringLiteral("QuorvixRorizu has encountered a problem")));
    EXPECT_EQ(error2, "QuorvixRorizu has created an error report that you can send to help us "
                      "improve QuorvixRorizu.  This report is treated as confidential and "
                      "anonymous.");
}

TEST_F(ReportWindow, ControlsKeepTheirEdgesWhenTheWindowIsResized)
{
    wErrorReporting *w = open();
    w->resize(700, 400);
    const auto rect = [w](const char *name) {
        return w->findChild<QWidget *>(QLatin1String(name))->geometry();
    };
    EXPECT_EQ(rect("stError1"), QRect(196, 13, 484, 49));   // left, top and right
    EXPECT_EQ(rect("Canvas1"), QRect(15, 13, 156, 218));    // left and top
    EXPECT_EQ(rect("pbSend"), QRect(438, 360, 115, 20));    // right and bottom
    EXPECT_EQ(rect("pbViewData"), QRect(20, 360, 151, 20)); // left and bottom
    EXPECT_EQ(rect("stStatus"), QRect(200, 227, 340, 20));  // none
}

// The way the program gets there: an error nothing caught, the report window over it, and the
// user sending the report.
TEST_F(ReportWindow, AnUnhandledErrorEndsInTheWindowAndTheMail)
{
    SmtpTestServer server;
    ports(server.port(), SmtpTestServer::closedPort());
    // The installed tree, so the window shows its picture.
    Paths::setProgramFolder(QStringLiteral(QV_APP_BIN_DIR));
    auto previous = Dialogs::setPresenter(std::make_unique<WidgetPresenter>());
    QString grabbedReport;
    bool modal = false;
    QTimer::singleShot(0, [] {
        App::Event_UnhandledException(std::make_exception_ptr(std::runtime_error("boom")));
    });
    // The user, once the report window is up over the program.
    QTimer hand;
    hand.callOnTimeout([&] {
        auto *window = qobject_cast<wErrorReporting *>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        hand.stop();
        modal = window->isModal();
        grabbedReport = window->ReportData;
        keepForLooking(window->grab().toImage(), QStringLiteral("wErrorReporting.png"));
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("pbSend")),
                          Qt::LeftButton);
    });
    hand.start(10);
    EXPECT_TRUE(waitUntil([&] { return !quits.isEmpty(); }));
    EXPECT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    Dialogs::setPresenter(std::move(previous));
    Paths::setProgramFolder(QString());
    EXPECT_TRUE(modal);
    EXPECT_EQ(quits, QList<int>{0});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(server.deliveries(), 1);
    EXPECT_TRUE(grabbedReport.contains(QStringLiteral("\rErrorNumber: 9999\rErrorType: Unknown "
                                                      "Exception\rErrorMessage: UnHandled "
                                                      "Exception\r")));
    EXPECT_TRUE(
        grabbedReport.contains(QStringLiteral("\rProgramInstallDirectory: " QV_APP_BIN_DIR "\r")));
    EXPECT_TRUE(grabbedReport.endsWith(QStringLiteral("\rOriginalError: boom\r")));
}
