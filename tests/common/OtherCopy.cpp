#include "OtherCopy.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <cstdio>

namespace
{

const char kPathVariable[] = "QV_TEST_OTHER_COPY";
const char kLocksVariable[] = "QV_TEST_OTHER_COPY_LOCKS";

// One line of the child's answer, empty when it ended without one.
QString lineFrom(QProcess &child)
{
    while (!child.canReadLine())
        if (!child.waitForReadyRead(20000))
            return {};
    return QString::fromUtf8(child.readLine()).trimmed();
}

} // namespace

bool OtherCopy::playIfChild()
{
    const QByteArray path = qgetenv(kPathVariable);
    if (path.isEmpty())
        return false;
    if (qgetenv(kLocksVariable) == "unshared") {
        AtomicTextFile::LockTest test;
        test.cannotTell = true;
        test.refused = true;
        AtomicTextFile::setLockTest(test);
    }
    AtomicTextFile::Stream out;
    if (!out.open(QString::fromUtf8(path)) || !out.write(QByteArray(300000, 'k'))) {
        std::printf("failed: %s\n", out.errorString().toUtf8().constData());
        return true;
    }
    std::printf("written %s\n", QFileInfo(out.fileName()).fileName().toUtf8().constData());
    std::fflush(stdout);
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
    m_child.start(QCoreApplication::applicationFilePath(), {});
    if (!m_child.waitForStarted(10000))
        return {};
    const QString answer = lineFrom(m_child);
    return answer.startsWith(QLatin1String("written ")) ? answer.mid(8) : QString();
}

QString OtherCopy::finish()
{
    m_child.write("go on\n");
    const QString answer = lineFrom(m_child);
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
    const QString left = killed.start(path, OtherCopy::Locks::Shared);
    killed.kill();
    return left;
}
