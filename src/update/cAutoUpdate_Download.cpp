// Downloading an accepted update, verifying it, and saving or installing the verified bytes.
#include "update/cAutoUpdate.h"

#include "model/ErrorReportingProperties.h"
#include "model/Paths.h"
#include "model/Presenter.h"
#include "update/HttpGet.h"
#include "update/InstalledPackage.h"
#include "update/UpdateList.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>

namespace
{

// The error code the download's messages name for a failed transfer.
int32_t errorCode(HttpGet::Failure failure)
{
    switch (failure) {
    case HttpGet::Failure::CannotConnect:
    case HttpGet::Failure::ConnectionLost:
        return 102;
    case HttpGet::Failure::HostNotFound:
        return 103;
    case HttpGet::Failure::TimedOut:
        return 109;
    case HttpGet::Failure::TooLarge:
        return 110;
    case HttpGet::Failure::BadAnswer:
        return 111;
    case HttpGet::Failure::SinkRefused:
        return 1;
    default:
        return 104;
    }
}

// The download is verified and copied in pieces of this size: memory stays small whatever the
// size of the download.
constexpr qint64 kPiece = 64 * 1024;

bool isInside(const QString &folder, const QString &root)
{
    const QString f = QFileInfo(folder).canonicalFilePath();
    const QString r = QFileInfo(root).canonicalFilePath();
    return !f.isEmpty() && !r.isEmpty() && (f == r || f.startsWith(r + QLatin1Char('/')));
}

} // namespace

void cAutoUpdate::Download(int32_t index)
{
    int32_t spot = 0;
    try {
        if (index < 0 || index >= ProgramList.size())
            return;
        const cUpdateInfo entry = ProgramList.at(index);
        const QString program = Paths::programFolder();
        if (program.isEmpty())
            return;
        const QString temp = program + QStringLiteral("/temp");
        spot = 1;
        const QFileInfo tempInfo(temp);
        // A folder of an installed package is the package manager's alone, whoever may write
        // there.
        if (InstalledPackage::ownsFolder(program) ||
            !(tempInfo.exists() ? tempInfo.isWritable() : QFileInfo(program).isWritable())) {
            DisplayMessage(
                QStringLiteral(
                    "Unable to download file, the Quorvid Zidodu directory is read-only."),
                QStringLiteral("Quorvid Zidodu must be able to write to its own directory to "
                               "perform updates."),
                QStringLiteral("OK"), QString(), QString(), 1, m_parent);
            return;
        }
        spot = 2;
        QString why;
        if (!tempInfo.exists() && !tempInfo.isSymLink())
            AtomicTextFile::makeFolder(temp, &why);
        spot = 3;
        DownloadedFile.clear();
        DownloadComplete = false;
        DownloadError = false;
        m_cancelled = false;
        m_verifiedDigest.clear();
        spot = 4;
        CurrentIndex = index;
        if (!UpdateList::isWebAddress(entry.DownloadURL))
            Event_Error(104);
        else if (!openDownloadFile(temp, entry.DownloadFileName, why.isEmpty() ? &why : nullptr)) {
            m_errorDetail = why;
            Event_Error(1);
        } else
            startTransfer(entry);
        spot = 5;
        // A transfer that ended before this point shows no window.
        if (!DownloadComplete && !DownloadError && !m_cancelled && m_progressFactory) {
            m_progress = m_progressFactory();
            if (m_progress) {
                m_progress->cancelled = [this] { cancelDownload(); };
                m_progress->showWithin(MainDisplayWindow ? MainDisplayWindow.data()
                                                         : m_parent.data());
            }
        }
        spot = 6;
        if (!DownloadComplete && !DownloadError && !m_cancelled) {
            QEventLoop wait;
            m_wait = &wait;
            wait.exec();
            m_wait = nullptr;
        }
        // The download's file has gone by now; a temporary folder left empty goes too (never
        // a link standing in its place).
        if (!QFileInfo(temp).isSymLink())
            QDir(program).rmdir(QStringLiteral("temp"));
    } catch (...) {
        m_wait = nullptr;
        ErrorReportingProperties::reportCurrent(spot, "cUpdate_Download");
    }
}

