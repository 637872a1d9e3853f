/*
 * Checks the text helpers in Globals that read numbers from text, write them back, cut out element
 * bodies, format decimals and find items in lists. Most tests run a table of inputs through one
 * helper and stream the input with each check, so a failure names it. The number readers differ at
 * the edges: Val lets huge values become infinite, SingleVal answers 0 beyond a float,
 * InputSingleVal keeps them infinite and reads inf and nan, and Int32Val truncates and clamps.
 */
#include "TestSupport.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace
{

struct ValCase {
    const char *text;
    double expected;
};

TEST(Val, ReadsTheLeadingDecimalNumber)
{
    // These cases fix the grammar. Blanks and one sign may lead, and digits may be missing on one
    // side of the point but not both, so "." and "-" give 0. Reading stops at a second point, a
    // comma or a space, and an exponent counts only when digits follow it, so "1e" reads as 1.
    const ValCase cases[] = {
        {"12.5abc", 12.5}, {"  7", 7},       {"\t-3", -3},  {"-.5", -0.5}, {"+3", 3},
        {"abc", 0},        {"", 0},          {".", 0},      {"-", 0},      {"5.", 5},
        {"1.2.3", 1.2},    {"1,5", 1},       {"1e3", 1000}, {"1e", 1},     {"2.5E-1", 0.25},
        {"3e+2x", 300},    {"0.622", 0.622}, {"x12", 0},    {"12 34", 12}, {"1/8", 1},
    };
    for (const ValCase &c : cases)
        EXPECT_DOUBLE_EQ(Globals::Val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(Val, OnlyAsciiDigitsCountAndHugeNumbersAreInfinite)
{
    // Digits outside ASCII are not read, so this text gives 0.
    EXPECT_EQ(Globals::Val(QString::fromUtf8("\u0661\u0662")), 0);
    EXPECT_EQ(Globals::Val(QStringLiteral("1e400")), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Globals::Val(QStringLiteral("-1e400")), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Globals::Val(QStringLiteral("1e-400")), 0);
    // Beyond the range, the place of the first digit that is not 0 tells tiny from huge.
    const QString zeros(400, QLatin1Char('0'));
    EXPECT_EQ(Globals::Val("0." + zeros + "1"), 0);
    EXPECT_EQ(Globals::Val("-0." + zeros + "1"), 0);
    EXPECT_EQ(Globals::Val("1" + zeros), std::numeric_limits<double>::infinity());
    // The exponent applies to the whole mantissa: 1 followed by 400 zeros is 1e400, and e-900
    // takes it to 1e-500, which underflows to 0.
    EXPECT_EQ(Globals::Val("1" + zeros + "e-900"), 0);
    // 0. then 400 zeros then 1 is 1e-401; times 1e900 that is 1e499, beyond any double, so
    // infinity.
    EXPECT_EQ(Globals::Val("0." + zeros + "1e900"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Globals::Val("1e99999999999999999999"), std::numeric_limits<double>::infinity());
}

TEST(SingleVal, NumbersBeyondASingleAreRefused)
{
    // Beyond the float range, in either sign, the answer is 0. 3.5e38 lies above the largest float
    // (about 3.4028235e38) and 3e38 below it.
    EXPECT_EQ(Globals::SingleVal("1e39"), 0.f);
    EXPECT_EQ(Globals::SingleVal("-1e400"), 0.f);
    EXPECT_EQ(Globals::SingleVal("3.5e38"), 0.f);
    EXPECT_EQ(Globals::SingleVal("3e38"), 3e38f);
    EXPECT_EQ(Globals::SingleVal(" 12.5x"), 12.5f);
}

// An input keeps a number beyond a Single as the infinity it is; one within rounds as a Single
// does, the largest Single included.
TEST(InputSingleVal, NumbersBeyondASingleStayInfinite)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    // 3.40282356e38 rounds down to the largest float and 3.40282357e38 rounds up to infinity. The
    // halfway point between the largest float and 2^128, near 3.4028235678e38, lies between them.
    // "12inf" reads as 12 and "info" as 0: an infinity counts only as the whole text, after
    // trimming and with an optional sign.
    const struct {
        const char *text;
        float expected;
    } cases[] = {
        {"1e39", inf},
        {"-1e39", -inf},
        {"1e400", inf},
        {"1000000000000000000000000000000000000000", inf},
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"3.40282356e38", std::numeric_limits<float>::max()},
        {"3.40282357e38", inf},
        {"3e38", 3e38f},
        {" 12.5x", 12.5f},
        {"1e-50", 0},
        {"abc", 0},
        {"12inf", 12},
        {"info", 0},
        // Every spelling of an infinity, whatever its case and sign.
        {"inf", inf},
        {"+INF", inf},
        {" Infinity ", inf},
        {"-inf", -inf},
        {"-Infinity", -inf},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Globals::InputSingleVal(QString::fromLatin1(c.text)), c.expected) << c.text;
    // And of no number at all.
    for (const char *text : {"nan", "NaN", "-nan", "+NAN", "\tnan "})
        EXPECT_TRUE(std::isnan(Globals::InputSingleVal(QString::fromLatin1(text)))) << text;
}

// Other platforms' libraries spell no number and infinity their own way; a file written there
// holds them. Every one is no number, infinities too, never the digits it starts with: the
// other readers of numbers take them as they take "nan" (0), an input as no number.
TEST(InputSingleVal, OtherPlatformsSpellingsAreNoNumber)
{
    const char *const spellings[] = {
        "1.#INF",     "-1.#INF",  "+1.#INF",   "1.#QNAN", "-1.#QNAN",    "1.#IND",   "-1.#IND",
        "1.#SNAN",    "1.#INF00", "1.#IND0",   "1.#qnan", " 1.#INF\t",   "1#INF",    "nan(ind)",
        "-nan(ind)",  "NAN(IND)", "nan(snan)", "nan()",   "nan(0x7ff8)", "inf(ind)", "-inf(x)",
        "infinity()", "NaNQ",     "NaNS",      "-SNaN",   "qnan",        "1.#J",     "-1.#IO",
    };
    for (const char *text : spellings) {
        const QString spelled = QString::fromLatin1(text);
        EXPECT_TRUE(std::isnan(Globals::InputSingleVal(spelled))) << text;
        EXPECT_EQ(Globals::Val(spelled), 0) << text;
        EXPECT_EQ(Globals::SingleVal(spelled), 0.f) << text;
        EXPECT_EQ(Globals::Int32Val(spelled), 0) << text;
    }
    // A number followed by other text is still the number it starts with.
    const ValCase numbers[] = {{"1.5#", 1.5}, {"3.#INF x", 3}, {"12 #INF", 12}};
    for (const ValCase &c : numbers)
        EXPECT_FLOAT_EQ(Globals::InputSingleVal(QString::fromLatin1(c.text)), float(c.expected))
            << c.text;
}

// Truncation is toward zero, so -12.9 gives -12 and -0.5 gives 0. Values past the int32 limits
// clamp to them: 2147483648 and 1e400 give the maximum, -2147483649 and -1e400 the minimum.
TEST(Int32Val, DropsTheFractionAndHoldsTheRange)
{
    constexpr int32_t most = std::numeric_limits<int32_t>::max();
    constexpr int32_t least = std::numeric_limits<int32_t>::min();
    const struct {
        const char *text;
        int32_t expected;
    } cases[] = {
        {"12.9", 12},
        {"-12.9", -12},
        {" 7 gal", 7},
        {"abc", 0},
        {"", 0},
        {"-0.5", 0},
        {"1e3", 1000},
        {"2147483647", most},
        {"2147483646.9", 2147483646},
        {"2147483648", most},
        {"-2147483649", least},
        {"1e20", most},
        {"-1e20", least},
        {"1e400", most},
        {"-1e400", least},
        {"1e-400", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Globals::Int32Val(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_EQ(Globals::Int32Of(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Str, FloatsReadBackAsTheSameFloat)
{
    const float values[] = {0.622f * 25.4f, 1.5f,  0.1f,      15.7988f, 1e20f,  1.0f / 3.0f,
                            -2.75f,         1e-7f, 123456.7f, 304.8f,   0.125f, 11.966f * 25.4f};
    // Str must write just enough digits that Val reads back the same float. Val's double is
    // narrowed again before the exact comparison, so even the last bit of products such as 0.622f
    // * 25.4f must survive.
    for (float v : values)
        EXPECT_EQ(float(Globals::Val(Globals::Str(v))), v) << qPrintable(Globals::Str(v));
    EXPECT_EQ(Globals::Str(1.5f), "1.5");
    EXPECT_EQ(Globals::Str(0.1f), "0.1");
    EXPECT_EQ(Globals::Str(-0.0f), "0");
    EXPECT_EQ(Globals::Str(150.0f), "150");
    EXPECT_EQ(Globals::Str(0.1), "0.1");
    EXPECT_EQ(Globals::Str(int32_t(42)), "42");
}

struct ParseKeyCase {
    const char *tag;
    const char *text;
    int n;
    const char *expected;
};

TEST(ParseKey, AnswersTheBodyOfTheNthElement)
{
    // The tag matches in any case, and n counts from 1. An n of 0 or less, a missing nth element,
    // an opening tag with attributes, and a self-closing or unclosed tag all give "". The body
    // runs from the opening tag to the first closing tag after it, untrimmed and with entities
    // kept. A nested element of the same name therefore ends it early: "<a><a>x</a></a>" gives
    // "<a>x".
    const ParseKeyCase cases[] = {
        {"Name", "<name>Pump A</name>", 1, "Pump A"},
        {"name", "<NAME>x</NAME>", 1, "x"},
        {"Data", "<Data>1</Data><Data>2</Data>", 1, "1"},
        {"Data", "<Data>1</Data><Data>2</Data>", 2, "2"},
        {"Data", "<Data>1</Data><Data>2</Data>", 3, ""},
        {"Data", "<Data>1</Data> text <Data>2</Data>", 2, "2"},
        {"Chart", "<Chart name=\"A\">body</Chart>", 1, ""},
        {"a", "<a><a>x</a></a>", 1, "<a>x"},
        {"Flow", "<Head>3</Head>", 1, ""},
        {"T", "<T> a &amp; b\n</T>", 1, " a &amp; b\n"},
        {"T", "<T></T>", 1, ""},
        {"T", "<T/>", 1, ""},
        {"T", "<T>left open", 1, ""},
        {"T", "<T>1</T>", 0, ""},
        {"T", "<T>1</T>", -1, ""},
        {"Outer", "<Outer><In>5</In></Outer>", 1, "<In>5</In>"},
    };
    for (const ParseKeyCase &c : cases) {
        EXPECT_EQ(Globals::ParseKey(QString::fromUtf8(c.tag), QString::fromUtf8(c.text), c.n),
                  QString::fromUtf8(c.expected))
            << c.tag << " in " << c.text << " n=" << c.n;
    }
}

TEST(StringDivision, EvaluatesFractions)
{
    EXPECT_FLOAT_EQ(Globals::StringDivision(QStringLiteral("1/8")), 0.125f);
    EXPECT_FLOAT_EQ(Globals::StringDivision(QStringLiteral("0.125")), 0.125f);
    EXPECT_FLOAT_EQ(Globals::StringDivision(QStringLiteral("3/16")), 0.1875f);
    EXPECT_FLOAT_EQ(Globals::StringDivision(QStringLiteral("abc")), 0.0f);
    EXPECT_FLOAT_EQ(Globals::StringDivision(QString()), 0.0f);
    // A mixed number is not understood: the numerator reads as the leading 1.
    EXPECT_FLOAT_EQ(Globals::StringDivision(QStringLiteral("1 1/2")), 0.5f);
    // A zero denominator gives what float division gives: infinity for 1/0 and NaN for 0/0.
    EXPECT_TRUE(std::isinf(Globals::StringDivision(QStringLiteral("1/0"))));
    EXPECT_TRUE(std::isnan(Globals::StringDivision(QStringLiteral("0/0"))));
}

struct FormatCase {
    const char *text;
    int places;
    const char *expected;
};

TEST(FormatDecimal, CutsAndRoundsByDigits)
{
    // Rounding works on the decimal digits of the text, half away from zero, so "1.05" at 1 place
    // gives "1.1". A text with no point gets a point and zeros, so "7" gives "7.00" and "" gives
    // ".00". A text with a point but fewer digits after it is returned as it is, like "2.5" at 2.
    // At 0 places the point is dropped.
    const FormatCase cases[] = {
        {"0.346", 2, "0.35"}, {"0.344", 2, "0.34"}, {"1.25", 1, "1.3"},  {"7", 2, "7.00"},
        {"2.6", 0, "3"},      {"", 2, ".00"},       {"2.5", 2, "2.5"},   {".5", 2, ".5"},
        {"-1.25", 1, "-1.3"}, {"0.149", 1, "0.1"},  {"0.250", 1, "0.3"}, {"3.14159", 3, "3.142"},
        {"12.0", 0, "12"},    {"-0.4", 0, "0"},     {"2.5", 0, "3"},     {"-2.5", 0, "-3"},
        {"1.05", 1, "1.1"},   {"5.", 1, "5."},      {"42", 0, "42"},     {".0625", 3, ".063"},
    };
    for (const FormatCase &c : cases) {
        EXPECT_EQ(Globals::FormatDecimal(QString::fromUtf8(c.text), c.places),
                  QString::fromUtf8(c.expected))
            << c.text << " at " << c.places;
    }
}

// Rounding up a 9 carries into the digits before it instead of dropping the rounding.
TEST(FormatDecimal, CarriesWhenRoundingUpANine)
{
    // The carry moves left through every 9 and may add a digit in front, after any sign: "+9.99"
    // at 1 place gives "+10.0".
    const FormatCase cases[] = {
        {"1.96", 1, "2.0"},     {"9.96", 1, "10.0"},    {"0.996", 2, "1.00"}, {"-1.96", 1, "-2.0"},
        {"99.99", 1, "100.0"},  {"19.995", 2, "20.00"}, {".96", 1, "1.0"},    {"-.96", 1, "-1.0"},
        {"1.0996", 3, "1.100"}, {"129.97", 1, "130.0"}, {"1.09", 1, "1.1"},   {"+9.99", 1, "+10.0"},
    };
    for (const FormatCase &c : cases) {
        EXPECT_EQ(Globals::FormatDecimal(QString::fromUtf8(c.text), c.places),
                  QString::fromUtf8(c.expected))
            << c.text << " at " << c.places;
    }
}

struct InListCase {
    const char *list;
    const char *item;
    const char *delimiter;
    int expected;
};

TEST(InList, FindsTheFirstMatchingField)
{
    // The answer is the 1-based place of the first field equal to the item in any case, or 0.
    // Fields are not trimmed, so "A, B" holds " B", and an empty list holds one empty field. The
    // delimiter may be several characters and also matches in any case; an empty delimiter leaves
    // the whole list as one field.
    const InListCase cases[] = {
        {"A,B,C", "b", ",", 2}, {"A,B,C", "D", ",", 0}, {"A,,C", "", ",", 2},
        {"A,B,A", "a", ",", 1}, {"", "", ",", 1},       {"", "A", ",", 0},
        {"AxBxC", "c", "X", 3}, {"A, B", "B", ",", 0},  {"Pump 1||Pump 2", "pump 2", "||", 2},
        {"A,B", "A,B", "", 1},
    };
    for (const InListCase &c : cases) {
        EXPECT_EQ(Globals::InList(QString::fromUtf8(c.list), QString::fromUtf8(c.item),
                                  QString::fromUtf8(c.delimiter)),
                  c.expected)
            << c.list << " / " << c.item;
    }
}

TEST(FindPopIndex, FindsTheRowOrAnswersTheDefault)
{
    const QStringList rows = {QStringLiteral("None"), QStringLiteral("Sch 40"),
                              QStringLiteral("1/8")};
    // The answer is the 0-based row that matches in any case. When no row matches, the given
    // default comes back, also for an empty list.
    EXPECT_EQ(Globals::FindPopIndex(QStringLiteral("sch 40"), rows, 0), 1);
    EXPECT_EQ(Globals::FindPopIndex(QStringLiteral("1/8"), rows, -1), 2);
    EXPECT_EQ(Globals::FindPopIndex(QStringLiteral("Sch 80"), rows, 0), 0);
    EXPECT_EQ(Globals::FindPopIndex(QStringLiteral("Sch 80"), rows, -1), -1);
    EXPECT_EQ(Globals::FindPopIndex(QStringLiteral("x"), QStringList(), -1), -1);
}

} // namespace
