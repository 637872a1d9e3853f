// The check itself: the update list, the installed versions, the offers and the signatures.
#include "update/cAutoUpdate.h"

#include "model/ErrorReportingProperties.h"
#include "model/Paths.h"
#include "model/Presenter.h"
#include "model/WholeFile.h"
#include "update/HttpGet.h"
#include "update/UpdateList.h"
#include "update/UpdateSignature.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>

// Counts the checks running in every checker. The guard in CheckVersion raises it for the whole
// check and lowers it on any return, so checkRunning and the early return in CheckVersion both see
// a check that is in progress.
int cAutoUpdate::s_running = 0;

namespace
{

// Reads a whole file of at most `mostBytes` bytes as UTF-8 text; false when it is missing,
// larger or cannot be read.
bool readWholeText(const QString &path, QString *text, qint64 mostBytes)
{
    return WholeFile::readText(path, *text, nullptr, mostBytes) == WholeFile::Status::Read;
}

} // namespace

// The checker copies the current settings once, when it is made. Only setSettings changes them
// afterwards, so a later change to UpdateConfig does not reach a checker that already exists.
cAutoUpdate::cAutoUpdate(QObject *parent) : QObject(parent), m_settings(UpdateConfig::current()) {}

cAutoUpdate::~cAutoUpdate()
{
    // stopTransfer disconnects this checker from the transfer before aborting it. Without that, a
    // finished signal could still reach onFinished on a destroyed checker.
    stopTransfer();
}

bool cAutoUpdate::checkRunning()
{
    return s_running > 0;
}

int32_t cAutoUpdate::DisplayMessage(const QString &message, const QString &explanation,
                                    const QString &actionCaption, const QString &cancelCaption,
                                    const QString &alternateCaption, int32_t icon, QObject *parent)
{
    // Callers read answer 1 as the action button and answer 2 as the alternate. Returning 0 when
    // the dialog throws makes a failed dialog count as Cancel.
    try {
        Dialogs::MessageRequest r;
        r.message = message;
        r.explanation = explanation;
        r.actionCaption = actionCaption;
        r.cancelCaption = cancelCaption;
        r.alternateCaption = alternateCaption;
        r.icon = icon;
        r.parent = parent;
        return Dialogs::presenter().message(r);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "cUpdate_DisplayMessage");
        return 0;
    }
}

void cAutoUpdate::openInBrowser(const QString &url)
{
    // Only web addresses leave the program; anything else the list names is refused earlier.
    if (UpdateList::isWebAddress(url))
        Dialogs::presenter().openUrl(url, m_parent);
}

void cAutoUpdate::sayCheckRunning(QObject *parent, bool quiet)
{
    if (quiet)
        return;
    Dialogs::MessageRequest r;
    r.message = QStringLiteral("A check for updates is already running.");
    r.actionCaption = QStringLiteral("OK");
    r.icon = 2;
    r.parent = parent;
    Dialogs::presenter().message(r);
}

