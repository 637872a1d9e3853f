#include "TestSupport.h"

#include "OtherCopy.h"
#include "TestHome.h"

#include "model/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace
{

// Watches the run's temporary folder, which the run must leave as it found it: empty. What is
// left is named at the end with the test suite after which it first showed, and fails the run.
class TempWatch : public ::testing::EmptyTestEventListener
{
public:
    explicit TempWatch(const QString &folder) : m_folder(folder) {}

    void OnTestSuiteEnd(const ::testing::TestSuite &suite) override
    {
        for (const QString &name : entries(QDirIterator::NoIteratorFlags))
            if (!m_shownAfter.contains(name))
                m_shownAfter.insert(name, QString::fromUtf8(suite.name()));
    }

    // `result`, the tests' outcome, where nothing is left; else a failure, with what was left
    // written to standard error.
    int checked(int result) const
    {
        const QStringList left = entries(QDirIterator::Subdirectories);
        if (left.isEmpty())
            return result;
        std::fprintf(stderr, "\nThe tests left these in their temporary folder %s:\n",
                     qPrintable(m_folder));
        for (const QString &name : left) {
            const QString suite = m_shownAfter.value(name);
            std::fprintf(stderr, "  %s%s\n", qPrintable(name),
                         suite.isEmpty()
                             ? ""
                             : qPrintable(QStringLiteral(" (first there after %1)").arg(suite)));
        }
        return result != 0 ? result : 1;
    }

private:
    // Every name in the folder (or below it too), relative to it, sorted.
    QStringList entries(QDirIterator::IteratorFlags flags) const
    {
        QStringList names;
        const QDir root(m_folder);
        QDirIterator it(
            m_folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, flags);
        while (it.hasNext())
            names << root.relativeFilePath(it.next());
        names.sort();
        return names;
    }

    QString m_folder;
    QMap<QString, QString> m_shownAfter;
};

} // namespace

int runAllTests()
{
    if (OtherCopy::playIfChild())
        return 0;
    QCoreApplication::setOrganizationName(QStringLiteral("QuorvidTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvid Rorizu Test"));
    // In the test program's own home, not in the temporary folder: a child that ends without
    // unwinding (a death test's, which aborts) leaves its own in its parent's home, which goes
    // with everything in it when the parent ends.
    const QString home = QDir::homePath();
    QTemporaryDir prefs(home + QStringLiteral("/prefs-XXXXXX"));
    QTemporaryDir desktop(home + QStringLiteral("/desktop-XXXXXX"));
    Paths::setPrefsFolder(prefs.path());
    Paths::setDesktopFolder(desktop.path());
    // A child's run is watched by its parent's, which outlives it.
    TempWatch *watch = nullptr;
    if (!TestHome::ownTemp().isEmpty()) {
        watch = new TempWatch(TestHome::ownTemp());
        ::testing::UnitTest::GetInstance()->listeners().Append(watch); // which owns it
    }
    const int result = RUN_ALL_TESTS();
    return watch ? watch->checked(result) : result;
}
