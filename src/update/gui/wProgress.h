#pragma once

#include "update/DownloadProgress.h"

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class WindowHost;

// The download's progress window: a title, a bar, the sizes and Cancel. One at a time; it is
// shown attached to the main window while a download runs.
class wProgress : public QDialog
{
    Q_OBJECT

public:
    // The open progress window, or a new one within `parent` when none is open.
    static wProgress *instance(QWidget *parent = nullptr);
    // The open progress window; null when none is open.
    static wProgress *current();
    // Closes a window for good; the next instance() makes a fresh one.
    static void discard(wProgress *window);
    // Makes the checker's view of a fresh progress window for each download.
    static DownloadProgressFactory factory();

    ~wProgress() override;

    QProgressBar *pbrDownload() const;
    QPushButton *pbCancel() const;
    QLabel *stTitle() const;
    QLabel *stProgress() const;
    WindowHost &host() const { return *m_host; }

    // Cancel: the user no longer wants the download.
    void pbCancel_Action();

signals:
    void cancelPressed();

protected:
    void reject() override; // Escape presses Cancel

private:
    explicit wProgress(QWidget *parent);

    std::unique_ptr<WindowHost> m_host;
};
