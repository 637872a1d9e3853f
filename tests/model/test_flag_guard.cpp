#include "model/FlagGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

// A guard puts back what it found however its scope ends: a loader run inside another's guard
// leaves the outer flag up until the outer loader is done, and one that throws leaves no flag up.
TEST(FlagGuard, PutsBackWhatItFound)
{
    bool flag = false;
    {
        const FlagGuard outer(flag);
        {
            const FlagGuard inner(flag);
            EXPECT_TRUE(flag);
        }
        EXPECT_TRUE(flag);
    }
    EXPECT_FALSE(flag);

    try {
        const FlagGuard loading(flag);
        throw std::runtime_error("the loader failed");
    } catch (const std::runtime_error &) {
        EXPECT_FALSE(flag);
    }
}
