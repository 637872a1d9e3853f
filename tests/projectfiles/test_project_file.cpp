// The project file: writing, reading back, the older format and damaged files.
#include "ProjectSamples.h"
#include "TestSupport.h"

#include "model/Globals.h"
#include "model/PipeClassType.h"
#include "projectfiles/ProjectFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using ProjectFile::Project;
using ProjectFile::Status;

QString fixture(const char *name)
{
    return testDataPath(QStringLiteral("projectfiles/%1").arg(QLatin1String(name)));
}

class ProjectFileTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    // Reads with the built-in catalogue; a new project has the coefficient 150 and a lift of
    // 5 ft or 1.5 m.
    ProjectFile::ReadResult read(const QString &file, Project &into)
    {
        return ProjectFile::read(file, into, catalogue, {150, {5, 1.5f}});
    }

    QTemporaryDir dir;
    PipeClassType catalogue;
};

TEST_F(ProjectFileTest, WritesTheFileLineByLine)
{
    Project p;
    SystemType &s = p.sys;
    p.pressurized = false;
    p.currentCoeff = 150;
    p.curveList = QStringLiteral("QP-A,QP-B");
    s.ProjectName = QStringLiteral("Smith & Sons <North>");
    s.DischSize = QStringLiteral("1.25");
    s.TransLengthPreV = 120.5f;
    s.TransPCPreV = QStringLiteral("40");
    s.TransSizePreV = QStringLiteral("2.00");
    s.ValveModel = QStringLiteral("None");
    s.ManifoldLift = 12;
    s.ManifoldLength = 30.25f;
    s.ManifoldPC = QStringLiteral("80");
    s.ManifoldSize = QStringLiteral("1.50");
    s.LateralsPerCell = 6;
    s.LateralLength = 48;
    s.LateralPC = QStringLiteral("40");
    s.LateralSize = QStringLiteral("1.00");
    s.OrificeSize = 0.125f;
    s.OrificeSizeStr = QStringLiteral("1/8");
    s.OrificeSpacing = 2.5f;
    s.ResidualHead = 5;
    s.Flowmeter = QStringLiteral("None");
    s.Addon = 1.5f;
    s.AddonLbl = QStringLiteral("Filter > 2");
    s.DesignFlow = 10;
    s.DischargeLift = 7.5f;
    s.QVDosing = 1;
    s.QVAnalogTimer = 1;
    s.QVColdWeather = 2;
    s.QVTank = QStringLiteral("T-1000");
    s.QVTankManuf = QStringLiteral("Acme");
    s.QVTankSize = 1000;
    s.QVTankType = QStringLiteral("Poly");
    s.QVTankHeight = 60;
    s.QVTankInvertHeight = 52;
    s.QVTankGalPerInch = 18.75f;
    s.QVFloatHWA = 40;
    s.QVFloatOn = 30;
    s.QVFloatOff = 20;
    s.QVGalsPerDay = 450;
    s.QVTimer = 4;
    s.QVTankDepth = 24;

    QString error;
    ASSERT_TRUE(ProjectFile::write(path("p.qvk"), p, catalogue, QStringLiteral("2.1"), &error));
    EXPECT_EQ(readText(path("p.qvk")), readText(fixture("written.qvk")));

    // The fixture reads back into the same project.
    Project back;
    ASSERT_EQ(read(fixture("written.qvk"), back).status, Status::Read);
    expectSameInputs(back.sys, p.sys);
    EXPECT_FALSE(back.pressurized);
    EXPECT_EQ(back.curveList, p.curveList);
}

TEST_F(ProjectFileTest, MetricProjectsWriteTheirDiametersInInches)
{
    const Project p = sampleProject(1, true);
    const QStringList lines = ProjectFile::lines(p, catalogue, QStringLiteral("2.1"));
    EXPECT_TRUE(lines.contains(QStringLiteral("\t<metricflag>1</metricflag>")));
    EXPECT_TRUE(lines.contains(QStringLiteral("\t<pressurizedflag>0</pressurizedflag>")));
    // Class 40 size 50 mm is 2.067 inches.
    const int id = int(lines.indexOf(QRegularExpression(QStringLiteral("\t<transprevid>.*"))));
    ASSERT_GE(id, 0);
    EXPECT_NEAR(Globals::Val(Globals::ParseKey(QStringLiteral("transprevid"), lines[id])), 2.067,
                1e-4);
    EXPECT_TRUE(lines.contains(QStringLiteral("\t<translenprev>101.5</translenprev>")));
}

