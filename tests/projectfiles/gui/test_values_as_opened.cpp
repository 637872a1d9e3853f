// What a project opened holds is what the form shows and what the paper prints, and stays so
// until the user edits it: a number given as a text that is no number as it stands and the timer
// options of demand dosing are told at File > Open; leaving a field without an edit changes
// nothing; the Tank Volumes page marks the project's own figures.
#include "OpenedProject.h"

#include "mainwindow/wMain.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace
{

const QColor kYellow(0xFF, 0xE8, 0x00);

class ValuesAsOpened : public OpenedProject
{
protected:
    // The line a user types into: an edit field's, or a combo box's.
    QLineEdit *line(const char *field) const
    {
        if (auto *box = qobject_cast<QComboBox *>(window->control<QWidget>(field)))
            return box->lineEdit();
        return edit(field);
    }
    bool marked(const char *field) const
    {
        return edit(field)->palette().color(QPalette::Base) == kYellow;
    }
    bool figureMarked(const char *name) const
    {
        return label(name)->autoFillBackground() &&
               label(name)->palette().color(QPalette::Window) == kYellow;
    }
    QAbstractButton *dosing(int index) const
    {
        return window->control<QAbstractButton>("rbDosing", index);
    }
    // File > Open told one thing alone: that `element`, given as `text`, which is `what`, was
    // taken as `taken`.
    void expectToldAsPart(const char *element, const char *text, const QString &taken,
                          const char *what = "not a number as it stands")
    {
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_EQ(presenter->messages[0].message, QLatin1String(kTitle));
        EXPECT_EQ(
            presenter->messages[0].explanation,
            QStringLiteral("The project file gives <%1> as \"%2\", which is %3.  The "
                           "project takes it as %4.")
                .arg(QLatin1String(element), QLatin1String(text), QLatin1String(what), taken));
    }
};

// A number the file gives as a text that is no number as it stands is read up to its first
// stray character, as every number of a file is, and the user is told what the project took, in
// either format. A number written with blanks about it, or with an exponent, is read whole.
TEST_F(ValuesAsOpened, ANumberTheFileGivesAsNoNumberAsItStandsIsTold)
{
    const QString older =
        readText(testDataPath(QStringLiteral("projectfiles/older_calculated.qvk")));
    struct Case {
        const QString file;
        const char *element, *text, *field, *taken;
    };
    const Case cases[] = {
        {worked(), "qvfloathwa", "1,200", "efHWA", "1"},
        {worked(), "translenprev", "12abc", "efTransLenPreV", "12"},
        {worked(), "latspercell", "6 laterals", "efLateralsPerCell", "6"},
        {worked(), "addon", "abc", "efAddon", "0"},
        {older, "floathwa", "1,200", "efHWA", "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.element);
        open(QStringLiteral("part.qvk"), with(c.file, {{c.element, c.text}}));
        EXPECT_EQ(edit(c.field)->text(), QLatin1String(c.taken));
        expectToldAsPart(c.element, c.text, QLatin1String(c.taken));
    }
    for (const auto &[element, text] : {std::pair{"qvfloathwa", " 50 "}, {"translenprev", "1e2"}}) {
        open(QStringLiteral("whole.qvk"), with(worked(), {{element, text}}));
        EXPECT_TRUE(presenter->messages.isEmpty()) << element;
    }
    EXPECT_EQ(edit("efTransLenPreV")->text(), "100");
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// A whole number the file gives with a fraction or an exponent, or beyond the Int32 range, is cut
// to the whole number the project takes and told so, as a number that is no whole one, or a
// whole one beyond those the program holds, in either format. So are the doses per day of demand
// dosing, whose list is hidden and tells nothing of its own, with the row it shows (the first, for
// doses no row holds). A text that spells the whole number taken is not told.
TEST_F(ValuesAsOpened, AWholeNumberTheFileGivesWithAFractionIsToldWithTheNumberTaken)
{
    const QString older =
        readText(testDataPath(QStringLiteral("projectfiles/older_calculated.qvk")));
    const QString demand = with(worked(), {{"qvdosing", "0"}});
    struct Case {
        const QString file;
        const char *element, *text, *control;
        int32_t SystemType::*field;
        int32_t taken;
        const char *what;
    };
    const char *fraction = "a number but not a whole one";
    const char *beyond =
        "a whole number beyond those the program holds (-2147483648 to 2147483647)";
    const Case cases[] = {
        {worked(), "latspercell", "6.9", "efLateralsPerCell", &SystemType::LateralsPerCell, 6,
         fraction},
        {worked(), "latspercell", "1e12", "efLateralsPerCell", &SystemType::LateralsPerCell,
         2147483647, beyond},
        {worked(), "latspercell", "-3000000000", "efLateralsPerCell", &SystemType::LateralsPerCell,
         -2147483647 - 1, beyond},
        {older, "latspercell", "6.9", "efLateralsPerCell", &SystemType::LateralsPerCell, 6,
         fraction},
        {demand, "qvtimer", "6.5", "pmTimerDose", &SystemType::QVTimer, 6, fraction},
        {demand, "qvtimer", "20.5", "pmTimerDose", &SystemType::QVTimer, 4, fraction},
    };
    auto showing = [&](const char *control) {
        const auto *list = qobject_cast<QComboBox *>(window->control<QWidget>(control));
        return list ? list->currentText() : shown(control);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        open(QStringLiteral("whole.qvk"), with(c.file, {{c.element, c.text}}));
        EXPECT_EQ(Globals::SysVal.*c.field, c.taken);
        EXPECT_EQ(showing(c.control), QString::number(c.taken));
        expectToldAsPart(c.element, c.text, QString::number(c.taken), c.what);
    }
    for (const char *text : {" 6 ", "6.0", "6e0"}) {
        open(QStringLiteral("whole.qvk"), with(worked(), {{"latspercell", text}}));
        EXPECT_TRUE(presenter->messages.isEmpty()) << text;
        EXPECT_EQ(shown("efLateralsPerCell"), "6") << text;
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// A demand-dosing file with the timer options set: the form shows the boxes ticked and disabled,
// as the project holds them, the package follows the analog timer on the page and on paper, and
// File > Open says so and how to clear them.
TEST_F(ValuesAsOpened, TheTimerOptionsOfADemandDosingFileAreTold)
{
    open(QStringLiteral("demand.qvk"),
         with(worked(), {{"qvdosing", "0"}, {"qvanalogtimer", "1"}, {"qvwooverride", "1"}}));
    for (const char *box : {"cbWOOverride", "cbAnalogTimer"}) {
        EXPECT_TRUE(window->control<QCheckBox>(box)->isChecked()) << box;
        EXPECT_FALSE(window->control<QCheckBox>(box)->isEnabled()) << box;
    }
    EXPECT_TRUE(edit("efPumpOff")->isHidden());
    EXPECT_FALSE(printedPackage().contains(QLatin1String("Pump Off (R):")));
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, QLatin1String(kTitle));
    EXPECT_EQ(presenter->messages[0].explanation,
              QStringLiteral(
                  "The project file gives Demand Dosing (<qvdosing>) with the Without Override "
                  "option (<qvwooverride>), an option of timed dosing.  The form shows \"Without "
                  "Override\" ticked, disabled, and demand dosing makes no use of it.  Choosing "
                  "Timed Dosing and then Demand Dosing again clears it.\n\n"
                  "The project file gives Demand Dosing (<qvdosing>) with the Analog Timer option "
                  "(<qvanalogtimer>), an option of timed dosing.  The form shows \"Analog Timer\" "
                  "ticked, disabled, and the package is shown and printed with it, without the "
                  "Pump Off float.  Choosing Timed Dosing and then Demand Dosing again clears "
                  "it."));

    // What the words say clears them does.
    dosing(1)->click();
    dosing(0)->click();
    for (const char *box : {"cbWOOverride", "cbAnalogTimer"})
        EXPECT_FALSE(window->control<QCheckBox>(box)->isChecked()) << box;
    EXPECT_FALSE(edit("efPumpOff")->isHidden());
    EXPECT_TRUE(printedPackage().contains(QLatin1String("Pump Off (R):")));
    EXPECT_TRUE(savedAs(QStringLiteral("cleared.qvk"))
                    .contains(QLatin1String("\t<qvwooverride>0</qvwooverride>\n\t<qvanalogtimer>"
                                            "0</qvanalogtimer>\n")));
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// A value typed and shown rounded (3.25 shows 3.3) stays the value typed when the focus passes
// through its field again without a key: nothing is stored, the project stays saved, the results
// stay. So does a value a file brings, shown as it stands.
TEST_F(ValuesAsOpened, LeavingAFieldWithoutAnEditChangesNothing)
{
    struct Case {
        const char *field, *typed, *shows;
        float SystemType::*value;
    };
    const Case cases[] = {
        {"efTransLenPreV", "103.25", "103.3", &SystemType::TransLengthPreV},
        {"cboOrificeSpacing", "5.25", "5.3", &SystemType::OrificeSpacing},
        {"cboOrificeSize", "0.2504", "0.250", &SystemType::OrificeSize},
    };
    open(QStringLiteral("typed.qvk"), worked());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        typeInto(line(c.field), QLatin1String(c.typed));
        ASSERT_EQ(line(c.field)->text(), QLatin1String(c.shows));
        ASSERT_FLOAT_EQ(Globals::SysVal.*c.value, Globals::SingleVal(QLatin1String(c.typed)));
        fileSave();
        ASSERT_FALSE(Globals::WeNeedToSaveFlag);
        const QString tdh = shown("efTDH");

        line(c.field)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(line(c.field), Qt::Key_Tab);
        ASSERT_FALSE(line(c.field)->hasFocus());
        EXPECT_EQ(line(c.field)->text(), QLatin1String(c.shows));
        EXPECT_FLOAT_EQ(Globals::SysVal.*c.value, Globals::SingleVal(QLatin1String(c.typed)));
        EXPECT_FALSE(Globals::WeNeedToSaveFlag);
        EXPECT_EQ(shown("efTDH"), tdh);
    }
    const QString saved = readText(path(QStringLiteral("typed.qvk")));
    EXPECT_TRUE(saved.contains(QLatin1String("\t<translenprev>103.25</translenprev>\n")));
    EXPECT_TRUE(saved.contains(QLatin1String("\t<ospace>5.25</ospace>\n")));

    // A file's value shows as it stands, and passing through its field leaves it so.
    open(QStringLiteral("opened.qvk"), with(worked(), {{"translenprev", "103.25"}}));
    EXPECT_EQ(shown("efTransLenPreV"), "103.25");
    const QString tdh = shown("efTDH");
    edit("efTransLenPreV")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit("efTransLenPreV"), Qt::Key_Tab);
    EXPECT_EQ(shown("efTransLenPreV"), "103.25");
    EXPECT_FLOAT_EQ(Globals::SysVal.TransLengthPreV, 103.25f);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(shown("efTDH"), tdh);

    // An edit is taken and rounded on leaving, as ever.
    typeInto(edit("efTransLenPreV"), QStringLiteral("100"));
    EXPECT_EQ(shown("efTransLenPreV"), "100.0");
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// High Water typed above the top of the tank marks the field and its figure on the Tank Volumes
// page. A sound project opened after it: the Start tab's field keeps its colour until it is
// left, but the Tank Volumes page marks nothing of the project before. A project whose own
// High Water is above the top gets its own mark there.
TEST_F(ValuesAsOpened, TheTankVolumesPageMarksTheOpenedProjectsFiguresAlone)
{
    open(QStringLiteral("sound.qvk"), worked());
    ASSERT_FALSE(figureMarked("stTVHWA"));
    const QString ownTag = label("stTVHWA")->toolTip();
    typeInto(edit("efHWA"), QStringLiteral("1200"));
    ASSERT_TRUE(marked("efHWA"));
    const QString above = edit("efHWA")->toolTip();
    ASSERT_TRUE(above.contains(QLatin1String("above the top of the tank")));
    ASSERT_TRUE(figureMarked("stTVHWA"));
    ASSERT_EQ(label("stTVHWA")->toolTip(), above);

    presenter->messageAnswers.push_back(2); // "Don't Save" the project typed into
    open(QStringLiteral("other.qvk"), worked());
    EXPECT_TRUE(marked("efHWA"));
    EXPECT_FALSE(figureMarked("stTVHWA"));
    EXPECT_EQ(label("stTVHWA")->toolTip(), ownTag);
    for (const char *figure : {"stTVOn", "stTVOff", "stTVReserve", "stTVSurge"})
        EXPECT_FALSE(figureMarked(figure)) << figure;

    open(QStringLiteral("high.qvk"), with(worked(), {{"qvfloathwa", "900"}}));
    EXPECT_TRUE(figureMarked("stTVHWA"));
    EXPECT_TRUE(label("stTVHWA")->toolTip().contains(QLatin1String("above the top of the tank")));
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

} // namespace
