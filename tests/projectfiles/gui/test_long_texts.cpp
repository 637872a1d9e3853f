// Texts of megabytes in a project the window opens, and pasted into its fields: what is shown and
// saved takes no more characters than a data file's text does.
#include "WindowFixture.h"
#include "WrittenProject.h"

#include "model/XmlText.h"

#include <QAction>
#include <QApplication>
#include <QDir>

namespace
{

constexpr int kMost = XmlText::kMostTextLength;

class LongTexts : public FreshMainWindow
{
protected:
    QTemporaryDir files;
};

TEST_F(LongTexts, AProjectNamedWithAMegabyteOpensWithAShortName)
{
    openAsProgram();
    const QString file = files.filePath(QStringLiteral("huge name.qvk"));
    writeText(file, writtenProjectWith({{"projectname1", QString(1 << 20, 'N')}}));
    presenter->pathAnswers.push_back(file);
    window->FileOpen()->trigger();
    ASSERT_EQ(Globals::OpenSaveFileName, "huge name.qvk");
    EXPECT_EQ(Globals::SysVal.ProjectName, QString(kMost, 'N'));
    EXPECT_EQ(edit("efProjectName1")->text(), QString(kMost, 'N'));
    EXPECT_LT(window->windowTitle().size(), 2 * kMost + 40);
}

TEST_F(LongTexts, TheSavedTextFieldsTakeNoMoreThanIsRead)
{
    openAsProgram();
    for (const char *name : {"efProjectName1", "efProjectName2", "efAddonLbl"}) {
        SCOPED_TRACE(name);
        QLineEdit *field = edit(name);
        paste(field, QString(5000, 'p'));
        EXPECT_EQ(field->text(), QString(kMost, 'p'));
    }
    EXPECT_EQ(Globals::SysVal.ProjectName, QString(kMost, 'p'));
    EXPECT_EQ(Globals::SysVal.AddonLbl, QString(kMost, 'p'));

    // What was pasted saves and opens unchanged.
    const QString file = files.filePath(QStringLiteral("pasted.qvk"));
    presenter->pathAnswers.push_back(file);
    window->FileSaveAs()->trigger();
    Globals::SysVal.ProjectName.clear();
    Globals::SysVal.AddonLbl.clear();
    presenter->pathAnswers.push_back(file);
    window->FileOpen()->trigger();
    EXPECT_EQ(Globals::SysVal.ProjectName, QString(kMost, 'p'));
    EXPECT_EQ(Globals::SysVal.ProjectName2, QString(kMost, 'p'));
    EXPECT_EQ(Globals::SysVal.AddonLbl, QString(kMost, 'p'));
}

} // namespace
