/*
 * The test program plays two kinds of child of itself, told apart by environment variables: a
 * writer that saves part of a file and waits for a line on standard input, and a saver killed by
 * SIGKILL at a chosen write. The parent sets the variables and starts its own executable;
 * playIfChild, run first in the child, reads them and answers true so that the child runs no test.
 * The two sides speak in lines on standard output: "written <name>", then "saved" or "failed:
 * <reason>". Every wait is bounded, so a child that hangs makes a call answer empty or false
 * instead of stalling the run.
 */
#include "OtherCopy.h"

#include "AnotherUser.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryFile>

#include <csignal>
#include <cstdio>
#include <optional>

namespace
{

const char kPathVariable[] = "QV_TEST_OTHER_COPY";
const char kLocksVariable[] = "QV_TEST_OTHER_COPY_LOCKS";
const char kKilledVariable[] = "QV_TEST_KILLED_SAVE";
const char kKilledBytesVariable[] = "QV_TEST_KILLED_SAVE_BYTES";
const char kKilledAtVariable[] = "QV_TEST_KILLED_SAVE_AT";
const char kKilledAsVariable[] = "QV_TEST_KILLED_SAVE_AS";

// The child of saveKilledAt(): it saves and is killed at the write asked for.
bool playKilledSave()
{
    // This variable alone marks the killed-save child; without it playIfChild goes on to the other
    // kind.
    const QByteArray path = qgetenv(kKilledVariable);
    if (path.isEmpty())
        return false;
    QFile source(QString::fromUtf8(qgetenv(kKilledBytesVariable)));
    if (!source.open(QIODevice::ReadOnly)) {
        std::printf("failed: no bytes to save\n");
        return true;
    }
    const QByteArray bytes = source.readAll();
    source.close();
    const int at = qgetenv(kKilledAtVariable).toInt();
    // Only a "user:group" value, as saveKilledAt joins them, makes `as` two parts; an unset
    // variable splits into one empty part and leaves the process as it is. The AnotherUser object
    // lives until the function returns.
    const QList<QByteArray> as = qgetenv(kKilledAsVariable).split(':');
    std::optional<AnotherUser> user;
    if (as.size() == 2)
        user.emplace(as[0].constData(), as[1].constData());
    // The count belongs to the hook, so with at = 3 the first two writes pass and the hook for the
    // third raises SIGKILL; at 0 (also what an unreadable number gives) is never reached, and the
    // save runs to its end and prints its outcome.
    AtomicTextFile::setWriteHook([at, count = 0](qint64) mutable {
        if (++count == at)
            ::raise(SIGKILL);
        return true;
    });
    QString error;
    if (AtomicTextFile::writeBytes(QString::fromUtf8(path), bytes, &error))
        std::printf("saved\n");
    else
        std::printf("failed: %s\n", error.toUtf8().constData());
    // Flushed because the output goes to a pipe and the parent waits for the whole line.
    std::fflush(stdout);
    return true;
}

// One line of the child's answer, empty when it ended without one.
QString lineFrom(QProcess &child)
{
    // A line already buffered is taken without waiting; otherwise each wait is bounded at 20 s,
    // and a child that ends or stays silent gives an empty answer.
    while (!child.canReadLine())
        if (!child.waitForReadyRead(20000))
            return {};
    return QString::fromUtf8(child.readLine()).trimmed();
}

} // namespace

bool OtherCopy::playIfChild()
{
    if (playKilledSave())
        return true;
    const QByteArray path = qgetenv(kPathVariable);
    if (path.isEmpty())
        return false;
    // NotShared sets both cannotTell and locksRefused for the child, where UnsharedLocks sets only
    // cannotTell.
    if (qgetenv(kLocksVariable) == "unshared") {
        AtomicTextFile::FolderTest test;
        test.cannotTell = true;
        test.locksRefused = true;
        AtomicTextFile::setFolderTest(test);
    }
    AtomicTextFile::Stream out;
    // The first part of the file, written before the pause; a failure to open or write is reported
    // at once and ends the child.
    if (!out.open(QString::fromUtf8(path)) || !out.write(QByteArray(300000, 'k'))) {
        std::printf("failed: %s\n", out.errorString().toUtf8().constData());
        return true;
    }
    std::printf("written %s\n", QFileInfo(out.fileName()).fileName().toUtf8().constData());
    std::fflush(stdout);
    // Blocks until the parent sends any line (finish() sends "go on"); end of input, as when the
    // parent dies, ends the child without committing.
    char line[64];
    if (!std::fgets(line, sizeof line, stdin))
        return true;
    if (out.write("the other copy's end\n") && out.commit())
        std::printf("saved\n");
    else
        std::printf("failed: %s\n", out.errorString().toUtf8().constData());
    std::fflush(stdout);
    return true;
}

OtherCopy::~OtherCopy()
{
    // Only a running child is killed, so the destructor does not wait on one already ended.
    if (m_child.state() != QProcess::NotRunning)
        kill();
}

QString OtherCopy::start(const QString &path, Locks locks)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kPathVariable, path);
    if (locks == Locks::NotShared)
        environment.insert(kLocksVariable, QStringLiteral("unshared"));
    m_child.setProcessEnvironment(environment);
    // No arguments: the child is the same program, and only the environment tells it its part.
    m_child.start(QCoreApplication::applicationFilePath(), {});
    if (!m_child.waitForStarted(10000))
        return {};
    const QString answer = lineFrom(m_child);
    // "written " is 8 characters, so mid(8) leaves the file's name; any other answer, such as
    // "failed: ...", gives empty.
    return answer.startsWith(QLatin1String("written ")) ? answer.mid(8) : QString();
}

QString OtherCopy::finish()
{
    // Wakes the child blocked in fgets.
    m_child.write("go on\n");
    const QString answer = lineFrom(m_child);
    // The answer is read before the wait, so it is returned even when the child does not end
    // within the bound.
    m_child.waitForFinished(20000);
    return answer;
}

void OtherCopy::kill()
{
    m_child.kill();
    m_child.waitForFinished(10000);
}

QString leftoverOfKilledWrite(const QString &path)
{
    OtherCopy killed;
    // start() returns only once the child has written its first part and is paused, so the kill
    // lands mid-write.
    const QString left = killed.start(path, OtherCopy::Locks::Shared);
    killed.kill();
    return left;
}

bool saveKilledAt(const QString &path, const QByteArray &bytes, int write, const char *user,
                  const char *group)
{
    // Read by the child before it plays the user.
    QTemporaryFile source;
    // A short write or a failed flush makes the call false before any child starts.
    if (!source.open() || source.write(bytes) != bytes.size() || !source.flush())
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kKilledVariable, path);
    environment.insert(kKilledBytesVariable, source.fileName());
    environment.insert(kKilledAtVariable, QString::number(write));
    // A null user leaves the variable unset, so the child saves as this process's user.
    if (user)
        environment.insert(kKilledAsVariable,
                           QLatin1String(user) + QLatin1Char(':') + QLatin1String(group));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForStarted(10000))
        return false;
    // A child still running after 30 s is killed so that it does not outlive the call.
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished(10000);
        return false;
    }
    // Only death by signal gives CrashExit; a child that printed "saved" or "failed" exits
    // normally and makes this false.
    return child.exitStatus() == QProcess::CrashExit;
}
