// A core test program, like a window test program, runs in a home of its own: started with a
// home given it, it keeps the user's folders that Qt and the desktop's libraries look up (HOME
// and the XDG folders) out of that home, and leaves it as it was.
#include "ChildTest.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace
{

constexpr const char *kChild = "QV_TEST_GIVEN_HOME";

TEST(OwnHome, ACoreTestProgramKeepsOutOfTheHomeItWasGiven)
{
    if (ChildTest::isChild(kChild)) {
        const QString given = QDir::cleanPath(qEnvironmentVariable(ChildTest::kGivenHome));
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
    EXPECT_EQ(ChildTest::runInGivenHome(kChild), QStringList());
}

} // namespace
