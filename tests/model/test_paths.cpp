#include "TestSupport.h"

#include "model/Paths.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(Paths, FoldersFollowTheTestSetters)
{
    TempFolders folders;
    EXPECT_EQ(Paths::programFolder(), folders.program());
    EXPECT_EQ(Paths::prefsFolder(), folders.prefs());
    EXPECT_EQ(Paths::resourcesFolder(), QDir::cleanPath(folders.program() + "/../Resources"));
}

TEST(Presenter, ScriptedAnswersAreTakenInOrder)
{
    ScopedPresenter p;
    p->messageAnswers = {2, 0};
    Dialogs::MessageRequest r;
    r.message = "Save?";
    EXPECT_EQ(Dialogs::presenter().message(r), 2);
    EXPECT_EQ(Dialogs::presenter().message(r), 0);
    EXPECT_EQ(Dialogs::presenter().message(r), 1);
    ASSERT_EQ(p->messages.size(), 3);
    EXPECT_EQ(p->messages[0].message, "Save?");
}