TEST_F(ProjectFileTest, EveryFieldSurvivesASaveAndAnOpenInBothUnitsAndSystemTypes)
{
    for (int32_t units : {0, 1})
        for (bool pressurized : {true, false}) {
            SCOPED_TRACE(QStringLiteral("units %1 pressurized %2")
                             .arg(units)
                             .arg(pressurized)
                             .toStdString());
            const Project saved = sampleProject(units, pressurized);
            QString error;
            ASSERT_TRUE(ProjectFile::write(path("round.qvk"), saved, catalogue,
                                           QStringLiteral("2.1"), &error))
                << error.toStdString();
            Project opened; // a fresh project: everything comes from the file
            opened.metricFlag = 1 - units;
            opened.pressurized = !pressurized;
            const ProjectFile::ReadResult r = read(path("round.qvk"), opened);
            ASSERT_EQ(r.status, Status::Read);
            EXPECT_FALSE(r.older);
            expectSameInputs(opened.sys, saved.sys);
            EXPECT_EQ(opened.metricFlag, units);
            EXPECT_EQ(opened.pressurized, pressurized);
            EXPECT_EQ(opened.currentCoeff, saved.currentCoeff);
            EXPECT_EQ(opened.curveList, saved.curveList);
            EXPECT_TRUE(r.missingClasses.isEmpty());
        }
}

