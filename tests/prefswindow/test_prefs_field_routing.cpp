// Every row of the Preferences window's field tables, typed into or chosen as a user does: the
// value lands in the default its row names, in the unit set its tab shows, and in no other.
#include "PrefsWindowFixture.h"

#include "prefs/PrefListEdits.h"

#include <QTest>

using namespace PrefsEditing;

namespace
{

class PrefsFieldRouting : public PrefsWindow
{
protected:
    // Every default a table's rows edit, as the record holds them.
    static QStringList valuesOf(const PrefType &record, const QVector<FieldBinding> &table)
    {
        QStringList values;
        for (const FieldBinding &b : table)
            values << record.*b.field;
        return values;
    }

    // Types into (or moves the choice of) every row of the table on its tab and checks where
    // each entry went.
    void enterEveryRow(int tab, const QVector<FieldBinding> &table, int32_t set)
    {
        showTab(tab);
        for (int i = 0; i < table.size(); ++i) {
            const FieldBinding &b = table.at(i);
            SCOPED_TRACE(b.control);
            const QStringList before = valuesOf(prefs->PrefsTemp.at(set), table);
            QWidget *w = c(b.control);
            ASSERT_TRUE(w->isVisible());
            QString entered;
            auto *box = qobject_cast<QComboBox *>(w);
            if (box && !box->isEditable()) {
                // A popup: the next row (or the one before the last), chosen with the keys.
                box->setFocus();
                QTest::keyClick(box,
                                box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
                entered = box->currentText();
                ASSERT_NE(entered, before.at(i)) << "no other row to choose";
            } else {
                entered = QStringLiteral("7");
                type(b.control, entered);
            }
            const PrefType &record = prefs->PrefsTemp.at(set);
            EXPECT_EQ(record.*b.field, entered);
            if (b.second) {
                EXPECT_EQ(record.*b.second, entered);
            }
            // Nothing else of the tab's set moved, but the size a class popup refills.
            const QStringList after = valuesOf(record, table);
            for (int j = 0; j < table.size(); ++j) {
                bool refilled = false;
                for (const ClassPopup &popup : classPopups())
                    refilled = refilled || (popup.classField == b.field &&
                                            popup.sizeField == table.at(j).field);
                if (j != i && !refilled) {
                    EXPECT_EQ(after.at(j), before.at(j)) << table.at(j).control << " changed";
                }
            }
        }
    }
};

TEST_F(PrefsFieldRouting, EveryDefaultFieldStoresIntoItsOwnDefault)
{
    open();
    enterEveryRow(TabSettings, settingsFields(), 0);
    enterEveryRow(TabPressurized, pressurizedFields(), 0);
    enterEveryRow(TabNonPressurized, nonPressurizedFields(), 0);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(PrefsFieldRouting, TheMetricTabsStoreIntoTheMetricSet)
{
    usePrefs();
    QString text = readText(PrefFiles::prefsFilePath());
    text.replace("<metricflag>0</metricflag>", "<metricflag>1</metricflag>");
    writeText(PrefFiles::prefsFilePath(), text);
    open();
    ASSERT_EQ(prefs->P_US_MetricFlag, 1);
    ASSERT_EQ(prefs->NP_US_MetricFlag, 1);
    const PrefType us = prefs->PrefsTemp.at(0);
    enterEveryRow(TabPressurized, pressurizedFields(), 1);
    enterEveryRow(TabNonPressurized, nonPressurizedFields(), 1);
    for (const auto *table : {&pressurizedFields(), &nonPressurizedFields()})
        for (const FieldBinding &b : *table)
            EXPECT_EQ(prefs->PrefsTemp.at(0).*b.field, us.*b.field) << b.control;
}

TEST_F(PrefsFieldRouting, EveryTankFieldStoresIntoItsOwnDimension)
{
    open();
    showTab(TabTanks);
    auto *list = c<QTreeWidget>("lbTanks");
    ASSERT_GT(list->topLevelItemCount(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->topLevelItem(0)).center());
    ASSERT_EQ(prefs->selectedTankRow(), 0);
    int typed = 11;
    for (const PrefListEdits::TankFieldBinding &b : PrefListEdits::tankFields()) {
        SCOPED_TRACE(b.control);
        const TankType before = prefs->TempTanks.at(0);
        type(b.control, QString::number(typed));
        for (const PrefListEdits::TankFieldBinding &other : PrefListEdits::tankFields()) {
            const QString now = PrefListEdits::tankFieldText(prefs->TempTanks.at(0), other.field);
            if (&other == &b) {
                EXPECT_EQ(now, QString::number(typed));
            } else {
                EXPECT_EQ(now, PrefListEdits::tankFieldText(before, other.field)) << other.control;
            }
        }
        ++typed;
    }
}

// A handler that names a default no row edits is a reported fault, never a dropped edit.
TEST(PrefsFieldRows, ADefaultWithoutARowIsAFault)
{
    EXPECT_THROW(fieldRow(&PrefType::PipeCoeff_CurrentName),
                 ErrorReportingProperties::RuntimeError);
    EXPECT_EQ(fieldRow(&PrefType::NPAddon).table, &nonPressurizedFields());
}

} // namespace
