// Texts of megabytes in a project file opened by the program, and pasted into the name fields:
// the fields that are saved take no more than a project file's text keeps.
#include "LongTextSamples.h"
#include "WindowFixture.h"

#include "projectfiles/ProjectFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>

namespace
{

constexpr int kMost = kMostTextLength;

class LongTexts : public FreshMainWindow
{
protected:
    QTemporaryDir files;
};

TEST_F(LongTexts, AProjectNamedWithAMegabyteOpensWithAShortName)
{
    openAsProgram();
    const QString file = files.filePath(QStringLiteral("huge name.qvk"));
    writeText(file, projectWith({{"projectname1", QString(1 << 20, 'N')}}));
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
    QApplication::clipboard()->setText(QString(5000, 'p'));
    for (const char *name : {"efProjectName1", "efProjectName2", "efAddonLbl"}) {
        SCOPED_TRACE(name);
        QLineEdit *field = edit(name);
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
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
