// A run of the tests leaves the home of whoever runs them as it was: the file dialog keeps its
// history (the folders last visited) in the user's settings, and a test that shows one writes
// it into the test program's own home.
#include "ChildTest.h"
#include "RealDialogs.h"
#include "WindowFixture.h"

#include "model/Paths.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

constexpr const char *kChild = "QV_TEST_GIVEN_HOME";

// The program as it starts from its build tree, with its pump data and tank list.
class OwnHome : public FreshMainWindow
{
protected:
    void beforeOpening() override { Paths::setProgramFolder(QStringLiteral(QV_APP_BIN_DIR)); }
};

TEST_F(OwnHome, AFileDialogsHistoryIsKeptOutOfTheHomeTheTestsWereGiven)
{
    if (ChildTest::isChild(kChild)) {
        // The test program, started with the home below: File > Open as the user chooses it,
        // and the dialog cancelled once it is up.
        openAsProgram();
        RealDialogs dialogs;
        QStringList shown;
        QTimer hand;
        hand.callOnTimeout([&] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                shown << QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
        });
        hand.start(10);
        window->FileOpen()->trigger();
        EXPECT_EQ(shown, QStringList{"QFileDialog"});
        const QString history =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/QtProject.conf");
        // The history was written, so the home given stays empty only if it went elsewhere.
        EXPECT_TRUE(QFileInfo::exists(history)) << history.toStdString();
        return;
    }
    EXPECT_EQ(ChildTest::runInGivenHome(kChild), QStringList());
}

} // namespace
