// A core test program, like a window test program, runs in a home of its own: started with a
// home given it, it keeps the user's folders that Qt and the desktop's libraries look up (HOME
// and the XDG folders) out of that home, and leaves it as it was.
#include "ChildTest.h"
#include "TestHome.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

constexpr const char *kChild = "QV_TEST_GIVEN_HOME";
// The home given to the child, for it to look where it is not.
constexpr const char *kGiven = "QV_TEST_GIVEN_HOME_PATH";

TEST(OwnHome, ACoreTestProgramKeepsOutOfTheHomeItWasGiven)
{
    if (ChildTest::isChild(kChild)) {
        const QString given = QDir::cleanPath(qEnvironmentVariable(kGiven));
        ASSERT_FALSE(given.isEmpty());
        const QStandardPaths::StandardLocation kinds[] = {
            QStandardPaths::HomeLocation,          QStandardPaths::ConfigLocation,
            QStandardPaths::GenericConfigLocation, QStandardPaths::AppConfigLocation,
            QStandardPaths::GenericDataLocation,   QStandardPaths::AppDataLocation,
            QStandardPaths::GenericCacheLocation,  QStandardPaths::CacheLocation,
            QStandardPaths::RuntimeLocation,       QStandardPaths::DesktopLocation,
        };
        for (const auto kind : kinds) {
            const QString place = QStandardPaths::writableLocation(kind);
            EXPECT_FALSE(place.isEmpty()) << int(kind);
            EXPECT_FALSE(QDir::cleanPath(place) == given ||
                         QDir::cleanPath(place).startsWith(given + QLatin1Char('/')))
                << place.toStdString();
        }
        return;
    }
    QTemporaryDir given;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), given.path());
    environment.insert(QString::fromLatin1(kGiven), given.path());
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR", TestHome::kVariable})
        environment.remove(QString::fromLatin1(name));
    ChildTest::runCurrent(kChild, {}, "a test program given a home", "", environment);
    // Nothing at all, not even an empty folder.
    EXPECT_EQ(QDir(given.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
}

} // namespace
