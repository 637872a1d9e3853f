#pragma once

#include "errorreport/SmtpClient.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QTimer;
class WindowHost;

// The window in which every reported error ends: it builds the report of the stored error, shows
// it on request, mails it to the maker (one retry on the second port) or not, and then ends the
// program.
class wErrorReporting : public QDialog
{
    Q_OBJECT
public:
    // The open window, created when none is open.
    static wErrorReporting *instance();
    // Shows the window modally and returns when it has closed; by then the program is quitting.
    static void showModal();

    // How the window ends the program (code 0). Tests install their own to watch the quit; the
    // previous hook is answered.
    using QuitHook = std::function<void(int)>;
    static QuitHook setQuitHook(QuitHook hook);

    ~wErrorReporting() override;

    QString ReportData;
    bool EmailSent = false;
    bool EmailRetry = false;

    void pbSend_Action();
    void pbNoSend_Action();
    void pbViewData_Action();
    void pbViewData_Open();
    void EmailSocket_ConnectionEstablished(const QString &greeting);
    bool EmailSocket_SendProgress(qint64 bytesSent, qint64 bytesLeft);
    void EmailSocket_ServerError(int code, const QString &text, const Smtp::Message &message);
    void EmailSocket_MailSent();
    void EmailSocket_Error();
    void tQuitDelay_Action();
    void tTimeout_Action();
    QString GetOSVersion() const;
    void CreateReport();
    void SendReport();
    QString GetErrorText(int code) const;

    Smtp::Client &EmailSocket() { return *m_emailSocket; }

    // The close box and Escape count as Don't Send.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit wErrorReporting(QWidget *parent = nullptr);
    void build();
    void setStatus(const QString &text);
    void startTimeout();
    void endAttempts(const QString &status);
    void quit();

    std::unique_ptr<WindowHost> m_host;
    QLabel *m_stError1 = nullptr;
    QLabel *m_stError2 = nullptr;
    QLabel *m_stStatus = nullptr;
    Smtp::Client *m_emailSocket = nullptr;
    QTimer *m_tQuitDelay = nullptr;
    QTimer *m_tTimeout = nullptr;
    bool m_sending = false; // Send Report has been pressed
    bool m_done = false;    // the mail has gone or failed for good
    bool m_quitting = false;
};
