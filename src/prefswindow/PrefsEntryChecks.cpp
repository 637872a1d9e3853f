// What the Preferences window takes in its number fields: the keys each field takes as it is
// typed into, the text it takes whole (a paste, a drop), and the check OK makes of every entry
// made since the window opened.
#include "prefswindow/Preferences.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/InputKeys.h"
#include "prefs/PrefListEdits.h"
#include "prefs/PrefsEntryRules.h"
#include "window/FieldGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>

using namespace PrefsEditing;
using InputKeys::Kind;
using PrefListEdits::kDimensionKind;

namespace
{

// A number field takes the characters of its kind and the editing keys; Return and Tab go on
// to the window. Every other key is dropped.
bool dropsKey(const QString &key, Kind kind)
{
    // A key event that carries no text is let through rather than judged by the kind.
    if (key.isEmpty())
        return false;
    // Only the first character is judged, so a key text of several characters is let through or
    // dropped on its first alone.
    const QChar c = key.at(0);
    // Return and Tab are tested by code point before the kind check, so a kind that does not admit
    // them still lets them through.
    if (c.unicode() == 13 || c.unicode() == 9)
        return false;
    // The result is true when the character is not one of the kind's characters, which means the
    // key is to be dropped. InputKeys::admits holds the per-kind character sets.
    return !InputKeys::admits(c, kind);
}

} // namespace

// Finds the number-field rule whose member is field and filters the key by that rule's kind. The
// return value is true for a key the field should drop.
bool Preferences::numberKey(QString PrefType::*field, const QString &key)
{
    const PrefsEntryRules::NumberField *number = PrefsEntryRules::findNumberField(field);
    // A KeyDown handler that passes a member absent from PrefsEntryRules::numberFields() throws
    // KeyNotFound instead of falling back to some kind.
    if (!number)
        throw ErrorReportingProperties::RuntimeError(
            ErrorReportingProperties::ErrorKind::KeyNotFound,
            QStringLiteral("A key filter names a default that no number field edits."));
    return dropsKey(key, number->kind);
}

// Each number field's KeyDown handler names only its own PrefType member, and the character kind
// comes from the shared rule list. A new number field therefore needs its rule, a handler here and
// a KeyDown row in the event table.
bool Preferences::efPTransLenPreV_KeyDown(const QString &key)
{
    return numberKey(&PrefType::TransLenPreV, key);
}
bool Preferences::efPTransLenPostV_KeyDown(const QString &key)
{
    return numberKey(&PrefType::TransLenPostV, key);
}
bool Preferences::efPManifoldLift_KeyDown(const QString &key)
{
    return numberKey(&PrefType::ManifoldLift, key);
}
bool Preferences::efPManifoldLength_KeyDown(const QString &key)
{
    return numberKey(&PrefType::ManifoldLength, key);
}
bool Preferences::efPLateralsPerCell_KeyDown(const QString &key)
{
    return numberKey(&PrefType::LateralsPerCell, key);
}
bool Preferences::efPLateralLength_KeyDown(const QString &key)
{
    return numberKey(&PrefType::LateralLength, key);
}
bool Preferences::cboPOrificeSize_KeyDown(const QString &key)
{
    return numberKey(&PrefType::OrificeSize, key);
}
bool Preferences::cboPOrificeSpacing_KeyDown(const QString &key)
{
    return numberKey(&PrefType::OrificeSpacing, key);
}
bool Preferences::cboPResidualHead_KeyDown(const QString &key)
{
    return numberKey(&PrefType::ResidualHead, key);
}
bool Preferences::efPAddon_KeyDown(const QString &key)
{
    return numberKey(&PrefType::Addon, key);
}
bool Preferences::efNPTransLenPreV_KeyDown(const QString &key)
{
    return numberKey(&PrefType::NPTransLenPreV, key);
}
bool Preferences::efNPTransLenPostV_KeyDown(const QString &key)
{
    return numberKey(&PrefType::NPTransLenPostV, key);
}
bool Preferences::efNPDischargeLift_KeyDown(const QString &key)
{
    return numberKey(&PrefType::NPDischargeLift, key);
}
bool Preferences::efNPDesignFlow_KeyDown(const QString &key)
{
    return numberKey(&PrefType::NPDesignFlow, key);
}
bool Preferences::efNPAddon_KeyDown(const QString &key)
{
    return numberKey(&PrefType::NPAddon, key);
}
// The tank fields edit tank rows, not PrefType members, so they have no number-field rule to look
// up and filter by kDimensionKind directly.
bool Preferences::efTankSize_KeyDown(const QString &key)
{
    return dropsKey(key, kDimensionKind);
}
bool Preferences::efTankHeight_KeyDown(const QString &key)
{
    return dropsKey(key, kDimensionKind);
}
bool Preferences::efTankInvertHeight_KeyDown(const QString &key)
{
    return dropsKey(key, kDimensionKind);
}
bool Preferences::efTankGals_KeyDown(const QString &key)
{
    return dropsKey(key, kDimensionKind);
}

