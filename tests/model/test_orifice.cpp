// A project's orifice size, held as typed and as a number, is one size: the one its field shows.
#include "model/Orifice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

struct Pair {
    const char *text;
    float size;
    int32_t metricFlag;
    const char *agreedText;
    float agreedSize;
    bool disagreed;
};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

const Pair kPairs[] = {
    // A fraction of the list is what the field shows: it is the size.
    {"1/8", 0.125f, 0, "1/8", 0.125f, false},
    {"3/16", 0.1875f, 0, "3/16", 0.1875f, false},
    {"1/8", 0.25f, 0, "1/8", 0.125f, true},
    {"1/4", 0.001f, 0, "1/4", 0.25f, true},
    {"1/4", kNaN, 0, "1/4", 0.25f, true},
    // Anything else shows the number, which is the size; the text names it or becomes it.
    {"5/64", 0.078125f, 0, "5/64", 0.078125f, false},
    {"5/64", 0.25f, 0, "0.25", 0.25f, true},
    {"0.126", 0.1256f, 0, "0.126", 0.1256f, false}, // the field's rounding of what was typed
    {"0.125", 0.25f, 0, "0.25", 0.25f, true},
    {"abc", 0.25f, 0, "0.25", 0.25f, true},
    {"1/0", 0.25f, 0, "0.25", 0.25f, true},
    {"", 0.25f, 0, "0.25", 0.25f, false},
    // A number that is no finite size is the checks' to refuse.
    {"0.25", kInf, 0, "0.25", kInf, false},
    {"", kNaN, 0, "", kNaN, false},
    // A metric list holds millimetres: a fraction is not one of its rows.
    {"3.20", 3.2f, 1, "3.20", 3.2f, false},
    {"3/16", 0.1875f, 1, "3/16", 0.1875f, false},
    {"1/8", 3.2f, 1, "3.2", 3.2f, true},
};

TEST(Orifice, TheTwoSizesBecomeTheOneTheFieldShows)
{
    for (const Pair &c : kPairs) {
        SCOPED_TRACE(testing::Message() << c.text << " / " << c.size << " / " << c.metricFlag);
        QString text = QString::fromLatin1(c.text);
        float size = c.size;
        EXPECT_EQ(Orifice::agree(text, size, c.metricFlag), c.disagreed);
        EXPECT_EQ(text, QLatin1String(c.agreedText));
        if (std::isnan(c.agreedSize))
            EXPECT_TRUE(std::isnan(size));
        else
            EXPECT_EQ(size, c.agreedSize);
    }
}

} // namespace
