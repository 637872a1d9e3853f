// The Start tab's project names, window title and buttons, and the recent projects in the
// list, the Open Recent submenu and their file.
#include "ProjectWindowFixture.h"

#include "app/gui/App.h"
#include "projectfiles/RecentsFile.h"

#include <QFile>
#include <QPushButton>

namespace
{

using StartTab = ProjectWindow;

TEST_F(StartTab, TheTitleFollowsTheProjectNames)
{
    // Selecting the first tab puts the window on the Start tab, where the two name fields are,
    // before anything is typed.
    window->tabBar()->setCurrentIndex(0);
    QLineEdit *line1 = edit("efProjectName1");
    QLineEdit *line2 = edit("efProjectName2");
    // Each step types one text into one field and expects the whole title after it. For example,
    // the third step empties field 1 while field 2 holds "B", and the title drops both "A" and the
    // " / " between the names.
    const struct {
        QLineEdit *field;
        QString text;
        QString title;
    } steps[] = {
        {line1, "A", "Quorvid Zidodu - A"},
        {line2, "B", "Quorvid Zidodu - A / B"},
        {line1, "", "Quorvid Zidodu - B"},
        {line2, "", "Quorvid Zidodu"},
    };
    for (const auto &step : steps) {
        typeInto(step.field, step.text);
        // Streaming the typed text names the failing step; the two clearing steps print an empty
        // text.
        EXPECT_EQ(window->windowTitle(), step.title) << step.text.toStdString();
    }
    EXPECT_EQ(Globals::SysVal.ProjectName, QString());
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
}

TEST_F(StartTab, AChangeOfLetterCaseIsAChange)
{
    window->tabBar()->setCurrentIndex(0);
    QLineEdit *line1 = edit("efProjectName1");
    typeInto(line1, "abc");
    // Save As clears the save flag. The assert stops the test if it does not, since every later
    // check of the flag would mean nothing.
    fileSaveAs(path("case.qvk"));
    ASSERT_FALSE(Globals::WeNeedToSaveFlag);

    // Passing through the field without typing changes nothing.
    line1->setFocus(Qt::MouseFocusReason);
    // Tab moves the focus out of the field, which runs the leave handling without an edit.
    QTest::keyClick(line1, Qt::Key_Tab);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);

    typeInto(line1, "ABC");
    EXPECT_EQ(Globals::SysVal.ProjectName, "ABC");
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(window->windowTitle(), "Quorvid Zidodu - ABC");
    fileSave();
    // The saved file keeps the new letter case of field 1, so "abc" to "ABC" was not taken as
    // equal.
    EXPECT_TRUE(readText(path("case.qvk")).contains("<projectname1>ABC</projectname1>"));
}

