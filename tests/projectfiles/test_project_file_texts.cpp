// Texts of megabytes in a project file: what is read keeps no more characters than a data file's
// text does.
#include "WrittenProject.h"

#include "model/PipeClassType.h"
#include "model/XmlText.h"
#include "projectfiles/ProjectFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

constexpr int kMost = XmlText::kMostTextLength;

TEST(ProjectFileTexts, AreHeldToTheLengthOfADataFilesText)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("long.qvk"));
    // Entities count as the characters they stand for; the cut never splits a character.
    const QString amps = QStringLiteral("&amp;").repeated(3000);
    const QString snowmen = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(3000);
    writeText(file, writtenProjectWith({{"projectname1", amps},
                                        {"projectname2", snowmen},
                                        {"addonlbl", QString(3000, 'a')},
                                        {"qvtankname", QString(3000, 't')}}));
    ProjectFile::Project p;
    PipeClassType catalogue;
    ASSERT_EQ(ProjectFile::read(file, p, catalogue, {150}).status, ProjectFile::Status::Read);
    EXPECT_EQ(p.sys.ProjectName, QString(kMost, '&'));
    EXPECT_EQ(p.sys.ProjectName2, QString::fromUtf8("\xF0\x9F\x98\x80").repeated(kMost / 2));
    EXPECT_EQ(p.sys.AddonLbl, QString(kMost, 'a'));
    EXPECT_EQ(p.sys.QVTank, QString(kMost, 't'));
    // The numbers around them are read as ever.
    EXPECT_EQ(p.sys.TransLengthPreV, 120.5f);
}

} // namespace
