// The package report printed to PDF and read back: texts, rows and places, for the dosing,
// timer, cold-weather, unit and orientation cases.
#include "PrintTestSupport.h"
#include "TestSupport.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/Paths.h"
#include "model/Pictures.h"
#include "reports/TankPrint.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace TankReport;

namespace
{

// One case of the report test. The five integers go straight into the project's dosing, override,
// analog-timer and cold-weather fields and the metric flag. Rows are texts that must be found on
// the page, and absent are texts that must match no line at all.
struct PrintCase {
    const char *name;
    int dosing, woOverride, analog, cold, metric;
    bool landscape;
    QStringList rows; // "label|value|unit" in the order printed, top to bottom per section
    QStringList absent;
};

// Builds the record the report prints. The name, tank and float heights are fixed, and only the
// option fields come from the case. The results are marked valid and hold metric or US figures
// according to the case's metric flag.
SystemType project(const PrintCase &c)
{
    SystemType p;
    p.ProjectName = QStringLiteral("Hill House");
    p.ProjectName2 = QStringLiteral("Lot 7");
    p.QVTank = QStringLiteral("Test 1000");
    p.QVDosing = c.dosing;
    p.qvWOOverride = c.woOverride;
    p.QVAnalogTimer = c.analog;
    p.QVColdWeather = c.cold;
    p.QVFloatHWA = 50;
    p.QVFloatOn = 40;
    p.QVFloatOff = 30;
    p.QVTankHeight = 72;
    p.QVTankInvertHeight = 60;
    p.QVTankDepth = 12;
    p.QVGalsPerDay = 450;
    p.QVTankFreeboard = 120;
    p.QVTankReserve = 123.4f;
    p.QVTankSurge = 100;
    // Results of a calculation of these inputs.
    p.ResultsValid = true;
    // Metric figures print converted in the expected rows: a TDH of 10.0 shows as 32.8 feet, a
    // flow of 1.5 as 23.8 gpm, and 37.854 as a 10.0 gals drain-back volume.
    p.TDH = c.metric ? 10.0f : 30.5f;
    p.ActualFlowRate = c.metric ? 1.5f : 25.25f;
    p.VolTransPreV = c.metric ? 37.854f : 8.5f;
    return p;
}

// The line of the layout text holding the row, -1 when none.
int rowLine(const QStringList &lines, const QString &row)
{
    // A leading '^' only marks a section start in the case lists, so it is dropped before
    // matching.
    QString plain = row;
    if (plain.startsWith(QLatin1Char('^')))
        plain.remove(0, 1);
    const QStringList parts = plain.split(QLatin1Char('|'));
    // The trimmed label is followed by each non-empty value or unit after a run of whitespace, and
    // the match is bounded by whitespace or the line's ends. So "Off Time:|3.95|hours" must read
    // "Off Time:", then "3.95", then "hours", and "Model:|BQV41DD" needs only the label and the
    // name.
    QString pattern = QStringLiteral("(^|\\s)") + QRegularExpression::escape(parts[0].trimmed());
    for (int i = 1; i < parts.size(); ++i)
        if (!parts[i].isEmpty())
            pattern += QStringLiteral("\\s+") + QRegularExpression::escape(parts[i]);
    const QRegularExpression re(pattern + QStringLiteral("(\\s|$)"));
    // Only the first matching line is returned, so a text printed twice counts at its topmost
    // place.
    for (int i = 0; i < lines.size(); ++i)
        if (re.match(lines[i]).hasMatch())
            return i;
    return -1;
}

// Each test writes the global project record and the metric flag, so TearDown puts both back and
// empties the picture cache again.
class TankPrintPdf : public ::testing::TestWithParam<PrintCase>
{
protected:
    void SetUp() override
    {
        ErrorReportingProperties::reset();
        Paths::setProgramFolder(QStringLiteral(QV_APP_BIN_DIR));
        Pictures::clearCache();
    }
    void TearDown() override
    {
        Globals::SysVal = SystemType();
        Globals::MetricFlag = 0;
        Pictures::clearCache();
    }
};

} // namespace

