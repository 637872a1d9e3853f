#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QObject;
class QPagedPaintDevice;
class QImage;

// Every modal question the program asks goes through one presenter. The application installs
// one that shows real dialogs; tests install one that answers from a script and records what
// was asked, so nothing blocks on a modal window.
namespace Dialogs
{

enum Icon { IconNote = 0, IconCaution = 1, IconStop = 2, IconQuestion = 3 };

struct MessageRequest {
    QString message;
    QString explanation;
    QString actionCaption;    // answer 1
    QString cancelCaption;    // answer 0; no button when empty
    QString alternateCaption; // answer 2; no button when empty
    int icon = IconNote;
    QObject *parent = nullptr;
};

// The answer of the save-picture dialog: the path typed or chosen (empty when cancelled) and the
// picture type chosen in the dialog ("PNG" or "JPEG"; empty when the dialog names none).
struct PictureTarget {
    QString path;
    QString type;
};

class Presenter
{
public:
    virtual ~Presenter() = default;

    // Message dialog: 1 for the action button, 0 for cancel, 2 for the alternate button.
    virtual int message(const MessageRequest &request) = 0;
    // A plain message box with one OK button.
    virtual void messageBox(const QString &text, QObject *parent = nullptr) = 0;
    // File dialogs answer the chosen path, empty when cancelled. `filters` is a Qt filter text.
    virtual QString openFile(const QString &title, const QString &filters, const QString &folder,
                             QObject *parent = nullptr) = 0;
    virtual QString saveFile(const QString &title, const QString &filters,
                             const QString &suggestedPath, QObject *parent = nullptr) = 0;
    virtual QString selectFolder(const QString &title, const QString &folder,
                                 QObject *parent = nullptr) = 0;
    // Save-picture dialog: answers the chosen path and type (the caller writes the picture).
    virtual PictureTarget savePicture(const QImage &picture, const QString &suggestedName,
                                      QObject *parent = nullptr) = 0;
    // Print and page-setup dialogs on a printer (a QPrinter); true when accepted.
    virtual bool printDialog(QPagedPaintDevice *printer, QObject *parent = nullptr) = 0;
    virtual bool pageSetupDialog(QPagedPaintDevice *printer, QObject *parent = nullptr) = 0;
    // Opens the error-report window modally; returns when it closes.
    virtual void showErrorReport() = 0;
    // Opens a web address in the system web browser.
    virtual void openUrl(const QString &url, QObject *parent = nullptr);
    // A short word beside a control that asks for no answer and blocks nothing (a text the
    // control refused, say). Shown nowhere unless the presenter can.
    virtual void notice(const QString &text, QObject *control = nullptr);
};

// The presenter in use. Before the application installs one, a silent presenter answers
// every question with its cancel value and records nothing.
Presenter &presenter();
// Installs a presenter (takes ownership) and answers the previous one.
std::unique_ptr<Presenter> setPresenter(std::unique_ptr<Presenter> presenter);

} // namespace Dialogs
