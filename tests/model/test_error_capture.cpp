/*
 * Tests the error report kept in ErrorReportingProperties, whose state is namespace-wide and
 * outlives each call: named rows added with ErrorReport_Add, and the error that ERP::capture
 * records from inside a catch block with a spot and module. Each test adds rows or throws through
 * captureFrom, then reads the state back through the ErrorReport_ accessors or through rows().
 * Later captures replace the error but keep the rows. The error type comes from the exception's
 * kind. Showing the report goes through a presenter that the test swaps in.
 */
#include "TestSupport.h"

#include "model/ErrorReportingProperties.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <new>
#include <optional>
#include <regex>
#include <typeinfo>

#include <pugixml.hpp>

#include <gtest/gtest.h>

namespace ERP = ErrorReportingProperties;

namespace
{

// The fixture resets before and after each test, because the report lives outside any object and
// would otherwise carry rows and errors from one test into the next.
class ErrorCapture : public ::testing::Test
{
protected:
    void SetUp() override { ERP::reset(); }
    void TearDown() override { ERP::reset(); }

    // Pairs each name with the value at the same index; QList::value gives an empty string past
    // the end, so a name without a value shows as "name=".
    QStringList rows() const
    {
        QStringList r;
        for (qsizetype i = 0; i < ERP::ErrorReport_ExtraName.size(); ++i)
            r << ERP::ErrorReport_ExtraName[i] + "=" + ERP::ErrorReport_Extra.value(i);
        return r;
    }

    // Runs `thrower` inside the program's catch-block idiom.
    static void captureFrom(const std::function<void()> &thrower, int32_t spot = 4,
                            const QString &module = "Test-Module")
    {
        try {
            thrower();
        } catch (...) {
            // capture is given no exception, so it is called here, while the caught exception is
            // still in flight.
            ERP::capture(spot, module);
        }
    }
};

TEST_F(ErrorCapture, StartsEmpty)
{
    EXPECT_FALSE(ERP::ErrorReport_Err.has_value());
    EXPECT_EQ(ERP::ErrorReport_Spot, 0);
    EXPECT_TRUE(ERP::ErrorReport_Module.isEmpty());
    EXPECT_EQ(ERP::ErrorReport_ErrorType(), "Unknown Exception");
    EXPECT_EQ(ERP::ErrorReport_ErrNum(), 0);
    EXPECT_TRUE(ERP::ErrorReport_ErrMess().isEmpty());
}

TEST_F(ErrorCapture, RowsOfNumbersTextsAndFiles)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("Project.qvk");
    writeText(existing, "x");
    const QString missing = dir.filePath("Gone.qvk");

    // A null reference gives one row, "Nil"; a file gives three: its name, its absolute path and
    // whether it exists, e.g. "f=Project.qvk", "f=<path>", "f exists:=True".
    ERP::ErrorReport_Add(ERP::FileReference(), "f");
    ERP::ErrorReport_Add(ERP::FileReference(existing), "f");
    ERP::ErrorReport_Add(ERP::FileReference(QFileInfo(missing)), "g");
    ERP::ErrorReport_Add(2.5f, "Flow");
    ERP::ErrorReport_Add(7, "Count");
    ERP::ErrorReport_Add(QStringLiteral("40"), "Class");
    ERP::ErrorReport_Add("", "Empty");

    const QString fullPath = QFileInfo(existing).absoluteFilePath();
    EXPECT_EQ(rows(),
              QStringList({"f=Nil", "f=Project.qvk", "f=" + fullPath, "f exists:=True",
                           "g=Gone.qvk", "g=" + QFileInfo(missing).absoluteFilePath(),
                           "g exists:=False", "Flow=2.5", "Count=7", "Class=40", "Empty="}));
    // The recorded path uses forward slashes on every platform.
    EXPECT_FALSE(fullPath.contains('\\'));
}