// Installs a FieldGuard on each number field's control with the same kind its KeyDown handler
// uses. It also installs one on each tank control whose field PrefListEdits::isDimension accepts.
// fieldRow maps the rule's member to the binding that names its control.
void Preferences::guardNumberFields()
{
    for (const PrefsEntryRules::NumberField &field : PrefsEntryRules::numberFields())
        FieldGuard::install(control(fieldRow(field.field).binding->control), field.kind);
    // Tank fields that are not dimensions get no guard here.
    for (const PrefListEdits::TankFieldBinding &b : PrefListEdits::tankFields())
        if (PrefListEdits::isDimension(b.field))
            FieldGuard::install(control(b.control), kDimensionKind);
}

// Reports why OK was refused and turns the host's tab bar to the page that holds the cause. Focus
// moves only when entry is given and visible. Callers pass null when the failing value belongs to
// the unit set the page is not showing, or when the cause is a list row.
void Preferences::refuseEntry(const QString &explanation, int32_t tab, QWidget *entry)
{
    Globals::DisplayMessage(QStringLiteral("The preferences were not saved."), explanation,
                            QStringLiteral("OK"), QString(), QString(), 1, this);
    m_host->tabBar()->setCurrentIndex(tab);
    // A control that is hidden in the window's current state is not given focus.
    if (entry && entry->isVisible())
        entry->setFocus(Qt::OtherFocusReason);
}

namespace
{

// The Base colour given to a number field whose current text has a problem.
const QColor kMarked(0xFF, 0xE8, 0x00);

// How a message names the unit set of a default: the Settings tab's have one value for both.
QString unitsOf(const FieldRow &row, int32_t set)
{
    // Settings defaults live only in the first record: fillGeneralAndSettings reads
    // PrefsTemp.at(0) and setOf gives 0 for the Settings table. Their messages therefore carry no
    // unit suffix.
    if (row.table == &settingsFields())
        return QString();
    // Set 0 reads as US units and any other set as metric.
    return set == 0 ? QStringLiteral(" (US units)") : QStringLiteral(" (metric units)");
}

} // namespace

// Colours a number field and sets its tooltip from the record of the unit set its tab currently
// shows (setOf). The value kept for the other set is not looked at here. fieldChanged calls this
// after every store and Prefs_Load calls it for all fields.
void Preferences::markNumberField(const PrefsEntryRules::NumberField &field)
{
    const FieldRow row = fieldRow(field.field);
    const int32_t set = setOf(*row.table);
    // An empty field gives no default to tell of (the reserve and dose volumes are never kept
    // in the file); OK refuses it only when it was made empty.
    const QString text = PrefsTemp.at(set).*field.field;
    // numberProblem returns an empty string when the text is acceptable. Otherwise it returns the
    // phrase that completes the tooltip sentence.
    const QString problem =
        text.isEmpty() ? QString()
                       : PrefsEntryRules::numberProblem(text, field.kind, field.value, set);
    QWidget *shown = control(row.binding->control);
    // For an editable combo box the embedded line edit is coloured and tagged, since that is where
    // its text is shown.
    if (auto *box = qobject_cast<QComboBox *>(shown); box && box->lineEdit())
        shown = box->lineEdit();
    // With no problem, the application palette's Base for that widget is restored, so a corrected
    // field loses its mark.
    const QColor base =
        problem.isEmpty() ? QApplication::palette(shown).color(QPalette::Base) : kMarked;
    // The palette is replaced only when the colour differs. This matters because this method runs
    // on every keystroke through fieldChanged.
    if (shown->palette().color(QPalette::Base) != base) {
        QPalette palette = shown->palette();
        palette.setColor(QPalette::Base, base);
        shown->setPalette(palette);
    }
    // The window's default fields have no help tag of their own.
    shown->setToolTip(problem.isEmpty()
                          ? QString()
                          : QStringLiteral("The %1%2 %3.")
                                .arg(QLatin1String(field.name), unitsOf(row, set), problem));
}

// Marks every number field once; Prefs_Load calls this so stored defaults that are already
// unusable show as marked when the window opens.
void Preferences::markNumberFields()
{
    for (const PrefsEntryRules::NumberField &field : PrefsEntryRules::numberFields())
        markNumberField(field);
}

