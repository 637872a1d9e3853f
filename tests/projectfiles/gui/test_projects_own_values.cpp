// Each project's values are its own: a pipe size one project rebuilt from its file serves no
// other, the orifice size the form shows is the one worked out and printed, and a choice that no
// row of its list holds is told when the project is opened.
#include "PrintTestSupport.h"
#include "ProjectWindowFixture.h"

#include "hydraulics/WarningTable.h"
#include "mainwindow/ParamsFields.h"
#include "projectfiles/ProjectFile.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>

namespace
{

class ProjectsOwnValues : public ProjectWindow
{
protected:
    // The worked project: 52.4 gpm, 39.3 ft, QP-D.
    static QString worked()
    {
        return readText(testDataPath(QStringLiteral("projectfiles/calculated.qvk")));
    }

    // The text with the value of each element named replaced.
    static QString with(QString text, std::initializer_list<std::pair<QString, QString>> values)
    {
        for (const auto &[element, value] : values) {
            const qsizetype from = text.indexOf(QLatin1Char('<') + element + QLatin1Char('>'));
            const qsizetype to = text.indexOf(QStringLiteral("</") + element, from);
            EXPECT_GE(from, 0) << element.toStdString();
            text.replace(from, to - from, QLatin1Char('<') + element + QLatin1Char('>') + value);
        }
        return text;
    }

    void open(const QString &name, const QString &text)
    {
        writeText(path(name), text);
        presenter->messages.clear();
        fileOpen(path(name));
        ASSERT_EQ(Globals::OpenSaveFileName, name);
    }

    QString shown(const char *field) const { return edit(field)->text(); }

    QStringList rows(const char *list) const
    {
        QStringList texts;
        for (int i = 0; i < combo(list)->count(); ++i)
            texts << combo(list)->itemText(i);
        return texts;
    }

    QString printedChart()
    {
        const QString pdf = path(QStringLiteral("chart.pdf"));
        printIntoPdf(pdf);
        emit window->FileMenu()->menu()->aboutToShow();
        window->menuItem(QStringLiteral("FilePrintChart"))->trigger();
        return pdfText(pdf);
    }

    static constexpr char kTitle[] = "Some values of the project file could not be taken as they "
                                     "stand.";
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

    // An older file, which rebuilds nothing, finds no size of the project before either.
    open(QStringLiteral("wide.qvk"), wide);
    open(QStringLiteral("older.qvk"),
         with(readText(testDataPath(QStringLiteral("projectfiles/older_calculated.qvk"))),
              {{"latsize", "1.10"}}));
    EXPECT_FALSE(window->CalculatingOK && window->ChartingOK);
    EXPECT_EQ(window->WarningList[Warnings::LateralPipeUnknown][Warnings::RaisedLevel],
              Warnings::Error);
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

// Every list that shows a value of the project, given a text that none of its rows holds: the
// project keeps the text, the list shows the row it takes (its first; the doses per day the row
// it showed), and the user is told, once, of that list alone.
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
        const QString before = combo(row.control)->currentText();
        open(QStringLiteral("choice.qvk"), with(sound, {{element, "5000"}}));

        const QString taken = combo(row.control)->currentText();
        if (row.text) {
            EXPECT_EQ(Globals::SysVal.*row.text, "5000");
            EXPECT_EQ(combo(row.control)->currentIndex(), 0);
        } else {
            EXPECT_EQ(Globals::SysVal.*row.count, 5000);
            EXPECT_EQ(taken, before);
        }
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_EQ(presenter->messages[0].message, QLatin1String(kTitle));
        EXPECT_EQ(presenter->messages[0].explanation,
                  QStringLiteral("The project file gives the %1 (<%2>) as \"5000\", which its "
                                 "list does not hold.  The list shows \"%3\" instead; the project "
                                 "keeps \"5000\" until you choose a row.")
                      .arg(label(row.label)->text(), element, taken));
        ++walked;
    }
    EXPECT_EQ(walked, ParamsFields::choices().size());
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// The discharge assembly given as no size of its list, in either format: the project is worked
// out as before, with no loss through it (20.1 ft in place of 39.3), and the user is told.
TEST_F(ProjectsOwnValues, ADischargeSizeNoRowHoldsIsToldInBothFormats)
{
    const QString older =
        readText(testDataPath(QStringLiteral("projectfiles/older_calculated.qvk")));
    for (const QString &format : {worked(), older}) {
        open(QStringLiteral("listed.qvk"), format);
        EXPECT_EQ(shown("efTDH"), "39.3");
        EXPECT_TRUE(presenter->messages.isEmpty());
        for (const char *size : {"5000", "nan", ""}) {
            SCOPED_TRACE(size);
            open(QStringLiteral("unlisted.qvk"), with(format, {{"dischsize", size}}));
            EXPECT_EQ(Globals::SysVal.DischSize, QLatin1String(size));
            EXPECT_EQ(shown("efTDH"), "20.1");
            EXPECT_EQ(combo("pmDischSize")->currentText(), "1.00");
            ASSERT_EQ(presenter->messages.size(), 1);
            EXPECT_EQ(presenter->messages[0].explanation,
                      QStringLiteral("The project file gives the Discharge Assembly Size (inches) "
                                     "(<dischsize>) as \"%1\", which its list does not hold.  The "
                                     "list shows \"1.00\" instead; the project keeps \"%1\" until "
                                     "you choose a row.")
                          .arg(QLatin1String(size)));
        }
    }
}

// A cold-weather option the form does not offer, in either format, after a project with the kit:
// the package is worked out with none, the Tank Volumes page shows none rather than the earlier
// project's kit, and the user is told.
TEST_F(ProjectsOwnValues, AColdWeatherOptionTheFormLacksIsToldAndShowsNone)
{
    const QString older =
        readText(testDataPath(QStringLiteral("projectfiles/older_calculated.qvk")));
    const std::pair<QString, QString> formats[] = {{worked(), "qvcoldweather"}, {older, "coldw"}};
    for (const auto &[format, element] : formats) {
        SCOPED_TRACE(element.toStdString());
        open(QStringLiteral("kit.qvk"), with(format, {{element, "2"}}));
        ASSERT_EQ(label("stTVColdWeather")->text(), "Cold Weather Kit");
        ASSERT_TRUE(label("stTVPakName")->text().endsWith("-CW"));

        open(QStringLiteral("other.qvk"), with(format, {{element, "5"}}));
        EXPECT_EQ(Globals::SysVal.QVColdWeather, 5);
        EXPECT_EQ(label("stTVColdWeather")->text(), "");
        EXPECT_FALSE(label("stTVPakName")->text().contains("-"));
        EXPECT_EQ(shown("efTDH"), "39.3");
        ASSERT_EQ(presenter->messages.size(), 1);
        EXPECT_EQ(presenter->messages[0].message, QLatin1String(kTitle));
        EXPECT_EQ(presenter->messages[0].explanation,
                  "The project file gives the Cold Weather option (<qvcoldweather>) as \"5\", "
                  "which is none of its options.  The package is worked out with no cold-weather "
                  "option; the project keeps \"5\" until you choose one.");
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

} // namespace