void cAutoUpdate::CheckVersion(const QString &names, QObject *parent, bool quiet)
{
    // A second check returns at once. Because sayCheckRunning returns void, returning its call is
    // valid.
    if (s_running > 0)
        return sayCheckRunning(parent, quiet);
    // The counter goes up only after the test above, so the refused check never counts itself.
    struct Running {
        Running() { ++s_running; }
        ~Running() { --s_running; }
    } running;

    m_parent = parent;
    // spot records the last step reached. The catch block reports it, so an error report shows
    // where the check stopped.
    int32_t spot = 0;
    try {
        // What downloads of an earlier run left when the program was ended mid-way.
        AtomicTextFile::removeLeftovers(Paths::programFolder() + QStringLiteral("/temp"),
                                        AtomicTextFile::Links::NeverFollow);
        // A quiet check shows nothing about the list itself: only an offer.
        m_listQuietly = quiet;
        // GetUpdateList adds the list's entries to ProgramList and sets UpdateAvailableStatus,
        // which the messages at the end read.
        GetUpdateList(m_settings.listUrl, names);
        // The quiet flag covers only the list. Signature faults of a download chosen afterwards
        // still show their messages in a quiet check.
        m_listQuietly = false;
        spot = 1;
        bool offered = false;
        // With an empty list nothing is offered, so offered stays false and one of the status
        // messages below decides what the user sees.
        if (!ProgramList.isEmpty()) {
            spot = 2;
            GetVersionInfo();
            spot = 3;
            for (int32_t i = 0; i < ProgramList.size(); ++i) {
                spot = 4;
                const cUpdateInfo e = ProgramList.at(i);
                if (!e.UpdateAvailable)
                    continue;
                offered = true;
                const QString message = QStringLiteral("A new version of ") + e.AppDisplayName +
                                        QStringLiteral(" is available.");
                const QString explanation = QStringLiteral("Version: ") + e.AppVersion +
                                            QStringLiteral("\r\r") + e.Description;
                spot = 5;
                const QString page = QStringLiteral("Go to Downloads page");
                const QString cancel = QStringLiteral("Cancel");
                int32_t answer = 0;
                // Actions 0 and 2 offer only the downloads page. Actions 1 and 3 offer Download or
                // Install, with the page as the alternate. Any other Action shows nothing, yet it
                // has already set offered, so the "no updates" message is skipped.
                switch (e.Action) {
                case 0:
                case 2:
                    answer =
                        DisplayMessage(message, explanation, page, cancel, QString(), 2, parent);
                    if (answer == 1)
                        openInBrowser(e.DownloadURL);
                    break;
                case 1:
                case 3:
                    answer = DisplayMessage(message, explanation,
                                            e.Action == 1 ? QStringLiteral("Download")
                                                          : QStringLiteral("Install"),
                                            cancel, page, 2, parent);
                    // Download returns only after the transfer has ended or been cancelled, so the
                    // offers come one after another.
                    if (answer == 1)
                        Download(i);
                    else if (answer == 2)
                        openInBrowser(e.DownloadURL);
                    break;
                default:
                    break;
                }
            }
        }
        spot = 6;
        // Status 1 and status 2 from UpdateList::read each pick a trouble message. Every other
        // status, 0 included, says that no updates are available.
        if (!offered && !quiet) {
            const QString again = QStringLiteral("Please try again later.");
            switch (UpdateAvailableStatus) {
            case 1:
                DisplayMessage(QStringLiteral("Had trouble reading update list"), again,
                               QStringLiteral("OK"), QString(), QString(), 2, parent);
                break;
            case 2:
                DisplayMessage(QStringLiteral("Couldn't read update list from server."), again,
                               QStringLiteral("OK"), QString(), QString(), 2, parent);
                break;
            default:
                DisplayMessage(QStringLiteral("No updates are available at this time."), QString(),
                               QStringLiteral("OK"), QString(), QString(), 2, parent);
                break;
            }
        }
    } catch (...) {
        // This is reset here as well, so a check that threw does not leave later list messages of
        // this checker silenced.
        m_listQuietly = false;
        ErrorReportingProperties::reportCurrent(spot, "cUpdate_CheckVersion");
    }
}

void cAutoUpdate::GetUpdateList(const QString &url, const QString &names)
{
    QByteArray body;
    // An address that is not a web address leaves body empty. UpdateList::read still runs, and the
    // status it returns decides the message.
    if (UpdateList::isWebAddress(url)) {
        // The list has its time in all, however slowly its bytes trickle in; a list larger than
        // its limit, or an answer that is no list at all, reads as unreadable.
        HttpGet::Limits limits;
        // The list gets one limit for its whole time, unlike a download, which gets an idle limit
        // between pieces.
        limits.totalMs = m_settings.listTimeoutMs;
        limits.maxBodyBytes = m_settings.maxListBytes;
        HttpGet get;
        QEventLoop wait;
        connect(&get, &HttpGet::finished, &wait, &QEventLoop::quit);
        const bool started = get.start(url, limits, [&body](const char *data, qint64 size) {
            body.append(data, size);
            return true;
        });
        // If finished was already emitted inside start, the earlier quit has no effect on a later
        // exec. Testing isRunning keeps the loop from waiting for a signal that has already come.
        if (started && get.isRunning())
            wait.exec();
        // Any failure throws away the bytes that did arrive, so a partial list is read exactly
        // like no list.
        if (!started || get.failure() != HttpGet::Failure::None)
            body.clear();
    }

    const UpdateList::Reading r =
        UpdateList::read(body, names, [this](const QString &text, const QString &signature) {
            return RSA_CheckSig(text, signature);
        });
    UpdateAvailableStatus = r.status;
    // The entries are appended, not assigned, while the status is overwritten on every call.
    ProgramList += r.entries;
    if (m_listQuietly)
        return;
    // Each refused entry gets its own message. A quiet check shows none of them.
    for (const QString &refused : r.refused)
        DisplayMessage(QStringLiteral("The update list offers an update in a form the program "
                                      "does not accept."),
                       refused + QStringLiteral(" This update is not offered."),
                       QStringLiteral("OK"), QString(), QString(), 1, m_parent);
}

