// The project file as the main window writes and reads it: the file format lives in
// ProjectFile; these move the project between the window's state and a ProjectFile::Project
// and say what went wrong.
#include "mainwindow/wMain.h"

#include "app/gui/App.h"
#include "model/AtomicTextFile.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/InputLimits.h"
#include "prefs/PrefType.h"
#include "projectfiles/ProjectFile.h"

#include "model/Presenter.h"

namespace
{

ProjectFile::Project currentProject(const wMain &w)
{
    ProjectFile::Project p;
    p.sys = Globals::SysVal;
    p.metricFlag = Globals::MetricFlag;
    p.pressurized = w.PressurizedFlag;
    p.currentCoeff = w.CurrentCoeff;
    p.curveList = w.CurveList;
    return p;
}

void takeProject(wMain &w, const ProjectFile::Project &p)
{
    Globals::SysVal = p.sys;
    // The record's results are the earlier project's until the checks pass these inputs.
    Globals::SysVal.ResultsValid = false;
    Globals::MetricFlag = p.metricFlag;
    w.PressurizedFlag = p.pressurized;
    w.CurrentCoeff = p.currentCoeff;
    w.CurveList = p.curveList;
}

// What a new project would take from the preferences, for what a file leaves out.
ProjectFile::NewProject newProject()
{
    ProjectFile::NewProject fresh;
    if (Globals::PrefValues.empty())
        return fresh;
    fresh.coefficient = Globals::SingleVal(Globals::PrefValues[0].PipeCoeff_CurrentValue);
    for (size_t units = 0; units < 2 && units < Globals::PrefValues.size(); ++units)
        fresh.dischargeLift[units] =
            Globals::InputSingleVal(Globals::PrefValues[units].NPDischargeLift);
    return fresh;
}

void showReadFailure(wMain *w, const ProjectFile::ReadResult &result)
{
    switch (result.status) {
    case ProjectFile::Status::Corrupt:
        Globals::DisplayMessage(QStringLiteral("Error reading project file."),
                                QStringLiteral("Your saved project file seems to be corrupt."),
                                QStringLiteral("OK"), QString(), QString(), 0, w);
        break;
    case ProjectFile::Status::NotOurs:
        Dialogs::presenter().messageBox(
            QStringLiteral("Open File Error - This file is not an QuorvidRorizu file."), w);
        break;
    case ProjectFile::Status::Failed:
        Globals::DisplayMessage(QStringLiteral("An error occured in reading project file:"),
                                result.error, QStringLiteral("OK"), QString(), QString(), 0, w);
        break;
    case ProjectFile::Status::TooLarge:
        Globals::DisplayMessage(
            QStringLiteral("Error reading project file."),
            QStringLiteral("The file is larger than %1 MB, far larger than any project, and was "
                           "not opened.")
                .arg(ProjectFile::kLargestFile / (1024 * 1024)),
            QStringLiteral("OK"), QString(), QString(), 0, w);
        break;
    default:
        break;
    }
}

// The file's pipe coefficient could not be used: the user learns which one the project now has.
void showCoefficientReplaced(wMain *w, const QString &saved, float used)
{
    const QString shown = saved.size() > 40 ? saved.left(40) + QStringLiteral("...") : saved;
    Globals::DisplayMessage(
        QStringLiteral("The project's pipe coefficient cannot be used."),
        QStringLiteral("The project file gives the pipe coefficient as \"%1\"; a pipe coefficient "
                       "must be a number %2.  The coefficient of the preferences, %3, is used "
                       "instead.")
            .arg(shown,
                 InputLimits::rangeText(InputLimits::Value::PipeCoefficient, Globals::MetricFlag),
                 Globals::Str(used)),
        QStringLiteral("OK"), QString(), QString(), 1, w);
}

} // namespace

bool wMain::File_Write(const QString &path)
{
    if (path.isEmpty())
        return false;
    QString error;
    bool written = false;
    try {
        if (!Globals::PipeData)
            throw ErrorReportingProperties::RuntimeError(
                ErrorReportingProperties::ErrorKind::NilObject,
                QStringLiteral("The pipe catalogue is missing."));
        written = ProjectFile::write(path, currentProject(*this), *Globals::PipeData,
                                     App::ShortVersion(), &error);
    } catch (...) {
        error = ErrorReportingProperties::errorFromException(std::current_exception()).message();
    }
    if (!written) {
        // The earlier file is still whole, and the project still counts as changed.
        Globals::DisplayMessage(QStringLiteral("An error occured in writing the project file:"),
                                error, QStringLiteral("OK"), QString(), QString(), 0, this);
        return false;
    }
    Globals::WeNeedToSaveFlag = false;
    return true;
}

bool wMain::File_Read(const QString &path)
{
    if (path.isEmpty() || !Globals::PipeData)
        return false;
    // A save of this project cut short earlier (the program killed mid-write) left its new file
    // beside the project; nothing else ever will remove it.
    AtomicTextFile::removeLeftoversOf(path);
    ProjectFile::Project project = currentProject(*this);
    ProjectFile::ReadResult result;
    try {
        // The file is read once, whichever format it is.
        result = ProjectFile::read(path, project, *Globals::PipeData, newProject());
    } catch (...) {
        result.status = ProjectFile::Status::Failed;
        result.error =
            ErrorReportingProperties::errorFromException(std::current_exception()).message();
    }
    if (result.status != ProjectFile::Status::Read) {
        showReadFailure(this, result);
        return false;
    }
    if (result.older)
        return File_ReadOld(project);
    // The whole file was read: now it becomes the open project.
    QVector<PipeType> rebuilt;
    for (const PipeType &run : result.missingClasses)
        for (qsizetype j = 0; j < run.Size.size(); ++j)
            File_LoadPipeID(rebuilt, run.Name, run.Size[j], run.ID.value(j));
    takeProject(*this, project);
    if (!rebuilt.isEmpty())
        ProjectFile::joinRebuiltClasses(*Globals::PipeData, rebuilt, Globals::MetricFlag);
    if (!result.coefficientReplaced.isEmpty())
        showCoefficientReplaced(this, result.coefficientReplaced, CurrentCoeff);
    return true;
}

bool wMain::File_ReadOld(const ProjectFile::Project &project)
{
    takeProject(*this, project);
    // The older files name no tank: the project gets the first of the list.
    QV_LoadTankData(0);
    return true;
}

void wMain::File_LoadPipeID(QVector<PipeType> &classes, const QString &className,
                            const QString &size, const QString &diameter)
{
    try {
        ProjectFile::addMissingRun(classes, className, size, diameter);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("File_LoadPipeID"));
    }
}
