// The project file as the main window writes and reads it: the file format lives in
// ProjectFile; these move the project between the window's state and a ProjectFile::Project
// and say what went wrong.
#include "mainwindow/wMain.h"

#include "app/gui/App.h"
#include "model/AtomicTextFile.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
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
    const PrefType &first = Globals::PrefValues[0];
    fresh.coefficient = Globals::SingleVal(first.PipeCoeff_CurrentValue);
    for (size_t units = 0; units < 2 && units < Globals::PrefValues.size(); ++units)
        fresh.dischargeLift[units] =
            Globals::InputSingleVal(Globals::PrefValues[units].NPDischargeLift);
    // As File > New takes them (Prefs_Load).
    fresh.metricFlag = Globals::isMetric(Globals::Int32Val(first.MetricFlag)) ? 1 : 0;
    fresh.tankDepth = Globals::InputSingleVal(first.QVTankDepth);
    if (size_t(fresh.metricFlag) < Globals::PrefValues.size()) {
        const PrefType &units = Globals::PrefValues[size_t(fresh.metricFlag)];
        fresh.afterValveClass[0] = units.TransPCPostV;
        fresh.afterValveSize[0] = units.TransSizePostV;
        fresh.afterValveClass[1] = units.NPTransPCPostV;
        fresh.afterValveSize[1] = units.NPTransSizePostV;
    }
    return fresh;
}

// What a save of the project at `path` cut short kept of it, for a project that does not read:
// a save that wrote into the file (another member's project in a shared folder, a file of two
// names) and was ended in the middle of it left the project's earlier content, whole, beside it.
// The user learns where it is and how to take it up; empty where there is no such copy.
QString earlierContentKept(const QString &path)
{
    const QStringList copies = AtomicTextFile::earlierCopiesOf(path);
    if (copies.isEmpty())
        return {};
    QString text = QStringLiteral("A save of this project was cut short (the program was ended in "
                                  "the middle of writing it). The project as it was before that "
                                  "save is kept, whole, in \"%1\".")
                       .arg(copies.first());
    if (copies.size() > 1)
        text += QStringLiteral(" Beside it lie %1 more such copies, of saves cut short before.")
                    .arg(copies.size() - 1);
    text += QStringLiteral(" To take it up again, copy that file to a name ending in \".qvk\" "
                           "and open the copy.");
    QStringList kept;
    for (const QString &copy : copies)
        if (const QString why = AtomicTextFile::whyNotRemovable(copy); !why.isEmpty())
            kept << QStringLiteral("\"%1\": %2").arg(copy, why);
    if (kept.isEmpty())
        return text + (copies.size() > 1
                           ? QStringLiteral(" The next save of this project removes them.")
                           : QStringLiteral(" The next save of this project removes it."));
    return text + QStringLiteral(" The next save of this project cannot remove %1 (%2). Once "
                                 "you have taken it up, remove it yourself where you may, or "
                                 "ask the owner of the folder to.")
                      .arg(copies.size() == 1             ? QStringLiteral("it")
                           : kept.size() == copies.size() ? QStringLiteral("them")
                                                          : QStringLiteral("these of them"),
                           kept.join(QStringLiteral("; ")));
}

// `kept`, where not empty, follows what is said of the failure.
void showReadFailure(wMain *w, const ProjectFile::ReadResult &result, const QString &kept)
{
    const auto withKept = [&kept](const QString &text) {
        return kept.isEmpty() ? text : text + QStringLiteral("\n\n") + kept;
    };
    switch (result.status) {
    case ProjectFile::Status::Corrupt:
        Globals::DisplayMessage(
            QStringLiteral("Error reading project file."),
            withKept(QStringLiteral("Your saved project file seems to be corrupt.")),
            QStringLiteral("OK"), QString(), QString(), 0, w);
        break;
    case ProjectFile::Status::NotOurs:
        Dialogs::presenter().messageBox(
            withKept(QStringLiteral("Open File Error - This file is not an QuorvidRorizu file.")),
            w);
        break;
    case ProjectFile::Status::Failed:
        Globals::DisplayMessage(QStringLiteral("An error occured in reading project file:"),
                                withKept(result.error), QStringLiteral("OK"), QString(), QString(),
                                0, w);
        break;
    case ProjectFile::Status::TooLarge:
        Globals::DisplayMessage(
            QStringLiteral("Error reading project file."),
            withKept(QStringLiteral("The file is larger than %1 MB, far larger than any project, "
                                    "and was not opened.")
                         .arg(ProjectFile::kLargestFile / (1024 * 1024))),
            QStringLiteral("OK"), QString(), QString(), 0, w);
        break;
    default:
        break;
    }
}