TEST_P(TankPrintPdf, PrintsItsSectionsRowsAndPlaces)
{
    const PrintCase &c = GetParam();
    PdfPrinterFixture pdf;
    pdf.share();
    pdf.printer().setLandscape(c.landscape);
    // The expected rows take the model name and the timer texts from the window values below; the
    // on time "2.975" is expected to print rounded as 2.98 min.
    Globals::SysVal = project(c);
    Globals::MetricFlag = c.metric;
    WindowValues window;
    window.packageName = QStringLiteral("BQV41DD");
    window.dosesPerDay = QStringLiteral("6");
    window.timerOn = QStringLiteral("2.975");
    window.timerOff = QStringLiteral("3.95");
    {
        // The report is scoped to this block, so it is gone before the file is checked.
        TankPrint report(window);
        report.Run(false, nullptr);
    }
    // Printing must raise no error report, and the whole report must fit on one page.
    EXPECT_FALSE(ErrorReportingProperties::ErrorReport_Err.has_value());
    ASSERT_EQ(pdfPageCount(pdf.path()), 1);
    keepForLooking(pdf.path(), QStringLiteral("%1.pdf").arg(c.name));

    // Every expected row must be found. Within a section, each row must sit on a later line than
    // the row before it, while a '^' row may come anywhere.
    const QStringList lines = pdfText(pdf.path()).split(QLatin1Char('\n'));
    int previous = -1;
    QString previousRow;
    for (const QString &row : c.rows) {
        const int line = rowLine(lines, row);
        EXPECT_GE(line, 0) << c.name << ": " << row.toStdString();
        // Rows of one section follow each other; a row starting with '^' starts a section.
        if (!row.startsWith(QLatin1Char('^')) && previous >= 0) {
            EXPECT_GT(line, previous)
                << c.name << ": " << row.toStdString() << " after " << previousRow.toStdString();
        }
        previous = line;
        previousRow = row;
    }
    for (const QString &text : c.absent)
        EXPECT_EQ(rowLine(lines, text), -1) << c.name << ": " << text.toStdString();

    // Word places are in points, 72 to the inch, and y grows down the page, since the lot line
    // below the title must have the larger yMax.
    const QList<PdfWord> words = pdfWords(pdf.path());
    const PdfWord title = findWord(words, QStringLiteral("Package"));
    const PdfWord lot = findWord(words, QStringLiteral("Lot"));
    const PdfWord tank = findWord(words, QStringLiteral("Test"));
    EXPECT_NEAR(title.xMin, c.landscape ? 0.2 * 72 : 0.75 * 72, 1.0);
    EXPECT_LT(title.yMin, c.landscape ? 36 : 72);
    EXPECT_GT(title.yMax, c.landscape ? 36 : 72);
    EXPECT_GT(lot.yMax, title.yMax);
    // The tank's name centred under the 6.5-inch diagram.
    const double canvasLeft = c.landscape ? 3.25 * 72 : 72;
    const PdfWord thousand = findWord(words, QStringLiteral("1000"));
    EXPECT_NEAR((tank.xMin + thousand.xMax) / 2, canvasLeft + 3.25 * 72, 2.0);
    if (c.landscape) {
        // In landscape the name's bottom must be within 4 pt of 7.7 inches, 554.4 pt, down the
        // page.
        EXPECT_NEAR(tank.yMax, (2.5 + 5.0 + 0.2) * 72, 4.0);
    }
}

// Each section starts with a row marked '^'; the row order inside it is checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, TankPrintPdf,
    ::testing::Values(
        PrintCase{"DemandUsPortrait",
                  0,
                  0,
                  0,
                  0,
                  0,
                  false,
                  {"^Package Selection for an Quorvid System", "Hill House / Lot 7",
                   "^Model:|BQV41DD", "Pressurized System", "Demand Dose",
                   "^Total Dynamic Head|30.5|feet", "Pump Flow Rate|25.3|gpm",
                   "Design Flow Rate|450|gpd", "^Freeboard|120.0|gals", "Reserve Volume|123.4|gals",
                   "Dose Volume|100.0|gals", "^High Water (Y):|50|inches", "Pump On (B):|40|inches",
                   "Pump Off (R):|30|inches"},
                  {"Timer Settings", "DrainBack Volume", "Timed Dose", "Surge Volume"}},
        PrintCase{
            "TimedDigitalOverrideDrainBack",
            1,
            0,
            0,
            1,
            0,
            false,
            {"^Model:|BQV41DD", "Pressurized System", "Timed Dose", "Cold Weather w/Drain-Back",
             "^Freeboard|120.0|gals", "Reserve Volume|123.4|gals", "Surge Volume|100.0|gals",
             "DrainBack Volume|8.5|gals", "^HWA/Override (YG):|50|inches",
             "Timer Off (R):|40|inches", "LWA/Redundant Off (W):|30|inches", "^Timer Settings",
             "Doses per Day:|6", "On Time:|2.98|min", "Off Time:|3.95|hours"},
            {"Demand Dose", "Analog Timer", "Dose Volume"}},
        PrintCase{"TimedAnalogWithoutOverrideKit",
                  1,
                  1,
                  1,
                  2,
                  0,
                  false,
                  {"^Model:|BQV41DD", "Timed Dose", "Analog Timer", "Without Override",
                   "Cold Weather w/Kit", "^HWA (Y):|50|inches", "Timer Off (R):|40|inches",
                   "^Doses per Day:|6", "On Time:|2.98|min"},
                  {"LWA/Redundant Off (W):", "DrainBack Volume", "HWA/Override (YG):"}},
        PrintCase{"DemandMetricDrainBackLandscape",
                  0,
                  0,
                  0,
                  1,
                  1,
                  true,
                  {"^Package Selection for an Quorvid System", "^Model:|BQV41DD", "Demand Dose",
                   "Cold Weather w/Drain-Back", "Total Dynamic Head|32.8|feet",
                   "Pump Flow Rate|23.8|gpm", "Design Flow Rate|450|gpd",
                   "High Water (Y):|50|inches", "Pump On (B):|40|inches", "Pump Off (R):|30|inches",
                   "Freeboard|120.0|gals", "Reserve Volume|123.4|gals", "Dose Volume|100.0|gals",
                   "DrainBack Volume|10.0|gals"},
                  {"Timer Settings"}},
        PrintCase{"TimedUsLandscape",
                  1,
                  0,
                  0,
                  0,
                  0,
                  true,
                  {"^Model:|BQV41DD", "Timed Dose", "Total Dynamic Head|30.5|feet",
                   "HWA/Override (YG):|50|inches", "Timer Off (R):|40|inches",
                   "LWA/Redundant Off (W):|30|inches", "Freeboard|120.0|gals",
                   "Surge Volume|100.0|gals", "Timer Settings", "Doses per Day:|6",
                   "On Time:|2.98|min", "Off Time:|3.95|hours"},
                  {"DrainBack Volume"}}),
    [](const ::testing::TestParamInfo<PrintCase> &info) { return std::string(info.param.name); });

