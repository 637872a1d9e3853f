// The program's file types and the filters of its open and save dialogs.
#include "app/FileTypes.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(FileTypes, DefinitionsAndFilters)
{
    EXPECT_EQ(FileTypes::All(), "Quorvix Zidodu File;Quorvix Zidodu PumpData File;");
    EXPECT_EQ(FileTypes::QuorvixFile().text(), "Quorvix Zidodu File");
    FileTypes::_Initialize();
    ASSERT_TRUE(FileTypes::pQuorvixFile && FileTypes::pPumpDataFile);
    const FileTypes::FileType &p = *FileTypes::pQuorvixFile;
    const FileTypes::FileType &d = *FileTypes::pPumpDataFile;
    EXPECT_EQ(QStringList({p.Name, p.Extension, p.MacType, p.MacCreator}),
              QStringList({"Quorvix Zidodu File", ".qvk", "qvy", "QVFy"}));
    EXPECT_EQ(QStringList({d.Name, d.Extension, d.MacType, d.MacCreator}),
              QStringList({"Quorvix Zidodu PumpData File", ".qvp", "qvp", "QVFy"}));
    EXPECT_EQ(FileTypes::All(), "Quorvix Zidodu File;Quorvix Zidodu PumpData File;");

    // The open dialog offers .qvk and .qvp files and nothing else; the save dialog project files.
    EXPECT_EQ(FileTypes::dialogFilter(FileTypes::All()),
              "Quorvix Zidodu File, Quorvix Zidodu PumpData File (*.qvk *.qvp);;"
              "Quorvix Zidodu File (*.qvk);;Quorvix Zidodu PumpData File (*.qvp)");
    EXPECT_EQ(FileTypes::dialogFilter(FileTypes::QuorvixFile().text()),
              "Quorvix Zidodu File (*.qvk)");
    EXPECT_EQ(FileTypes::dialogFilter("Something Else;"), "");
}