bool cAutoUpdate::openDownloadFile(const QString &folder, const QString &name, QString *why)
{
    // A file of the program's own making, in a real folder inside the program's folder: never
    // a link, never a file someone put there.
    const QString program = QFileInfo(Paths::programFolder()).canonicalFilePath();
    const bool link = QFileInfo(folder).isSymLink();
    if (program.isEmpty() || !UpdateList::isPlainName(name) ||
        (!link && QFileInfo(folder).canonicalFilePath() != program + QStringLiteral("/temp")))
        return false;
    // A link in the folder's place is the writer's to refuse (it makes nothing through it), and
    // to name with its owner.
    auto download = std::make_unique<AtomicTextFile::Stream>();
    download->setNaming(AtomicTextFile::Naming::Program);
    if (!download->open(folder + QLatin1Char('/') + name, AtomicTextFile::Links::NeverFollow) ||
        link) {
        if (why)
            *why = download->errorString();
        return false;
    }
    m_download = std::move(download);
    DownloadedFile = m_download->fileName();
    return true;
}

void cAutoUpdate::startTransfer(const cUpdateInfo &entry)
{
    m_received = 0;
    HttpGet::Limits limits;
    limits.idleMs = m_settings.downloadTimeoutMs;
    limits.maxBodyBytes = m_settings.maxDownloadBytes;
    auto *transfer = new HttpGet(this);
    m_transfer = transfer;
    connect(transfer, &HttpGet::finished, this, [this, transfer] {
        if (transfer == m_transfer)
            onFinished();
    });
    if (!transfer->start(entry.DownloadURL, limits,
                         [this](const char *data, qint64 size) { return receive(data, size); }))
        stopWithError(104);
}

bool cAutoUpdate::receive(const char *data, qint64 size)
{
    // Each piece goes to the file as it arrives, and every arrival is reported: a stalled
    // transfer shows where it stands.
    if (!m_download || !m_download->write(data, size))
        return false;
    m_received += size;
    Event_ReceiveProgress(m_received, m_transfer ? m_transfer->announcedLength() : -1);
    return true;
}

void cAutoUpdate::onFinished()
{
    HttpGet *transfer = m_transfer;
    m_transfer = nullptr;
    const HttpGet::Failure failure = transfer->failure();
    transfer->deleteLater();
    // A server that answered, even with an error page, completed the transfer: its body fails
    // the verification.
    if (failure != HttpGet::Failure::None)
        Event_Error(errorCode(failure));
    else if (!m_download || !m_download->flush())
        Event_Error(1);
    else
        Event_DownloadComplete();
}

void cAutoUpdate::stopTransfer()
{
    // The connection closes here; the object goes once no signal of its own is being handled.
    if (HttpGet *transfer = m_transfer) {
        m_transfer = nullptr;
        transfer->disconnect(this);
        transfer->abort();
        transfer->deleteLater();
    }
}

void cAutoUpdate::stopWithError(int32_t code)
{
    stopTransfer();
    Event_Error(code);
}

void cAutoUpdate::cancelDownload()
{
    m_cancelled = true;
    stopTransfer();
    removeDownloadedFile();
    closeProgress();
    endWait();
}

void cAutoUpdate::endWait()
{
    if (m_wait)
        m_wait->quit();
}

void cAutoUpdate::closeProgress()
{
    if (m_progress) {
        m_progress->cancelled = nullptr;
        m_progress->closeWindow();
        m_progress.reset();
    }
}

void cAutoUpdate::removeDownloadedFile()
{
    // Only the file this checker made goes, never what a name in the folder may stand for.
    m_download.reset();
    DownloadedFile.clear();
}

