// The Tanks tab: the working tank list, its seven fields, adding and deleting tanks, and the
// default tank named by "Set as Default".
#include "prefswindow/Preferences.h"

#include "prefs/PrefListEdits.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

using namespace PrefListEdits;

namespace
{

void storeField(Preferences &w, TankField field, const char *name)
{
    if (w.TankFlag)
        return;
    const int32_t row = w.selectedTankRow();
    if (row < 0 || row >= w.TempTanks.size())
        return;
    const QString text = w.control<QLineEdit>(name)->text();
    storeTankField(w.TempTanks[row], field, text);
    if (field == TankField::Name)
        if (QTreeWidgetItem *item = w.control<QTreeWidget>("lbTanks")->topLevelItem(row))
            item->setText(0, text);
}

} // namespace

int32_t Preferences::selectedTankRow() const
{
    return selectedRow("lbTanks");
}

void Preferences::lbTanks_Change()
{
    const int32_t row = selectedRow("lbTanks");
    const bool shown = row >= 0 && row < TempTanks.size();
    TankFlag = true;
    for (const TankFieldBinding &b : tankFields()) {
        auto *field = control<QLineEdit>(b.control);
        field->setText(shown ? tankFieldText(TempTanks.at(row), b.field) : QString());
        field->setEnabled(shown);
    }
    control("bbSetDefaultTank")->setEnabled(shown);
    TankFlag = false;
    control("bbTankDel")->setEnabled(shown);
}

void Preferences::efTankName_TextChange()
{
    storeField(*this, TankField::Name, "efTankName");
}

void Preferences::efTankManuf_TextChange()
{
    storeField(*this, TankField::Manufacturer, "efTankManuf");
}

void Preferences::efTankType_TextChange()
{
    storeField(*this, TankField::Type, "efTankType");
}

void Preferences::efTankSize_TextChange()
{
    storeField(*this, TankField::Size, "efTankSize");
}

void Preferences::efTankHeight_TextChange()
{
    storeField(*this, TankField::Height, "efTankHeight");
}

void Preferences::efTankInvertHeight_TextChange()
{
    storeField(*this, TankField::InvertHeight, "efTankInvertHeight");
}

void Preferences::efTankGals_TextChange()
{
    storeField(*this, TankField::GalsPerInch, "efTankGals");
}

void Preferences::bbTankAdd_Action()
{
    auto *list = control<QTreeWidget>("lbTanks");
    {
        const QSignalBlocker blocker(list);
        new QTreeWidgetItem(list, QStringList{QStringLiteral("New Tank")});
    }
    const int32_t row = addTank(TempTanks);
    QTreeWidgetItem *item = list->topLevelItem(row);
    list->setCurrentItem(item);
    item->setSelected(true);
}

void Preferences::bbTankDel_Action()
{
    QString &defaultName = PrefsTemp.at(0).QVDefaultTank;
    bool cleared = false;
    if (!deleteTank(TempTanks, selectedRow("lbTanks"), defaultName, &cleared))
        return;
    PopulateTanks();
    auto *list = control<QTreeWidget>("lbTanks");
    if (QTreeWidgetItem *first = list->topLevelItem(0)) {
        list->setCurrentItem(first);
        first->setSelected(true);
    } else {
        lbTanks_Change();
    }
    if (cleared)
        control<QLabel>("stTankDefault")->setText(clearedTankCaption());
}

void Preferences::bbSetDefaultTank_Action()
{
    QTreeWidgetItem *item = control<QTreeWidget>("lbTanks")->topLevelItem(selectedRow("lbTanks"));
    if (!item)
        return;
    PrefsTemp.at(0).QVDefaultTank = item->text(0);
    control<QLabel>("stTankDefault")->setText(defaultTankCaption(item->text(0)));
}
