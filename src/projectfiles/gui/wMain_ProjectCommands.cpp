// New, Open, Save and Save As, the unsaved-changes question before the project is replaced or
// the window closes, and the timer that follows an open.
#include "mainwindow/wMain.h"
#include "window/WindowTimer.h"

#include "app/FileTypes.h"
#include "model/AtomicTextFile.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/Presenter.h"
#include "model/SystemPath.h"
#include "prefs/PrefType.h"
#include "projectfiles/ProjectFile.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QTabBar>

namespace
{

QString untitled()
{
    return QString::fromLatin1(ProjectFile::UntitledName);
}

void showCommandError(wMain *w, const QString &message, int icon)
{
    const QString explanation =
        ErrorReportingProperties::errorFromException(std::current_exception()).message();
    Globals::DisplayMessage(message, explanation, QStringLiteral("OK"), QString(), QString(), icon,
                            w);
}

// Selects the system-type button for the flag; its handler lays the Parameters tab out when
// the selection changes.
void selectSystemType(wMain &w)
{
    w.control<QAbstractButton>("rbPressurized", w.PressurizedFlag ? 0 : 1)->setChecked(true);
}

} // namespace

bool wMain::File_SaveCheck()
{
    try {
        if (!Globals::WeNeedToSaveFlag)
            return true;
        const int answer = Globals::DisplayMessage(
            QStringLiteral("Do you want to save the changes to \"%1\"?")
                .arg(Globals::OpenSaveFileName),
            QStringLiteral("Any unsaved changes will be lost."), QStringLiteral("Save"),
            QStringLiteral("Cancel"), QStringLiteral("Don't Save"), 3, this);
        if (answer == 1)
            return File_Save(false);
        if (answer == 2) {
            Globals::WeNeedToSaveFlag = false;
            Globals::OpenSaveFileName = untitled();
            Globals::OpenSaveFilePath = untitled();
            return true;
        }
        return false;
    } catch (...) {
        showCommandError(this, QStringLiteral("An error occured in section File_SaveCheck"), 2);
    }
    return false;
}

bool wMain::File_Save(bool saveAs)
{
    try {
        const bool named = !ProjectFile::isUntitled(Globals::OpenSaveFileName);
        QString target;
        // A named project whose folder has gone is saved through the dialog, like a new one: the
        // folder it is written in, a link's target's where the project is a link.
        if (named && !saveAs) {
            const AtomicTextFile::Obstacle obstacle =
                AtomicTextFile::destination(Globals::OpenSaveFilePath).obstacle;
            if (obstacle != AtomicTextFile::Obstacle::NoFolder &&
                obstacle != AtomicTextFile::Obstacle::BrokenLink)
                target = Globals::OpenSaveFilePath;
        }
        if (target.isEmpty()) {
            const QString defaultName =
                named ? QString() : ProjectFile::defaultFileName(Globals::SysVal.ProjectName);
            QString suggested = defaultName;
            if (named)
                suggested = SystemPath::folderOf(Globals::OpenSaveFilePath) + QLatin1Char('/');
            const QString chosen = Dialogs::presenter().saveFile(
                QStringLiteral("Save Project"),
                FileTypes::dialogFilter(FileTypes::QuorvixFile().text()), suggested, this);
            if (chosen.isEmpty())
                return false;
            QFileInfo info(chosen);
            QString name = info.fileName();
            if (name.isEmpty())
                name = defaultName.isEmpty() ? untitled() : defaultName;
            target = QDir(info.path()).filePath(ProjectFile::withExtension(name));
        }
        // A file marked read-only is left as it is, as desktop editors do: Save says so and
        // offers to save under another name.
        if (ProjectFile::isReadOnly(target)) {
            const int answer = Globals::DisplayMessage(
                QStringLiteral("The file \"%1\" is read-only.").arg(QFileInfo(target).fileName()),
                QStringLiteral("The project was not saved. Use Save As to save it under another "
                               "name."),
                QStringLiteral("Save As..."), QStringLiteral("Cancel"), QString(), 1, this);
            return answer == 1 && File_Save(true);
        }
        if (!File_Write(target))
            return false;
        // Only a file that was written joins the recent projects.
        Recents_AddToList(target);
        const QFileInfo written(target);
        Globals::OpenSaveFileName = written.fileName();
        Globals::OpenSaveFilePath = SystemPath::absolute(target);
        return true;
    } catch (...) {
        showCommandError(this, QStringLiteral("An error occured in saving the project file:"), 0);
    }
    return false;
}

void wMain::File_Open(const QString &path)
{
    QString file = path;
    try {
        if (!File_SaveCheck())
            return;
        if (file.isEmpty()) {
            file = Dialogs::presenter().openFile(QStringLiteral("Open Project"),
                                                 FileTypes::dialogFilter(FileTypes::All()),
                                                 QString(), this);
            if (file.isEmpty())
                return;
        }
        ProjectFile::ReadResult read;
        if (!File_Read(file, read))
            return;
        const QFileInfo info(file);
        Globals::OpenSaveFileName = info.fileName();
        // Kept as the file that was read, wherever a ".." after a link leads.
        Globals::OpenSaveFilePath = SystemPath::absolute(file);
        selectSystemType(*this);
        Params_Load();
        Globals::WeNeedToSaveFlag = false;
        Check_Parameters();
        if (CalculatingOK)
            Calc_OperatingPoint();
        Recents_AddToList(file);
        Chart_PumpCheckList();
        // The chart follows the project also on a page that is showing already.
        Chart_DrawMain();
        // Said over the opened project, which the form now shows.
        File_TellUntaken(read);
        timer1()->setMode(WindowTimer::ModeSingle);
        timer1()->setEnabled(true);
    } catch (...) {
        // Recorded for a report, which is not shown: the program goes on.
        ErrorReportingProperties::capture(0, QStringLiteral("FileOpen"));
        ErrorReportingProperties::ErrorReport_Add(
            file.isEmpty() ? ErrorReportingProperties::FileReference()
                           : ErrorReportingProperties::FileReference(file),
            QStringLiteral("f"));
        Globals::DisplayMessage(QStringLiteral("An error occured in section File_Open"),
                                ErrorReportingProperties::ErrorReport_ErrMess(),
                                QStringLiteral("OK"), QString(), QString(), 2, this);
    }
}

void wMain::File_New()
{
    try {
        if (!File_SaveCheck())
            return;
        Globals::OpenSaveFileName = untitled();
        Globals::OpenSaveFilePath = untitled();
        Prefs_ReadFile();
        CurveList.clear();
        Chart_PumpCheckList();
        Chart_DrawMain();
        Globals::WeNeedToSaveFlag = false;
        tabBar()->setCurrentIndex(0);
    } catch (...) {
        showCommandError(this, QStringLiteral("An error occured in section File_New"), 2);
    }
}

void wMain::Timer1_Action()
{
    if (Globals::OpenSaveFileName.compare(untitled(), Qt::CaseInsensitive) == 0)
        tabBar()->setCurrentIndex(0);
    else if (CurveList.isEmpty())
        tabBar()->setCurrentIndex(1);
    else
        tabBar()->setCurrentIndex(2);
    if (!Globals::PrefValues.empty() && Globals::PrefValues[0].Update == QLatin1String("1"))
        AutoUpdate_CheckForUpdates(true);
    timer1()->setEnabled(false);
}
