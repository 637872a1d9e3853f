// The project file as the main window writes and reads it: the file format lives in
// ProjectFile; these move the project between the window's state and a ProjectFile::Project
// and say what went wrong.
#include "mainwindow/ParamsFields.h"
#include "mainwindow/wMain.h"

#include "app/gui/App.h"
#include "model/AtomicTextFile.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/InputLimits.h"
#include "model/Orifice.h"
#include "prefs/PrefType.h"
#include "projectfiles/ProjectFile.h"

#include "model/Presenter.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>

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

// A text of the file as a message quotes it: a long one is cut.
QString quoted(const QString &text)
{
    return text.size() > 40 ? text.left(40) + QStringLiteral("...") : text;
}

// The file's pipe coefficient could not be used: the user learns which one the project now has.
QString coefficientReplaced(const QString &saved, float used)
{
    return QStringLiteral("The project file gives the pipe coefficient as \"%1\"; a pipe "
                          "coefficient must be a number %2.  The coefficient of the preferences, "
                          "%3, is used instead.")
        .arg(quoted(saved),
             InputLimits::rangeText(InputLimits::Value::PipeCoefficient, Globals::MetricFlag),
             Globals::Str(used));
}

QString caption(const wMain &w, const char *label)
{
    return w.control<QLabel>(label)->text();
}

// Whether the user sees the control when its page is shown: a list its page hides (the doses per
// day of demand dosing) offers no choice to make.
bool shownOnItsPage(const QWidget *control)
{
    const QWidget *page = control;
    while (page->parentWidget() && !qobject_cast<const QStackedWidget *>(page->parentWidget()))
        page = page->parentWidget();
    return control->isVisibleTo(page);
}

// A text of the file that no row of its list holds, while the project keeps it.
QString keptUnlisted(const QString &caption, const QString &element, const QString &value,
                     const QString &shown)
{
    return QStringLiteral("The project file gives the %1 (<%2>) as \"%3\", which its list does not "
                          "hold.  The list shows \"%4\" instead; the project keeps \"%3\" until "
                          "you choose a row.")
        .arg(caption, element, quoted(value), shown);
}

// Every list of the layout shown whose row is not the file's value. A text that no row holds
// stays the project's while the list shows its first row; a number that no row holds (the doses
// per day) gives way to the row the list shows, which the timer is worked out and printed from.
// A list the form disables (the line after a valve the project has not) or hides offers no
// choice to make.
QStringList choicesNotListed(const wMain &w, const ProjectFile::ReadResult &read)
{
    QStringList told;
    const SystemType &sys = Globals::SysVal;
    for (const ParamsFields::Choice &row : ParamsFields::choices()) {
        const auto *list = w.control<QComboBox>(row.control);
        if (!ParamsFields::shown(row, w.PressurizedFlag) || !list->isEnabled() ||
            !shownOnItsPage(list))
            continue;
        const QString shown = list->currentText();
        if (row.text) {
            const QString value = sys.*row.text;
            if (shown.compare(value, Qt::CaseInsensitive) != 0)
                told << keptUnlisted(caption(w, row.label), ProjectFile::elementOf(row.text), value,
                                     shown);
            continue;
        }
        const std::optional<QString> given = read.given(row.count);
        if (!given || given->trimmed().compare(shown, Qt::CaseInsensitive) == 0)
            continue;
        told << QStringLiteral("The project file gives the %1 (<%2>) as \"%3\", which its list "
                               "does not hold.  The list shows \"%4\" instead, which is the one "
                               "used.")
                    .arg(caption(w, row.label), ProjectFile::elementOf(row.count), quoted(*given),
                         shown);
    }
    return told;
}

// The project's tank when no row of the tank list holds it: the list shows its first row, and
// the project keeps its own tank, name and dimensions.
QString tankNotListed(const wMain &w)
{
    const QString tank = Globals::SysVal.QVTank;
    const auto *tanks = w.control<QComboBox>("pmTanks");
    if (tank.isEmpty() || tanks->count() == 0 ||
        tanks->currentText().compare(tank, Qt::CaseInsensitive) == 0)
        return {};
    return keptUnlisted(w.control<QGroupBox>("GroupBox15")->title(),
                        ProjectFile::elementOf(&SystemType::QVTank), tank, tanks->currentText());
}

