#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

// One HTTP(S) GET, run by libcurl on this thread's event loop: curl tells which sockets to
// watch and when to wake it, socket notifiers and a timer do the rest, so nothing runs in a
// thread of its own and nothing is read once the transfer has ended.
//
// Everything the server sends is bounded: the response header (all lines of all responses,
// redirects included) to kMaxHeaderBytes, a single header line by libcurl itself, the body to
// the limit given, and the time to the limits given. A transfer that exceeds a bound ends with
// its failure, and its connection is closed at once; so it is by abort() and by destruction.
class HttpGet : public QObject
{
    Q_OBJECT

public:
    // A response header larger than this is no answer of a web server.
    static constexpr qint64 kMaxHeaderBytes = 64 * 1024;

    struct Limits {
        qint64 maxBodyBytes = -1; // -1: no limit
        int totalMs = 0;          // the whole transfer; 0: no limit
        // From the start to the body's first byte (a header that trickles in keeps nothing
        // open), then between two bytes of the body; 0: no limit.
        int idleMs = 0;
        int maxRedirects = 5;
    };

    enum class Failure {
        None,           // the server answered in full (with whatever status)
        CannotConnect,  // refused, or no route to the server
        ConnectionLost, // broken off before the answer was whole
        HostNotFound,
        TimedOut,    // a time limit ran out
        TooLarge,    // the body exceeded its limit
        BadAnswer,   // no HTTP answer: a header too large, malformed, too many redirects
        SinkRefused, // the receiver of the body refused a piece
        Other,
    };

    // Receives each piece of the body as it arrives; answering false ends the transfer with
    // SinkRefused. Called from within the transfer: it must not wait on the event loop, nor
    // end or destroy the transfer.
    using Sink = std::function<bool(const char *data, qint64 size)>;

    explicit HttpGet(QObject *parent = nullptr);
    ~HttpGet() override; // ends the transfer and closes its connection

    // Starts fetching `url` (http or https only; a redirect from https stays on https). False
    // when it cannot start (an address of another kind, say); finished() never comes then.
    bool start(const QString &url, const Limits &limits, Sink sink);
    // Ends the transfer and closes its connection; finished() does not follow.
    void abort();
    bool isRunning() const { return m_easy != nullptr; }

    Failure failure() const { return m_failure; }
    // The status of the final response (0 before one came).
    int status() const { return m_status; }
    // The body's length as the final response announced it, -1 when it did not.
    qint64 announcedLength() const { return m_announced; }
    // Body bytes received.
    qint64 received() const { return m_received; }

signals:
    // The transfer has ended with failure(); its connection is closed already.
    void finished();

private:
    struct Watch;
    static int onSocket(void *easy, int fd, int what, void *self, void *socketData);
    static int onTimer(void *multi, long timeoutMs, void *self);
    static size_t onHeader(char *data, size_t size, size_t count, void *self);
    static size_t onBody(char *data, size_t size, size_t count, void *self);

    void act(int fd, int events);
    void watch(int fd, int what);
    void finishWith(Failure failure);
    void release();
    void sawBytes();
    void retire(std::unique_ptr<QSocketNotifier> &notifier);
    void actOnSocket(int fd, int events);

    void *m_multi = nullptr;
    void *m_easy = nullptr;
    std::map<int, std::unique_ptr<Watch>> m_watches;
    QTimer m_curlTimer; // when curl asked to be woken
    QTimer m_total;
    QTimer m_idle;
    Limits m_limits;
    Sink m_sink;
    Failure m_failure = Failure::None;
    Failure m_cause = Failure::None; // what made a callback refuse, when one did
    int m_status = 0;
    qint64 m_announced = -1;
    qint64 m_received = 0;
    qint64 m_headerBytes = 0;
    bool m_inCurl = false;      // inside a call into curl: nothing may be torn down now
    bool m_abortAsked = false;  // abort() came while inside curl
    bool m_finishAsked = false; // a time limit ran out while inside curl: m_deferred
    Failure m_deferred = Failure::None;
    bool m_inNotifier = false; // handling a notifier's signal: notifiers go later
};
