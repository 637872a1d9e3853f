#pragma once

#include "model/AtomicTextFile.h"
#include "update/DownloadProgress.h"
#include "update/UpdateConfig.h"
#include "update/UpdateInfo.h"

#include <QByteArray>
#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>

class HttpGet;
class QEventLoop;

// The update checker: one per check. It fetches and verifies the update list, compares the
// installed versions, offers what is newer, downloads an accepted offer with a progress window,
// verifies it and saves or installs it. Everything runs on the event thread; the check returns
// when every offer has been answered and every chosen download has ended, waiting in local
// event loops (never busy) for the network.
class cAutoUpdate : public QObject
{
    Q_OBJECT

public:
    explicit cAutoUpdate(QObject *parent = nullptr);
    ~cAutoUpdate() override;

    bool DownloadComplete = false; // the current transfer has ended
    bool DownloadError = false;    // it failed or its file failed verification
    QVector<cUpdateInfo> ProgramList;
    QPointer<QObject> MainDisplayWindow; // where the progress window shows
    int32_t CurrentIndex = 0;
    QString DownloadedFile; // path of the download in the "temp" folder while it is there

    // Transfer events.
    void Event_Error(int32_t code);
    void Event_DownloadComplete();
    void Event_ReceiveProgress(qint64 received, qint64 total);
    // Downloads entry `index` of ProgramList; returns when the transfer has ended or was
    // cancelled, the file verified and saved or installed.
    void Download(int32_t index);
    QString ParseKey(const QString &key, const QString &text);
    void Update() {}
    void ProcessDownload();
    QString ParsePlist(const QString &key, const QString &text);
    void GetVersionInfo();
    QString ParseURL(const QString &name, const QString &text);
    int32_t DisplayMessage(const QString &message, const QString &explanation,
                           const QString &actionCaption, const QString &cancelCaption,
                           const QString &alternateCaption, int32_t icon, QObject *parent);
    // The whole check. A quiet check (the one after opening a project) shows offers only. A
    // check asked for while another one runs only says so (nothing at all when quiet).
    void CheckVersion(const QString &names, QObject *parent, bool quiet);
    // Tells the user that a check is running already, unless `quiet`.
    static void sayCheckRunning(QObject *parent, bool quiet);
    void GetUpdateList(const QString &url, const QString &names);
    // A file against its signature, read piece by piece; "Could not open the file" when it
    // cannot be read. An empty file path stands for no file.
    bool RSA_CheckSig(const QFileInfo &file, const QString &signature);
    QString Hex2Str(const QByteArray &data);
    // The update list's program list against its signature.
    bool RSA_CheckSig(const QString &text, const QString &signature);
    QString GetFileName(const QString &name, int32_t part);

    // Where this checker looks, how long it waits and which key it trusts.
    void setSettings(const UpdateConfig::Settings &settings) { m_settings = settings; }
    const UpdateConfig::Settings &settings() const { return m_settings; }
    // Makes the progress window of each download; without one no window shows.
    void setProgressFactory(DownloadProgressFactory factory) { m_progressFactory = factory; }
    // True while any checker runs a check.
    static bool checkRunning();
    // The user pressed Cancel: the transfer stops at once and its partial file goes.
    void cancelDownload();

private:
    int32_t UpdateAvailableStatus = 0;

    QByteArray trustedKey() const;
    bool checkDigest(const QByteArray &md5, const QString &signature);
    bool verifyDownload(const QString &signature);
    bool copyVerified(const QString &target, QString *error, AtomicTextFile::Naming naming);
    bool openDownloadFile(const QString &folder, const QString &name, QString *why);
    void startTransfer(const cUpdateInfo &entry);
    bool receive(const char *data, qint64 size);
    void onFinished();
    void stopTransfer();
    void stopWithError(int32_t code);
    void closeProgress();
    void endWait();
    void saveDownload(const cUpdateInfo &entry);
    void installDownload(const cUpdateInfo &entry);
    void removeDownloadedFile();
    void openInBrowser(const QString &url);

    UpdateConfig::Settings m_settings;
    DownloadProgressFactory m_progressFactory;
    std::unique_ptr<DownloadProgress> m_progress;
    QPointer<QObject> m_parent;   // the window the check's dialogs belong to
    QPointer<HttpGet> m_transfer; // the download's transfer while it runs
    // The download, in a file of the temporary folder that this checker made itself.
    std::unique_ptr<AtomicTextFile::Stream> m_download;
    qint64 m_received = 0;
    bool m_cancelled = false;
    bool m_listQuietly = false;  // the list of a quiet check: its faults show no message
    QByteArray m_verifiedDigest; // MD5 of the download once it passed verification
    QString m_errorDetail;       // why, where known, for the next Event_Error's message
    QEventLoop *m_wait = nullptr;
    static int s_running;
};