TEST_F(ProjectFileTest, ValuesAreTakenAsTheReaderFindsThem)
{
    struct Case {
        const char *name;
        QString body;
        void (*check)(const Project &);
    };
    const QString head =
        QStringLiteral("<?xml version=\"1.0\"?>\n<QuorvidRorizu><VERSION>2.0</VERSION>");
    const Case cases[] = {
        {"pressurized only for exactly 0", head + "<pressurizedflag> 0</pressurizedflag>",
         [](const Project &p) { EXPECT_FALSE(p.pressurized); }},
        {"pressurized", head + "<pressurizedflag>0</pressurizedflag>",
         [](const Project &p) { EXPECT_TRUE(p.pressurized); }},
        {"no flag is non-pressurized", head, [](const Project &p) { EXPECT_FALSE(p.pressurized); }},
        {"coefficient 0 is the preferences'", head + "<currentcoeffvalue>0</currentcoeffvalue>",
         [](const Project &p) { EXPECT_EQ(p.currentCoeff, 150); }},
        {"a coefficient stays", head + "<currentcoeffvalue>120</currentcoeffvalue>",
         [](const Project &p) { EXPECT_EQ(p.currentCoeff, 120); }},
        {"a coefficient beyond a Single is the preferences'",
         head + "<currentcoeffvalue>1e39</currentcoeffvalue>",
         [](const Project &p) { EXPECT_EQ(p.currentCoeff, 150); }},
        {"an input beyond a Single stays infinite", head + "<translenprev>1e39</translenprev>",
         [](const Project &p) {
             EXPECT_EQ(p.sys.TransLengthPreV, std::numeric_limits<float>::infinity());
         }},
        {"first occurrence, any letter case",
         head + "<ProjectName1>One</ProjectName1><projectname1>Two</projectname1>",
         [](const Project &p) { EXPECT_EQ(p.sys.ProjectName, "One"); }},
        // Never the lift of the project open before, which may be in other units.
        {"no lift is a new project's lift in US units", head + "<metricflag>0</metricflag>",
         [](const Project &p) { EXPECT_EQ(p.sys.DischargeLift, 5); }},
        {"no lift is a new project's lift in metric units", head + "<metricflag>1</metricflag>",
         [](const Project &p) { EXPECT_EQ(p.sys.DischargeLift, 1.5f); }},
        {"an empty lift is 0", head + "<dischlift></dischlift>",
         [](const Project &p) { EXPECT_EQ(p.sys.DischargeLift, 0); }},
        {"no tank elements", head,
         [](const Project &p) {
             EXPECT_EQ(p.sys.QVTank, QString());
             EXPECT_EQ(p.sys.QVTimer, 0);
             EXPECT_EQ(p.sys.ProjectType, 0);
         }},
        {"project type", head + "<projecttype>2</projecttype>",
         [](const Project &p) { EXPECT_EQ(p.sys.ProjectType, 2); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeText(path("case.qvk"), c.body + QStringLiteral("</QuorvidRorizu>\n"));
        Project p;
        p.sys.DischargeLift = 42;
        p.sys.QVTank = QStringLiteral("kept?");
        p.sys.QVTimer = 9;
        ASSERT_EQ(read(path("case.qvk"), p).status, Status::Read);
        c.check(p);
    }
}

TEST_F(ProjectFileTest, DamagedAndForeignFilesLeaveTheProjectAlone)
{
    const Project before = sampleProject(1, false);
    writeText(path("other.xml"),
              QStringLiteral("<?xml version=\"1.0\"?><a><version>3</version></a>"));
    QDir(dir.path()).mkdir(QStringLiteral("folder.qvk"));
    // A unit system that is neither US (0) nor metric (1).
    const QString written = readText(fixture("written.qvk"));
    for (const char *flag : {"-5", "1e309", "0.5"}) {
        QString text = written;
        text.replace("<metricflag>0</metricflag>",
                     QStringLiteral("<metricflag>%1</metricflag>").arg(QLatin1String(flag)));
        writeText(path(QStringLiteral("flag %1.qvk").arg(QLatin1String(flag))), text);
    }
    // A well-formed project whose text runs far beyond any project's.
    QString huge = written;
    huge.replace(QLatin1String("<addonlbl>"),
                 QLatin1String("<addonlbl>") + QString(int(ProjectFile::kLargestFile), 'x'));
    writeText(path("huge.qvk"), huge);
    struct Case {
        QString file;
        Status status;
    };
    const Case cases[] = {
        {fixture("corrupt.qvk"), Status::Corrupt},
        {fixture("truncated.qvk"), Status::Corrupt},
        {fixture("foreign_root.qvk"), Status::Corrupt},
        {path("other.xml"), Status::Corrupt},
        {fixture("unit_flag_2.qvk"), Status::Corrupt},
        {path("flag -5.qvk"), Status::Corrupt},
        {path("flag 1e309.qvk"), Status::Corrupt},
        {path("flag 0.5.qvk"), Status::Corrupt},
        {fixture("older_wrong_appname.qvk"), Status::NotOurs},
        {path("huge.qvk"), Status::TooLarge},
        {path("missing.qvk"), Status::NoFile},
        {path("folder.qvk"), Status::NoFile},
        {QString(), Status::NoFile},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        Project p = before;
        EXPECT_EQ(read(c.file, p).status, c.status);
        expectSameInputs(p.sys, before.sys);
        EXPECT_EQ(p.metricFlag, 1);
        EXPECT_FALSE(p.pressurized);
        EXPECT_EQ(p.curveList, before.curveList);
    }
}

TEST_F(ProjectFileTest, TheOlderFormatFillsWhatItCarries)
{
    Project p = sampleProject(1, true);
    const Project before = p;
    ProjectFile::NewProject fresh{140, {5, 1.5f}};
    fresh.metricFlag = 0;
    fresh.tankDepth = 18;
    fresh.afterValveClass[0] = QStringLiteral("40");
    fresh.afterValveSize[0] = QStringLiteral("1.25");
    fresh.afterValveClass[1] = QStringLiteral("80");
    fresh.afterValveSize[1] = QStringLiteral("2.00");
    const ProjectFile::ReadResult r = ProjectFile::read(fixture("older.qvk"), p, catalogue, fresh);
    ASSERT_EQ(r.status, Status::Read);
    EXPECT_TRUE(r.older);
    const SystemType &s = p.sys;
    EXPECT_EQ(s.QVDosing, 1); // the first of two
    EXPECT_EQ(s.QVColdWeather, 2);
    EXPECT_EQ(s.QVFloatHWA, 44);
    EXPECT_EQ(s.QVFloatOn, 33);
    EXPECT_EQ(s.QVFloatOff, 22);
    EXPECT_FALSE(p.pressurized);
    EXPECT_EQ(s.qvWOOverride, 1);
    EXPECT_EQ(s.QVGalsPerDay, 375);
    EXPECT_EQ(s.QVAnalogTimer, 1);
    EXPECT_EQ(s.QVTimer, 4);
    EXPECT_EQ(s.DesignFlow, 12.5f);
    EXPECT_EQ(s.DischargeLift, 9);
    EXPECT_EQ(s.OrificeSize, 0.1875f);
    EXPECT_EQ(s.ResidualHead, 4);
    EXPECT_EQ(s.OrificeSpacing, 3);
    EXPECT_EQ(s.LateralsPerCell, 8);
    EXPECT_EQ(s.LateralLength, 55);
    EXPECT_EQ(s.LateralPC, "40");
    EXPECT_EQ(s.LateralSize, "1.25");
    EXPECT_EQ(s.ValveModel, "None");
    EXPECT_EQ(s.ManifoldLength, 20);
    EXPECT_EQ(s.ManifoldPC, "80");
    EXPECT_EQ(s.ManifoldSize, "2.00");
    EXPECT_EQ(s.ManifoldLift, 6);
    EXPECT_EQ(s.TransLengthPreV, 140);
    EXPECT_EQ(s.TransPCPreV, "40");
    EXPECT_EQ(s.TransSizePreV, "1.50");
    EXPECT_EQ(s.TransLengthPostV, 0);
    EXPECT_EQ(s.DischSize, "1.50");
    EXPECT_EQ(s.Flowmeter, "None");
    EXPECT_EQ(s.Addon, 2.5f);
    EXPECT_EQ(s.AddonLbl, "Valve box");
    EXPECT_EQ(s.ProjectName, "Lakeside &amp; Co"); // plain text: nothing is decoded
    EXPECT_EQ(s.ProjectName2, "Lot 7");
    EXPECT_EQ(s.SavedName, "Lakeside.qvk");
    EXPECT_EQ(s.Version, "1.5");
    // What the older format does not carry is a new project's, never the metric project's
    // open before: its unit system, coefficient, pump, line after the valve (of a
    // non-pressurized system, as this file is), burial depth and kind of project.
    ASSERT_NE(before.metricFlag, 0);
    EXPECT_EQ(p.metricFlag, 0);
    EXPECT_TRUE(p.curveList.isEmpty());
    EXPECT_EQ(p.currentCoeff, 140);
    // The older format holds the orifice size as a number alone: it is what the field shows,
    // never the fraction of the project open before.
    EXPECT_EQ(s.OrificeSizeStr, "0.1875");
    EXPECT_EQ(s.TransPCPostV, "80");
    EXPECT_EQ(s.TransSizePostV, "2.00");
    EXPECT_EQ(s.QVTankDepth, 18);
    EXPECT_EQ(s.ProjectType, 0);
    // The tank is the caller's to put in: the first of its list.
    EXPECT_EQ(s.QVTank, before.sys.QVTank);
    EXPECT_TRUE(r.missingClasses.isEmpty());

    // Version 1.9 without a pressure key: pressurized.
    Project q;
    q.pressurized = false;
    ASSERT_EQ(read(fixture("older_no_pressure.qvk"), q).status, Status::Read);
    EXPECT_TRUE(q.pressurized);
}

// Inputs that are no finite number (a file's values beyond a Single) save as the program writes
// them and open again as themselves, never as 0; the writer writes every other value as before.
TEST_F(ProjectFileTest, InputsThatAreNoFiniteNumberSaveAndOpenAsThemselves)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    Project saved = sampleProject(0, true);
    saved.sys.TransLengthPreV = inf;
    saved.sys.Addon = -inf;
    saved.sys.OrificeSize = std::numeric_limits<float>::quiet_NaN();
    saved.sys.OrificeSizeStr = QStringLiteral("nan"); // a fraction beside it would be the size
    saved.sys.QVFloatHWA = inf;
    saved.sys.QVGalsPerDay = -inf;
    ASSERT_TRUE(ProjectFile::write(path("beyond.qvk"), saved, catalogue, "2.1", nullptr));
    const QString text = readText(path("beyond.qvk"));
    for (const char *line : {"\t<translenprev>inf</translenprev>\n", "\t<addon>-inf</addon>\n",
                             "\t<osize>nan</osize>\n", "\t<qvfloathwa>inf</qvfloathwa>\n",
                             "\t<qvgpd>-inf</qvgpd>\n", "\t<manlen>104.125</manlen>\n"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line;

    Project opened;
    ASSERT_EQ(read(path("beyond.qvk"), opened).status, Status::Read);
    EXPECT_EQ(opened.sys.TransLengthPreV, inf);
    EXPECT_EQ(opened.sys.Addon, -inf);
    EXPECT_TRUE(std::isnan(opened.sys.OrificeSize));
    EXPECT_EQ(opened.sys.QVFloatHWA, inf);
    EXPECT_EQ(opened.sys.QVGalsPerDay, -inf);
    EXPECT_EQ(opened.sys.ManifoldLength, saved.sys.ManifoldLength);
    // Saved again, the file is the same to the byte.
    ASSERT_TRUE(ProjectFile::write(path("again.qvk"), opened, catalogue, "2.1", nullptr));
    EXPECT_EQ(readText(path("again.qvk")), text);
}

// The orifice size the file gives twice: a fraction of the field's list is what the field shows
// and becomes the number; the reader tells what the file gave when the two were not one size.
TEST_F(ProjectFileTest, TheOrificeSizeIsTheOneItsFieldShows)
{
    struct Case {
        const char *typed;
        float number;
        const char *text;
        float size;
        bool told;
    };
    const Case cases[] = {
        {"1/8", 0.25f, "1/8", 0.125f, true},
        {"1/4", 0.001f, "1/4", 0.25f, true},
        {"3/16", 0.1875f, "3/16", 0.1875f, false},
        {"0.125", 0.25f, "0.25", 0.25f, true},
        // Within the field's rounding of the number (half of its last place) the two are one
        // size, however the typed one is written; just beyond it they are two.
        {"1/8", 0.1254f, "1/8", 0.125f, false},
        {"0.125", 0.1254f, "0.125", 0.1254f, false},
        {"1/8", 0.12551f, "1/8", 0.125f, true},
        {"0.125", 0.12551f, "0.12551", 0.12551f, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Project saved = sampleProject(0, true);
        saved.sys.OrificeSizeStr = QLatin1String(c.typed);
        saved.sys.OrificeSize = c.number;
        ASSERT_TRUE(ProjectFile::write(path("o.qvk"), saved, catalogue, "2.1", nullptr));
        Project opened;
        const ProjectFile::ReadResult r = read(path("o.qvk"), opened);
        ASSERT_EQ(r.status, Status::Read);
        EXPECT_EQ(opened.sys.OrificeSizeStr, QLatin1String(c.text));
        EXPECT_EQ(opened.sys.OrificeSize, c.size);
        EXPECT_EQ(r.orificeTyped,
                  c.told ? std::optional<QString>(QLatin1String(c.typed)) : std::nullopt);
        EXPECT_EQ(r.orificeNumber,
                  c.told ? std::optional<QString>(Globals::Str(c.number)) : std::nullopt);
    }
}

// A damaged older file (NUL characters in a value, a number beyond a Single) reads as values
// that save in the current format and read again unchanged. The number beyond a Single stays
// the infinity it is, for the input checks to refuse.
TEST_F(ProjectFileTest, DamagedOlderValuesSaveAndReadAgainUnchanged)
{
    Project first;
    ASSERT_EQ(read(fixture("older_damaged.qvk"), first).status, Status::Read);
    EXPECT_EQ(first.sys.Flowmeter, "None");
    EXPECT_EQ(first.sys.DesignFlow, std::numeric_limits<float>::infinity());
    EXPECT_EQ(first.sys.LateralLength, 55);
    ASSERT_TRUE(ProjectFile::write(path("saved.qvk"), first, catalogue, "2.1", nullptr));
    Project again;
    const ProjectFile::ReadResult r = read(path("saved.qvk"), again);
    ASSERT_EQ(r.status, Status::Read);
    EXPECT_FALSE(r.older);
    EXPECT_EQ(again.sys.Flowmeter, first.sys.Flowmeter);
    EXPECT_EQ(again.sys.DesignFlow, first.sys.DesignFlow);
    EXPECT_EQ(again.sys.LateralLength, first.sys.LateralLength);

    // The current format keeps the out-of-range number alike, sign and all.
    writeText(path("huge.qvk"), QStringLiteral("<QuorvidRorizu><version>2.1</version>"
                                               "<manlen>-1e39</manlen></QuorvidRorizu>\n"));
    Project huge;
    ASSERT_EQ(read(path("huge.qvk"), huge).status, Status::Read);
    EXPECT_EQ(huge.sys.ManifoldLength, -std::numeric_limits<float>::infinity());
}

// Another platform's spellings of no number ("1.#INF", "-1.#IND", "nan(ind)") are no number in
// either format, never the 1 or -1 they start with: an input is NaN for its checks to refuse,
// a whole number 0, as "nan" is.
TEST_F(ProjectFileTest, AnotherPlatformsNoNumberIsNoNumberInEitherFormat)
{
    const QString values = QStringLiteral("<dischlift>1.#INF</dischlift><manlen>-1.#IND</manlen>"
                                          "<latlen>nan(ind)</latlen>"
                                          "<latspercell>1.#QNAN</latspercell>");
    writeText(path("older.qvk"), QStringLiteral("<QVProject><AppName>QuorvidRorizu</AppName>"
                                                "<version>1.5</version>%1<dose>1.#INF</dose>"
                                                "</QVProject>\n")
                                     .arg(values));
    writeText(path("current.qvk"), QStringLiteral("<QuorvidRorizu><version>2.1</version>"
                                                  "<metricflag>1.#INF</metricflag>%1"
                                                  "<qvdosing>1.#INF</qvdosing></QuorvidRorizu>\n")
                                       .arg(values));
    for (const char *file : {"older.qvk", "current.qvk"}) {
        SCOPED_TRACE(file);
        Project p = sampleProject(1, true);
        ASSERT_EQ(read(path(QLatin1String(file)), p).status, Status::Read);
        EXPECT_TRUE(std::isnan(p.sys.DischargeLift));
        EXPECT_TRUE(std::isnan(p.sys.ManifoldLength));
        EXPECT_TRUE(std::isnan(p.sys.LateralLength));
        EXPECT_EQ(p.sys.LateralsPerCell, 0);
        EXPECT_EQ(p.sys.QVDosing, 0);
    }
    Project current;
    ASSERT_EQ(read(path("current.qvk"), current).status, Status::Read);
    EXPECT_EQ(current.metricFlag, 0); // as "nan" reads, not metric
}

// A whole number the file gives as a text that is not the whole number taken is noted with what
// the project took, in either format: a fraction, however written; a number beyond the Int32
// range, held to its end; no number, which reads as 0. A choice's carries its field. A text that
// spells the whole number taken is that number. Either way the value is the one every whole
// number reads as, and a number element keeps its own rule.
TEST_F(ProjectFileTest, AWholeNumberIsNotedWhereItsTextIsNotTheWholeNumberTaken)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    using Kind = ProjectFile::ReadResult::PartNumber::Kind;
    struct Case {
        const char *text;
        int32_t taken;
        Kind kind; // how the text is noted, if at all
    };
    const Case cases[] = {
        {"6.9", 6, Kind::Fraction},
        {"-6.9", -6, Kind::Fraction},
        {".5", 0, Kind::Fraction},
        {"65e-1", 6, Kind::Fraction},
        {"6.00000000000000000001", 6, Kind::Fraction}, // a double it reads as is 6 exactly
        {"1e12", kMax, Kind::BeyondRange},
        {"2147483648", kMax, Kind::BeyondRange},
        {"-2147483649", kMin, Kind::BeyondRange},
        {"2147483647.5", kMax, Kind::Fraction},
        {"1e99999999999999", kMax, Kind::BeyondRange},
        {"1e-400", 0, Kind::Fraction},
        {"inf", 0, Kind::NoNumber},
        {"nan", 0, Kind::NoNumber},
        {"1.#QNAN", 0, Kind::NoNumber},
        {"6 laterals", 6, Kind::NoNumber},
        {"6", 6, Kind::AsItStands},
        {" 6 ", 6, Kind::AsItStands},
        {"6.0", 6, Kind::AsItStands},
        {"6e0", 6, Kind::AsItStands},
        {"0.6e1", 6, Kind::AsItStands},
        {"600e-2", 6, Kind::AsItStands},
        {"+006.", 6, Kind::AsItStands},
        {"2147483647", kMax, Kind::AsItStands},
        {"-2147483648", kMin, Kind::AsItStands},
        {"-0.0e99999999999999", 0, Kind::AsItStands},
        {"", 0, Kind::AsItStands},
    };
    struct Format {
        const char *name, *text;
        QStringList choices; // the elements that stand for a choice of the form
    };
    const Format formats[] = {
        {"current",
         "<QuorvidRorizu><version>2.1</version><latspercell>%1</latspercell>"
         "<qvdosing>%1</qvdosing><qvtimer>%1</qvtimer></QuorvidRorizu>\n",
         {"qvdosing", "qvtimer"}},
        {"older",
         "<QVProject><AppName>QuorvidRorizu</AppName><version>1.5</version>"
         "<latspercell>%1</latspercell><dose>%1</dose></QVProject>\n",
         {"dose"}},
    };
    auto noted = [](const ProjectFile::ReadResult &r) {
        QStringList parts;
        for (const ProjectFile::ReadResult::PartNumber &part : r.partNumbers)
            parts << QStringLiteral("%1 \"%2\" %3%4 (kind %5)")
                         .arg(part.element, part.text, part.taken,
                              part.choice ? QStringLiteral(" (choice)") : QString())
                         .arg(int(part.kind));
        parts.sort();
        return parts;
    };
    for (const Format &f : formats)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(f.name) + " \"" + c.text + "\"");
            writeText(path("whole.qvk"), QString::fromLatin1(f.text).arg(QLatin1String(c.text)));
            Project p = sampleProject(0, true);
            const ProjectFile::ReadResult r = read(path("whole.qvk"), p);
            ASSERT_EQ(r.status, Status::Read);
            EXPECT_EQ(p.sys.LateralsPerCell, c.taken);
            EXPECT_EQ(p.sys.QVDosing, c.taken != 0 ? 1 : 0);
            QStringList expected;
            if (c.kind != Kind::AsItStands) {
                expected << QStringLiteral("latspercell \"%1\" %2 (kind %3)")
                                .arg(QLatin1String(c.text), Globals::Str(c.taken))
                                .arg(int(c.kind));
                for (const QString &choice : f.choices)
                    expected << QStringLiteral("%1 \"%2\" %3 (choice) (kind %4)")
                                    .arg(choice, QLatin1String(c.text), Globals::Str(c.taken))
                                    .arg(int(c.kind));
                expected.sort();
            }
            EXPECT_EQ(noted(r), expected);
        }
    for (const char *text : {"6.9", "1e12", "2147483648"}) {
        writeText(path("number.qvk"),
                  QStringLiteral("<QuorvidRorizu><version>2.1</version>"
                                 "<qvfloathwa>%1</qvfloathwa></QuorvidRorizu>\n")
                      .arg(QLatin1String(text)));
        Project p;
        EXPECT_TRUE(read(path("number.qvk"), p).partNumbers.isEmpty()) << text;
    }
}

TEST_F(ProjectFileTest, TheVersionChoosesTheFormat)
{
    EXPECT_TRUE(ProjectFile::isOlderFormat(QStringLiteral("<version>1.9</version>")));
    EXPECT_TRUE(ProjectFile::isOlderFormat(QStringLiteral("<other>3</other>")));
    EXPECT_FALSE(ProjectFile::isOlderFormat(QStringLiteral("<Version>2.0</Version>")));
    EXPECT_FALSE(
        ProjectFile::isOlderFormat(QStringLiteral("<version>2.1</version><version>1</version>")));
}

TEST_F(ProjectFileTest, MissingClassesAreRebuiltBesideTheUsersOwn)
{
    // The user's own metric class, with one size.
    PipeType mine;
    mine.Name = QStringLiteral("Mine");
    mine.Size = {QStringLiteral("20")};
    mine.ID = {QStringLiteral("21")};
    catalogue.LoadUserClasses({mine}, 1);

    // A metric project whose lateral and manifold use classes this catalogue lacks.
    Project saved = sampleProject(1, true);
    saved.sys.LateralPC = QStringLiteral("Rebuilt");
    saved.sys.LateralSize = QStringLiteral("26");
    saved.sys.ManifoldPC = QStringLiteral("mine");
    saved.sys.ManifoldSize = QStringLiteral("30");
    saved.sys.TransPCPostV = QStringLiteral("Gone"); // no diameter anywhere: -1 in the file
    saved.sys.TransPCPreV = QStringLiteral("125");   // a size the built-in class lacks
    saved.sys.TransSizePreV = QStringLiteral("65");
    PipeClassType writer;
    PipeType lateral;
    lateral.Name = QStringLiteral("Rebuilt");
    lateral.Size = {QStringLiteral("26")};
    lateral.ID = {QStringLiteral("25.4")};
    PipeType manifold;
    manifold.Name = QStringLiteral("Mine");
    manifold.Size = {QStringLiteral("30")};
    manifold.ID = {QStringLiteral("50.8")};
    PipeType wider;
    wider.Name = QStringLiteral("125");
    wider.Size = {QStringLiteral("65")};
    wider.ID = {QStringLiteral("66.04")};
    writer.LoadUserClasses({lateral, manifold, wider}, 1);
    QString error;
    ASSERT_TRUE(ProjectFile::write(path("r.qvk"), saved, writer, QStringLiteral("2.1"), &error));

    Project opened;
    const ProjectFile::ReadResult r = read(path("r.qvk"), opened);
    ASSERT_EQ(r.status, Status::Read);
    ASSERT_EQ(r.missingClasses.size(), 4);
    EXPECT_EQ(r.missingClasses[0].Name, "125");
    EXPECT_EQ(r.missingClasses[1].Name, "Gone");
    EXPECT_EQ(r.missingClasses[1].ID, QStringList{"-1"});
    ProjectFile::joinRebuiltClasses(catalogue, r.missingClasses, 1);

    // Diameters come back in millimetres, the user's size stays, -1 is not rebuilt.
    EXPECT_NEAR(catalogue.PipeID(QStringLiteral("Rebuilt"), QStringLiteral("26"), 1), 1.0, 1e-5);
    EXPECT_NEAR(catalogue.PipeID(QStringLiteral("Mine"), QStringLiteral("30"), 1), 2.0, 1e-5);
    EXPECT_NEAR(catalogue.PipeID(QStringLiteral("Mine"), QStringLiteral("20"), 1), 21 / 25.4, 1e-5);
    EXPECT_EQ(catalogue.PipeID(QStringLiteral("Gone"), saved.sys.TransSizePostV, 1), -1);
    EXPECT_EQ(catalogue.SizeMenuRows(QStringLiteral("Mine"), 1), (QStringList{"20", "30"}));
    EXPECT_EQ(catalogue.MetricPipeNames.count(QStringLiteral("Mine")), 1);
    // The built-in class of the name takes the size, between its neighbours; a class without a
    // size is not added.
    EXPECT_EQ(catalogue.MetricPipeNames.count(QStringLiteral("125")), 1);
    const QStringList sizes = catalogue.SizeMenuRows(QStringLiteral("125"), 1);
    EXPECT_EQ(sizes.indexOf(QStringLiteral("65")), sizes.indexOf(QStringLiteral("50")) + 1);
    EXPECT_NEAR(catalogue.PipeID(QStringLiteral("125"), QStringLiteral("65"), 1), 2.6, 1e-4);
    EXPECT_EQ(catalogue.MetricPipeNames,
              (QStringList{"40", "80", "125", "160", "200", "315", "Mine", "Rebuilt"}));
    // Nameless classes and classes without a usable size add nothing.
    ProjectFile::joinRebuiltClasses(catalogue,
                                    {{QString(), {"20"}, {"1"}},
                                     {QStringLiteral(" "), {"20"}, {"1"}},
                                     {QStringLiteral("Odd"), {"25", "32"}, {"-1", "0"}},
                                     {QStringLiteral("Blank"), {""}, {"1.5"}}},
                                    1);
    EXPECT_EQ(catalogue.MetricPipeNames,
              (QStringList{"40", "80", "125", "160", "200", "315", "Mine", "Rebuilt"}));
    EXPECT_TRUE(catalogue.USPipeNames.size() == 6); // the other unit system is untouched
}

TEST_F(ProjectFileTest, RunsOfOneMissingClassShareAnEntry)
{
    QVector<PipeType> classes;
    ProjectFile::addMissingRun(classes, QStringLiteral("X"), QStringLiteral("1.00"),
                               QStringLiteral("1.1"));
    ProjectFile::addMissingRun(classes, QStringLiteral("x"), QStringLiteral("2.00"),
                               QStringLiteral("2.1"));
    ProjectFile::addMissingRun(classes, QStringLiteral("Y"), QStringLiteral("1.00"), QString());
    ASSERT_EQ(classes.size(), 2);
    EXPECT_EQ(classes[0].Size, (QStringList{"1.00", "2.00"}));
    EXPECT_EQ(classes[0].ID, (QStringList{"1.1", "2.1"}));
    EXPECT_EQ(classes[1].ID, QStringList{QString()});
}

TEST_F(ProjectFileTest, AFailedWriteKeepsTheEarlierFile)
{
    // A folder that is really a file refuses every new file, even for the superuser.
    writeText(path("plain"), QStringLiteral("x"));
    QString error;
    EXPECT_FALSE(ProjectFile::write(path("plain/p.qvk"), sampleProject(0, true), catalogue,
                                    QStringLiteral("2.1"), &error));
    EXPECT_FALSE(error.isEmpty());

    // A write over an earlier file replaces it whole.
    writeText(path("p.qvk"), QString(5000, QLatin1Char('x')));
    ASSERT_TRUE(ProjectFile::write(path("p.qvk"), sampleProject(0, true), catalogue,
                                   QStringLiteral("2.1"), &error));
    EXPECT_FALSE(readText(path("p.qvk")).contains(QLatin1Char('x') + QString(10, 'x')));
    EXPECT_TRUE(readText(path("p.qvk")).endsWith(QStringLiteral("</QuorvidRorizu>\n")));
}

TEST(ProjectNames, DefaultNamesExtensionsAndTitles)
{
    EXPECT_EQ(ProjectFile::defaultFileName(QString()), "Untitled.qvk");
    EXPECT_EQ(ProjectFile::defaultFileName(QStringLiteral("Lot 4/5 \\ East")),
              "Lot 4-5 - East.qvk");
    // Nothing a file dialog or a file system reads specially is offered.
    const std::pair<QString, QString> offered[] = {
        {QStringLiteral("Lot \"7\" east"), QStringLiteral("Lot -7- east.qvk")},
        {QStringLiteral("a:b*c?d<e>f|g"), QStringLiteral("a-b-c-d-e-f-g.qvk")},
        {QStringLiteral(" ..hidden.. "), QStringLiteral("hidden.qvk")},
        {QStringLiteral(" ... "), QStringLiteral("Untitled.qvk")},
        {QStringLiteral("tab\there"), QStringLiteral("tab-here.qvk")},
        {QString(200, QLatin1Char('a')), QString(60, QLatin1Char('a')) + QStringLiteral(".qvk")},
    };
    for (const auto &[name, file] : offered)
        EXPECT_EQ(ProjectFile::defaultFileName(name), file) << name.toStdString();
    EXPECT_EQ(ProjectFile::withExtension(QStringLiteral("Plan")), "Plan.qvk");
    EXPECT_EQ(ProjectFile::withExtension(QStringLiteral("plan.QVK")), "plan.QVK");
    EXPECT_EQ(ProjectFile::withExtension(QStringLiteral("a.qvk.bak")), "a.qvk.bak");
    EXPECT_TRUE(ProjectFile::isUntitled(QStringLiteral("untitled.QVK")));
    EXPECT_TRUE(ProjectFile::isUntitled(QString()));
    EXPECT_FALSE(ProjectFile::isUntitled(QStringLiteral("Site 4.qvk")));
}

} // namespace
