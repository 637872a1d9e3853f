#pragma once

#include <QString>

#include <functional>
#include <memory>

class QObject;

// The download's progress window as the checker sees it. The window itself lives with the
// application's windows; the checker is handed a factory that makes one per download.
class DownloadProgress
{
public:
    virtual ~DownloadProgress() = default;
    // Shows the window within `parent` (or on its own when null), with its Cancel button usable.
    virtual void showWithin(QObject *parent) = 0;
    // The title, the bar (value of maximum; a maximum of 0 shows a busy bar) and the size text.
    virtual void showProgress(const QString &title, qint64 value, qint64 maximum,
                              const QString &text) = 0;
    // Closes the window if it is open.
    virtual void closeWindow() = 0;

    // Set by the checker: called when the user presses Cancel.
    std::function<void()> cancelled;
};

using DownloadProgressFactory = std::function<std::unique_ptr<DownloadProgress>()>;