TEST_F(StartTab, SavedAndOpenedProjectsAreListedNewestFirst)
{
    // A first start: nothing listed, no file made.
    EXPECT_EQ(recents()->topLevelItemCount(), 0);
    EXPECT_TRUE(openRecent()->actions().isEmpty());
    // The recents file is only written once the first project has been saved.
    EXPECT_FALSE(QFile::exists(RecentsFile::filePath()));

    window->tabBar()->setCurrentIndex(0);
    typeInto(edit("efProjectName1"), "North & South");
    fileSaveAs(path("A&B.qvk"));
    typeInto(edit("efProjectName2"), "two");
    fileSaveAs(path("second.qvk"));
    ASSERT_EQ(recents()->topLevelItemCount(), 2);
    EXPECT_EQ(recents()->topLevelItem(0)->text(0), "second.qvk");
    // The description joins both project names with " - ".
    EXPECT_EQ(recents()->topLevelItem(0)->text(1), "North & South - two");
    EXPECT_EQ(recents()->topLevelItem(1)->text(0), "A&B.qvk");
    // The submenu holds one action per entry (RM0, RM1), then a separator and Clear Recents.
    EXPECT_EQ(openRecentNames(), (QStringList{"RM0", "RM1", "FileRecentSep", "FileRecentsClear"}));
    // Qt reads a single & in action text as a mnemonic marker, so the name is stored with && to
    // show one literal &.
    EXPECT_EQ(openRecent()->actions()[1]->text(), "A&&B.qvk"); // shows as "A&B.qvk"
    // The action's data holds the absolute path, which is what a trigger opens.
    EXPECT_EQ(openRecent()->actions()[1]->data().toString(),
              QFileInfo(path("A&B.qvk")).absoluteFilePath());
    EXPECT_TRUE(openRecent()->actions()[2]->isSeparator());
    EXPECT_EQ(openRecent()->actions()[3]->text(), "Clear Recents");

    // Opening the older one moves it to the top; the same path in other letter case is the same.
    window->Recents_AddToList(path("SECOND.qvk"));
    openRecent()->actions()[1]->trigger(); // now A&B.qvk
    EXPECT_EQ(Globals::OpenSaveFileName, "A&B.qvk");
    ASSERT_EQ(window->Recents.size(), 2);
    EXPECT_EQ(window->Recents[0].Name, "A&B.qvk");
    EXPECT_EQ(window->Recents[1].Name, "SECOND.qvk");
    const RecentsFile::ReadResult file = RecentsFile::read(RecentsFile::filePath());
    ASSERT_EQ(file.entries.size(), 2);
    // A&B.qvk was saved while only field 1 was filled, so its description ends in " - " with
    // nothing after it.
    EXPECT_EQ(file.entries[0].Desc, "North & South - ");
}

TEST_F(StartTab, BackspaceRemovesTheSelectedEntryAndClearRecentsAll)
{
    // Each Save As takes the next path queued on the presenter, so the list ends newest first:
    // three, two, one.
    for (const char *name : {"one.qvk", "two.qvk", "three.qvk"}) {
        presenter->pathAnswers.push_back(path(name));
        window->FileSaveAs()->trigger();
    }
    ASSERT_EQ(recents()->topLevelItemCount(), 3);
    QTreeWidget *list = recents();
    list->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(list, Qt::Key_Backspace); // no row selected: nothing
    EXPECT_EQ(list->topLevelItemCount(), 3);

    auto *open = window->control<QPushButton>(QStringLiteral("pbOpen"));
    list->setCurrentItem(list->topLevelItem(1)); // two.qvk
    EXPECT_TRUE(open->isEnabled());
    QTest::keyClick(list, Qt::Key_Delete); // another key: nothing
    EXPECT_EQ(list->topLevelItemCount(), 3);
    // Only Backspace with a row selected removes an entry. It drops two.qvk and leaves one.qvk as
    // the second row.
    QTest::keyClick(list, Qt::Key_Backspace);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(1)->text(0), "one.qvk");
    EXPECT_EQ(openRecentNames(), (QStringList{"RM0", "RM1", "FileRecentSep", "FileRecentsClear"}));
    EXPECT_FALSE(readText(RecentsFile::filePath()).contains("two.qvk"));
    // Removing the entry rebuilds the list, which leaves no current row, so Open is disabled
    // again.
    EXPECT_FALSE(open->isEnabled()); // the list was rebuilt: no row selected

    // Emitting aboutToShow runs the submenu's refresh before the enabled state of its actions is
    // checked.
    emit openRecent()->aboutToShow();
    for (QAction *item : openRecent()->actions())
        EXPECT_TRUE(item->isEnabled());
    openRecent()->actions().last()->trigger(); // Clear Recents
    EXPECT_TRUE(openRecent()->actions().isEmpty());
    EXPECT_EQ(list->topLevelItemCount(), 0);
    // Clear Recents rewrites the file as an empty list that keeps only its version element. It
    // does not delete the file.
    EXPECT_EQ(readText(RecentsFile::filePath()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QuorvixRorizuRecents>\n\t<version>" +
                  App::ShortVersion() + "</version>\n</QuorvixRorizuRecents>\n");
}

