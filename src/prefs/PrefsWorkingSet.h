#pragma once

#include "model/PipeClassType.h"
#include "model/Presenter.h"
#include "model/Records.h"
#include "prefs/PrefType.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <vector>

class QObject;

// What the Preferences window edits: its own copy of the two preference sets, of the pipe
// catalogue and of the tank list. Nothing here reaches the live preferences or the files until
// the user confirms with OK (commitAndWrite).
struct PrefsWorkingSet {
    // 0 the US set with the single-valued settings, 1 the metric set.
    std::vector<PrefType> PrefsTemp = std::vector<PrefType>(2);
    // The set (0 US, 1 metric) the Pressurized, Non-Pressurized and Pipes tabs show and edit.
    int32_t P_US_MetricFlag = 0;
    int32_t NP_US_MetricFlag = 0;
    int32_t Pipe_US_MetricFlag = 0;
    // Index of the last built-in coefficient row of TempPipeData; later rows are the user's.
    int32_t MaxDefaultCoeffs = 0;
    // Start row of a drag in the pipe-class or pipe-size list.
    int32_t OldPosition = 0;
    PipeClassType TempPipeData;
    // True while code fills the controls, or the tank fields: change handlers then store nothing.
    bool SetupFlag = false;
    bool TankFlag = false;
    QVector<TankType> TempTanks;
    // The user's coefficient rows read from the file stand once in TempPipeData; they are
    // appended by the first fill only, so no refill can add them again.
    bool UserCoeffsLoaded = false;
};

