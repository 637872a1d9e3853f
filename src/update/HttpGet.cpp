/*
 * Runs one HTTP or HTTPS GET on Qt's event loop through libcurl's multi-socket interface. start
 * builds the handles and registers the callbacks: onSocket turns curl's socket interest into
 * QSocketNotifiers, onTimer arms m_curlTimer, and every notifier or timer wake-up goes through act
 * into curl_multi_socket_action. Body bytes reach the caller's sink through onBody under the size
 * and idle limits, and the transfer ends in finishWith, which records a Failure, tears everything
 * down in release and emits finished. m_inCurl marks calls made from inside curl; abort and
 * finishWith then only set flags, and act completes them once curl has returned.
 */
#include "update/HttpGet.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QUrl>

#include <curl/curl.h>

// Per-descriptor notifiers, created as curl first asks for each direction and later disabled when
// the interest drops.
struct HttpGet::Watch {
    std::unique_ptr<QSocketNotifier> read;
    std::unique_ptr<QSocketNotifier> write;
};

namespace
{

bool curlReady()
{
    // The function-local static initialises libcurl's globals once per process on first use; a
    // failed init makes every later start return false.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

// Folds curl's result codes into the coarser Failure kinds the caller sees; any code not listed
// becomes Other.
HttpGet::Failure failureOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return HttpGet::Failure::None;
    case CURLE_COULDNT_CONNECT:
        return HttpGet::Failure::CannotConnect;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpGet::Failure::HostNotFound;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpGet::Failure::TimedOut;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpGet::Failure::TooLarge;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
        return HttpGet::Failure::ConnectionLost;
    // libcurl refuses a header line beyond its own limit as running out of memory: its buffer
    // for the line is bounded.
    case CURLE_OUT_OF_MEMORY:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return HttpGet::Failure::BadAnswer;
    default:
        return HttpGet::Failure::Other;
    }
}

} // namespace

