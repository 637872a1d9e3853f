// Texts of megabytes in a project file: what is read keeps no more characters than a data file's
// text does, and the fields that are saved take no more than that either.
#include "QtPrinting.h"
#include "WindowFixture.h"

#include "model/PipeClassType.h"
#include "model/XmlText.h"
#include "projectfiles/ProjectFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>

namespace
{

constexpr int kMost = XmlText::kMostTextLength;

// The written project fixture with the values of some elements replaced.
QString projectWith(const QList<QPair<QString, QString>> &values)
{
    QString text = readText(testDataPath(QStringLiteral("projectfiles/written.qvk")));
    for (const auto &[element, value] : values) {
        const QString open = QStringLiteral("<%1>").arg(element);
        const QString close = QStringLiteral("</%1>").arg(element);
        const qsizetype from = text.indexOf(open) + open.size();
        text.replace(from, text.indexOf(close) - from, value);
    }
    return text;
}

TEST(ProjectFileTexts, AreHeldToTheLengthOfADataFilesText)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("long.qvk"));
    // Entities count as the characters they stand for; the cut never splits a character.
    const QString amps = QStringLiteral("&amp;").repeated(3000);
    const QString snowmen = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(3000);
    writeText(file, projectWith({{"projectname1", amps},
                                 {"projectname2", snowmen},
                                 {"addonlbl", QString(3000, 'a')},
                                 {"qvtankname", QString(3000, 't')}}));
    ProjectFile::Project p;
    PipeClassType catalogue;
    ASSERT_EQ(ProjectFile::read(file, p, catalogue, 150).status, ProjectFile::Status::Read);
    EXPECT_EQ(p.sys.ProjectName, QString(kMost, '&'));
    EXPECT_EQ(p.sys.ProjectName2, QString::fromUtf8("\xF0\x9F\x98\x80").repeated(kMost / 2));
    EXPECT_EQ(p.sys.AddonLbl, QString(kMost, 'a'));
    EXPECT_EQ(p.sys.QVTank, QString(kMost, 't'));
    // The numbers around them are read as ever.
    EXPECT_EQ(p.sys.TransLengthPreV, 120.5f);
}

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
