/*
 * Tests the formatting of result numbers. numberMask chooses the digits shown, resultText shows
 * nothing for a value that is not finite, and fitNumber shortens a text until a given fit test
 * accepts it.
 */
#include "hydraulics/ResultFormat.h"

#include <gtest/gtest.h>

#include <limits>

TEST(ResultNumberMask, IntegerDigitsOnlyWhenNotZeroOneToFourDecimals)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {{12.5, "12.5"},  {3, "3.0"},       {0.25, ".25"},
                 {0, ".0"},       {0.412f, ".412"}, {0.026f, ".026"},
                 {2.25, "2.25"},  {-0.25, "-.25"},  {1234.56789, "1234.5679"},
                 {0.00004, ".0"}, {-0.00004, ".0"}, {39.99999, "40.0"}};
    // A leading zero is dropped, and one to four decimals are kept after rounding. A value that
    // rounds to zero loses its sign, so −0.00004 gives ".0".
    for (const auto &c : cases)
        EXPECT_EQ(ResultFormat::numberMask(c.value), QString(c.text)) << c.value;
}

TEST(ResultText, AResultThatIsNoNumberShowsNothing)
{
    EXPECT_EQ(ResultFormat::resultText(12.5f, 1), QString("12.5"));
    for (float value :
         {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(ResultFormat::resultText(value, 1), QString()) << value;
}

TEST(ResultFit, LongNumbersGiveUpDecimalsThenTakePowersOfTenThenMarks)
{
    // A field that holds `room` characters.
    const struct {
        const char *text;
        int room;
        const char *shown;
    } cases[] = {{"5099549.0", 9, "5099549.0"},
                 {"5099549.0", 8, "5099549"},
                 {"5099549.0", 6, "5.10E6"},
                 {"5099549.0", 4, "5E6"},
                 {"12.345", 4, "12.3"},
                 {".25", 2, "0"},
                 {"-123456.7", 6, "-1.2E5"},
                 {"99999999999", 2, "##"},
                 {"123456", 1, "#"},
                 {"Gals", 2, "Gals"}};
    for (const auto &c : cases)
        EXPECT_EQ(ResultFormat::fitNumber(QString::fromLatin1(c.text),
                                          [&](const QString &t) { return t.size() <= c.room; }),
                  QString::fromLatin1(c.shown))
            << c.text << " in " << c.room;
}