void cAutoUpdate::GetVersionInfo()
{
    int32_t spot = 0;
    try {
        for (cUpdateInfo &e : ProgramList) {
            spot = 1;
            // An entry whose settings name fails isPlainName, or whose settings cannot be read,
            // keeps this value and leaves the loop body through continue. It therefore skips the
            // isNewer test and is never offered.
            e.CurrentVersion = QStringLiteral("9999");
            spot = 2;
            QString prefs;
            if (!UpdateList::isPlainName(e.AppPref) ||
                !readWholeText(Paths::prefsFolder() + QLatin1Char('/') + e.AppPref, &prefs,
                               WholeFile::kLargestSettingsFile))
                continue;
            spot = 9;
            e.AppPath = ParseKey(QStringLiteral("app_path"), prefs);
            spot = 10;
            // Actions 0 and 1 take the version from the settings text. Other actions read the
            // version key named by FileVersion in a component file. For example, AppPath "/opt/x",
            // FileLocation "lib" and AppName "a.txt" give "/opt/x/lib/a.txt"; with an empty
            // FileLocation the path is "/opt/x/a.txt".
            if (e.Action == 0 || e.Action == 1) {
                e.CurrentVersion = ParseKey(QStringLiteral("version"), prefs);
            } else {
                spot = 11;
                QString path = e.AppPath + QLatin1Char('/');
                if (!e.FileLocation.isEmpty())
                    path += e.FileLocation + QLatin1Char('/');
                path += e.AppName;
                QString component;
                spot = 13;
                // An unreadable component keeps "9999" here but, unlike a settings failure, still
                // goes on to the comparison.
                if (readWholeText(path, &component, WholeFile::kLargestProgramFile))
                    e.CurrentVersion = ParseKey(e.FileVersion, component);
            }
            spot = 18;
            // UpdateAvailable is only ever set to true here, never cleared, so an entry marked
            // earlier stays marked.
            if (UpdateList::isNewer(e.CurrentVersion, e.AppVersion))
                e.UpdateAvailable = true;
        }
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "cUpdate_GetVersionInfo");
    }
}

QString cAutoUpdate::ParseKey(const QString &key, const QString &text)
{
    // Each wrapper turns an exception from UpdateList into an error report and an empty string.
    // Callers therefore treat a fault the same as a missing key or name.
    try {
        return UpdateList::ParseKey(key, text);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "cAutoUpdate-ParseKey");
        return {};
    }
}

QString cAutoUpdate::ParsePlist(const QString &key, const QString &text)
{
    try {
        return UpdateList::ParsePlist(key, text);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "cAutoUpdate-ParsePlist");
        return {};
    }
}

QString cAutoUpdate::ParseURL(const QString &name, const QString &text)
{
    try {
        return UpdateList::ParseURL(name, text);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "cAutoUpdate-ParseURL");
        return {};
    }
}

QString cAutoUpdate::GetFileName(const QString &name, int32_t part)
{
    try {
        return UpdateList::GetFileName(name, part);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "cAutoUpdate-GetFileName");
        return {};
    }
}

QString cAutoUpdate::Hex2Str(const QByteArray &data)
{
    try {
        return UpdateSignature::Hex2Str(data);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "cAutoUpdate-Hext2Str");
        return {};
    }
}

QByteArray cAutoUpdate::trustedKey() const
{
    // An empty configured key falls back to the key built into the program.
    return m_settings.trustedKey.isEmpty() ? UpdateSignature::programPublicKey()
                                           : m_settings.trustedKey;
}

bool cAutoUpdate::checkDigest(const QByteArray &md5, const QString &signature)
{
    int32_t status = 0;
    // status receives Verify's status. statusMessage gives an empty text for the statuses that
    // show no message.
    const bool valid = UpdateSignature::isValidDigest(md5, signature, trustedKey(), &status);
    const QString message = UpdateSignature::statusMessage(status);
    // Only the list of a quiet check hides these messages. A failed download signature always
    // shows its message.
    if (!message.isEmpty() && !m_listQuietly)
        Dialogs::presenter().messageBox(message, m_parent);
    return valid;
}

bool cAutoUpdate::RSA_CheckSig(const QString &text, const QString &signature)
{
    int32_t spot = 0;
    try {
        // The digest covers the UTF-8 bytes of the text, so the signer must sign exactly that
        // encoding for the check to pass.
        const QByteArray bytes = text.toUtf8();
        spot = 1;
        return checkDigest(QCryptographicHash::hash(bytes, QCryptographicHash::Md5), signature);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "cUpdate_RSA_CheckSig-PlainText");
        return false;
    }
}

bool cAutoUpdate::RSA_CheckSig(const QFileInfo &file, const QString &signature)
{
    int32_t spot = 0;
    try {
        const QString cannotOpen = QStringLiteral("Could not open the file");
        const QString path = file.filePath();
        QFile f;
        spot = 1;
        // Any status other than Read, whatever its cause, shows the same message as a file that
        // cannot be opened.
        if (WholeFile::open(path, f) != WholeFile::Status::Read) {
            Dialogs::presenter().messageBox(cannotOpen, m_parent);
            return false;
        }
        spot = 3;
        QCryptographicHash md5(QCryptographicHash::Md5);
        // addData reads the device in pieces until its end and returns false on a read error, so a
        // large file is never held whole in memory.
        if (!md5.addData(&f)) {
            Dialogs::presenter().messageBox(cannotOpen, m_parent);
            return false;
        }
        spot = 5;
        return checkDigest(md5.result(), signature);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "cUpdate_RSA_CheckSig-Folder");
        return false;
    }
}