// The preferences' catalogue: the built-in classes and the user's own classes.
PipeClassType preferencesCatalogue()
{
    // A copy keeps the coefficient lists the catalogue has.
    PipeClassType catalogue = *Globals::PipeData;
    QVector<PipeType> sets[2];
    for (size_t units = 0; units < 2 && units < Globals::PrefValues.size(); ++units)
        sets[units] = Globals::PrefValues[units].PipeType;
    catalogue.LoadPreferenceClasses(sets[0], sets[1]);
    return catalogue;
}

} // namespace

bool wMain::File_Write(const QString &path)
{
    if (path.isEmpty())
        return false;
    QString error, remark;
    bool written = false;
    try {
        if (!Globals::PipeData)
            throw ErrorReportingProperties::RuntimeError(
                ErrorReportingProperties::ErrorKind::NilObject,
                QStringLiteral("The pipe catalogue is missing."));
        written = ProjectFile::write(path, currentProject(*this), *Globals::PipeData,
                                     App::ShortVersion(), &error, &remark);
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
    if (!remark.isEmpty())
        Globals::DisplayMessage(QStringLiteral("The project was saved."), remark,
                                QStringLiteral("OK"), QString(), QString(), 1, this);
    return true;
}

bool wMain::File_Read(const QString &path, ProjectFile::ReadResult &result)
{
    result = ProjectFile::ReadResult();
    if (path.isEmpty() || !Globals::PipeData)
        return false;
    // A save of this project cut short earlier (the program killed mid-write) left its new file
    // beside the project; nothing else ever will remove it. Another user's save leaves it open
    // to whoever may read the project, so its owner may clear it.
    AtomicTextFile::removeLeftoversOf(path);
    ProjectFile::Project project = currentProject(*this);
    // Every project starts from the preferences' catalogue: a size another project rebuilt from
    // its file is that project's, and must neither stand in for this one's nor be saved in it.
    PipeClassType catalogue = preferencesCatalogue();
    try {
        // The file is read once, whichever format it is.
        result = ProjectFile::read(path, project, catalogue, newProject());
    } catch (...) {
        result.status = ProjectFile::Status::Failed;
        result.error =
            ErrorReportingProperties::errorFromException(std::current_exception()).message();
    }
    if (result.status != ProjectFile::Status::Read) {
        showReadFailure(this, result, earlierContentKept(path));
        return false;
    }
    if (result.older) {
        *Globals::PipeData = catalogue;
        return File_ReadOld(project);
    }
    // The whole file was read: now it becomes the open project.
    QVector<PipeType> rebuilt;
    for (const PipeType &run : result.missingClasses)
        for (qsizetype j = 0; j < run.Size.size(); ++j)
            File_LoadPipeID(rebuilt, run.Name, run.Size[j], run.ID.value(j));
    takeProject(*this, project);
    if (!rebuilt.isEmpty())
        ProjectFile::joinRebuiltClasses(catalogue, rebuilt, Globals::MetricFlag);
    *Globals::PipeData = catalogue;
    return true;
}

bool wMain::File_ReadOld(const ProjectFile::Project &project)
{
    takeProject(*this, project);
    // The older files name no pump (the reader clears it): the one chosen for the project
    // before goes with its results, and these inputs choose their own once they are worked out.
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
