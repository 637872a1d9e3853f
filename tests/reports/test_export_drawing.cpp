// The exported picture's logo size: the picture's own proportions unless both sides are given.
#include "reports/ExportDrawing.h"

#include <gtest/gtest.h>

TEST(ExportLogo, SizeRule)
{
    const QSize natural(300, 200);
    EXPECT_EQ(ExportDrawing::logoSize(natural, 0, 0), natural);
    EXPECT_EQ(ExportDrawing::logoSize(natural, 0, 100), QSize(150, 100));
    EXPECT_EQ(ExportDrawing::logoSize(natural, 90, 0), QSize(90, 60));
    EXPECT_EQ(ExportDrawing::logoSize(natural, 90, 10), QSize(90, 10));
    EXPECT_EQ(ExportDrawing::logoSize(QSize(7, 3), 0, 10), QSize(23, 10));
}