// Mend: a missing logo and tank picture print the report without them.
TEST(TankPrintMissingPictures, ReportPrintsWithoutThem)
{
    ErrorReportingProperties::reset();
    TempFolders folders; // a program folder without pictures
    // Emptying the cache keeps pictures loaded from the built program folder by earlier tests from
    // being reused.
    Pictures::clearCache();
    PdfPrinterFixture pdf;
    pdf.share();
    // The record is a default one with only a tank name, and the page must still carry that name.
    Globals::SysVal = SystemType();
    Globals::SysVal.QVTank = QStringLiteral("Bare");
    {
        TankPrint report(WindowValues{});
        report.Run(false, nullptr);
    }
    EXPECT_FALSE(ErrorReportingProperties::ErrorReport_Err.has_value());
    EXPECT_TRUE(pdfText(pdf.path()).contains(QLatin1String("Bare")));
    // The global record is emptied so the bare project does not reach later tests.
    Globals::SysVal = SystemType();
    Pictures::clearCache();
}

namespace
{

// A PDF printer at 600 dots per inch, as a high-resolution printer would be.
class FineSetup : public PdfPageSetup
{
public:
    using PdfPageSetup::PdfPageSetup;
    // Only the resolution differs from the plain PDF setup, so any size on the page that scales
    // with dots per inch shows up here.
    int resolution() const override { return 600; }
};

} // namespace

// Mend: at any printer resolution the page reads the same and the diagram's picture stays small.
TEST(TankPrintResolution, FinePrinterGivesTheSamePage)
{
    ErrorReportingProperties::reset();
    Paths::setProgramFolder(QStringLiteral(QV_APP_BIN_DIR));
    Pictures::clearCache();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fine.pdf"));
    // TankPrint is given no printer, so the test makes this one the global printer and clears it
    // once the report is printed, before the printer is destroyed at the end of the test.
    Printer finePrinter(std::make_unique<FineSetup>(file), QString());
    Globals::myPrinter = &finePrinter;
    Globals::SysVal = SystemType();
    Globals::SysVal.QVTank = QStringLiteral("Fine Tank");
    {
        // At 600 dpi a 6.5-inch canvas is 6.5 × 600 = 3900 dots wide. Its picture is 468 × 360
        // (6.5 by 5 inches at 72 per inch) times 5, that is 2340 × 1800, rather than the 3900 ×
        // 3000 the resolution would give.
        auto page = finePrinter.StartPrinting();
        ASSERT_TRUE(page);
        auto canvas = page->AddCanvas(1.0, 3.0, 6.5, 5.0);
        EXPECT_EQ(canvas->Width, 3900);
        EXPECT_EQ(canvas->p.size(), QSize(468 * 5, 360 * 5));
    }
    {
        TankPrint report(WindowValues{});
        report.Run(false, nullptr);
    }
    Globals::myPrinter = nullptr;
    EXPECT_FALSE(ErrorReportingProperties::ErrorReport_Err.has_value());
    const QList<PdfWord> words = pdfWords(file);
    keepForLooking(file, QStringLiteral("fine.pdf"));
    const PdfWord title = findWord(words, QStringLiteral("Package"));
    EXPECT_NEAR(title.xMin, 0.75 * 72, 1.0);
    // 12-point type gives a word box about 12 × 1.15 = 13.8 pt tall.
    EXPECT_NEAR(title.yMax - title.yMin, 12 * 1.15, 3.0); // 12-point type
    // The tank's name, "Fine Tank", centred under the diagram.
    const PdfWord fine = findWord(words, QStringLiteral("Fine"));
    // "Tank" may appear elsewhere on the page, so only a word on the same line as "Fine", within
    // half a point, is taken; the last such word wins.
    PdfWord tank;
    for (const PdfWord &w : words)
        if (w.text == QLatin1String("Tank") && std::abs(w.yMax - fine.yMax) < 0.5)
            tank = w;
    // With the portrait diagram from 1 inch, the name's middle must be at 4.25 inches, 306 pt.
    EXPECT_NEAR((fine.xMin + tank.xMax) / 2, 72 + 3.25 * 72, 2.0);
    Globals::SysVal = SystemType();
}