// The package's options that the file holds as whole numbers, each with what shows it: a check
// box, a pair of buttons, or both (the buttons then choose among the box's options).
struct Option {
    int32_t SystemType::*field;
    const char *box;
    const char *buttons;
    const char *group; // the group that names a pair of buttons without a box
};
const Option kOptions[] = {
    {&SystemType::QVDosing, nullptr, "rbDosing", "GroupBox2"},
    {&SystemType::qvWOOverride, "cbWOOverride", nullptr, nullptr},
    {&SystemType::QVAnalogTimer, "cbAnalogTimer", nullptr, nullptr},
    {&SystemType::QVColdWeather, "cbColdWeather", "rbColdWeather", nullptr},
};

QString optionCaption(const wMain &w, const Option &o)
{
    return o.box ? w.control<QCheckBox>(o.box)->text() + QStringLiteral(" option")
                 : w.control<QGroupBox>(o.group)->title();
}

// What the form shows of an option, as the user sees it.
QString optionShown(const wMain &w, const Option &o)
{
    if (o.box) {
        const auto *box = w.control<QCheckBox>(o.box);
        if (!box->isChecked())
            return QStringLiteral("\"%1\" not ticked").arg(box->text());
        if (!o.buttons)
            return QStringLiteral("\"%1\" ticked").arg(box->text());
    }
    for (int i = 0; i < 2; ++i)
        if (const auto *button = w.control<QAbstractButton>(o.buttons, i); button->isChecked())
            return QStringLiteral("\"%1\"").arg(button->text());
    return {};
}

// Each option the file gives as none of its choices. The cold-weather option given as a whole
// number none of the form's: the box shows none, the package is worked out with none, and the
// project keeps the number until the user chooses. Any other is held as the form shows it.
QStringList optionsNotOffered(const wMain &w, const ProjectFile::ReadResult &read)
{
    QStringList told;
    for (const Option &o : kOptions) {
        const int32_t value = Globals::SysVal.*o.field;
        const std::optional<QString> given = read.given(o.field);
        const QString element = ProjectFile::elementOf(o.field);
        if (o.field == &SystemType::QVColdWeather && (value < 0 || value > 2)) {
            told << QStringLiteral("The project file gives the %1 (<%2>) as \"%3\", which is none "
                                   "of its options.  The package is worked out with no "
                                   "cold-weather option; the project keeps \"%4\" until you "
                                   "choose one.")
                        .arg(optionCaption(w, o), element,
                             given ? quoted(*given) : Globals::Str(value), Globals::Str(value));
            continue;
        }
        if (!given || given->trimmed() == Globals::Str(value))
            continue;
        told << QStringLiteral("The project file gives the %1 (<%2>) as \"%3\", which is none of "
                               "its options.  The form shows %4, which is the one used.")
                    .arg(optionCaption(w, o), element, quoted(*given), optionShown(w, o));
    }
    return told;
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

void wMain::File_TellUntaken(const ProjectFile::ReadResult &read)
{
    QStringList told;
    if (read.coefficientReplaced)
        told << coefficientReplaced(*read.coefficientReplaced, CurrentCoeff);
    if (read.orificeTyped || read.orificeNumber)
        told << QStringLiteral("The project file gives the orifice size twice, as \"%1\" and as "
                               "\"%2\", which are not the same size.  The size the %3 field "
                               "shows, %4, is the one used.")
                    .arg(quoted(read.orificeTyped.value_or(QString())),
                         quoted(read.orificeNumber.value_or(QString())),
                         caption(*this, "stOrificeSize"),
                         Orifice::shown(Globals::SysVal.OrificeSizeStr, Globals::SysVal.OrificeSize,
                                        Globals::MetricFlag));
    told << choicesNotListed(*this, read);
    if (const QString tank = tankNotListed(*this); !tank.isEmpty())
        told << tank;
    if (read.namesNoTank && !Globals::SysVal.QVTank.isEmpty())
        told << QStringLiteral("The project file names no tank (<%1>).  The project takes the "
                               "first tank of the list, \"%2\", with its dimensions.")
                    .arg(ProjectFile::elementOf(&SystemType::QVTank),
                         quoted(Globals::SysVal.QVTank));
    told << optionsNotOffered(*this, read);
    if (told.isEmpty())
        return;
    const bool coefficientAlone = told.size() == 1 && read.coefficientReplaced.has_value();
    Globals::DisplayMessage(
        coefficientAlone
            ? QStringLiteral("The project's pipe coefficient cannot be used.")
            : QStringLiteral("Some values of the project file could not be taken as they stand."),
        told.join(QStringLiteral("\n\n")), QStringLiteral("OK"), QString(), QString(), 1, this);
}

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
