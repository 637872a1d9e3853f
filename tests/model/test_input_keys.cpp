// What a number field takes of a text that arrives whole, and the ranges every value takes.
#include "model/InputKeys.h"
#include "model/InputLimits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// A text arriving whole stands only as one number of the field's kind: made of the field's
// characters is not enough.
TEST(InputKeys, ATextArrivingWholeIsTakenOnlyAsOneNumberOfTheFieldsKind)
{
    using namespace InputKeys;
    const struct {
        const char *text;
        const char *admitted;
        const char *taken; // nullptr: refused
    } cases[] = {
        {"12.5", Decimal, "12.5"},
        {"12.", Decimal, "12."},
        {".5", Decimal, ".5"},
        {"", Decimal, ""},
        {"1.2.3", Decimal, nullptr},
        {".", Decimal, nullptr},
        {"-5", Decimal, nullptr},
        {"-5", SignedDecimal, "-5"},
        {"-.5", SignedDecimal, "-.5"},
        {"5-5", SignedDecimal, nullptr},
        {"10-5", SignedDecimal, nullptr},
        {"-", SignedDecimal, nullptr},
        {"--5", SignedDecimal, nullptr},
        {"1,200", Decimal, "1200"},
        {"1,234,567.25", Decimal, "1234567.25"},
        {" 42\n", Digits, "42"},
        {"-1,500", SignedDecimal, "-1500"},
        {"-1,500", Decimal, nullptr},
        {"12\n34\n56", Digits, nullptr},
        {"hello world 42", Decimal, nullptr},
        {"12abc", Decimal, nullptr},
        {"1,2", Decimal, nullptr},
        {"12,0000", Decimal, nullptr},
        {"1 200", Decimal, nullptr},
        {"1e3", Decimal, nullptr},
        {"7.5", Digits, nullptr},
        {"3/16", Fraction, "3/16"},
        {".5/2.", Fraction, ".5/2."},
        {"0.125", Fraction, "0.125"},
        {"1/8/3", Fraction, nullptr},
        {"/8", Fraction, nullptr},
        {"1/", Fraction, nullptr},
        {"1/8", Decimal, nullptr},
        {"\xc2\xbd", Fraction, nullptr},
        // Key codes of the key handlers and other digits than 0 to 9 are no text of a number.
        {"2\x1f"
         "50",
         Decimal, nullptr},
        {"\x1f", Decimal, nullptr},
        {"25\x7f", Decimal, nullptr},
        {"\xd9\xa3", Digits, nullptr},
        {"\xef\xbc\x95", Decimal, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const std::optional<QString> taken = takenWhole(text, c.admitted);
        if (c.taken) {
            ASSERT_TRUE(taken.has_value());
            EXPECT_EQ(*taken, QString::fromLatin1(c.taken));
        } else {
            EXPECT_FALSE(taken.has_value());
        }
        // A text taken as it stands is one that reads as a number of the kind.
        if (!text.isEmpty()) {
            EXPECT_EQ(readsAsNumber(text, c.admitted), taken && *taken == text);
        }
    }
    EXPECT_EQ(describe(Digits), "a whole number");
}

TEST(InputLimits, EachValueHasOneRangeInBothUnitSystems)
{
    using InputLimits::Value;
    EXPECT_TRUE(InputLimits::within(Value::TransportLength, 1e9, 0));
    EXPECT_FALSE(InputLimits::within(Value::TransportLength, 99999999999.0, 1));
    EXPECT_FALSE(InputLimits::within(Value::TransportLength, -5, 0));
    EXPECT_TRUE(InputLimits::within(Value::TransportLength, 0, 0));
    EXPECT_TRUE(InputLimits::within(Value::Lift, -1e9, 0));
    EXPECT_FALSE(InputLimits::within(Value::LateralsPerCell, 0, 0));
    EXPECT_TRUE(InputLimits::within(Value::LateralLength, 500, 0));
    EXPECT_FALSE(InputLimits::within(Value::LateralLength, 500, 1));
    EXPECT_FALSE(InputLimits::within(Value::LateralLength, 0, 0));
    EXPECT_FALSE(InputLimits::within(Value::ResidualHead, NAN, 0));
    EXPECT_FALSE(InputLimits::within(Value::DesignFlow, INFINITY, 0));
    EXPECT_EQ(InputLimits::rangeText(Value::TransportLength, 0), "from 0 to 1,000,000,000");
    EXPECT_EQ(InputLimits::rangeText(Value::LateralLength, 1), "above 0 and at most 150");
    EXPECT_EQ(InputLimits::rangeText(Value::OrificeSize, 0), "above 0 and at most 0.5");
}

} // namespace
