// What the Preferences window's number fields take, what OK refuses and says, and what closing
// the window leaves of the open project's tank.
#include "PrefsWindowFixture.h"

#include "prefs/PrefsEntryRules.h"

#include <QAction>
#include <QLineEdit>

using namespace PrefsEditing;

namespace
{

class PrefsEntries : public PrefsWindow
{
protected:
    QString shown(const char *name)
    {
        QWidget *w = c(name);
        if (auto *box = qobject_cast<QComboBox *>(w))
            return box->currentText();
        return static_cast<QLineEdit *>(w)->text();
    }

    // OK, and the explanation of the message it showed; empty when the window closed.
    QString okRefusal()
    {
        const qsizetype before = presenter->messages.size();
        click("pbOK");
        settle();
        if (presenter->messages.size() == before)
            return {};
        EXPECT_EQ(presenter->messages.last().message, "The preferences were not saved.");
        return presenter->messages.last().explanation;
    }
};

} // namespace

// Each number field takes the keys its main-window input takes; the label fields take any.
TEST_F(PrefsEntries, NumberFieldsTakeTheKeysOfTheirMainWindowInput)
{
    open();
    struct Case {
        int tab;
        const char *field;
        const char *typed;
        const char *shown;
    };
    const Case cases[] = {
        {TabPressurized, "efPLateralsPerCell", "1x2.-5", "125"},
        {TabPressurized, "efPManifoldLift", "-1,5a.5", "-15.5"},
        {TabPressurized, "efPLateralLength", "-40 ft", "40"},
        {TabPressurized, "efPTransLenPostV", "e7", "7"},
        {TabPressurized, "cboPOrificeSize", "3/16in", "3/16"},
        {TabPressurized, "cboPOrificeSpacing", "2/5", "25"},
        {TabPressurized, "cboPResidualHead", "+2", "2"},
        {TabPressurized, "efPAddonLbl", "UV-2 unit", "UV-2 unit"},
        {TabNonPressurized, "efNPDesignFlow", "1e3", "13"},
        {TabNonPressurized, "efNPDischargeLift", "-2 m", "-2"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.field);
        showTab(k.tab);
        type(k.field, QString::fromLatin1(k.typed));
        EXPECT_EQ(shown(k.field), QString::fromLatin1(k.shown));
    }
    EXPECT_EQ(prefs->PrefsTemp.at(0).LateralsPerCell, "125");
    EXPECT_EQ(prefs->PrefsTemp.at(0).OrificeSizeStr, "3/16");
}