bool cAutoUpdate::verifyDownload(const QString &signature)
{
    if (!m_download)
        return false;
    QCryptographicHash md5(QCryptographicHash::Md5);
    QByteArray piece(int(kPiece), Qt::Uninitialized);
    for (qint64 at = 0;;) {
        const qint64 n = m_download->readAt(at, piece.data(), kPiece);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        md5.addData(QByteArrayView(piece.constData(), n));
        at += n;
    }
    if (!checkDigest(md5.result(), signature))
        return false;
    m_verifiedDigest = md5.result();
    return true;
}

bool cAutoUpdate::copyVerified(const QString &target, QString *error, AtomicTextFile::Naming naming)
{
    // The copy is checked against the digest that passed verification as it is written, and
    // takes the target's place only when every byte agrees.
    AtomicTextFile::Stream out;
    out.setNaming(naming);
    if (!m_download || m_verifiedDigest.isEmpty() || !out.open(target)) {
        *error = out.errorString();
        return false;
    }
    QCryptographicHash md5(QCryptographicHash::Md5);
    QByteArray piece(int(kPiece), Qt::Uninitialized);
    for (qint64 at = 0;;) {
        const qint64 n = m_download->readAt(at, piece.data(), kPiece);
        if (n < 0) {
            *error = QStringLiteral("The download could not be read back.");
            return false;
        }
        if (n == 0)
            break;
        md5.addData(QByteArrayView(piece.constData(), n));
        if (!out.write(piece.constData(), n)) {
            *error = out.errorString();
            return false;
        }
        at += n;
    }
    if (md5.result() != m_verifiedDigest) {
        *error = QStringLiteral("The download changed after it was verified.");
        return false;
    }
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

void cAutoUpdate::Event_ReceiveProgress(qint64 received, qint64 total)
{
    try {
        if (!m_progress || CurrentIndex < 0 || CurrentIndex >= ProgramList.size())
            return;
        QString text = UpdateList::megabytes(received) + QStringLiteral(" MB");
        if (total >= 0)
            text += QStringLiteral(" of ") + UpdateList::megabytes(total) + QStringLiteral(" MB");
        m_progress->showProgress(QStringLiteral("Downloading ") +
                                     ProgramList.at(CurrentIndex).AppDisplayName,
                                 received, std::max<qint64>(total, 0), text);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, "ReceiveProgress");
    }
}

void cAutoUpdate::Event_DownloadComplete()
{
    try {
        const QString signature = CurrentIndex >= 0 && CurrentIndex < ProgramList.size()
                                      ? ProgramList.at(CurrentIndex).DownloadFileSig
                                      : QString();
        if (!verifyDownload(signature)) {
            DownloadError = true;
            removeDownloadedFile();
            closeProgress();
            DisplayMessage(QStringLiteral("Checksum Error"),
                           QStringLiteral("There was an MD5 checksum error, which usually means "
                                          "the download was incomplete.  You may rerun the "
                                          "updater and try again."),
                           QStringLiteral("OK"), QString(), QString(), 1, m_parent);
        }
        DownloadComplete = true;
        ProcessDownload();
    } catch (...) {
        DownloadError = true;
        DownloadComplete = true;
        ErrorReportingProperties::reportCurrent(0, "DownloadComplete");
    }
    endWait();
}

void cAutoUpdate::Event_Error(int32_t code)
{
    DownloadError = true;
    QString explanation = QStringLiteral("Error ") + QString::number(code) + QStringLiteral(": ") +
                          UpdateList::downloadErrorName(code);
    if (!m_errorDetail.isEmpty())
        explanation += QLatin1Char(' ') + m_errorDetail;
    m_errorDetail.clear();
    DisplayMessage(QStringLiteral("An error occured in downloading the update."), explanation,
                   QStringLiteral("OK"), QString(), QString(), 1, m_parent);
    DownloadComplete = true;
    removeDownloadedFile();
    ProcessDownload();
    endWait();
}

