/*
 * Keeps the one Presenter that model code asks for messages, file and folder choices, printing and
 * links. Until setPresenter installs one, a SilentPresenter answers every request with nothing: 0,
 * empty texts, an empty picture target or false. setPresenter hands back the previous presenter so
 * a caller can put it back, and a null one brings the silent presenter back. The base class opens
 * links through QDesktopServices, and its notice does nothing.
 */
#include "model/Presenter.h"

#include <QDesktopServices>
#include <QUrl>

namespace Dialogs
{
namespace
{

// Needs no window: a "no file chosen" or "cancelled" answer lets model code run without a user.
class SilentPresenter : public Presenter
{
public:
    int message(const MessageRequest &) override { return 0; }
    void messageBox(const QString &, QObject *) override {}
    QString openFile(const QString &, const QString &, const QString &, QObject *) override
    {
        return {};
    }
    QString saveFile(const QString &, const QString &, const QString &, QObject *) override
    {
        return {};
    }
    QString selectFolder(const QString &, const QString &, QObject *) override { return {}; }
    PictureTarget savePicture(const QImage &, const QString &, QObject *) override { return {}; }
    bool printDialog(QPagedPaintDevice *, QObject *) override { return false; }
    bool pageSetupDialog(QPagedPaintDevice *, QObject *) override { return false; }
    void showErrorReport() override {}
    void openUrl(const QString &, QObject *) override {}
};

std::unique_ptr<Presenter> &current()
{
    // Built on first use, so presenter() never finds the slot empty.
    static std::unique_ptr<Presenter> p = std::make_unique<SilentPresenter>();
    return p;
}

} // namespace

void Presenter::openUrl(const QString &url, QObject *)
{
    QDesktopServices::openUrl(QUrl(url));
}

// Callers may send notices to any presenter; one that does not override this drops them.
void Presenter::notice(const QString &, QObject *) {}

Presenter &presenter()
{
    return *current();
}

std::unique_ptr<Presenter> setPresenter(std::unique_ptr<Presenter> presenter)
{
    // The old presenter is moved out before the slot is refilled, so the caller owns it.
    std::unique_ptr<Presenter> previous = std::move(current());
    // A null argument installs a new silent presenter, keeping presenter() always able to answer.
    current() = presenter ? std::move(presenter) : std::make_unique<SilentPresenter>();
    return previous;
}

} // namespace Dialogs
