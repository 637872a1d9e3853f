// Every row of the main window's field tables, typed into as a user types: the value lands in
// the field of the project its row names, and in no other. A handler that reaches another row,
// or a row that names another control, fails here.
#include "ParamsFixture.h"

#include "mainwindow/ParamsFields.h"
#include "tank/gui/wMainTankControls.h"

#include <QRadioButton>

namespace
{

using ParamsFields::Field;

// The record field a row stores into for the system type shown.
double valueOf(const SystemType &s, const Field &row, bool pressurized)
{
    if (row.count)
        return s.*row.count;
    return s.*(row.gravityValue && !pressurized ? row.gravityValue : row.value);
}

class FieldRouting : public ParamsWindow
{
protected:
    // Types into every row whose control the layout shows, leaves it, and checks where the
    // value went. Answers the rows reached.
    std::set<QString> typeIntoEveryShownRow()
    {
        std::set<QString> reached;
        const bool pressurized = window->PressurizedFlag;
        for (const Field &row : ParamsFields::fields()) {
            QWidget *field = widget(row.control);
            if (!field->isVisible() || !field->isEnabled())
                continue;
            SCOPED_TRACE(row.control);
            if (auto *box = qobject_cast<QComboBox *>(field))
                field = box->lineEdit();
            const SystemType before = Globals::SysVal;
            const QString typed = row.count ? QStringLiteral("7") : QStringLiteral("3.25");
            typeInto(field, typed);
            // Stored while typing, and again as typed when the field is left.
            EXPECT_DOUBLE_EQ(valueOf(Globals::SysVal, row, pressurized), Globals::Val(typed));
            leave(field);
            EXPECT_DOUBLE_EQ(valueOf(Globals::SysVal, row, pressurized), Globals::Val(typed));
            for (const Field &other : ParamsFields::fields()) {
                if (&other != &row) {
                    EXPECT_EQ(valueOf(Globals::SysVal, other, pressurized),
                              valueOf(before, other, pressurized))
                        << other.control << " changed";
                }
            }
            // The text the user left, rounded where the row rounds it.
            const QString shown =
                row.decimals < 0 ? typed : Globals::FormatDecimal(typed, row.decimals);
            EXPECT_EQ(qobject_cast<QLineEdit *>(field)->text(), shown);
            reached.insert(QString::fromLatin1(row.control));
        }
        return reached;
    }
};

TEST_F(FieldRouting, EveryParametersFieldStoresIntoItsOwnRecordField)
{
    // A valve opens the length after it.
    choose(combo("pmValveModel"), QStringLiteral("VX-03"));
    std::set<QString> reached = typeIntoEveryShownRow();

    window->tabBar()->setCurrentIndex(0);
    QApplication::processEvents();
    auto *gravity =
        qobject_cast<QRadioButton *>(window->control(QStringLiteral("rbPressurized"), 1));
    QTest::mouseClick(gravity, Qt::LeftButton, {}, QPoint(8, gravity->height() / 2));
    ASSERT_FALSE(window->PressurizedFlag);
    window->tabBar()->setCurrentIndex(1);
    QApplication::processEvents();
    const std::set<QString> gravityRows = typeIntoEveryShownRow();
    reached.insert(gravityRows.begin(), gravityRows.end());
    // The lift of a non-pressurized system went to its own field (checked above).
    EXPECT_TRUE(gravityRows.count(QStringLiteral("efManifoldLift")));

    for (const Field &row : ParamsFields::fields())
        EXPECT_TRUE(reached.count(QString::fromLatin1(row.control))) << row.control;
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(FieldRouting, EveryFloatAndVolumeFieldStoresIntoItsOwnRecordField)
{
    window->tabBar()->setCurrentIndex(0);
    QApplication::processEvents();
    double typed = 31;
    for (const TankUi::FloatField &row : TankUi::kFloatFields) {
        SCOPED_TRACE(row.name);
        const SystemType before = Globals::SysVal;
        typeInto(edit(row.name), QString::number(typed));
        EXPECT_FLOAT_EQ(Globals::SysVal.*row.value, float(typed));
        for (const TankUi::FloatField &other : TankUi::kFloatFields) {
            if (&other != &row) {
                EXPECT_EQ(Globals::SysVal.*other.value, before.*other.value) << other.name;
            }
        }
        typed += 1;
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// A handler that names a record field no row edits is a reported fault, not a dropped edit.
TEST(FieldRows, ARecordFieldWithoutARowIsAFault)
{
    EXPECT_THROW(ParamsFields::of(&SystemType::TDH), ErrorReportingProperties::RuntimeError);
    EXPECT_THROW(TankUi::floatField(&SystemType::QVTankFreeboard),
                 ErrorReportingProperties::RuntimeError);
}

} // namespace
