/*
 * Holds the Preferences window's editing state and the rules that tie its controls to two working
 * records (PrefsTemp, index 0 US, 1 metric), a private pipe catalogue (TempPipeData) and the tank
 * list. startWorkingSet resets everything, syncCatalogue then feeds the records' pipe classes and
 * coefficient rows into the catalogue, and control edits land in the records through storeField
 * and the FieldBinding tables. Restore Defaults rewrites groups of working values through
 * Setup_PrefDefaults. On OK, commitAndWrite copies the edited groups into a copy of the live sets,
 * writes the preferences file, and only then replaces the live sets and writes the tanks. The rest
 * are pure helpers: unit-dependent choice lists and captions, tick and radio rules, and list rows
 * for the window's tables.
 */
#include "prefs/PrefsWorkingSet.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "prefs/PrefDefaults.h"
#include "prefs/PrefsFileWriter.h"
#include "prefs/TankFile.h"

#include <stdexcept>

namespace PrefsEditing
{

namespace
{

using Field = QString PrefType::*;

// The groups of fields the window edits, restores and commits.
const Field kGeneralFields[] = {&PrefType::Update, &PrefType::MetricFlag,
                                &PrefType::PressurizedFlag, &PrefType::ProjectType};
// Fields the commit copies for each of the two sets; the general fields above go from record 0
// only.
const Field kNonPressurizedFields[] = {
    &PrefType::NPDesignFlow,    &PrefType::NPDischargeLift,  &PrefType::NPDischSize,
    &PrefType::NPFlowmeter,     &PrefType::NPTransLenPreV,   &PrefType::NPTransPCPreV,
    &PrefType::NPTransSizePreV, &PrefType::NPValveModel,     &PrefType::NPTransLenPostV,
    &PrefType::NPTransPCPostV,  &PrefType::NPTransSizePostV, &PrefType::NPAddon,
    &PrefType::NPAddonLbl};
// OrificeSizeStr travels with OrificeSize, which storeField writes together through the orifice
// binding's second field.
const Field kPressurizedFields[] = {
    &PrefType::OrificeSize,    &PrefType::OrificeSizeStr,  &PrefType::ResidualHead,
    &PrefType::OrificeSpacing, &PrefType::LateralsPerCell, &PrefType::LateralLength,
    &PrefType::LateralPC,      &PrefType::LateralSize,     &PrefType::ValveModel,
    &PrefType::ManifoldLength, &PrefType::ManifoldPC,      &PrefType::ManifoldSize,
    &PrefType::ManifoldLift,   &PrefType::TransLenPreV,    &PrefType::TransPCPreV,
    &PrefType::TransSizePreV,  &PrefType::TransLenPostV,   &PrefType::TransPCPostV,
    &PrefType::TransSizePostV, &PrefType::DischSize,       &PrefType::Flowmeter,
    &PrefType::Addon,          &PrefType::AddonLbl};
// Copied from record 0 only, after both sets are done.
const Field kCoefficientFields[] = {&PrefType::PipeCoeff_CurrentName,
                                    &PrefType::PipeCoeff_CurrentValue};
// Tank-package settings; like the coefficient, they live only in record 0.
const Field kPackageFields[] = {
    &PrefType::QVDosing,      &PrefType::QVWOOverride,  &PrefType::QVAnalogTimer,
    &PrefType::QVColdWeather, &PrefType::QVDefaultTank, &PrefType::QVFloatHWA,
    &PrefType::QVFloatOn,     &PrefType::QVFloatOff,    &PrefType::QVTankSurge,
    &PrefType::QVTankReserve, &PrefType::QVGalsPerDay,  &PrefType::QVTimer,
    &PrefType::QVTankDepth};

// Copies each listed member from one record to another; the array size is taken from the table, so
// adding a field to a group needs no other change.
template <std::size_t N>
void copyFields(const Field (&fields)[N], const PrefType &from, PrefType &to)
{
    for (Field f : fields)
        to.*f = from.*f;
}

// Builds a choice list from literal rows; the texts are ASCII, so Latin-1 conversion keeps them as
// written.
QStringList list(std::initializer_list<const char *> rows)
{
    QStringList out;
    for (const char *r : rows)
        out << QString::fromLatin1(r);
    return out;
}

PrefType &workingRecord(PrefsWorkingSet &ws, int32_t index)
{
    if (index < 0 || std::size_t(index) >= ws.PrefsTemp.size())
        throw std::out_of_range("The working preference set " + std::to_string(index) +
                                " does not exist.");
    return ws.PrefsTemp[std::size_t(index)];
}

// Shares the non-const range check; the record returned stays read-only for the caller.
const PrefType &workingRecord(const PrefsWorkingSet &ws, int32_t index)
{
    return workingRecord(const_cast<PrefsWorkingSet &>(ws), index);
}

} // namespace

// ---- Opening ----

void startWorkingSet(PrefsWorkingSet &ws)
{
    // Two empty records: everything the window shows must first be read or defaulted into them.
    ws.PrefsTemp = std::vector<PrefType>(2);
    ws.TempPipeData = PipeClassType();
    // Index of the last coefficient row present in a fresh catalogue; rows after it are the
    // user's. With 5 built-in rows it is 4, so rows 5 and on are the user's; with none it is -1,
    // and every row counts as the user's.
    ws.MaxDefaultCoeffs = int32_t(ws.TempPipeData.PipeCoeff_Names.size()) - 1;
    ws.TempTanks.clear();
    ws.UserCoeffsLoaded = false;
}

void syncCatalogue(PrefsWorkingSet &ws)
{
    // Pipe classes of both sets go into the catalogue under their set index on every sync.
    ws.TempPipeData.LoadUserClasses(workingRecord(ws, 0).PipeType, 0);
    ws.TempPipeData.LoadUserClasses(workingRecord(ws, 1).PipeType, 1);
    // Coefficient rows are loaded only on the first sync of a working set; the flag stays set
    // until startWorkingSet clears it.
    if (!ws.UserCoeffsLoaded) {
        ws.UserCoeffsLoaded = true;
        const PrefType &us = workingRecord(ws, 0);
        ws.TempPipeData.LoadUserCoeff(us.PipeCoeff_Names, us.PipeCoeff_Values);
    }
}

// ---- Restore Defaults ----

bool restoreAsks(int32_t tab)
{
    return tab == TabPressurized || tab == TabNonPressurized;
}

Dialogs::MessageRequest restoreQuestion(const PrefsWorkingSet &ws, int32_t tab)
{
    // The same flag as restoreDefaults uses, so the question names exactly the set a "shown set"
    // answer restores.
    const int32_t flag = tab == TabPressurized ? ws.P_US_MetricFlag : ws.NP_US_MetricFlag;
    const QString set = flag == 0 ? QStringLiteral("US") : QStringLiteral("Metric");
    Dialogs::MessageRequest q;
    // With P_US_MetricFlag 1 on the pressurized tab this reads "Restore defaults for Metric
    // values, or both?", and the action button is captioned "Metric".
    q.message = QStringLiteral("Restore defaults for %1 values, or both?").arg(set);
    q.explanation = QStringLiteral("This will restore the default values.");
    q.actionCaption = set;
    q.cancelCaption = QStringLiteral("Cancel");
    q.alternateCaption = QStringLiteral("Both");
    q.icon = Dialogs::IconNote;
    return q;
}

// Only the pressurized and non-pressurized tabs use the answer; the other tabs restore their group
// at once for both sets (-1).
void restoreDefaults(PrefsWorkingSet &ws, int32_t tab, int32_t answer)
{
    switch (tab) {
    case TabAll:
        Globals::Setup_PrefDefaults(ws.PrefsTemp, Globals::PrefGroupAll, -1);
        return;
    case TabGeneral:
        Globals::Setup_PrefDefaults(ws.PrefsTemp, Globals::PrefGroupGeneral, -1);
        return;
    case TabSettings:
        Globals::Setup_PrefDefaults(ws.PrefsTemp, Globals::PrefGroupTankPackage, -1);
        return;
    case TabPressurized:
    case TabNonPressurized: {
        const int32_t flag = tab == TabPressurized ? ws.P_US_MetricFlag : ws.NP_US_MetricFlag;
        // -1 restores both sets, the flag only the set shown; any other answer, such as Cancel,
        // changes nothing.
        if (answer == AnswerBoth)
            Globals::Setup_PrefDefaults(ws.PrefsTemp, tab, -1);
        else if (answer == AnswerShownSet)
            Globals::Setup_PrefDefaults(ws.PrefsTemp, tab, flag);
        return;
    }
    default:
        return;
    }
}

// ---- Commit ----

void commit(const PrefsWorkingSet &ws, std::vector<PrefType> &live, int32_t *step)
{
    // Without a caller's counter the progress is kept in a local, so the steps below can always be
    // recorded.
    int32_t local = 0;
    // The counter tells a caller how far a throwing commit got: 0 copying fields, 1 clearing
    // classes, 2 copying classes, 3 the record-0 settings; it restarts at 0 for the second set.
    int32_t &s = step ? *step : local;
    s = 0;
    // Throws rather than index past the live sets when fewer than two are passed.
    auto liveRecord = [&live](std::size_t i) -> PrefType & {
        if (i >= live.size())
            throw std::out_of_range("The preference set " + std::to_string(i) + " does not exist.");
        return live[i];
    };
    copyFields(kGeneralFields, workingRecord(ws, 0), liveRecord(0));
    // Both sets are copied in the same way, index 0 then 1.
    for (int32_t i = 0; i < 2; ++i) {
        s = 0;
        const PrefType &from = workingRecord(ws, i);
        PrefType &to = liveRecord(std::size_t(i));
        copyFields(kNonPressurizedFields, from, to);
        copyFields(kPressurizedFields, from, to);
        s = 1;
        to.PipeType.clear();
        s = 2;
        // Classes are rebuilt one by one; the number of sizes sets the row count, so diameters
        // beyond the last size are dropped.
        for (const ::PipeType &pipe : from.PipeType) {
            ::PipeType copy;
            copy.Name = pipe.Name;
            for (int k = 0; k < pipe.Size.size(); ++k) {
                copy.Size.append(pipe.Size.at(k));
                // Sizes and diameters are kept in step; a missing diameter is stored empty
                // rather than stopping the commit half-way.
                copy.ID.append(pipe.ID.value(k));
            }
            to.PipeType.append(copy);
        }
    }
    // Record-0 settings go last, once both sets have their classes.
    s = 3;
    copyFields(kCoefficientFields, workingRecord(ws, 0), liveRecord(0));
    copyFields(kPackageFields, workingRecord(ws, 0), liveRecord(0));
}

OkResult commitAndWrite(PrefsWorkingSet &ws, std::vector<PrefType> &live, QObject *parent,
                        int32_t *step)
{
    // The commit works on a copy: if it throws or the file is not written, the live sets are left
    // as they were.
    std::vector<PrefType> committed = live;
    commit(ws, committed, step);
    // The current coefficient is taken from working record 0 and the coefficient rows from the
    // catalogue; the writer keeps only those after MaxDefaultCoeffs.
    const PrefsFile::WriteResult written = PrefsFile::writeFromPreferencesWindow(
        committed, workingRecord(ws, 0), ws.TempPipeData.PipeCoeff_Names,
        ws.TempPipeData.PipeCoeff_Values, ws.MaxDefaultCoeffs, parent);
    if (written != PrefsFile::WriteResult::Written)
        return OkResult::PrefsNotWritten;
    // The live sets change only after the preferences file was written; a tank failure after this
    // point leaves them committed.
    live = std::move(committed);
    if (!TankFile::Tanks_WriteFile(ws.TempTanks, parent))
        return OkResult::TanksNotWritten;
    return OkResult::Saved;
}

// ---- Filling rules ----

bool tickedWhenOne(const QString &text)
{
    // Only the exact text "1" ticks; empty, "0", "2" or "yes" leave the box clear.
    return text.compare(QLatin1String("1"), Qt::CaseInsensitive) == 0;
}

// Everything but "0" ticks, including empty text.
bool tickedUnlessZero(const QString &text)
{
    return text != QLatin1String("0");
}

// Out-of-range values fall back to the first button: with count 3, "2" gives 2, while "5" and "-1"
// give 0.
int32_t radioIndex(const QString &text, int32_t count)
{
    const int32_t v = Globals::Int32Val(text);
    return v >= 0 && v < count ? v : 0;
}

// ---- Unit switches ----

QStringList dischargeSizes(int32_t units)
{
    // Both lists keep the same order and length, so a selected row index stays valid across a unit
    // switch.
    return Globals::isMetric(units) ? list({"25", "25FC", "32", "40", "50"})
                                    : list({"1.00", "1.0FC", "1.25", "1.50", "2.00"});
}

QStringList residualHeads(int32_t units)
{
    return Globals::isMetric(units) ? list({"0.30", "0.60", "0.90", "1.20", "1.50"})
                                    : list({"1", "2", "3", "4", "5"});
}

// US sizes are fractions of an inch as text; the metric ones are millimetre numbers.
QStringList orificeSizes(int32_t units)
{
    return Globals::isMetric(units) ? list({"1.60", "2.40", "3.20", "4.00", "4.80", "5.60", "6.40"})
                                    : list({"1/16", "3/32", "1/8", "5/32", "3/16", "7/32", "1/4"});
}

QStringList orificeSpacings(int32_t units)
{
    return Globals::isMetric(units)
               ? list({"0.30", "0.45", "0.60", "0.75", "0.90", "1.05", "1.20", "1.35", "1.50"})
               : list({"1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"});
}

QStringList flowMeters(int32_t units)
{
    return Globals::isMetric(units) ? list({"None", "18", "20", "25", "40", "50"})
                                    : list({"None", "0.625", "0.75", "1.0", "1.5", "2.0"});
}

// A selection that no longer fits the new list becomes -1 (nothing selected): selected 4 with 3
// rows gives -1.
int32_t keptRow(int32_t selected, int32_t rowCount)
{
    return selected >= 0 && selected < rowCount ? selected : -1;
}

const QVector<UnitCaption> &pressurizedCaptions()
{
    // Control name with its US and metric caption; built once and shared by every call.
    static const QVector<UnitCaption> captions = {
        {"stPDischSize", "Discharge Assembly Size (inches)", "Discharge Assembly Size (mm)"},
        {"stPTransLenPreV", "Transport Length Before Valve (feet)",
         "Transport Length Before Valve (m)"},
        {"stPTransSizePreV", "Transport Line Size (inches)", "Transport Line Size (mm)"},
        {"stPTransSizePostV", "Transport Line Size (inches)", "Transport Line Size (mm)"},
        {"stPTransLenPostV", "Transport Length After Valve (feet)",
         "Transport Length After Valve (m)"},
        {"stPManifoldLift", "Lift to Manifold (feet)", "Lift to Manifold (m)"},
        {"stPManifoldLength", "Manifold Length (feet)", "Manifold Length (m)"},
        {"stPManifoldSize", "Manifold Line Size (inches)", "Manifold Line Size (mm)"},
        {"stPLateralLength", "Lateral Length (feet)", "Lateral Length (m)"},
        {"stPLateralSize", "Lateral Line Size (inches)", "Lateral Line Size (mm)"},
        {"stPOrificeSize", "Orifice Size (inches)", "Orifice Size (mm)"},
        {"stPResidualHead", "Residual Head at Last Orifice (feet)",
         "Residual Head at Last Orifice (m)"},
        {"stPOrificeSpacing", "Orifice Spacing (feet)", "Orifice Spacing (m)"},
        {"stPFlowmeter", "Flow Meter (inches)", "Flow Meter (mm)"},
        {"stPAddon", "'Add-on' Friction Losses (feet)", "'Add-on' Friction Losses (m)"},
    };
    return captions;
}

const QVector<UnitCaption> &nonPressurizedCaptions()
{
    static const QVector<UnitCaption> captions = {
        {"stNPDischSize", "Discharge Assembly Size (inches)", "Discharge Assembly Size (mm)"},
        {"stNPTransLenPreV", "Transport Length Before Valve (feet)",
         "Transport Length Before Valve (m)"},
        {"stNPTransSizePreV", "Transport Line Size (inches)", "Transport Line Size (mm)"},
        {"stNPTransSizePostV", "Transport Line Size (inches)", "Transport Line Size (mm)"},
        {"stNPTransLenPostv", "Transport Length After Valve (feet)",
         "Transport Length After Valve (m)"},
        {"stNPFlowmeter", "Flow Meter (inches)", "Flow Meter (mm)"},
        {"stNPDesignFlowRate", "Design Flow Rate (gpm)", "Design Flow Rate (L/s)"},
        {"stNPAddon", "'Add-on' Friction Losses (feet)", "'Add-on' Friction Losses (m)"},
        // The metric set holds this lift in metres like its other lengths.
        {"stNPManifoldLift", "Lift to Discharge (feet)", "Lift to Discharge (m)"},
    };
    return captions;
}

// Returns the caption's metric text when Globals::isMetric accepts the units, otherwise the US
// text.
QString captionText(const UnitCaption &caption, int32_t units)
{
    return QString::fromLatin1(Globals::isMetric(units) ? caption.metric : caption.us);
}

QString pipeIdHeading(int32_t units)
{
    return Globals::isMetric(units) ? QStringLiteral("ID (mm)") : QStringLiteral("ID (in)");
}

// ---- Default-value fields ----

const QVector<FieldBinding> &pressurizedFields()
{
    // In the order the window fills them: each class before its size.
    static const QVector<FieldBinding> fields = {
        {"pmPDischSize", &PrefType::DischSize, nullptr},
        {"efPTransLenPreV", &PrefType::TransLenPreV, nullptr},
        {"pmPTransPCPreV", &PrefType::TransPCPreV, nullptr},
        {"pmPTransSizePreV", &PrefType::TransSizePreV, nullptr},
        {"pmPValveModel", &PrefType::ValveModel, nullptr},
        {"efPTransLenPostV", &PrefType::TransLenPostV, nullptr},
        {"pmPTransPCPostV", &PrefType::TransPCPostV, nullptr},
        {"pmPTransSizePostV", &PrefType::TransSizePostV, nullptr},
        {"efPManifoldLength", &PrefType::ManifoldLength, nullptr},
        {"pmPManifoldPC", &PrefType::ManifoldPC, nullptr},
        {"pmPManifoldSize", &PrefType::ManifoldSize, nullptr},
        {"efPManifoldLift", &PrefType::ManifoldLift, nullptr},
        {"efPLateralsPerCell", &PrefType::LateralsPerCell, nullptr},
        {"efPLateralLength", &PrefType::LateralLength, nullptr},
        {"pmPLateralPC", &PrefType::LateralPC, nullptr},
        {"pmPLateralSize", &PrefType::LateralSize, nullptr},
        {"cboPOrificeSize", &PrefType::OrificeSize, &PrefType::OrificeSizeStr},
        {"cboPResidualHead", &PrefType::ResidualHead, nullptr},
        {"cboPOrificeSpacing", &PrefType::OrificeSpacing, nullptr},
        {"pmPFlowmeter", &PrefType::Flowmeter, nullptr},
        {"efPAddon", &PrefType::Addon, nullptr},
        {"efPAddonLbl", &PrefType::AddonLbl, nullptr},
    };
    // The tables are static, so their addresses are stable; recordFor and fieldRow rely on that to
    // identify a table.
    return fields;
}

const QVector<FieldBinding> &nonPressurizedFields()
{
    static const QVector<FieldBinding> fields = {
        {"pmNPDischSize", &PrefType::NPDischSize, nullptr},
        {"efNPTransLenPreV", &PrefType::NPTransLenPreV, nullptr},
        {"pmNPTransPCPreV", &PrefType::NPTransPCPreV, nullptr},
        {"pmNPTransSizePreV", &PrefType::NPTransSizePreV, nullptr},
        {"pmNPValveModel", &PrefType::NPValveModel, nullptr},
        {"efNPTransLenPostV", &PrefType::NPTransLenPostV, nullptr},
        {"pmNPTransPCPostV", &PrefType::NPTransPCPostV, nullptr},
        {"pmNPTransSizePostV", &PrefType::NPTransSizePostV, nullptr},
        {"efNPDischargeLift", &PrefType::NPDischargeLift, nullptr},
        {"efNPDesignFlow", &PrefType::NPDesignFlow, nullptr},
        {"pmNPFlowmeter", &PrefType::NPFlowmeter, nullptr},
        {"efNPAddon", &PrefType::NPAddon, nullptr},
        {"efNPAddonLbl", &PrefType::NPAddonLbl, nullptr},
    };
    return fields;
}

const QVector<FieldBinding> &settingsFields()
{
    static const QVector<FieldBinding> fields = {
        {"efHWA", &PrefType::QVFloatHWA, nullptr},
        {"efPumpOn", &PrefType::QVFloatOn, nullptr},
        {"efPumpOff", &PrefType::QVFloatOff, nullptr},
        {"efReserve", &PrefType::QVTankReserve, nullptr},
        {"efSurge", &PrefType::QVTankSurge, nullptr},
        {"efGalsPerDay", &PrefType::QVGalsPerDay, nullptr},
        {"pmTimerDose", &PrefType::QVTimer, nullptr},
        {"efTankDepth", &PrefType::QVTankDepth, nullptr},
    };
    return fields;
}

// Exact match of the control name; nullptr when no binding has it.
const FieldBinding *findField(const QVector<FieldBinding> &table, const QString &control)
{
    for (const FieldBinding &b : table)
        if (control == QLatin1String(b.control))
            return &b;
    return nullptr;
}

// Tables are searched pressurized, non-pressurized, settings, and the first binding holding the
// member wins; a member no field edits throws KeyNotFound.
FieldRow fieldRow(QString PrefType::*field)
{
    for (const QVector<FieldBinding> *table :
         {&pressurizedFields(), &nonPressurizedFields(), &settingsFields()})
        for (const FieldBinding &b : *table)
            if (b.field == field)
                return {table, &b};
    throw ErrorReportingProperties::RuntimeError(
        ErrorReportingProperties::ErrorKind::KeyNotFound,
        QStringLiteral("No field of the Preferences window edits this default."));
}

// Chooses by table address: pressurized fields go to the record of P_US_MetricFlag,
// non-pressurized ones to that of NP_US_MetricFlag, any other table to record 0.
PrefType &recordFor(PrefsWorkingSet &ws, const QVector<FieldBinding> &table)
{
    if (&table == &pressurizedFields())
        return workingRecord(ws, ws.P_US_MetricFlag);
    if (&table == &nonPressurizedFields())
        return workingRecord(ws, ws.NP_US_MetricFlag);
    return workingRecord(ws, 0);
}

void storeField(PrefsWorkingSet &ws, const QVector<FieldBinding> &table,
                const FieldBinding &binding, const QString &text)
{
    // Text arriving while SetupFlag is set is ignored, so filling the controls from the records
    // does not write back into them.
    if (ws.SetupFlag)
        return;
    PrefType &record = recordFor(ws, table);
    record.*binding.field = text;
    if (binding.second)
        record.*binding.second = text;
}

const QVector<ClassPopup> &classPopups()
{
    // Each class field paired with its size field; the flag is true for the pressurized pairs
    // only.
    static const QVector<ClassPopup> popups = {
        {&PrefType::TransPCPreV, &PrefType::TransSizePreV, true},
        {&PrefType::TransPCPostV, &PrefType::TransSizePostV, true},
        {&PrefType::ManifoldPC, &PrefType::ManifoldSize, true},
        {&PrefType::LateralPC, &PrefType::LateralSize, true},
        {&PrefType::NPTransPCPreV, &PrefType::NPTransSizePreV, false},
        {&PrefType::NPTransPCPostV, &PrefType::NPTransSizePostV, false},
    };
    return popups;
}

// ---- Settings tab ----

DosingCaptions dosingCaptions(bool timed, bool withoutOverride)
{
    // The float-switch captions ignore withoutOverride; it changes only the first timed caption.
    if (!timed)
        return {QStringLiteral("High Water (Y):"), QStringLiteral("Pump On (B):"),
                QStringLiteral("Pump Off (R):"), QStringLiteral("Dose Vol:")};
    return {withoutOverride ? QStringLiteral("High Water (Y):")
                            : QStringLiteral("HWA/Override (YG):"),
            QStringLiteral("Timer On/Off (R):"), QStringLiteral("LWA/Redun Off (W):"),
            QStringLiteral("Surge Vol:")};
}

// Unticked gives "0"; ticked gives "1" with drain-back selected, otherwise "2".
QString coldWeatherCode(bool ticked, bool drainBackSelected)
{
    if (!ticked)
        return QStringLiteral("0");
    return drainBackSelected ? QStringLiteral("1") : QStringLiteral("2");
}

// ---- Lists ----

QStringList pipeTypeNames(const PrefsWorkingSet &ws)
{
    QStringList names;
    // Names come from the record of Pipe_US_MetricFlag, the set the pipe tables are showing.
    for (const ::PipeType &pipe : workingRecord(ws, ws.Pipe_US_MetricFlag).PipeType)
        names << pipe.Name;
    return names;
}

QVector<QStringList> pipeSizeRows(const PrefsWorkingSet &ws, int32_t type)
{
    QVector<QStringList> rows;
    const auto &classes = workingRecord(ws, ws.Pipe_US_MetricFlag).PipeType;
    // An unknown class index yields no rows rather than throwing.
    if (type < 0 || type >= classes.size())
        return rows;
    const ::PipeType &pipe = classes.at(type);
    // Rows follow the diameters: a class with 3 diameters and 2 sizes gives 3 rows, the last with
    // an empty size.
    for (int k = 0; k < pipe.ID.size(); ++k)
        rows.append({pipe.Size.value(k), pipe.ID.at(k)});
    return rows;
}

QVector<CoeffRow> coeffRows(const PrefsWorkingSet &ws)
{
    QVector<CoeffRow> rows;
    const QStringList &names = ws.TempPipeData.PipeCoeff_Names;
    const QStringList &values = ws.TempPipeData.PipeCoeff_Values;
    for (int i = 0; i < names.size(); ++i)
        rows.append({names.at(i), values.value(i), i > ws.MaxDefaultCoeffs});
    return rows;
}

int32_t currentCoeffRow(const PrefsWorkingSet &ws)
{
    const QString current = workingRecord(ws, 0).PipeCoeff_CurrentName;
    int32_t found = -1;
    const QStringList &names = ws.TempPipeData.PipeCoeff_Names;
    // The last case-insensitive match wins: with names Default, PVC, pvc and current "PVC" the row
    // is 2.
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(current, Qt::CaseInsensitive) == 0)
            found = i;
    // No match, including an empty current name, selects row 0.
    return found < 0 ? 0 : found;
}

QStringList tankNames(const PrefsWorkingSet &ws)
{
    QStringList names;
    for (const TankType &t : ws.TempTanks)
        names << t.Name;
    return names;
}

QString defaultTankCaption(const PrefsWorkingSet &ws)
{
    // Shows record 0's default tank as stored, even when no tank in TempTanks has that name.
    return QStringLiteral("Current Default: ") + workingRecord(ws, 0).QVDefaultTank;
}

} // namespace PrefsEditing