TEST_F(StartTab, TheButtonsAndTheListOpenProjects)
{
    window->tabBar()->setCurrentIndex(0);
    typeInto(edit("efProjectName1"), "Listed");
    fileSaveAs(path("listed.qvk"));
    auto *pbNew = window->control<QPushButton>(QStringLiteral("pbNew"));
    auto *pbOpen = window->control<QPushButton>(QStringLiteral("pbOpen"));
    auto *pbBrowse = window->control<QPushButton>(QStringLiteral("pbBrowse"));

    QTest::mouseClick(pbNew, Qt::LeftButton);
    EXPECT_EQ(Globals::SysVal.ProjectName, QString());
    QTest::mouseClick(pbOpen, Qt::LeftButton); // no row selected: nothing
    // After New the file name is Untitled.qvk; Open with no row selected leaves it so.
    EXPECT_EQ(Globals::OpenSaveFileName, "Untitled.qvk");

    recents()->setCurrentItem(recents()->topLevelItem(0));
    QTest::mouseClick(pbOpen, Qt::LeftButton);
    EXPECT_EQ(Globals::SysVal.ProjectName, "Listed");

    QTest::mouseClick(pbNew, Qt::LeftButton);
    // Browse takes its path from the presenter's queue and asks under the title "Open Project".
    presenter->pathAnswers = {path("listed.qvk")};
    QTest::mouseClick(pbBrowse, Qt::LeftButton);
    EXPECT_EQ(presenter->dialogTitles.last(), "Open Project");
    EXPECT_EQ(Globals::SysVal.ProjectName, "Listed");

    // A double-click opens the entry; a file that has gone is asked about and stays listed.
    QTest::mouseClick(pbNew, Qt::LeftButton);
    recents()->setCurrentItem(recents()->topLevelItem(0));
    emit recents()->itemDoubleClicked(recents()->topLevelItem(0), 0);
    EXPECT_EQ(Globals::SysVal.ProjectName, "Listed");
    QFile::remove(path("listed.qvk"));
    presenter->messages.clear();
    presenter->messageAnswers = {1}; // Browse...
    const qsizetype dialogs = presenter->dialogTitles.size();
    recents()->setCurrentItem(recents()->topLevelItem(0));
    emit recents()->itemDoubleClicked(recents()->topLevelItem(0), 0);
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "File Missing");
    EXPECT_EQ(presenter->messages[0].explanation,
              "The chosen file is either missing or has been moved.  You may cancel or browse for "
              "the file.");
    EXPECT_EQ(presenter->messages[0].actionCaption, "Browse...");
    EXPECT_EQ(presenter->messages[0].icon, Dialogs::IconCaution);
    EXPECT_EQ(presenter->dialogTitles.size(), dialogs + 1);
    EXPECT_EQ(recents()->topLevelItemCount(), 1);
    // The Open button and the menu item try the path without asking: nothing opens.
    QTest::mouseClick(pbNew, Qt::LeftButton);
    recents()->setCurrentItem(recents()->topLevelItem(0));
    QTest::mouseClick(pbOpen, Qt::LeftButton);
    // RM0 is the missing file's action. Neither it nor the Open button shows a message, so the
    // message count stays at one.
    openRecent()->actions().first()->trigger();
    EXPECT_EQ(Globals::OpenSaveFileName, "Untitled.qvk");
    EXPECT_EQ(presenter->messages.size(), 1);
}

// A truncated recents file is written before the window starts, so the window reads it as it
// starts.
class DamagedRecents : public ProjectWindow
{
    void beforeStart() override
    {
        writeText(RecentsFile::filePath(), "<QuorvixRorizuRecents><recent><name>x.qvk");
    }
};

// A damaged file reads back afterwards as status Read with no entries, so it was rewritten as an
// empty list. No message is shown and no error module is set.
TEST_F(DamagedRecents, AreReplacedByAnEmptyListWithoutAWord)
{
    EXPECT_EQ(recents()->topLevelItemCount(), 0);
    EXPECT_TRUE(openRecent()->actions().isEmpty());
    const RecentsFile::ReadResult file = RecentsFile::read(RecentsFile::filePath());
    EXPECT_EQ(file.status, RecentsFile::ReadStatus::Read);
    EXPECT_TRUE(file.entries.isEmpty());
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, QString());
}

} // namespace