// OK refuses an entry a new project could not use, says which and why, and keeps the window
// open with everything typed; the file stays as it was until every entry can be used.
TEST_F(PrefsEntries, OkRefusesAnEntryItCannotUseAndSaysWhy)
{
    usePrefs();
    const QString file = prefsFileText();
    open();
    showTab(TabPressurized);
    type("efPLateralLength", "");
    EXPECT_EQ(okRefusal(), "The lateral length (US units) must be a number above 0 and at most "
                           "500; \"\" cannot be used.");
    EXPECT_EQ(Preferences::current(), prefs);
    EXPECT_EQ(c<QTabBar>("TabPanel1")->currentIndex(), TabPressurized);
    EXPECT_EQ(QApplication::focusWidget(), c("efPLateralLength"));
    EXPECT_EQ(prefsFileText(), file);

    type("efPLateralLength", "45");
    type("efPLateralsPerCell", "99999999999");
    EXPECT_EQ(okRefusal(), "The number of laterals per cell (US units) must be a whole number "
                           "from 1 to 100; \"99999999999\" cannot be used.");
    type("efPLateralsPerCell", "8");

    // A paste that is no number stays out of the field; one that is a number OK cannot use
    // gets in, and OK refuses it.
    showTab(TabNonPressurized);
    const QString flow = shown("efNPDesignFlow");
    paste(c("efNPDesignFlow"), "12abc");
    EXPECT_EQ(shown("efNPDesignFlow"), flow);
    paste(c("efNPDesignFlow"), "0");
    EXPECT_EQ(shown("efNPDesignFlow"), "0");
    showTab(TabGeneral);
    EXPECT_EQ(okRefusal(), "The design flow rate (US units) must be a number above 0 and at "
                           "most 1,000,000,000; \"0\" cannot be used.");
    EXPECT_EQ(c<QTabBar>("TabPanel1")->currentIndex(), TabNonPressurized);
    type("efNPDesignFlow", "12");

    showTab(TabPressurized);
    paste(c("cboPOrificeSize"), "1/0");
    EXPECT_EQ(okRefusal(), "The orifice size (US units) must be a size such as 1/8 or 0.125, "
                           "above 0 and at most 0.5; \"1/0\" cannot be used.");
    type("cboPOrificeSize", "1/8");

    EXPECT_EQ(okRefusal(), QString());
    EXPECT_EQ(Preferences::current(), nullptr);
    EXPECT_EQ(Globals::PrefValues.at(0).LateralsPerCell, "8");
    EXPECT_EQ(Globals::PrefValues.at(0).NPDesignFlow, "12");
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// The Settings tab's package defaults: a project sizes and shows its float heights, volumes,
// daily flow and burial depth as they are, below zero or far beyond a tank, so OK takes every
// number there. It refuses a text that is no number and a number a Single cannot hold (which
// the project would mark as its field's error, in the same words), names the field and why, and
// keeps the window open; what it takes stays stored as typed.
TEST_F(PrefsEntries, OkRefusesAPackageDefaultANewProjectCannotUse)
{
    usePrefs();
    const QString file = prefsFileText();
    open();
    showTab(TabSettings);
    type("efHWA", "abc");
    showTab(TabGeneral);
    EXPECT_EQ(okRefusal(), "The high water float height must be a number; \"abc\" cannot be used.");
    EXPECT_EQ(c<QTabBar>("TabPanel1")->currentIndex(), TabSettings);
    EXPECT_EQ(QApplication::focusWidget(), c("efHWA"));
    EXPECT_EQ(prefsFileText(), file);

    const QString beyond = QStringLiteral("1") + QString(39, QLatin1Char('0'));
    type("efHWA", "38");
    type("efReserve", beyond);
    EXPECT_EQ(
        okRefusal(),
        QStringLiteral("The reserve volume is too large; \"%1\" cannot be used.").arg(beyond));
    type("efReserve", QLatin1Char('-') + beyond);
    EXPECT_EQ(okRefusal(),
              QStringLiteral("The reserve volume is too far below zero; \"-%1\" cannot be used.")
                  .arg(beyond));
    type("efReserve", "-3");
    type("efPumpOff", "-5");
    type("efGalsPerDay", "2000000000");
    type("efTankDepth", "1,5");
    EXPECT_EQ(okRefusal(), "The burial depth must be a number; \"1,5\" cannot be used.");
    type("efTankDepth", "15");

    EXPECT_EQ(okRefusal(), QString());
    EXPECT_EQ(Globals::PrefValues.at(0).QVFloatHWA, "38");
    EXPECT_EQ(Globals::PrefValues.at(0).QVTankReserve, "-3");
    EXPECT_EQ(Globals::PrefValues.at(0).QVFloatOff, "-5");
    EXPECT_EQ(Globals::PrefValues.at(0).QVGalsPerDay, "2000000000");
    EXPECT_EQ(Globals::PrefValues.at(0).QVTankDepth, "15");

    // The next start's project takes the defaults as the user gave them and marks none of
    // them: the Off float below zero is the project's own, sized as it is.
    restartProgram();
    EXPECT_FLOAT_EQ(Globals::SysVal.QVFloatOff, -5);
    EXPECT_FLOAT_EQ(Globals::SysVal.QVGalsPerDay, 2e9f);
    EXPECT_EQ(window->control<QLineEdit>("efPumpOff")->text(), "-5");
    for (const char *field : {"efHWA", "efPumpOff", "efGalsPerDay", "efTankDepth"})
        EXPECT_EQ(window->control<QLineEdit>(field)->palette().color(QPalette::Base),
                  QColor(Qt::white))
            << field;
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// A default edited by hand into one the window's rules refuse (another platform's "1.#INF") is
// marked from the moment the window opens, with the reason, as the main window marks such a
// value; the mark follows what the field holds. OK keeps it as the file has it.
TEST_F(PrefsEntries, ADefaultItCannotUseIsMarkedFromTheStart)
{
    const QString edited =
        readText(testDataPath(QStringLiteral("prefswindow/user_prefs.plist")))
            .replace(QStringLiteral("<qvfloathwa>44<"), QStringLiteral("<qvfloathwa>1.#INF<"))
            .replace(QStringLiteral("<manlift>5<"), QStringLiteral("<manlift>1.#INF<"));
    writeText(PrefFiles::prefsFilePath(), edited);
    open();
    const QColor yellow(0xFF, 0xE8, 0x00);
    auto base = [&](const char *name) {
        QWidget *w = c(name);
        if (auto *box = qobject_cast<QComboBox *>(w))
            w = box->lineEdit();
        return w->palette().color(QPalette::Base);
    };
    EXPECT_EQ(shown("efHWA"), "1.#INF");
    // Wider than its field, it shows from its start: "1.#", never ".#INF".
    EXPECT_EQ(qobject_cast<QLineEdit *>(c("efHWA"))->cursorPosition(), 0);
    EXPECT_EQ(base("efHWA"), yellow);
    EXPECT_EQ(c("efHWA")->toolTip(), "The high water float height must be a number.");
    EXPECT_EQ(base("efPManifoldLift"), yellow);
    EXPECT_EQ(c("efPManifoldLift")->toolTip(),
              "The lift to the manifold (US units) must be a number from -1,000,000,000 to "
              "1,000,000,000.");
    for (const PrefsEntryRules::NumberField &field : PrefsEntryRules::numberFields()) {
        const char *name = fieldRow(field.field).binding->control;
        if (field.field != &PrefType::QVFloatHWA && field.field != &PrefType::ManifoldLift) {
            EXPECT_NE(base(name), yellow) << name;
            EXPECT_TRUE(c(name)->toolTip().isEmpty()) << name;
        }
    }

    showTab(TabSettings);
    type("efHWA", "38");
    EXPECT_NE(base("efHWA"), yellow);
    EXPECT_TRUE(c("efHWA")->toolTip().isEmpty());
    type("efHWA", "1.#INF");
    EXPECT_EQ(base("efHWA"), yellow);
    type("efHWA", "38");

    // OK takes what was typed and keeps the lift as the file has it.
    EXPECT_EQ(okRefusal(), QString());
    EXPECT_EQ(Globals::PrefValues.at(0).QVFloatHWA, "38");
    EXPECT_EQ(Globals::PrefValues.at(0).ManifoldLift, "1.#INF");
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// One limit for each value: a default the project's own checks would refuse is refused by OK,
// and the largest value they take is taken.
TEST_F(PrefsEntries, OkRefusesADefaultBeyondWhatTheProjectsChecksTake)
{
    open();
    showTab(TabPressurized);
    type("efPTransLenPreV", "99999999999");
    EXPECT_EQ(okRefusal(), "The transport length before the valve (US units) must be a number "
                           "from 0 to 1,000,000,000; \"99999999999\" cannot be used.");
    type("efPTransLenPreV", "1000000000");
    type("efPLateralsPerCell", "0");
    EXPECT_EQ(okRefusal(), "The number of laterals per cell (US units) must be a whole number "
                           "from 1 to 100; \"0\" cannot be used.");
    type("efPLateralsPerCell", "100");
    // One rule, one wording, whichever end the entry misses and whether it is a number at all.
    // A paste that is no number of the field's kind stays out of the field.
    const struct {
        const char *pasted, *entry;
    } entries[] = {{"501", "501"}, {"0", "0"}, {"-5", ""}, {"5 ft", ""}};
    for (const auto &e : entries) {
        type("efPLateralLength", "");
        paste(c("efPLateralLength"), QString::fromLatin1(e.pasted));
        EXPECT_EQ(okRefusal(), QStringLiteral("The lateral length (US units) must be a number "
                                              "above 0 and at most 500; \"%1\" cannot be used.")
                                   .arg(QLatin1String(e.entry)));
    }
    type("efPLateralLength", "500");
    type("cboPOrificeSize", "3/4");
    EXPECT_EQ(okRefusal(), "The orifice size (US units) must be a size such as 1/8 or 0.125, "
                           "above 0 and at most 0.5; \"3/4\" cannot be used.");
    type("cboPOrificeSize", "1/2");
    showTab(TabNonPressurized);
    type("efNPDesignFlow", "0");
    EXPECT_EQ(okRefusal(), "The design flow rate (US units) must be a number above 0 and at most "
                           "1,000,000,000; \"0\" cannot be used.");
    type("efNPDesignFlow", "12");

    EXPECT_EQ(okRefusal(), QString());
    EXPECT_EQ(Globals::PrefValues.at(0).TransLenPreV, "1000000000");

    // A new project from these defaults opens without an input error.
    openAsProgram();
    EXPECT_TRUE(window->CalculatingOK);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// Closing the window without OK keeps the open project's tank; a tank that OK took out of the
// list gives way to the first one, which the main window shows as a change of the project.
TEST_F(PrefsEntries, ClosingKeepsTheProjectsTankWhileTheListHasIt)
{
    openAsProgram();
    auto *tanks = combo("pmTanks");
    ASSERT_EQ(tanks->count(), 3);
    tanks->setCurrentIndex(1);
    const QString chosen = tanks->currentText();
    ASSERT_EQ(Globals::SysVal.QVTank, chosen);
    presenter->pathAnswers.push_back(QDir(folders.desktop()).filePath("site.qvk"));
    window->FileSaveAs()->trigger();
    ASSERT_FALSE(Globals::WeNeedToSaveFlag);
    const SystemType before = Globals::SysVal;

    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Cancel" : "close box");
        window->Prefs()->trigger();
        prefs = Preferences::current();
        ASSERT_NE(prefs, nullptr);
        if (cancel)
            click("pbCancel");
        else
            prefs->close();
        settle();
        EXPECT_EQ(Preferences::current(), nullptr);
        EXPECT_EQ(tanks->currentText(), chosen);
        EXPECT_EQ(Globals::SysVal.QVTank, chosen);
        EXPECT_FLOAT_EQ(Globals::SysVal.QVTankGalPerInch, before.QVTankGalPerInch);
        EXPECT_FLOAT_EQ(Globals::SysVal.QVTankHeight, before.QVTankHeight);
        EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    }

    // The project's tank deleted in the Preferences, and OK.
    window->Prefs()->trigger();
    prefs = Preferences::current();
    showTab(TabTanks);
    auto *list = c<QTreeWidget>("lbTanks");
    QTreeWidgetItem *item = list->topLevelItem(1);
    ASSERT_EQ(item->text(0), chosen);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(item).center());
    click("bbTankDel");
    EXPECT_EQ(okRefusal(), QString());
    EXPECT_EQ(tanks->currentIndex(), 0);
    EXPECT_EQ(Globals::SysVal.QVTank, tanks->currentText());
    EXPECT_NE(Globals::SysVal.QVTank, chosen);
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}