namespace PrefsEditing
{

// The tabs of the window, as the tab panel numbers them.
enum Tab : int32_t {
    TabAll = -1,
    TabGeneral = 0,
    TabSettings = 1,
    TabPressurized = 2,
    TabNonPressurized = 3,
    TabPipes = 4,
    TabTanks = 5,
};

// ---- Opening ----

// Fresh, empty records, a catalogue with only its built-in content, MaxDefaultCoeffs at the
// last built-in coefficient, no tanks.
void startWorkingSet(PrefsWorkingSet &ws);

// Puts the working user pipe classes of both unit sets into the catalogue (US first), and on
// the first call only the user's coefficient rows as read from the file.
void syncCatalogue(PrefsWorkingSet &ws);

// ---- Restore Defaults ----

// Whether Restore Defaults on `tab` asks which unit set to restore, and the question it asks
// (the wording names the set the tab shows).
bool restoreAsks(int32_t tab);
Dialogs::MessageRequest restoreQuestion(const PrefsWorkingSet &ws, int32_t tab);
// Answers of that question.
enum RestoreAnswer : int32_t { AnswerCancel = 0, AnswerShownSet = 1, AnswerBoth = 2 };

// Factory values for one tab (TabAll: every group of both sets). For the two parameter tabs
// `answer` says which set: AnswerShownSet the tab's set, AnswerBoth both, AnswerCancel none.
// The Pipes and Tanks tabs hold no factory values here (the window reselects the first
// coefficient for the Pipes tab).
void restoreDefaults(PrefsWorkingSet &ws, int32_t tab, int32_t answer);

// ---- Commit ----

// Copies the working sets into `live` (records 0 and 1): the general settings, both sets'
// input defaults and user pipe classes (new copies), the current coefficient and the package
// defaults. The user's coefficient rows are not copied; they travel through the file.
// `*step` tells how far it came (0 to 3) when it throws.
void commit(const PrefsWorkingSet &ws, std::vector<PrefType> &live, int32_t *step = nullptr);

enum class OkResult {
    Saved,           // live preferences committed, both files written
    PrefsNotWritten, // message shown; live preferences and both files unchanged
    TanksNotWritten, // message shown; preferences committed and written, the tank file unchanged
};
// OK: commits into a copy of `live`, writes the preferences file from it, takes it as the live
// preferences once written, then writes the tank file. A failure shows its message and stops,
// so the window can stay open with everything typed.
// `*step` as for commit() when it throws.
OkResult commitAndWrite(PrefsWorkingSet &ws, std::vector<PrefType> &live, QObject *parent = nullptr,
                        int32_t *step = nullptr);

// ---- Filling rules ----

// A check box ticked exactly when the text is "1" / unless it is "0".
bool tickedWhenOne(const QString &text);
bool tickedUnlessZero(const QString &text);
// The radio button of a group of `count` that a stored index names: the number the text
// begins with; a value that names no button of the group gives the first button.
int32_t radioIndex(const QString &text, int32_t count);

// ---- Unit switches ----

// The fixed lists the unit switches put into the parameter tabs (0 US, otherwise metric). The
// two lists of one control correspond row by row.
QStringList dischargeSizes(int32_t units);
QStringList residualHeads(int32_t units);
QStringList orificeSizes(int32_t units);
QStringList orificeSpacings(int32_t units);
// The flow-meter sizes, as the main window offers them in each unit system.
QStringList flowMeters(int32_t units);
// The row a list shows after its rows were replaced: the row it showed, when that still exists.
int32_t keptRow(int32_t selected, int32_t rowCount);

// A unit caption of the parameter tabs.
struct UnitCaption {
    const char *control;
    const char *us;
    const char *metric;
};
const QVector<UnitCaption> &pressurizedCaptions();
const QVector<UnitCaption> &nonPressurizedCaptions();
QString captionText(const UnitCaption &caption, int32_t units);
// Heading of the inner-diameter column of the pipe-size list.
QString pipeIdHeading(int32_t units);

// ---- Default-value fields ----

// A control of the two parameter tabs or the Settings tab and the field it edits; a combo box
// of the orifice size sets a second field to the same text.
struct FieldBinding {
    const char *control;
    QString PrefType::*field;
    QString PrefType::*second;
};
const QVector<FieldBinding> &pressurizedFields();
const QVector<FieldBinding> &nonPressurizedFields();
const QVector<FieldBinding> &settingsFields();
// The binding of a control of those tabs, nullptr when none.
const FieldBinding *findField(const QVector<FieldBinding> &table, const QString &control);
// The row of the three tables that edits `field`, and its table. The window's handlers reach
// their controls this way, through a field the compiler knows. Throws
// ErrorReportingProperties::RuntimeError when no row edits the field: an edit that reaches no
// row is a fault of the program, reported as such, never silently dropped.
struct FieldRow {
    const QVector<FieldBinding> *table;
    const FieldBinding *binding;
};
FieldRow fieldRow(QString PrefType::*field);
// The record of the working set the tab of `table` edits.
PrefType &recordFor(PrefsWorkingSet &ws, const QVector<FieldBinding> &table);
// Stores `text` into the binding's field(s) of the tab's record, unless SetupFlag is set.
void storeField(PrefsWorkingSet &ws, const QVector<FieldBinding> &table,
                const FieldBinding &binding, const QString &text);

// The class popups of the parameter tabs, each by the field it edits, with the field of its
// size popup (their controls are those of the fields' rows).
struct ClassPopup {
    QString PrefType::*classField;
    QString PrefType::*sizeField;
    bool pressurized; // false: the Non-Pressurized tab
};
const QVector<ClassPopup> &classPopups();

// ---- Settings tab ----

struct DosingCaptions {
    QString hwa, pumpOn, pumpOff, surge;
};
DosingCaptions dosingCaptions(bool timed, bool withoutOverride);
// The stored cold-weather code: "0" none, "1" drain-back, "2" cold-weather kit.
QString coldWeatherCode(bool ticked, bool drainBackSelected);

// ---- Lists of the Pipes and Tanks tabs ----

QStringList pipeTypeNames(const PrefsWorkingSet &ws);
// Rows (size, inner diameter) of user class `type` of the Pipes tab's unit set; empty when
// there is no such class.
QVector<QStringList> pipeSizeRows(const PrefsWorkingSet &ws, int32_t type);
struct CoeffRow {
    QString name;
    QString value;
    bool editable; // the user's own rows
};
QVector<CoeffRow> coeffRows(const PrefsWorkingSet &ws);
// The row of the current coefficient (the last row of that name, letters compared without
// regard to case), 0 when no row has it.
int32_t currentCoeffRow(const PrefsWorkingSet &ws);
QStringList tankNames(const PrefsWorkingSet &ws);
QString defaultTankCaption(const PrefsWorkingSet &ws);

} // namespace PrefsEditing
