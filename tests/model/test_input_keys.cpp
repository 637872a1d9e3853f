// What a number field takes of a text that arrives whole, and the ranges every value takes.
#include "model/Globals.h"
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
        Kind kind;
        const char *taken; // nullptr: refused
    } cases[] = {
        {"12.5", Kind::Decimal, "12.5"},
        {"12.", Kind::Decimal, "12."},
        {".5", Kind::Decimal, ".5"},
        {"", Kind::Decimal, ""},
        {"1.2.3", Kind::Decimal, nullptr},
        {".", Kind::Decimal, nullptr},
        {"-5", Kind::Decimal, nullptr},
        {"-5", Kind::Signed, "-5"},
        {"-.5", Kind::Signed, "-.5"},
        {"5-5", Kind::Signed, nullptr},
        {"10-5", Kind::Signed, nullptr},
        {"-", Kind::Signed, nullptr},
        {"--5", Kind::Signed, nullptr},
        {"1,200", Kind::Decimal, "1200"},
        {"1,234,567.25", Kind::Decimal, "1234567.25"},
        {" 42\n", Kind::Whole, "42"},
        {"-1,500", Kind::Signed, "-1500"},
        {"-1,500", Kind::Decimal, nullptr},
        {"12\n34\n56", Kind::Whole, nullptr},
        {"hello world 42", Kind::Decimal, nullptr},
        {"12abc", Kind::Decimal, nullptr},
        {"1,2", Kind::Decimal, nullptr},
        {"12,0000", Kind::Decimal, nullptr},
        {"1 200", Kind::Decimal, nullptr},
        {"1e3", Kind::Decimal, nullptr},
        {"7.5", Kind::Whole, nullptr},
        {"3/16", Kind::Fraction, "3/16"},
        {".5/2.", Kind::Fraction, ".5/2."},
        {"0.125", Kind::Fraction, "0.125"},
        {"1/8/3", Kind::Fraction, nullptr},
        {"/8", Kind::Fraction, nullptr},
        {"1/", Kind::Fraction, nullptr},
        {"1/8", Kind::Decimal, nullptr},
        {"\xc2\xbd", Kind::Fraction, nullptr},
        // Key codes of the key handlers and other digits than 0 to 9 are no text of a number.
        {"2\x1f"
         "50",
         Kind::Decimal, nullptr},
        {"\x1f", Kind::Decimal, nullptr},
        {"25\x7f", Kind::Decimal, nullptr},
        {"\xd9\xa3", Kind::Whole, nullptr},
        {"\xef\xbc\x95", Kind::Decimal, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const std::optional<QString> taken = takenWhole(text, c.kind);
        if (c.taken) {
            ASSERT_TRUE(taken.has_value());
            EXPECT_EQ(*taken, QString::fromLatin1(c.taken));
        } else {
            EXPECT_FALSE(taken.has_value());
        }
        // A text taken as it stands is one that reads as a number of the kind.
        if (!text.isEmpty()) {
            EXPECT_EQ(readsAsNumber(text, c.kind), taken && *taken == text);
        }
        // A typed text has the value of what a paste of it leaves, or none.
        const double value = valueOf(text, c.kind);
        if (!taken)
            EXPECT_TRUE(std::isnan(value));
        else if (c.kind == Kind::Fraction)
            EXPECT_EQ(value, double(Globals::StringDivision(*taken)));
        else
            EXPECT_EQ(value, Globals::Val(*taken));
    }
    EXPECT_EQ(valueOf(QStringLiteral(" 1,200 "), Kind::Signed), 1200);
    EXPECT_EQ(valueOf(QString(), Kind::Signed), 0);
    EXPECT_TRUE(std::isnan(valueOf(QStringLiteral("-"), Kind::Signed)));
    EXPECT_EQ(valueOf(QStringLiteral("3/16"), Kind::Fraction), 0.1875);
    EXPECT_EQ(describe(Kind::Whole), "a whole number");
}

// The keys of a kind are the characters its numbers are written with, no more and no fewer, so
// a number of the kind can be typed, and nothing typed is a character no number of it holds.
TEST(InputKeys, TheKeysOfAKindAreTheCharactersOfItsNumbers)
{
    using namespace InputKeys;
    for (const Kind kind : {Kind::Whole, Kind::Decimal, Kind::Signed, Kind::Fraction}) {
        for (char16_t code = 32; code < 127; ++code) {
            const QString c(QChar{code});
            SCOPED_TRACE(c.toStdString() + " in kind " + std::to_string(int(kind)));
            const QString one = QStringLiteral("1");
            bool written = false;
            for (const QString &text : {c, one + c, c + one, one + c + one})
                written = written || readsAsNumber(text, kind);
            EXPECT_EQ(keys(kind).contains(c), written);
            EXPECT_EQ(admits(QChar{code}, kind), written);
        }
        for (const char16_t editing : {8, 127, 28, 29, 30, 31})
            EXPECT_TRUE(admits(QChar{editing}, kind));
    }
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