// Checks the working set in a fixed order: edited number fields, edited tank rows, every pipe
// size's inside diameter in both unit sets, then the coefficient in use. It stops at the first
// problem, shows it through refuseEntry and returns false. It returns true only when nothing is
// found.
bool Preferences::entriesAccepted()
{
    // The number fields, in the order of their tabs.
    for (const PrefsEntryRules::NumberField &field : PrefsEntryRules::numberFields()) {
        const FieldRow row = fieldRow(field.field);
        const QString name = QString::fromLatin1(row.binding->control);
        const bool settings = row.table == &settingsFields();
        // Both unit sets are checked for each field. Settings entries are only ever recorded under
        // set 0, because setOf gives 0 for that table.
        for (int32_t set : {0, 1}) {
            // Only (set, control name) pairs recorded by fieldChanged outside setup are checked,
            // so a stored value the user never touched does not block OK. Unlike markNumberField,
            // an empty text here still goes to numberProblem.
            if (!m_editedNumbers.contains({set, name}))
                continue;
            const QString text = PrefsTemp.at(set).*field.field;
            const QString problem =
                PrefsEntryRules::numberProblem(text, field.kind, field.value, set);
            if (problem.isEmpty())
                continue;
            // The message quotes the rejected text. The page is chosen by the field's table:
            // Settings, Pressurized, or otherwise Non-Pressurized. The field is focused only if
            // the failing set is the one its page shows.
            refuseEntry(QStringLiteral("The %1%2 %3; \"%4\" cannot be used.")
                            .arg(QLatin1String(field.name), unitsOf(row, set), problem, text),
                        settings                            ? TabSettings
                        : row.table == &pressurizedFields() ? TabPressurized
                                                            : TabNonPressurized,
                        set == setOf(*row.table) ? control(row.binding->control) : nullptr);
            return false;
        }
    }
    // m_editedTanks is copied and sorted so that, with several bad tanks, the lowest row is
    // reported whatever order the container keeps.
    QList<int32_t> tanks(m_editedTanks.begin(), m_editedTanks.end());
    std::sort(tanks.begin(), tanks.end());
    for (int32_t row : tanks) {
        // A recorded row that is now past the end of TempTanks, or negative, is skipped.
        if (row < 0 || row >= TempTanks.size())
            continue;
        const QString problem = PrefsEntryRules::tankProblem(TempTanks.at(row));
        if (problem.isEmpty())
            continue;
        // The bad tank's row is made current and selected so it is in view. No control is given
        // focus.
        auto *list = control<QTreeWidget>("lbTanks");
        if (QTreeWidgetItem *item = list->topLevelItem(row)) {
            list->setCurrentItem(item);
            item->setSelected(true);
        }
        refuseEntry(QStringLiteral("The tank \"%1\" cannot be used. %2")
                        .arg(TempTanks.at(row).Name, problem),
                    TabTanks, nullptr);
        return false;
    }
    // A pipe size whose inside diameter cannot be used is left out of every size list of the
    // main window: the user would lose it without a word. A new size keeps the diameter 0 until
    // one is typed.
    for (int32_t set : {0, 1}) {
        // Unlike the number fields, every size of every class in both sets is checked, not only
        // the ones edited in this session.
        const QVector<PipeType> &classes = PrefsTemp.at(set).PipeType;
        for (int32_t type = 0; type < classes.size(); ++type) {
            const PipeType &pipeClass = classes.at(type);
            for (int32_t size = 0; size < pipeClass.Size.size(); ++size) {
                const QString id = pipeClass.ID.value(size);
                const QString problem = PrefsEntryRules::diameterProblem(id, set);
                if (problem.isEmpty())
                    continue;
                // Switches the Pipes page to this set, class and size before the message, so the
                // list shows the size being named.
                showPipeSize(set, type, size);
                refuseEntry(QStringLiteral("The size \"%1\" of the pipe class \"%2\" (%3 units) "
                                           "cannot be used: its inside diameter is \"%4\". %5.")
                                .arg(pipeClass.Size.at(size), pipeClass.Name,
                                     set == 0 ? QStringLiteral("US") : QStringLiteral("metric"), id,
                                     problem),
                            TabPipes, control("lbPipeSize"));
                return false;
            }
        }
    }
    // Only the coefficient kept in the US record is checked.
    const QString coefficient = PrefsTemp.at(0).PipeCoeff_CurrentValue;
    const QString problem = PrefsEntryRules::coefficientProblem(coefficient);
    if (!problem.isEmpty()) {
        refuseEntry(QStringLiteral("The coefficient in use, \"%1 / %2\", cannot be used. %3.")
                        .arg(PrefsTemp.at(0).PipeCoeff_CurrentName, coefficient, problem),
                    TabPipes, control("lbPipeCoeff"));
        return false;
    }
    return true;
}

// Brings a pipe size into view by switching the unit radio to set, then selecting the class row,
// then the size row. The order follows the lists: the classes depend on the unit set, and the size
// list holds the sizes of the class selected on its left.
void Preferences::showPipeSize(int32_t set, int32_t type, int32_t size)
{
    auto *units = control<QAbstractButton>("rbUSMetricPipe", set);
    // An already checked radio is left alone, so its handler does not run and the class list is
    // not rebuilt.
    if (!units->isChecked())
        units->setChecked(true); // its handler lists the classes of that unit set
    auto *classes = control<QTreeWidget>("lbPipeType");
    // topLevelItem returns null for a row out of range, and the selection step is then skipped.
    if (QTreeWidgetItem *item = classes->topLevelItem(type)) {
        classes->setCurrentItem(item);
        item->setSelected(true);
    }
    auto *sizes = control<QTreeWidget>("lbPipeSize");
    if (QTreeWidgetItem *item = sizes->topLevelItem(size)) {
        sizes->setCurrentItem(item);
        item->setSelected(true);
    }
}
