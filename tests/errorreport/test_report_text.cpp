/*
 * Checks the text of an error report built from what ErrorReportingProperties has captured: fixed
 * header lines, then the error's number, type, message, module and location, then each stored
 * variable in turn. Every line ends in a bare carriage return and none in a line feed. Also checks
 * the operating-system string and the texts given for socket error codes.
 */
#include "errorreport/ReportText.h"
#include "model/ErrorReportingProperties.h"

#include <QDir>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ERP = ErrorReportingProperties;

namespace
{
// Captured errors and variables are shared state, so each test starts and ends with them reset and
// none sees another's values.
class ReportText : public ::testing::Test
{
protected:
    void SetUp() override { ERP::reset(); }
    void TearDown() override { ERP::reset(); }
};
} // namespace

TEST_F(ReportText, UnhandledErrorWithoutVariables)
{
    // Number 9999 given with no kind reports the type "Unknown Exception", and an empty install
    // directory is reported as "No Path - f is nil".
    ERP::capture(ERP::RuntimeError(9999, QStringLiteral("UnHandled Exception")), 0, QString());
    const QString report =
        ErrorReport::createReport(QStringLiteral("2.1"), QStringLiteral("Some OS 1.2"), QString());
    EXPECT_EQ(report, "Report Contents:\r"
                      "\r"
                      "Application: QuorvixRorizu\r"
                      "AppVersion: 2.1\r"
                      "Operating System: Some OS 1.2\r"
                      "ProgramInstallDirectory: No Path - f is nil\r"
                      "\r"
                      "ErrorNumber: 9999\r"
                      "ErrorType: Unknown Exception\r"
                      "ErrorMessage: UnHandled Exception\r"
                      "ErrorModule: \r"
                      "ErrorLocation: 0\r"
                      "\r"
                      "Variables:\r");
    EXPECT_FALSE(report.contains(QLatin1Char('\n')));
}

TEST_F(ReportText, VariablesFollowInTheOrderTheyWereStored)
{
    QTemporaryDir dir;
    // Stored before the error is captured, yet still listed first under Variables, ahead of the
    // entries stored after it.
    ERP::ErrorReport_Add(-1.25f, QStringLiteral("Flow"));
    ERP::capture(ERP::RuntimeError(ERP::ErrorKind::OutOfBounds, QStringLiteral("Index 7"), -3), 12,
                 QStringLiteral("Prefs-Open"));
    // A file reference adds three lines: its file name, its full path and whether it exists; the
    // temporary directory holds no Tanks.xml, so the last reads False.
    ERP::ErrorReport_Add(ERP::FileReference(dir.filePath(QStringLiteral("Tanks.xml"))),
                         QStringLiteral("f"));
    // An empty reference adds a single line reading Nil.
    ERP::ErrorReport_Add(ERP::FileReference(), QStringLiteral("g"));
    const QStringList lines =
        ErrorReport::createReport(QStringLiteral("2.1"), QStringLiteral("os"), dir.path())
            .split(QLatin1Char('\r'));
    // Indices 0 to 6 are the header and install directory, 7 to 11 the error, 13 the Variables
    // heading and 14 to 18 the variables; splitting on CR leaves an empty last element.
    ASSERT_EQ(lines.size(), 20); // 19 lines, each ended by a carriage return
    EXPECT_EQ(lines[5], "ProgramInstallDirectory: " + QDir::toNativeSeparators(dir.path()));
    EXPECT_EQ(lines[7], "ErrorNumber: -3");
    EXPECT_EQ(lines[8], "ErrorType: OutOfBoundsException");
    EXPECT_EQ(lines[10], "ErrorModule: Prefs-Open");
    EXPECT_EQ(lines[11], "ErrorLocation: 12");
    EXPECT_EQ(lines[13], "Variables:");
    EXPECT_EQ(lines[14], "Flow: -1.25");
    EXPECT_EQ(lines[15], "f: Tanks.xml");
    EXPECT_EQ(lines[16], "f: " + dir.filePath(QStringLiteral("Tanks.xml")));
    EXPECT_EQ(lines[17], "f exists:: False");
    EXPECT_EQ(lines[18], "g: Nil");
    EXPECT_EQ(lines[19], "");
}

TEST(ReportOperatingSystem, NamesTheDistributionAndTheKernel)
{
    const QString os = ErrorReport::osVersion();
    EXPECT_TRUE(os.startsWith(QSysInfo::prettyProductName())) << os.toStdString();
    EXPECT_TRUE(os.endsWith(QSysInfo::kernelVersion())) << os.toStdString();
}

TEST(ReportSocketErrors, TextsByCode)
{
    // Codes 101 and 104 share the text "Unknown Error." with 0, a code outside the table.
    const std::pair<int, const char *> cases[] = {
        {100, "Open Driver Error."},   {101, "Unknown Error."},
        {102, "Lost Connection."},     {103, "Name Resolution Error."},
        {104, "Unknown Error."},       {105, "Address In Use Error."},
        {106, "Invalid State Error."}, {107, "Invalid Port Error."},
        {108, "Out Of Memory Error."}, {0, "Unknown Error."},
    };
    for (const auto &[code, text] : cases)
        EXPECT_EQ(ErrorReport::socketErrorText(code), text) << code;
}
