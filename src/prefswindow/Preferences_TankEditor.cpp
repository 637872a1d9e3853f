// The Tanks tab: the working tank list, its seven fields, adding and deleting tanks, and the
// default tank named by "Set as Default".
#include "prefswindow/Preferences.h"

#include "model/FlagGuard.h"
#include "prefs/PrefListEdits.h"
#include "window/FieldGuard.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

using namespace PrefListEdits;

void Preferences::storeTankEntry(TankField field)
{
    // TankFlag is held while lbTanks_Change fills the fields, so text set by the program is not
    // written back into a tank.
    if (TankFlag)
        return;
    const int32_t row = selectedTankRow();
    if (row < 0 || row >= TempTanks.size())
        return;
    const QString text = control<QLineEdit>(tankFieldControl(field))->text();
    storeTankField(TempTanks[row], field, text);
    // A dimension typed here is checked by OK.
    if (isDimension(field))
        m_editedTanks.insert(row);
    // Typing a name renames the row's column 0 at once, keeping the list in step with TempTanks.
    if (field == TankField::Name)
        if (QTreeWidgetItem *item = control<QTreeWidget>("lbTanks")->topLevelItem(row))
            item->setText(0, text);
}

int32_t Preferences::selectedTankRow() const
{
    return selectedRow("lbTanks");
}

// When no valid tank row is selected, every field is cleared and disabled; otherwise each field
// shows its own value from that tank.
void Preferences::lbTanks_Change()
{
    const int32_t row = selectedRow("lbTanks");
    const bool shown = row >= 0 && row < TempTanks.size();
    {
        // The fields show the tank chosen; their text handlers store none of it back.
        const FlagGuard showing(TankFlag);
        for (const TankFieldBinding &b : tankFields()) {
            auto *field = control<QLineEdit>(b.control);
            FieldGuard::setProgramText(field, shown ? tankFieldText(TempTanks.at(row), b.field)
                                                    : QString());
            field->setEnabled(shown);
        }
        control("bbSetDefaultTank")->setEnabled(shown);
    }
    control("bbTankDel")->setEnabled(shown);
}

void Preferences::efTankName_TextChange()
{
    storeTankEntry(TankField::Name);
}

void Preferences::efTankManuf_TextChange()
{
    storeTankEntry(TankField::Manufacturer);
}

void Preferences::efTankType_TextChange()
{
    storeTankEntry(TankField::Type);
}

void Preferences::efTankSize_TextChange()
{
    storeTankEntry(TankField::Size);
}

void Preferences::efTankHeight_TextChange()
{
    storeTankEntry(TankField::Height);
}

void Preferences::efTankInvertHeight_TextChange()
{
    storeTankEntry(TankField::InvertHeight);
}

void Preferences::efTankGals_TextChange()
{
    storeTankEntry(TankField::GalsPerInch);
}

void Preferences::bbTankAdd_Action()
{
    auto *list = control<QTreeWidget>("lbTanks");
    {
        // The item is added with the list's signals blocked, so no change handler runs before
        // addTank has made the tank. The row that addTank returns is then used to find the item.
        const QSignalBlocker blocker(list);
        new QTreeWidgetItem(list, QStringList{QStringLiteral("New Tank")});
    }
    const int32_t row = addTank(TempTanks);
    // A new tank has no dimensions yet: OK asks for them.
    m_editedTanks.insert(row);
    QTreeWidgetItem *item = list->topLevelItem(row);
    // Selecting the new row happens only after the tank exists, so the list's change handling can
    // show its fields.
    list->setCurrentItem(item);
    item->setSelected(true);
}

void Preferences::bbTankDel_Action()
{
    QString &defaultName = PrefsTemp.at(0).QVDefaultTank;
    bool cleared = false;
    const int32_t row = selectedRow("lbTanks");
    if (!deleteTank(TempTanks, row, defaultName, &cleared))
        return;
    // The tanks after it move up one row.
    QSet<int32_t> edited;
    // For example, with rows 1, 3 and 4 marked and row 3 deleted, the marks become 1 and 3.
    for (int32_t r : std::as_const(m_editedTanks))
        if (r != row)
            edited.insert(r > row ? r - 1 : r);
    m_editedTanks = edited;
    PopulateTanks();
    auto *list = control<QTreeWidget>("lbTanks");
    // After the list is refilled, the first tank is selected. With no tanks left, no selection
    // change happens, so lbTanks_Change is called to clear and disable the fields.
    if (QTreeWidgetItem *first = list->topLevelItem(0)) {
        list->setCurrentItem(first);
        first->setSelected(true);
    } else {
        lbTanks_Change();
    }
    // deleteTank sets cleared when the deleted tank was the default, and only then is the caption
    // reset.
    if (cleared)
        control<QLabel>("stTankDefault")->setText(clearedTankCaption());
}

void Preferences::bbSetDefaultTank_Action()
{
    QTreeWidgetItem *item = control<QTreeWidget>("lbTanks")->topLevelItem(selectedRow("lbTanks"));
    if (!item)
        return;
    // The default is stored by name, taken from column 0 of the selected row. It goes into the
    // first entry of PrefsTemp whichever unit set is active.
    PrefsTemp.at(0).QVDefaultTank = item->text(0);
    control<QLabel>("stTankDefault")->setText(defaultTankCaption(item->text(0)));
}
