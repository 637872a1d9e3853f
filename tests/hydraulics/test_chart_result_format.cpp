#include "hydraulics/ResultFormat.h"

#include <gtest/gtest.h>

TEST(ResultNumberMask, IntegerDigitsOnlyWhenNotZeroOneToFourDecimals)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {{12.5, "12.5"},  {3, "3.0"},       {0.25, ".25"},
                 {0, ".0"},       {0.412f, ".412"}, {0.026f, ".026"},
                 {2.25, "2.25"},  {-0.25, "-.25"},  {1234.56789, "1234.5679"},
                 {0.00004, ".0"}, {-0.00004, ".0"}, {39.99999, "40.0"}};
    for (const auto &c : cases)
        EXPECT_EQ(ResultFormat::numberMask(c.value), QString(c.text)) << c.value;
}
