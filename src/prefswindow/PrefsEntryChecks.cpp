// What the Preferences window takes in its number fields: the keys each field takes as it is
// typed into, and the check OK makes of every entry made since the window opened.
#include "prefswindow/Preferences.h"

#include "model/Globals.h"
#include "model/InputKeys.h"
#include "prefs/PrefsEntryRules.h"

#include <QComboBox>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>

using namespace PrefsEditing;
using PrefsEntryRules::Number;

namespace
{

// A number field takes the characters of its kind and the editing keys; Return and Tab go on
// to the window. Every other key is dropped.
bool dropsKey(const QString &key, Number kind)
{
    if (key.isEmpty())
        return false;
    const QChar c = key.at(0);
    if (c.unicode() == 13 || c.unicode() == 9)
        return false;
    return !InputKeys::admits(c, PrefsEntryRules::admitted(kind));
}

} // namespace

bool Preferences::numberKey(const char *controlName, const QString &key)
{
    const PrefsEntryRules::NumberField *field =
        PrefsEntryRules::findNumberField(QString::fromLatin1(controlName));
    return field && dropsKey(key, field->kind);
}

bool Preferences::efPTransLenPreV_KeyDown(const QString &key)
{
    return numberKey("efPTransLenPreV", key);
}
bool Preferences::efPTransLenPostV_KeyDown(const QString &key)
{
    return numberKey("efPTransLenPostV", key);
}
bool Preferences::efPManifoldLift_KeyDown(const QString &key)
{
    return numberKey("efPManifoldLift", key);
}
bool Preferences::efPManifoldLength_KeyDown(const QString &key)
{
    return numberKey("efPManifoldLength", key);
}
bool Preferences::efPLateralsPerCell_KeyDown(const QString &key)
{
    return numberKey("efPLateralsPerCell", key);
}
bool Preferences::efPLateralLength_KeyDown(const QString &key)
{
    return numberKey("efPLateralLength", key);
}
bool Preferences::cboPOrificeSize_KeyDown(const QString &key)
{
    return numberKey("cboPOrificeSize", key);
}
bool Preferences::cboPOrificeSpacing_KeyDown(const QString &key)
{
    return numberKey("cboPOrificeSpacing", key);
}
bool Preferences::cboPResidualHead_KeyDown(const QString &key)
{
    return numberKey("cboPResidualHead", key);
}
bool Preferences::efPAddon_KeyDown(const QString &key)
{
    return numberKey("efPAddon", key);
}
bool Preferences::efNPTransLenPreV_KeyDown(const QString &key)
{
    return numberKey("efNPTransLenPreV", key);
}
bool Preferences::efNPTransLenPostV_KeyDown(const QString &key)
{
    return numberKey("efNPTransLenPostV", key);
}
bool Preferences::efNPDischargeLift_KeyDown(const QString &key)
{
    return numberKey("efNPDischargeLift", key);
}
bool Preferences::efNPDesignFlow_KeyDown(const QString &key)
{
    return numberKey("efNPDesignFlow", key);
}
bool Preferences::efNPAddon_KeyDown(const QString &key)
{
    return numberKey("efNPAddon", key);
}
bool Preferences::efTankSize_KeyDown(const QString &key)
{
    return dropsKey(key, Number::Decimal);
}
bool Preferences::efTankHeight_KeyDown(const QString &key)
{
    return dropsKey(key, Number::Decimal);
}
bool Preferences::efTankInvertHeight_KeyDown(const QString &key)
{
    return dropsKey(key, Number::Decimal);
}
bool Preferences::efTankGals_KeyDown(const QString &key)
{
    return dropsKey(key, Number::Decimal);
}

void Preferences::refuseEntry(const QString &explanation, int32_t tab, QWidget *entry)
{
    Globals::DisplayMessage(QStringLiteral("The preferences were not saved."), explanation,
                            QStringLiteral("OK"), QString(), QString(), 1, this);
    m_host->tabBar()->setCurrentIndex(tab);
    if (entry && entry->isVisible())
        entry->setFocus(Qt::OtherFocusReason);
}

bool Preferences::entriesAccepted()
{
    // The number fields, in the order of their tabs.
    for (const PrefsEntryRules::NumberField &field : PrefsEntryRules::numberFields()) {
        const QString name = QString::fromLatin1(field.control);
        const bool pressurized = findField(pressurizedFields(), name) != nullptr;
        const QVector<FieldBinding> &table =
            pressurized ? pressurizedFields() : nonPressurizedFields();
        for (int32_t set : {0, 1}) {
            if (!m_editedNumbers.contains({set, name}))
                continue;
            const QString text = PrefsTemp.at(set).*(findField(table, name)->field);
            const QString problem = PrefsEntryRules::numberProblem(text, field.kind);
            if (problem.isEmpty())
                continue;
            const int32_t shownSet = pressurized ? P_US_MetricFlag : NP_US_MetricFlag;
            refuseEntry(QStringLiteral("The %1 (%2 units) %3; \"%4\" cannot be used.")
                            .arg(QLatin1String(field.name),
                                 set == 0 ? QStringLiteral("US") : QStringLiteral("metric"),
                                 problem, text),
                        pressurized ? TabPressurized : TabNonPressurized,
                        set == shownSet ? control(field.control) : nullptr);
            return false;
        }
    }
    QList<int32_t> tanks(m_editedTanks.begin(), m_editedTanks.end());
    std::sort(tanks.begin(), tanks.end());
    for (int32_t row : tanks) {
        if (row < 0 || row >= TempTanks.size())
            continue;
        const QString problem = PrefsEntryRules::tankProblem(TempTanks.at(row));
        if (problem.isEmpty())
            continue;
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
