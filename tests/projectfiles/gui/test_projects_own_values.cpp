// Each project's values are its own: a pipe size one project rebuilt from its file serves no
// other, the orifice size the form shows is the one worked out and printed, and each list's row
// is the one worked out and printed, a choice that no row of its list holds told when the
// project is opened.
#include "OpenedProject.h"

#include "hydraulics/WarningTable.h"
#include "mainwindow/ParamsFields.h"
#include "projectfiles/ProjectFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

namespace
{

class ProjectsOwnValues : public OpenedProject
{
};

// The worked project with a lateral size the catalogue lacks, "1.10", rebuilt from the diameter
// the file stores: 3 inches in one file, the 1.049 of the size it stands for in the other.
TEST_F(ProjectsOwnValues, ASizeRebuiltForOneProjectServesNoOther)
{
    const QString wide = with(worked(), {{"latsize", "1.10"}, {"latid", "3"}});
    const QString own = with(worked(), {{"latsize", "1.10"}, {"latid", "1.049"}});

    open(QStringLiteral("wide.qvk"), wide);
    ASSERT_TRUE(window->CalculatingOK);
    EXPECT_EQ(combo("pmLateralSize")->currentText(), "1.10");
    const QString wideTdh = shown("efTDH");
    ASSERT_NE(wideTdh, "39.3");

    // After the wide one, the open project computes, lists and saves its own diameter, as it
    // does alone.
    open(QStringLiteral("own.qvk"), own);
    EXPECT_EQ(shown("efTDH"), "39.3");
    EXPECT_EQ(shown("efVolLat"), "5.4");
    EXPECT_EQ(rows("pmLateralSize").count(QStringLiteral("1.10")), 1);
    fileSaveAs(path(QStringLiteral("saved.qvk")));
    EXPECT_TRUE(readText(path(QStringLiteral("saved.qvk")))
                    .contains(QLatin1String("\t<latid>1.049</latid>\n")));
    EXPECT_TRUE(presenter->messages.isEmpty());
    open(QStringLiteral("wide.qvk"), wide);
    EXPECT_EQ(shown("efTDH"), wideTdh);

    fileSaveAs(path(QStringLiteral("wide saved.qvk")));
    EXPECT_TRUE(readText(path(QStringLiteral("wide saved.qvk")))
                    .contains(QLatin1String("\t<latid>3</latid>\n")));

    // File > New starts from the preferences' catalogue: the size is gone from every list.
    fileNew();
    EXPECT_EQ(Globals::PipeData->PipeID(QStringLiteral("40"), QStringLiteral("1.10"), 0), -1);
    for (const char *list :
         {"pmTransSizePreV", "pmTransSizePostV", "pmManifoldSize", "pmLateralSize"})
        EXPECT_FALSE(rows(list).contains(QStringLiteral("1.10"))) << list;
    open(QStringLiteral("own.qvk"), own);
    EXPECT_EQ(shown("efTDH"), "39.3");
    EXPECT_EQ(shown("efVolLat"), "5.4");

    // An older file, which rebuilds nothing, finds no size of the project before either: the
    // project keeps its size, whose error withholds every result, and the user is told.
    open(QStringLiteral("wide.qvk"), wide);
    open(QStringLiteral("older.qvk"),
         with(readText(testDataPath(QStringLiteral("projectfiles/older_calculated.qvk"))),
              {{"latsize", "1.10"}}));
    EXPECT_FALSE(rows("pmLateralSize").contains(QStringLiteral("1.10")));
    EXPECT_EQ(Globals::SysVal.LateralSize, "1.10");
    EXPECT_FALSE(window->CalculatingOK && window->ChartingOK);
    EXPECT_EQ(window->WarningList[Warnings::LateralPipeUnknown][Warnings::RaisedLevel],
              Warnings::Error);
    EXPECT_EQ(shown("efTDH"), QString());
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(presenter->messages[0].explanation.contains("(<latsize>) as \"1.10\""));
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// The orifice size the file gives twice, as typed and as a number: what the field shows is what
// is checked, worked out and printed, and a file whose two disagree is told.
TEST_F(ProjectsOwnValues, TheOrificeSizeWorkedOutIsTheOneTheFieldShows)
{
    open(QStringLiteral("agreeing.qvk"), worked());
    EXPECT_TRUE(presenter->messages.isEmpty());

    struct Case {
        const char *typed, *number, *flow, *tdh, *pump;
    };
    for (const Case &c : {Case{"1/8", "0.25", "13.0", "16.6", "QP-A"},
                          Case{"1/4", "0.001", "52.4", "39.3", "QP-D"}}) {
        SCOPED_TRACE(c.typed);
        open(QStringLiteral("orifice.qvk"),
             with(worked(), {{"osizestr", c.typed}, {"osize", c.number}}));
        EXPECT_EQ(combo("cboOrificeSize")->currentText(), QLatin1String(c.typed));
        EXPECT_EQ(shown("efActualFlowRate"), QLatin1String(c.flow));
        EXPECT_EQ(shown("efTDH"), QLatin1String(c.tdh));
        EXPECT_EQ(window->CurveList, QLatin1String(c.pump));
        EXPECT_EQ(window->WarningList[Warnings::OrificeSizeUnusual][Warnings::RaisedLevel], 0);
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_EQ(presenter->messages[0].message, QLatin1String(kTitle));
        EXPECT_EQ(presenter->messages[0].explanation,
                  QStringLiteral("The project file gives the orifice size twice, as \"%1\" and "
                                 "as \"%2\", which are not the same size.  The size the Orifice "
                                 "Size (inches) field shows, %1, is the one used.")
                      .arg(QLatin1String(c.typed), QLatin1String(c.number)));
        const QString printed = printedChart();
        EXPECT_TRUE(printed.contains(QLatin1String(c.typed)));
        EXPECT_TRUE(printed.contains(QLatin1String(c.tdh)));
        EXPECT_TRUE(printed.contains(QLatin1String(c.flow)));
    }
    // Saved, the two agree, and the file opens again without a word.
    fileSaveAs(path(QStringLiteral("agreed.qvk")));
    EXPECT_TRUE(readText(path(QStringLiteral("agreed.qvk")))
                    .contains(QLatin1String("\t<osize>0.25</osize>\n\t<osizestr>1/4</osizestr>")));
    presenter->messages.clear();
    fileOpen(path(QStringLiteral("agreed.qvk")));
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// Every list that shows a value of the project, given a text that none of its rows holds and
// no table knows: the list shows the row it shows for such a text (its first, or "Other" for the
// discharge assembly, whose loss is taken as 0 alike), never the row an earlier project left; the
// project takes that row, and the user is told, once, of that list alone.
TEST_F(ProjectsOwnValues, EveryChoiceNoRowHoldsIsTold)
{
    // With a valve, so that the lists after it are in use; and diameters that rebuild nothing,
    // so that a class or size the catalogue lacks stays unlisted.
    QString sound = with(worked(), {{"valve", "VX-01"}, {"translenpostv", "10"}});
    for (const ProjectFile::NumberElement &number : ProjectFile::numberElements())
        if (number.range == InputLimits::Value::PipeDiameter)
            sound = with(sound, {{number.element, "-1"}});
    open(QStringLiteral("sound.qvk"), sound);
    ASSERT_TRUE(window->CalculatingOK);
    ASSERT_TRUE(presenter->messages.isEmpty());

    int walked = 0;
    for (const ParamsFields::Choice &row : ParamsFields::choices()) {
        SCOPED_TRACE(row.control);
        const QString element =
            row.text ? ProjectFile::elementOf(row.text) : ProjectFile::elementOf(row.count);
        ASSERT_FALSE(element.isEmpty());
        ASSERT_TRUE(ParamsFields::shown(row, true));
        open(QStringLiteral("sound.qvk"), sound);
        ASSERT_TRUE(combo(row.control)->isEnabled());
        // The user chooses another row than the one shown for the text, so that one the list
        // kept would show, and saves.
        const int shownRow = row.unknownRow ? combo(row.control)->findText(row.unknownRow) : 0;
        ASSERT_GE(shownRow, 0);
        combo(row.control)->setCurrentIndex(shownRow == 1 ? 2 : 1);
        fileSave();
        open(QStringLiteral("choice.qvk"), with(sound, {{element, "5000"}}));

        EXPECT_EQ(combo(row.control)->currentIndex(), shownRow);
        const QString taken = combo(row.control)->currentText();
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_EQ(presenter->messages[0].message, QLatin1String(kTitle));
        if (row.text && !row.known) {
            // A pipe the catalogue lacks stays the project's, no pipe standing in for it, and
            // its error withholds the results until a row is chosen.
            EXPECT_EQ(Globals::SysVal.*row.text, "5000");
            EXPECT_EQ(presenter->messages[0].explanation,
                      QStringLiteral("The project file gives the %1 (<%2>) as \"5000\", which its "
                                     "list does not hold.  The list shows \"%3\" instead; the "
                                     "project keeps \"5000\" until you choose a row.")
                          .arg(label(row.label)->text(), element, taken));
            EXPECT_FALSE(window->ChartingOK);
            ++walked;
            continue;
        }
        if (row.text)
            EXPECT_EQ(Globals::SysVal.*row.text, taken);
        else
            EXPECT_EQ(Globals::Str(Globals::SysVal.*row.count), taken);
        EXPECT_EQ(presenter->messages[0].explanation,
                  QStringLiteral("The project file gives the %1 (<%2>) as \"5000\", which its "
                                 "list does not hold.  The list shows \"%3\" instead, which is "
                                 "the one used.")
                      .arg(label(row.label)->text(), element, taken));
        // Saved, the project holds the row shown and opens again without a word.
        EXPECT_TRUE(savedAs(QStringLiteral("saved.qvk"))
                        .contains(QStringLiteral("\t<%1>%2</%1>\n").arg(element, taken)));
        presenter->messages.clear();
        fileOpen(path(QStringLiteral("saved.qvk")));
        EXPECT_TRUE(presenter->messages.isEmpty());
        ++walked;
    }
    EXPECT_EQ(walked, ParamsFields::choices().size());
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// A model or size the loss table knows though the list does not offer it (a valve model only a
// file brings, the other unit system's size): the list shows its first row, while the project
// keeps the file's, which is worked out and printed, and the user is told so. Choosing a row
// takes it, the row the list already shows too.
TEST_F(ProjectsOwnValues, AValueOnlyTheLossTableKnowsStaysUntilARowIsChosen)
{
    struct Case {
        const char *control, *element, *given, *shows, *printed;
    };
    const Case cases[] = {
        {"pmValveModel", "valve", "VX-04", "None", "Distributing Valve Model"},
        {"pmDischSize", "dischsize", "40", "1.00", "Discharge Assembly Size"},
        {"pmFlowmeter", "flowmeter", "40", "None", "Flow Meter"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given);
        const QString file = with(worked(), {{c.element, c.given}, {"translenpostv", "10"}});
        open(QStringLiteral("known.qvk"), file);
        EXPECT_EQ(combo(c.control)->currentText(), QLatin1String(c.shows));
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_TRUE(presenter->messages[0].explanation.endsWith(
            QStringLiteral("(<%1>) as \"%2\", which its list does not hold.  The list shows "
                           "\"%3\" instead; the project keeps \"%2\" until you choose a row.")
                .arg(QLatin1String(c.element), QLatin1String(c.given), QLatin1String(c.shows))))
            << presenter->messages[0].explanation.toStdString();
        const QString kept = shown("efTDH");
        ASSERT_FALSE(kept.isEmpty());
        EXPECT_TRUE(printedChart().contains(QRegularExpression(
            QStringLiteral("%1\\s+%2\\s").arg(QLatin1String(c.printed), QLatin1String(c.given)))));
        ASSERT_FALSE(Globals::WeNeedToSaveFlag);

        chooseShownRow(combo(c.control));
        EXPECT_EQ(combo(c.control)->currentText(), QLatin1String(c.shows));
        EXPECT_TRUE(Globals::WeNeedToSaveFlag);
        EXPECT_NE(shown("efTDH"), kept);
        const QString paper = printedChart();
        EXPECT_TRUE(paper.contains(QRegularExpression(
            QStringLiteral("%1\\s+%2\\s").arg(QLatin1String(c.printed), QLatin1String(c.shows)))));
        EXPECT_TRUE(paper.contains(shown("efTDH")));
        EXPECT_TRUE(savedAs(QStringLiteral("chosen.qvk"))
                        .contains(QStringLiteral("\t<%1>%2</%1>\n")
                                      .arg(QLatin1String(c.element), QLatin1String(c.shows))));
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// The discharge assembly given as no size any table holds, in either format: the list shows
// "Other", whose loss is 0 as the loss of any size the table lacks, so the project is worked out
// as before (20.1 ft in place of 39.3); the page asks for the loss in the add-on, the paper
// prints "Other", and the user is told at File > Open.
TEST_F(ProjectsOwnValues, ADischargeSizeNoRowHoldsIsToldInBothFormats)
{
    const QString older =
        readText(testDataPath(QStringLiteral("projectfiles/older_calculated.qvk")));
    for (const QString &format : {worked(), older}) {
        open(QStringLiteral("listed.qvk"), format);
        EXPECT_EQ(shown("efTDH"), "39.3");
        EXPECT_TRUE(presenter->messages.isEmpty());
        EXPECT_EQ(window->WarningList[Warnings::DischargeOther][Warnings::RaisedLevel], 0);
        for (const char *size : {"9.99", "5000", "nan", ""}) {
            SCOPED_TRACE(size);
            open(QStringLiteral("unlisted.qvk"), with(format, {{"dischsize", size}}));
            EXPECT_EQ(combo("pmDischSize")->currentText(), "Other");
            EXPECT_EQ(Globals::SysVal.DischSize, "Other");
            EXPECT_EQ(shown("efTDH"), "20.1");
            EXPECT_EQ(window->WarningList[Warnings::DischargeOther][Warnings::RaisedLevel],
                      Warnings::Note);
            ASSERT_EQ(presenter->messages.size(), 1);
            EXPECT_EQ(presenter->messages[0].explanation,
                      QStringLiteral("The project file gives the Discharge Assembly Size (inches) "
                                     "(<dischsize>) as \"%1\", which its list does not hold.  The "
                                     "list shows \"Other\" instead, which is the one used.")
                          .arg(QLatin1String(size)));
            const QString paper = printedChart();
            EXPECT_TRUE(paper.contains(QRegularExpression("Discharge Assembly Size\\s+Other\\s")));
            EXPECT_TRUE(paper.contains(QRegularExpression("Loss through Discharge\\s+\\.0\\s")));
            EXPECT_TRUE(paper.contains(QRegularExpression("Total Dynamic Head\\s+20\\.1\\s")));
        }
    }
    // A flow meter no table holds is none, on the page, on paper and in the file.
    open(QStringLiteral("meter.qvk"), with(worked(), {{"flowmeter", "7.7"}}));
    EXPECT_EQ(combo("pmFlowmeter")->currentText(), "None");
    EXPECT_EQ(Globals::SysVal.Flowmeter, "None");
    const QString paper = printedChart();
    EXPECT_FALSE(paper.contains("7.7"));
    EXPECT_TRUE(paper.contains(QRegularExpression("Flow Meter\\s+None\\s")));
}

// A cold-weather option the form does not offer, just below or above its options or far from
// them, in either format, after a project with the kit: the package is worked out with none, the
// Tank Volumes page shows none rather than the earlier project's kit, and the user is told. Each
// of the form's options opens without a word.
TEST_F(ProjectsOwnValues, AColdWeatherOptionTheFormLacksIsToldAndShowsNone)
{
    const QString older =
        readText(testDataPath(QStringLiteral("projectfiles/older_calculated.qvk")));
    const std::pair<QString, QString> formats[] = {{worked(), "qvcoldweather"}, {older, "coldw"}};
    for (const auto &[format, element] : formats) {
        for (const char *option : {"0", "1", "2"}) {
            open(QStringLiteral("offered.qvk"), with(format, {{element, option}}));
            EXPECT_TRUE(presenter->messages.isEmpty()) << option;
        }
        for (const char *option : {"-1", "3", "5"}) {
            SCOPED_TRACE(element.toStdString() + " " + option);
            open(QStringLiteral("kit.qvk"), with(format, {{element, "2"}}));
            ASSERT_EQ(label("stTVColdWeather")->text(), "Cold Weather Kit");
            ASSERT_TRUE(label("stTVPakName")->text().endsWith("-CW"));

            open(QStringLiteral("other.qvk"), with(format, {{element, option}}));
            EXPECT_EQ(Globals::Str(Globals::SysVal.QVColdWeather), QLatin1String(option));
            // The box shows no option, as the package has none.
            EXPECT_FALSE(window->control<QCheckBox>("cbColdWeather")->isChecked());
            EXPECT_EQ(label("stTVColdWeather")->text(), "");
            EXPECT_FALSE(label("stTVPakName")->text().contains("-"));
            EXPECT_EQ(shown("efTDH"), "39.3");
            ASSERT_EQ(presenter->messages.size(), 1);
            EXPECT_EQ(presenter->messages[0].message, QLatin1String(kTitle));
            EXPECT_EQ(presenter->messages[0].explanation,
                      QStringLiteral("The project file gives the Cold Weather option "
                                     "(<qvcoldweather>) as \"%1\", which is none of its "
                                     "options.  The package is worked out with no cold-weather "
                                     "option; the project keeps \"%1\" until you choose one.")
                          .arg(QLatin1String(option)));
            // Ticking the box gives the first option, as it does after a fresh start, never the
            // kit the project before chose.
            window->control<QCheckBox>("cbColdWeather")->click();
            EXPECT_EQ(Globals::SysVal.QVColdWeather, 1);
            EXPECT_EQ(label("stTVColdWeather")->text(), "Cold Weather w/ Drainback");
            fileSave();
        }
    }
}

// Several things told of one file are one message, the pipe coefficient's words among them.
TEST_F(ProjectsOwnValues, EverythingToldOfOneFileIsOneMessage)
{
    open(QStringLiteral("several.qvk"), with(worked(), {{"currentcoeffvalue", "5000"},
                                                        {"osizestr", "1/8"},
                                                        {"valve", "VX-99"},
                                                        {"flowmeter", "3.0"}}));
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, QLatin1String(kTitle));
    const QStringList told = presenter->messages[0].explanation.split(QStringLiteral("\n\n"));
    ASSERT_EQ(told.size(), 4);
    EXPECT_EQ(told[0], "The project file gives the pipe coefficient as \"5000\"; a pipe "
                       "coefficient must be a number above 0 and at most 1,000.  The coefficient "
                       "of the preferences, 150, is used instead.");
    EXPECT_TRUE(told[1].startsWith("The project file gives the orifice size twice"));
    EXPECT_TRUE(told[2].contains("(<valve>) as \"VX-99\""));
    EXPECT_TRUE(told[3].contains("(<flowmeter>) as \"3.0\""));
    EXPECT_EQ(window->CurrentCoeff, 150);
    EXPECT_EQ(shown("efActualFlowRate"), "13.0");
}

// Doses per day that no row of the list holds, whatever the file writes there and whichever
// project was open before (10 doses, then 6): the list shows its first row, 4, the timer is worked
// out, printed and saved with 4 doses, and the user is told what the file holds.
TEST_F(ProjectsOwnValues, DosesNoRowHoldsAreTheListsFirstRowAfterAnyProject)
{
    open(QStringLiteral("four.qvk"), with(worked(), {{"qvtimer", "4"}}));
    ASSERT_TRUE(presenter->messages.isEmpty());
    const QString on = label("stTimerOn")->text();
    const QString off = label("stTimerOff")->text();
    ASSERT_FALSE(on.isEmpty());

    const QString longText(50, QLatin1Char('7'));
    const std::pair<QString, QString> cases[] = {
        {"5000", "5000"},   {"nan", "nan"}, {"", ""},
        {" 1/4 ", " 1/4 "}, {"3", "3"},     {longText, longText.left(40) + "..."}};
    int n = 0;
    for (const auto &[text, told] : cases) {
        SCOPED_TRACE(text.toStdString());
        const char *earlier = n++ % 2 ? "6" : "10";
        open(QStringLiteral("earlier.qvk"), with(worked(), {{"qvtimer", earlier}}));
        ASSERT_EQ(combo("pmTimerDose")->currentText(), QLatin1String(earlier));
        ASSERT_NE(label("stTimerOn")->text(), on);

        open(QStringLiteral("doses.qvk"), with(worked(), {{"qvtimer", text}}));
        EXPECT_EQ(combo("pmTimerDose")->currentText(), "4");
        EXPECT_EQ(label("stTimerOn")->text(), on);
        EXPECT_EQ(label("stTimerOff")->text(), off);
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_EQ(presenter->messages[0].message, QLatin1String(kTitle));
        EXPECT_EQ(presenter->messages[0].explanation,
                  QStringLiteral("The project file gives the Doses/Day (<qvtimer>) as \"%1\", "
                                 "which its list does not hold.  The list shows \"4\" instead, "
                                 "which is the one used.")
                      .arg(told));
    }
    // What the page shows is what is printed and saved.
    const QString paper = printedPackage();
    EXPECT_TRUE(paper.contains(QRegularExpression("Doses per Day:\\s+4\\s")));
    EXPECT_TRUE(paper.contains(QRegularExpression("On Time:\\s+" + QRegularExpression::escape(on))))
        << paper.toStdString();
    EXPECT_TRUE(savedAs(QStringLiteral("saved.qvk")).contains("\t<qvtimer>4</qvtimer>\n"));

    // Blanks about a row's number are that row. A text after it is no row, though the number
    // it starts with, as every whole number of the file reads, is one: told, with that row.
    open(QStringLiteral("blanks.qvk"), with(worked(), {{"qvtimer", " 10 "}}));
    EXPECT_EQ(combo("pmTimerDose")->currentText(), "10");
    EXPECT_TRUE(presenter->messages.isEmpty());
    open(QStringLiteral("text after.qvk"), with(worked(), {{"qvtimer", "10abc"}}));
    EXPECT_EQ(combo("pmTimerDose")->currentText(), "10");
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_TRUE(presenter->messages[0].explanation.endsWith(
        "as \"10abc\", which its list does not hold.  The list shows \"10\" instead, which is the "
        "one used."));
    // Demand dosing hides the list: nothing to tell, and the doses are still the row it shows.
    open(QStringLiteral("demand.qvk"), with(worked(), {{"qvdosing", "0"}, {"qvtimer", "3"}}));
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_EQ(combo("pmTimerDose")->currentText(), "4");
    EXPECT_TRUE(savedAs(QStringLiteral("demand saved.qvk")).contains("\t<qvtimer>4</qvtimer>\n"));
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// Each option of the package the file gives as none of its choices: the project holds what the
// form shows, which the package is worked out, printed and saved with, and the user is told.
TEST_F(ProjectsOwnValues, EveryOptionGivenAsNoneOfItsChoicesIsTold)
{
    struct Case {
        const char *element, *text, *caption, *shows, *saved, *printed, *notPrinted;
    };
    const Case cases[] = {
        {"qvdosing", "2", "Dosing Type", "\"Timed Dosing\"", "1", "Timed Dose", "Demand Dose"},
        {"qvdosing", "nan", "Dosing Type", "\"Demand Dosing\"", "0", "Demand Dose", "Timed Dose"},
        {"qvwooverride", "2", "Without Override option", "\"Without Override\" ticked", "1",
         "Without Override", "HWA/Override"},
        {"qvanalogtimer", "-1", "Analog Timer option", "\"Analog Timer\" ticked", "1",
         "Analog Timer", "LWA/Redundant Off"},
        {"qvanalogtimer", "", "Analog Timer option", "\"Analog Timer\" not ticked", "0",
         "LWA/Redundant Off", "Analog Timer"},
        {"qvcoldweather", " 1/4 ", "Cold Weather option", "\"Drain-Back\"", "1",
         "Cold Weather w/Drain-Back", "w/Kit"},
        {"qvcoldweather", "2.0", "Cold Weather option", "\"Cold Weather Kit\"", "2",
         "Cold Weather w/Kit", "Drain-Back"},
        {"qvcoldweather", "abc", "Cold Weather option", "\"Cold Weather\" not ticked", "0",
         "Timed Dose", "Cold Weather"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.text);
        open(QStringLiteral("option.qvk"), with(worked(), {{c.element, c.text}}));
        EXPECT_EQ(shown("efTDH"), "39.3");
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_EQ(presenter->messages[0].message, QLatin1String(kTitle));
        EXPECT_EQ(presenter->messages[0].explanation,
                  QStringLiteral("The project file gives the %1 (<%2>) as \"%3\", which is none "
                                 "of its options.  The form shows %4, which is the one used.")
                      .arg(QLatin1String(c.caption), QLatin1String(c.element),
                           QLatin1String(c.text), QLatin1String(c.shows)));
        const QString paper = printedPackage();
        EXPECT_TRUE(paper.contains(QLatin1String(c.printed))) << paper.toStdString();
        EXPECT_FALSE(paper.contains(QLatin1String(c.notPrinted))) << paper.toStdString();
        EXPECT_TRUE(savedAs(QStringLiteral("saved.qvk"))
                        .contains(QStringLiteral("\t<%1>%2</%1>\n")
                                      .arg(QLatin1String(c.element), QLatin1String(c.saved))));
        // Saved, the project opens again without a word.
        presenter->messages.clear();
        fileOpen(path(QStringLiteral("saved.qvk")));
        EXPECT_TRUE(presenter->messages.isEmpty());
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// A project whose tank the tank list lacks, after a project with another tank of the list: the
// list shows its first row rather than the earlier project's tank, the project keeps its own
// tank, which the page, the paper and the file show, and the user is told; choosing the row shown
// takes it. File > New, whose preferences name no tank, takes the list's first tank, never the
// one the list shows.
TEST_F(ProjectsOwnValues, ATankTheListLacksIsToldAndFileNewTakesTheFirstTank)
{
    open(QStringLiteral("listed.qvk"), worked());
    ASSERT_GE(combo("pmTanks")->count(), 4);
    const QString first = combo("pmTanks")->itemText(0);
    combo("pmTanks")->setCurrentIndex(3);
    fileSave();
    ASSERT_NE(label("stTVTankVol")->text(), "900");

    open(QStringLiteral("own tank.qvk"),
         with(worked(), {{"qvtankname", "Nowhere 900"}, {"qvtanksize", "900"}}));
    EXPECT_EQ(combo("pmTanks")->currentIndex(), 0);
    EXPECT_EQ(label("stTVTankVol")->text(), "900");
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, QLatin1String(kTitle));
    EXPECT_EQ(presenter->messages[0].explanation,
              QStringLiteral("The project file gives the Tank (<qvtankname>) as \"Nowhere 900\", "
                             "which its list does not hold.  The list shows \"%1\" instead; the "
                             "project keeps \"Nowhere 900\" until you choose a row.")
                  .arg(first));
    EXPECT_TRUE(printedPackage().contains(QLatin1String("Nowhere 900")));
    const QString saved = savedAs(QStringLiteral("own saved.qvk"));
    EXPECT_TRUE(saved.contains("\t<qvtankname>Nowhere 900</qvtankname>\n"));
    EXPECT_TRUE(saved.contains("\t<qvtanksize>900</qvtanksize>\n"));

    // Choosing the row the list shows takes that tank, as the words say.
    chooseShownRow(combo("pmTanks"));
    EXPECT_EQ(Globals::SysVal.QVTank, first);
    EXPECT_NE(label("stTVTankVol")->text(), "900");
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);

    // The user picks another tank than the first, saves, and starts a new project.
    combo("pmTanks")->setCurrentIndex(2);
    fileSave();
    ASSERT_NE(combo("pmTanks")->currentText(), first);
    fileNew();
    EXPECT_EQ(combo("pmTanks")->currentIndex(), 0);
    EXPECT_EQ(Globals::SysVal.QVTank, first);
    const QString firstVolume = label("stTVTankVol")->text();
    EXPECT_NE(firstVolume, "900");

    // Preferences whose default tank the list no longer holds: the first tank too, never the
    // dimensions the project before left under that name.
    std::vector<PrefType> sets(2);
    Globals::Setup_PrefDefaults(sets, -1, -1);
    sets[0].PressurizedFlag = QStringLiteral("0");
    sets[0].QVDefaultTank = QStringLiteral("Gone 500");
    PrefsFile::writeFromMainWindow(sets);
    open(QStringLiteral("own tank.qvk"),
         with(worked(), {{"qvtankname", "Nowhere 900"}, {"qvtanksize", "900"}}));
    fileNew();
    EXPECT_EQ(combo("pmTanks")->currentIndex(), 0);
    EXPECT_EQ(Globals::SysVal.QVTank, first);
    EXPECT_EQ(label("stTVTankVol")->text(), firstVolume);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// A project file that names no tank takes the list's first tank, its name and dimensions, on
// the page, on paper and in the file saved, and the user is told, whether the name is empty or
// missing.
TEST_F(ProjectsOwnValues, AFileThatNamesNoTankTakesTheFirstTankAndIsTold)
{
    const QString first = combo("pmTanks")->itemText(0);
    const QString texts[] = {with(worked(), {{"qvtankname", ""}, {"qvtanksize", "900"}}),
                             without(with(worked(), {{"qvtanksize", "900"}}), "qvtankname")};
    for (const QString &text : texts) {
        open(QStringLiteral("no tank.qvk"), text);
        EXPECT_EQ(combo("pmTanks")->currentIndex(), 0);
        EXPECT_EQ(Globals::SysVal.QVTank, first);
        EXPECT_NE(label("stTVTankVol")->text(), "900");
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_EQ(presenter->messages[0].message, QLatin1String(kTitle));
        EXPECT_EQ(presenter->messages[0].explanation,
                  QStringLiteral("The project file names no tank (<qvtankname>).  The project "
                                 "takes the first tank of the list, \"%1\", with its dimensions.")
                      .arg(first));
        EXPECT_TRUE(printedPackage().contains(first));
        EXPECT_TRUE(savedAs(QStringLiteral("saved.qvk"))
                        .contains(QStringLiteral("\t<qvtankname>%1</qvtankname>\n").arg(first)));
    }
    // A file that names a tank of the list is not told.
    open(QStringLiteral("first tank.qvk"), with(worked(), {{"qvtankname", first}}));
    EXPECT_TRUE(presenter->messages.isEmpty());
}

// The two sizes of the orifice are one size within the field's rounding of the number, however
// the typed one is written: no word, and the size the field shows is worked out. Just beyond it
// they are two sizes, told. A file that leaves the number out gives the size once.
TEST_F(ProjectsOwnValues, TheOrificeSizeIsJudgedAlikeHoweverItIsWritten)
{
    struct Case {
        const char *typed, *number; // no number: the file has no <osize>
        bool told;
        const char *shows, *flow;
    };
    const Case cases[] = {
        {"1/8", "0.1254", false, "1/8", "13.0"}, {"0.125", "0.1254", false, "0.1254", "13.1"},
        {"1/8", "0.12551", true, "1/8", "13.0"}, {"0.125", "0.12551", true, "0.12551", "13.1"},
        {"1/4", nullptr, false, "1/4", "52.4"},  {"0.25", nullptr, false, "0.25", "52.4"},
        {"1/4", "", false, "1/4", "52.4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + (c.number ? c.number : "none"));
        const QString typed = with(worked(), {{"osizestr", c.typed}});
        open(QStringLiteral("orifice.qvk"),
             c.number ? with(typed, {{"osize", c.number}}) : without(typed, "osize"));
        EXPECT_EQ(combo("cboOrificeSize")->currentText(), QLatin1String(c.shows));
        EXPECT_EQ(shown("efActualFlowRate"), QLatin1String(c.flow));
        if (!c.told) {
            EXPECT_TRUE(presenter->messages.isEmpty());
            continue;
        }
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_EQ(
            presenter->messages[0].explanation,
            QStringLiteral("The project file gives the orifice size twice, as \"%1\" and "
                           "as \"%2\", which are not the same size.  The size the Orifice "
                           "Size (inches) field shows, %3, is the one used.")
                .arg(QLatin1String(c.typed), QLatin1String(c.number), QLatin1String(c.shows)));
    }
}

// A File > Open that fails leaves the open project as it was, the sizes its file rebuilt among
// them: its lists, its results and what it saves.
TEST_F(ProjectsOwnValues, AFailedOpenLeavesTheRebuiltSizesOfTheProjectOpen)
{
    open(QStringLiteral("wide.qvk"), with(worked(), {{"latsize", "1.10"}, {"latid", "3"}}));
    const QString tdh = shown("efTDH");
    ASSERT_TRUE(rows("pmLateralSize").contains(QStringLiteral("1.10")));

    presenter->messages.clear();
    fileOpen(testDataPath(QStringLiteral("projectfiles/corrupt.qvk")));
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "Error reading project file.");
    EXPECT_EQ(Globals::OpenSaveFileName, "wide.qvk");
    EXPECT_TRUE(rows("pmLateralSize").contains(QStringLiteral("1.10")));
    // Worked out again after an edit, the project finds its rebuilt diameter.
    typeInto(edit("efLateralLength"), shown("efLateralLength"));
    EXPECT_TRUE(window->CalculatingOK);
    EXPECT_EQ(shown("efTDH"), tdh);
    EXPECT_TRUE(savedAs(QStringLiteral("after.qvk")).contains("\t<latid>3</latid>\n"));
}

// The preferences' two orifice sizes, made one by a hand that changed the number alone: the new
// project is worked out and saved with the size its field shows.
TEST_F(ProjectsOwnValues, TheDefaultOrificeSizesAgreeAtFileNew)
{
    QStringList flows;
    for (const char *number : {"0.25", "0.001"}) {
        SCOPED_TRACE(number);
        std::vector<PrefType> sets(2);
        Globals::Setup_PrefDefaults(sets, -1, -1);
        sets[0].PressurizedFlag = QStringLiteral("0");
        sets[0].OrificeSizeStr = QStringLiteral("1/4");
        sets[0].OrificeSize = QLatin1String(number);
        PrefsFile::writeFromMainWindow(sets);
        fileNew();
        EXPECT_EQ(combo("cboOrificeSize")->currentText(), "1/4");
        flows << shown("efOrificeFlowRate");
        EXPECT_FALSE(flows.last().isEmpty());
        EXPECT_TRUE(savedAs(QStringLiteral("new.qvk")).contains("\t<osize>0.25</osize>\n"));
    }
    EXPECT_EQ(flows[0], flows[1]);
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

} // namespace