TEST_F(ErrorCapture, LaterCapturesReplaceTheErrorAndKeepTheRows)
{
    ERP::ErrorReport_Add(1.0f, "a");
    ERP::ErrorReport_Add(2.0f, "b");
    captureFrom([] { throw ERP::RuntimeError(ERP::ErrorKind::OutOfBounds, "first", 1); }, 2, "One");
    // This error carries a bare number and no kind, so it replaces "first" with 42 and "second",
    // and its type stays "Unknown Exception".
    captureFrom([] { throw ERP::RuntimeError(42, "second"); }, 5, "Two");
    ERP::ErrorReport_Add(3.0f, "c");
    ERP::ErrorReport_Add("d", "d");
    EXPECT_EQ(rows(), QStringList({"a=1", "b=2", "c=3", "d=d"}));
    EXPECT_EQ(ERP::ErrorReport_ErrNum(), 42);
    EXPECT_EQ(ERP::ErrorReport_ErrMess(), "second");
    EXPECT_EQ(ERP::ErrorReport_ErrorType(), "Unknown Exception");
    EXPECT_EQ(ERP::ErrorReport_Spot, 5);
    EXPECT_EQ(ERP::ErrorReport_Module, "Two");
}

struct KindCase {
    const char *label;
    std::function<void()> thrower;
    const char *type;
};

TEST_F(ErrorCapture, ErrorTypeNamesTheKind)
{
    const KindCase cases[] = {
        {"out_of_range", [] { (void)std::string().at(3); }, "OutOfBoundsException"},
        {"bad_alloc", [] { throw std::bad_alloc(); }, "OutOfMemoryException"},
        {"bad_cast", [] { throw std::bad_cast(); }, "IllegalCastException"},
        {"bad_optional_access", [] { (void)std::optional<int>().value(); }, "NilObjectException"},
        {"regex_error", [] { std::regex("("); }, "RegExException"},
        {"bad_function_call", [] { std::function<void()>()(); }, "FunctionNotFoundException"},
        {"xpath", [] { pugi::xpath_query("///["); }, "XMLException"},
        {"runtime_error", [] { throw std::runtime_error("x"); }, "Unknown Exception"},
        {"int", [] { throw 5; }, "Unknown Exception"},
        {"typed", [] { throw ERP::RuntimeError(ERP::ErrorKind::TypeMismatch, "t"); },
         "TypeMismatchException"},
        {"xml reader", [] { throw ERP::RuntimeError(ERP::ErrorKind::XMLReader, "t"); },
         "XMLReaderException"},
    };
    for (const KindCase &c : cases) {
        // Reset for each case, since all the cases share one fixture and an earlier error would
        // satisfy has_value.
        ERP::reset();
        captureFrom(c.thrower);
        ASSERT_TRUE(ERP::ErrorReport_Err.has_value()) << c.label;
        EXPECT_EQ(ERP::ErrorReport_ErrorType(), c.type) << c.label;
    }
}

TEST_F(ErrorCapture, StandardErrorsKeepTheirMessage)
{
    captureFrom([] { throw std::runtime_error("disk full"); }, 3, "File_Write");
    EXPECT_EQ(ERP::ErrorReport_ErrMess(), "disk full");
    // A standard exception keeps its what() text as the message but has no number, so it reports
    // 0.
    EXPECT_EQ(ERP::ErrorReport_ErrNum(), 0);
    EXPECT_EQ(ERP::ErrorReport_Spot, 3);
    EXPECT_EQ(ERP::ErrorReport_Module, "File_Write");
}

TEST_F(ErrorCapture, ShowOpensTheReportThroughThePresenter)
{
    ScopedPresenter presenter;
    ERP::ErrorReport_Show();
    // Repeated calls are not merged: each one opens the report, so two calls count 2.
    ERP::ErrorReport_Show();
    EXPECT_EQ(presenter->errorReportsShown, 2);
}

} // namespace
