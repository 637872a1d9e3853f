#include "tank/PackagePump.h"

#include <gtest/gtest.h>

using namespace Tank;

namespace
{

TEST(PackagePump, BandsBelongToTheSmallerPump)
{
    const struct {
        double gpm;
        const char *pump;
    } cases[] = {{0, "QP-A"},     {13.99, "QP-A"}, {14, "QP-A"},   {14.5, "QP-B"}, {26, "QP-B"},
                 {26.01, "QP-C"}, {39, "QP-C"},    {39.5, "QP-D"}, {120, "QP-D"},  {-1, "QP-A"}};
    for (const auto &c : cases)
        EXPECT_EQ(packagePump(c.gpm), QString::fromLatin1(c.pump)) << c.gpm;
}

TEST(PackagePump, ModelNames)
{
    const struct {
        const char *curveList;
        int dosing, analog, cold;
        const char *name;
    } cases[] = {
        {"QP-A", 0, 0, 0, "BQV41DD"},
        {"QP-C", 1, 1, 1, "BQV43TDA-DB"},
        {"QP-D", 1, 0, 2, "BQV44TDD-CW"},
        {"", 0, 0, 0, "BQV44DD"},          // empty selection
        {"qp-b,QP-C", 0, 0, 0, "BQV42DD"}, // first name only, letter case ignored
        {"QP-C,QP-A", 0, 0, 0, "BQV43DD"},
        {"HX-150", 0, 0, 0, "BQV44DD"}, // a curve that is not a package pump
        {"QP-B2", 0, 0, 0, "BQV44DD"},  // whole-name match only
        {"QP-A", 0, 1, 0, "BQV41DD"},   // the analog box matters only when timed
        {"QP-A", 1, 0, 3, "BQV41TDD"},  // an unknown cold-weather code adds nothing
    };
    for (const auto &c : cases)
        EXPECT_EQ(packageModelName(QString::fromLatin1(c.curveList), c.dosing, c.analog, c.cold),
                  QString::fromLatin1(c.name))
            << c.curveList;
}

} // namespace