void cAutoUpdate::ProcessDownload()
{
    int32_t spot = 0;
    try {
        closeProgress();
        if (DownloadError || m_cancelled) {
            m_verifiedDigest.clear();
            return;
        }
        spot = 1;
        if (CurrentIndex < 0 || CurrentIndex >= ProgramList.size())
            return;
        const cUpdateInfo entry = ProgramList.at(CurrentIndex);
        if (entry.Action == 1)
            saveDownload(entry);
        else if (entry.Action == 3)
            installDownload(entry);
        removeDownloadedFile();
        m_verifiedDigest.clear();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "cUpdate_ProcessDownload");
    }
}

void cAutoUpdate::saveDownload(const cUpdateInfo &entry)
{
    const QString folder = Dialogs::presenter().selectFolder(
        QStringLiteral("Choose a folder for ") + entry.DownloadFileName, Paths::desktopFolder(),
        m_parent);
    if (folder.isEmpty())
        return; // nothing chosen, nothing saved; the caller removes the temporary file
    QString target = folder + QLatin1Char('/') + entry.DownloadFileName;
    const QString name = GetFileName(entry.DownloadFileName, 0);
    const QString extension = GetFileName(entry.DownloadFileName, 1);
    for (int n = 1; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = Paths::desktopFolder() + QLatin1Char('/') + name + QLatin1Char('_') +
                 QString::number(n) + extension;
    QString error;
    if (!copyVerified(target, &error, AtomicTextFile::Naming::User))
        DisplayMessage(QStringLiteral("The download could not be saved."),
                       QDir::toNativeSeparators(target) + QStringLiteral(": ") + error,
                       QStringLiteral("OK"), QString(), QString(), 1, m_parent);
}

void cAutoUpdate::installDownload(const cUpdateInfo &entry)
{
    const QString program = Paths::programFolder();
    QString folder = program;
    auto refuse = [&](const QString &why) {
        DisplayMessage(QStringLiteral("The update could not be installed."),
                       QStringLiteral("The installed copy of ") + entry.AppDisplayName +
                           QStringLiteral(" was kept. ") + why,
                       QStringLiteral("OK"), QString(), QString(), 1, m_parent);
    };
    // The list's names were checked when it was read; check again where they are used.
    if (!UpdateList::isPlainLocation(entry.FileLocation) || !UpdateList::isPlainName(entry.AppName))
        return refuse(QStringLiteral("Its target is no name inside the program's folder."));
    // The whole location is resolved before any folder of it is made: a link on the way that
    // leads out of the program's folder must not get even an empty folder made out there.
    QStringList missing;
    if (!entry.FileLocation.isEmpty())
        for (const QString &part : entry.FileLocation.split(QLatin1Char('/'))) {
            if (!missing.isEmpty()) {
                missing << part;
                continue;
            }
            const QString next = folder + QLatin1Char('/') + part;
            const QFileInfo info(next);
            if (info.isSymLink() && !info.exists()) // a link to nowhere: where it leads is unknown
                return refuse(QStringLiteral("Its target lies outside the program's folder."));
            if (!info.exists())
                missing << part;
            else if (!isInside(next, program))
                return refuse(QStringLiteral("Its target lies outside the program's folder."));
            else if (!info.isDir())
                return refuse(QStringLiteral("The folder ") + QDir::toNativeSeparators(next) +
                              QStringLiteral(" could not be made."));
            else
                folder = next;
        }
    if (!isInside(folder, program))
        return refuse(QStringLiteral("Its target lies outside the program's folder."));
    for (const QString &part : missing) {
        folder += QLatin1Char('/') + part;
        QString why;
        if (!AtomicTextFile::makeFolder(folder, &why))
            return refuse(QStringLiteral("The folder ") + QDir::toNativeSeparators(folder) +
                          QStringLiteral(" could not be made. ") + why);
    }
    const QString target = folder + QLatin1Char('/') + entry.AppName;
    if (!isInside(folder, program) || QFileInfo(target).isSymLink())
        return refuse(QStringLiteral("Its target lies outside the program's folder."));
    QString error;
    if (!copyVerified(target, &error, AtomicTextFile::Naming::Program))
        refuse(QDir::toNativeSeparators(target) + QStringLiteral(": ") + error);
}