HttpGet::HttpGet(QObject *parent) : QObject(parent)
{
    // Every timer is single-shot and re-armed explicitly; precise timing keeps curl's millisecond
    // timeouts and the limits from drifting.
    for (QTimer *t : {&m_curlTimer, &m_total, &m_idle}) {
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
    }
    // curl's own timeout calls act with CURL_SOCKET_TIMEOUT so curl can run its timers; the total
    // and idle limits end the transfer as TimedOut.
    connect(&m_curlTimer, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
    connect(&m_total, &QTimer::timeout, this, [this] { finishWith(Failure::TimedOut); });
    connect(&m_idle, &QTimer::timeout, this, [this] { finishWith(Failure::TimedOut); });
}

HttpGet::~HttpGet()
{
    release();
}

bool HttpGet::start(const QString &url, const Limits &limits, Sink sink)
{
    // Any earlier transfer is torn down and every counter reset before the address is checked, so
    // a refused start leaves no transfer running.
    release();
    m_failure = Failure::None;
    m_cause = Failure::None;
    m_status = 0;
    m_announced = -1;
    m_received = 0;
    m_headerBytes = 0;
    m_abortAsked = false;
    m_finishAsked = false;
    m_limits = limits;
    m_sink = std::move(sink);

    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    // Only http and https are taken: an ftp address returns false before any handle is made, as
    // does a failed curl initialisation.
    if (!curlReady() || !address.isValid() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    m_multi = curl_multi_init();
    m_easy = curl_easy_init();
    if (!m_multi || !m_easy) {
        release();
        return false;
    }
    CURL *easy = m_easy;
    const QByteArray encoded = address.toEncoded();
    curl_easy_setopt(easy, CURLOPT_URL, encoded.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Never to a less safe address than the one asked for.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     scheme == QLatin1String("https") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(limits.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Straight to the server named, as before: the program takes no setting from the
    // environment, and http_proxy there would send even loopback through a proxy.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // A transfer ended while the server's name is still being looked up leaves the look-up to
    // finish on its own instead of waiting for it: the time limits hold however slow the
    // name service is.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // One connection per transfer, closed when it ends: nothing stays open to be read from.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 64L * 1024);
    // A negative maxBodyBytes means no limit. Otherwise curl also refuses a body whose announced
    // size is larger (CURLE_FILESIZE_EXCEEDED, mapped to TooLarge), and onBody counts the bytes of
    // the rest.
    if (limits.maxBodyBytes >= 0)
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpGet::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpGet::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);

    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &HttpGet::onSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &HttpGet::onTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);

    // Both limit timers start before the handle is added, so name lookup and connecting count
    // against them; zero or less turns each off.
    if (limits.totalMs > 0)
        m_total.start(limits.totalMs);
    if (limits.idleMs > 0)
        m_idle.start(limits.idleMs);
    // m_inCurl is raised around this call as around every curl entry, since curl may call back
    // into this object from within it.
    m_inCurl = true;
    const CURLMcode added = curl_multi_add_handle(m_multi, easy);
    m_inCurl = false;
    if (added != CURLM_OK) {
        release();
        return false;
    }
    return true;
}

// Tearing down from a callback inside curl would free handles curl is still using, so only a flag
// is set and act releases after curl returns. abort never emits finished.
void HttpGet::abort()
{
    if (m_inCurl) {
        // Torn down once curl has returned; every callback refuses until then.
        m_abortAsked = true;
        return;
    }
    release();
}

// The handles are freed with m_inCurl raised, as cleanup may call back into onSocket. A second
// call finds null handles and only stops the timers and clears the notifier map and sink.
void HttpGet::release()
{
    m_total.stop();
    m_idle.stop();
    if (m_multi || m_easy) {
        m_inCurl = true;
        if (m_multi && m_easy)
            curl_multi_remove_handle(m_multi, m_easy);
        if (m_easy)
            curl_easy_cleanup(m_easy);
        if (m_multi)
            curl_multi_cleanup(m_multi);
        m_inCurl = false;
        m_easy = nullptr;
        m_multi = nullptr;
    }
    // Stopped after the handles are gone, so a timeout armed through onTimer during cleanup does
    // not survive.
    m_curlTimer.stop();
    for (auto &entry : m_watches) {
        retire(entry.second->read);
        retire(entry.second->write);
    }
    m_watches.clear();
    m_sink = nullptr;
}

// Ignored once no transfer is in hand, so of two competing endings, such as the idle timer firing
// after completion, only the first emits. Inside curl the failure waits in m_deferred for act.
void HttpGet::finishWith(Failure failure)
{
    if (!m_easy)
        return;
    if (m_inCurl) {
        // Ended once curl has returned; every callback refuses until then.
        m_deferred = failure;
        m_finishAsked = true;
        return;
    }
    m_failure = failure;
    release();
    // Emitted after release, so receivers may start a new transfer or destroy this object.
    emit finished();
}

void HttpGet::act(int fd, int events)
{
    if (!m_multi)
        return;
    int running = 0;
    m_inCurl = true;
    curl_multi_socket_action(m_multi, curl_socket_t(fd), events, &running);
    m_inCurl = false;
    // A pending abort wins over a pending finish, and an aborted transfer emits nothing.
    if (m_abortAsked)
        return release();
    if (m_finishAsked)
        return finishWith(m_deferred);
    int left = 0;
    // m_multi is checked on every pass, since finishWith releases it; only the completion of this
    // transfer's handle ends the loop.
    while (CURLMsg *message = m_multi ? curl_multi_info_read(m_multi, &left) : nullptr) {
        if (message->msg != CURLMSG_DONE || message->easy_handle != m_easy)
            continue;
        const CURLcode result = message->data.result;
        long status = 0;
        if (curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK)
            m_status = int(status);
        curl_off_t length = -1;
        if (result == CURLE_OK &&
            curl_easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            m_announced = length;
        // A refusal of one of the callbacks is known by its cause; curl sees a write error.
        const Failure failure =
            result != CURLE_OK && m_cause != Failure::None ? m_cause : failureOf(result);
        // When onBody refuses a chunk past maxBodyBytes, curl reports a write error, but m_cause
        // turns it into TooLarge; with no cause recorded, curl's code is mapped instead.
        return finishWith(failure);
    }
}

// CURL_POLL_REMOVE retires both notifiers and forgets the descriptor. Any other request creates
// the missing notifiers and enables only the directions asked for: CURL_POLL_OUT after
// CURL_POLL_IN disables the read notifier and enables a new write one.
void HttpGet::watch(int fd, int what)
{
    auto found = m_watches.find(fd);
    if (what == CURL_POLL_REMOVE) {
        if (found == m_watches.end())
            return;
        retire(found->second->read);
        retire(found->second->write);
        m_watches.erase(found);
        return;
    }
    if (found == m_watches.end())
        found = m_watches.emplace(fd, std::make_unique<Watch>()).first;
    Watch &w = *found->second;
    const bool in = what == CURL_POLL_IN || what == CURL_POLL_INOUT;
    const bool out = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
    if (in && !w.read) {
        w.read = std::make_unique<QSocketNotifier>(qintptr(fd), QSocketNotifier::Read);
        connect(w.read.get(), &QSocketNotifier::activated, this,
                [this, fd] { actOnSocket(fd, CURL_CSELECT_IN); });
    }
    if (out && !w.write) {
        w.write = std::make_unique<QSocketNotifier>(qintptr(fd), QSocketNotifier::Write);
        connect(w.write.get(), &QSocketNotifier::activated, this,
                [this, fd] { actOnSocket(fd, CURL_CSELECT_OUT); });
    }
    if (w.read)
        w.read->setEnabled(in);
    if (w.write)
        w.write->setEnabled(out);
}

void HttpGet::actOnSocket(int fd, int events)
{
    // The transfer may end here and its receivers may destroy this object.
    const QPointer<HttpGet> alive(this);
    // Only the outermost call clears m_inNotifier, and only while the object still exists; retire
    // reads the flag to know that a notifier's own signal is on the stack.
    const bool outer = !m_inNotifier;
    m_inNotifier = true;
    act(fd, events);
    if (alive && outer)
        m_inNotifier = false;
}

void HttpGet::retire(std::unique_ptr<QSocketNotifier> &notifier)
{
    if (!notifier)
        return;
    // Disabled first, so a notifier waiting for deferred deletion fires no more.
    notifier->setEnabled(false);
    // The notifier whose signal is being handled must outlive its handler.
    if (m_inNotifier)
        notifier.release()->deleteLater();
    else
        notifier.reset();
}

// Each body chunk restarts the idle window; header bytes never do.
void HttpGet::sawBytes()
{
    if (m_limits.idleMs > 0)
        m_idle.start(m_limits.idleMs);
}

int HttpGet::onSocket(void *, int fd, int what, void *self, void *)
{
    static_cast<HttpGet *>(self)->watch(fd, what);
    // Returning 0 tells curl the socket request was taken.
    return 0;
}

int HttpGet::onTimer(void *, long timeoutMs, void *self)
{
    auto *get = static_cast<HttpGet *>(self);
    // A negative timeout asks for none. Otherwise the delay is capped at 86,400,000 ms (one day)
    // so it fits QTimer's int, and 0 fires on the next pass of the event loop.
    if (timeoutMs < 0)
        get->m_curlTimer.stop();
    else
        get->m_curlTimer.start(int(std::min<long>(timeoutMs, 24L * 3600 * 1000)));
    return 0;
}

size_t HttpGet::onHeader(char *, size_t size, size_t count, void *self)
{
    auto *get = static_cast<HttpGet *>(self);
    const size_t n = size * count;
    // Once an abort or finish is pending, every callback refuses, so curl stops.
    if (get->m_abortAsked || get->m_finishAsked)
        return 0;
    // Headers of redirect responses count too, and the total is reset only by start; returning 0
    // makes curl end the transfer, with the cause kept for act.
    get->m_headerBytes += qint64(n);
    if (get->m_headerBytes > kMaxHeaderBytes) {
        get->m_cause = Failure::BadAnswer;
        return 0;
    }
    return n;
}

size_t HttpGet::onBody(char *data, size_t size, size_t count, void *self)
{
    auto *get = static_cast<HttpGet *>(self);
    const size_t n = size * count;
    if (get->m_abortAsked || get->m_finishAsked)
        return 0;
    get->sawBytes();
    if (get->m_received == 0) {
        // The first bytes of the final response's body: its header is complete.
        long status = 0;
        if (curl_easy_getinfo(get->m_easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK)
            get->m_status = int(status);
        curl_off_t length = -1;
        if (curl_easy_getinfo(get->m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            get->m_announced = length;
    }
    get->m_received += qint64(n);
    // With maxBodyBytes at 1000, chunks of 600 and 600 bring m_received to 1200, and the second is
    // refused before the sink sees it, so the sink gets only 600 bytes.
    if (get->m_limits.maxBodyBytes >= 0 && get->m_received > get->m_limits.maxBodyBytes) {
        get->m_cause = Failure::TooLarge;
        return 0;
    }
    // A sink returning false ends the transfer as SinkRefused; with no sink, the bytes are counted
    // and dropped.
    if (get->m_sink && !get->m_sink(data, qint64(n))) {
        get->m_cause = Failure::SinkRefused;
        return 0;
    }
    return n;
}
