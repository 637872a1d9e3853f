// Every number field of the Preferences window takes a paste only as one number of its kind, as
// the main window's inputs do; the label and tank-name fields take any text. The fields are
// found by walking the window, each classed by what the window binds it to.
#include "PrefsWindowFixture.h"

#include "prefs/PrefListEdits.h"
#include "prefs/PrefsEntryRules.h"
#include "prefs/PrefsWorkingSet.h"
#include "window/FieldGuard.h"

#include <QClipboard>
#include <QHeaderView>

#include <optional>

using namespace PrefsEditing;

namespace
{

class PrefsPastes : public PrefsWindow
{
protected:
    // What the window binds a field to: a number of a kind, or a text.
    struct Bound {
        bool number;
        InputKeys::Kind kind;
    };
    // A field bound to nothing fails the test.
    static std::optional<Bound> boundTo(const QString &name)
    {
        for (const QVector<FieldBinding> *table :
             {&pressurizedFields(), &nonPressurizedFields(), &settingsFields()})
            if (const FieldBinding *b = findField(*table, name)) {
                const PrefsEntryRules::NumberField *number =
                    PrefsEntryRules::findNumberField(b->field);
                return Bound{number != nullptr, number ? number->kind : InputKeys::Kind{}};
            }
        for (const PrefListEdits::TankFieldBinding &b : PrefListEdits::tankFields())
            if (name == QLatin1String(b.control))
                return Bound{PrefListEdits::isDimension(b.field), PrefListEdits::kDimensionKind};
        ADD_FAILURE() << name.toStdString() << " is bound to nothing the window stores";
        return std::nullopt;
    }
};

TEST_F(PrefsPastes, EveryNumberFieldTakesAPasteOnlyAsOneNumber)
{
    open();
    // The tank fields take input once a tank is chosen.
    showTab(TabTanks);
    auto *tanks = c<QTreeWidget>("lbTanks");
    ASSERT_GT(tanks->topLevelItemCount(), 0);
    QTest::mouseClick(tanks->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tanks->visualItemRect(tanks->topLevelItem(0)).center());
    ASSERT_TRUE(c("efTankSize")->isEnabled());

    int numbers = 0;
    for (QLineEdit *text : prefs->findChildren<QLineEdit *>()) {
        if (text->isReadOnly())
            continue;
        auto *box = qobject_cast<QComboBox *>(text->parentWidget());
        QWidget *field = box && box->lineEdit() == text ? static_cast<QWidget *>(box) : text;
        const QString name = field->objectName();
        SCOPED_TRACE(name.toStdString());
        const std::optional<Bound> bound = boundTo(name);
        if (!bound)
            continue;
        FieldGuard *guard = FieldGuard::of(field);
        if (!bound->number) {
            EXPECT_EQ(guard, nullptr);
            paste(text, QStringLiteral("5-5 Smith"));
            EXPECT_EQ(text->text(), QStringLiteral("5-5 Smith"));
            continue;
        }
        ASSERT_NE(guard, nullptr) << "a number field without the guard";
        EXPECT_EQ(guard->kind(), bound->kind);
        ASSERT_TRUE(field->isEnabled());
        ++numbers;
        paste(text, QStringLiteral(" 1,200 "));
        EXPECT_EQ(text->text(), QStringLiteral("1200"));
        const qsizetype notices = presenter->notices.size();
        QApplication::clipboard()->setText(QStringLiteral("-5"));
        text->end(false);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(text->text(), QStringLiteral("1200"));
        ASSERT_EQ(presenter->notices.size(), notices + 1);
        EXPECT_TRUE(presenter->notices.last().startsWith(QLatin1String("Not pasted:")));
        EXPECT_EQ(presenter->noticeControls.last(), field);
    }
    // Every number the entry rules know, and the tank's four dimensions.
    EXPECT_EQ(numbers, PrefsEntryRules::numberFields().size() + 4);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// Every number field of the window's tables holds the kind of number its row names; the keys of
// the parameters' defaults are those of their kind alone, as on the main window, and the
// package's defaults take every key, as the package's own fields do.
TEST_F(PrefsPastes, EveryFieldTakesTheKindItsTableNames)
{
    open();
    for (const PrefsEntryRules::NumberField &number : PrefsEntryRules::numberFields()) {
        const FieldRow row = fieldRow(number.field);
        const bool package = row.table == &settingsFields();
        showTab(package                             ? TabSettings
                : row.table == &pressurizedFields() ? TabPressurized
                                                    : TabNonPressurized);
        SCOPED_TRACE(row.binding->control);
        expectTakesItsKind(c(row.binding->control), number.kind, !package);
    }
    showTab(TabTanks);
    auto *tanks = c<QTreeWidget>("lbTanks");
    ASSERT_GT(tanks->topLevelItemCount(), 0);
    QTest::mouseClick(tanks->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tanks->visualItemRect(tanks->topLevelItem(0)).center());
    for (const PrefListEdits::TankFieldBinding &b : PrefListEdits::tankFields())
        if (PrefListEdits::isDimension(b.field)) {
            SCOPED_TRACE(b.control);
            expectTakesItsKind(c(b.control), PrefListEdits::kDimensionKind, true);
        }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// What a paste left is what OK judges and stores; a refused one leaves the default as it was.
TEST_F(PrefsPastes, APasteThatIsNoNumberOfTheKindLeavesTheDefaultAsItWas)
{
    usePrefs();
    open();
    showTab(TabSettings);
    type("efPumpOff", "30");
    paste(c("efPumpOff"), "-5");
    QApplication::clipboard()->setText(QStringLiteral("-5"));
    QTest::keyClick(c("efPumpOff"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(c<QLineEdit>("efPumpOff")->text(), "-5");
    showTab(TabPressurized);
    paste(c<QComboBox>("cboPOrificeSize")->lineEdit(), "1/8/3");
    const QString size = c<QComboBox>("cboPOrificeSize")->currentText();
    paste(c("efPLateralsPerCell"), "1,2");
    const QString laterals = c<QLineEdit>("efPLateralsPerCell")->text();
    click("pbOK");
    settle();
    ASSERT_EQ(Preferences::current(), nullptr);
    EXPECT_EQ(Globals::PrefValues.at(0).QVFloatOff, "-5");
    EXPECT_EQ(Globals::PrefValues.at(0).OrificeSizeStr, size);
    EXPECT_EQ(Globals::PrefValues.at(0).LateralsPerCell, laterals);
    EXPECT_EQ(presenter->notices.size(), 3);
}

} // namespace
