#include "ChildTest.h"

#include <QCoreApplication>
#include <QProcess>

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
    child.setChildProcessModifier(prepare);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
    const bool finished = child.waitForStarted(10000) && child.waitForFinished(300000);
    if (!finished)
        child.kill();
    const QByteArray output = child.readAll();
    if (finished && child.exitStatus() == QProcess::NormalExit &&
        child.exitCode() == kCannotPrepare && output.isEmpty()) {
        [whyNot] { GTEST_SKIP() << whyNot; }();
        return;
    }
    EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                output.contains("[  PASSED  ] 1 test.") && !output.contains("[  SKIPPED ]"))
        << "the test as " << what << ":\n"
        << output.toStdString();
}

} // namespace ChildTest
