/*
 * Checks that one call to Globals::resetModuleState returns the globals to the values a run starts
 * from: values set away from their start, a help menu entry, a pipe catalogue and a parsed XML
 * document are cleared or restored.
 */
#include "model/Globals.h"

#include <gtest/gtest.h>

TEST(ModuleState, StartOfRunValues)
{
    Globals::SysVal.ResidualHead = 5;
    Globals::MetricFlag = 1;
    Globals::HelpMenuFiles.append({QStringLiteral("Help"), QStringLiteral("index.html")});
    Globals::PipeData = std::make_unique<PipeClassType>();
    Globals::PumpDataXML.load_string("<PumpData/>");

    // Values never set here, such as WeNeedToSaveFlag and myPrinter, are checked at their start
    // values too.
    Globals::resetModuleState();
    EXPECT_EQ(Globals::SysVal.ResidualHead, 0);
    EXPECT_EQ(Globals::MetricFlag, 0);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(Globals::OpPointLoc, 0);
    EXPECT_TRUE(Globals::PumpData.isEmpty());
    EXPECT_TRUE(Globals::HelpMenuFiles.isEmpty());
    EXPECT_EQ(Globals::PipeData, nullptr);
    EXPECT_EQ(Globals::myPrinter, nullptr);
    EXPECT_FALSE(Globals::PumpDataXML.first_child());
    EXPECT_EQ(Globals::OpenSaveFileName, "Untitled.qvk");
    EXPECT_EQ(Globals::OpenSaveFilePath, "Untitled.qvk");
}
