/*
 * Runs the test in progress again in a child process of the same test program, limited to that one
 * test by a gtest filter and marked by an environment variable that the child recognises with
 * isChild. The parent reads the child's merged output and exit code and reports them as its own
 * outcome. runInGivenHome does the same with a fresh temporary HOME and then checks that nothing
 * was left in it.
 */
#include "ChildTest.h"

#include "TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ChildTest
{

bool isChild(const char *variable)
{
    return qEnvironmentVariableIsSet(variable);
}

void runCurrent(const char *variable, const std::function<void()> &prepare, const char *what,
                const char *whyNot, const QProcessEnvironment &environment)
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment childEnvironment = environment;
    childEnvironment.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    child.setProcessEnvironment(childEnvironment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // prepare runs in the child after the fork and before the exec, so what it changes binds only
    // the child.
    child.setChildProcessModifier(prepare);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
    const bool finished = child.waitForStarted(10000) && child.waitForFinished(300000);
    if (!finished)
        child.kill();
    const QByteArray output = child.readAll();
    // A child that exits with kCannotPrepare and prints nothing is taken as a skip, with whyNot as
    // the reason.
    if (finished && child.exitStatus() == QProcess::NormalExit &&
        child.exitCode() == kCannotPrepare && output.isEmpty()) {
        [whyNot] { GTEST_SKIP() << whyNot; }();
        return;
    }
    // Only exactly one passed test counts; a child that skipped fails here.
    EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                output.contains("[  PASSED  ] 1 test.") && !output.contains("[  SKIPPED ]"))
        << "the test as " << what << ":\n"
        << output.toStdString();
}

QStringList runInGivenHome(const char *variable)
{
    QTemporaryDir given;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), given.path());
    environment.insert(QString::fromLatin1(kGivenHome), given.path());
    // Left set, these would point the child at folders of their own instead of ones under the
    // given home.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR", TestHome::kVariable})
        environment.remove(QString::fromLatin1(name));
    runCurrent(variable, {}, "a test program given a home", "", environment);
    // Nothing at all, not even an empty folder.
    return QDir(given.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace ChildTest
