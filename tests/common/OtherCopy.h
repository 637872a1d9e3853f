#pragma once

// Another running copy of the program saving a file, played by a child process of the test
// program: it writes the first part of the file and waits; the test then lets it finish its
// save, or kills it mid-write.
#include "model/AtomicTextFile.h"

#include <QProcess>
#include <QString>

class OtherCopy
{
public:
    enum class Locks {
        Shared,    // its lock is seen here, as on a local disk
        NotShared, // its lock does not reach this copy (a network folder without lock
                   // forwarding); this copy cannot tell either
    };

    // In a child started by start(), plays the other copy and answers true: the test program
    // then ends without running a test.
    static bool playIfChild();

    OtherCopy() = default;
    ~OtherCopy(); // kills a child still running
    OtherCopy(const OtherCopy &) = delete;
    OtherCopy &operator=(const OtherCopy &) = delete;

    // Starts the child and waits until it has written part of `path`; the new file's name in
    // the folder, empty when it could not.
    QString start(const QString &path, Locks locks);
    // Lets it finish its save: "saved", or "failed: " with its reason.
    QString finish();
    // Ends it mid-write, as a crash or a kill does.
    void kill();

private:
    QProcess m_child;
};

// What a write of `path` cut short leaves (another copy of the program killed in the middle of
// it): the writer's new file, its name in the folder, or empty when the copy could not start.
QString leftoverOfKilledWrite(const QString &path);

// Another copy of the program, run by `user` with `group` among its groups (the superuser where
// `user` is null), saves `bytes` as `path` and is killed (SIGKILL) just before the writer's
// `write`-th write, counted as the write hook counts them: what a crash, a kill or a power cut
// at that point leaves. True when it was killed there; false when it got past it.
bool saveKilledAt(const QString &path, const QByteArray &bytes, int write, const char *user,
                  const char *group);

// Makes every folder one whose locks cannot be told to reach every copy of the program, as a
// network folder, while it lives.
class UnsharedLocks
{
public:
    UnsharedLocks()
    {
        AtomicTextFile::FolderTest test;
        test.cannotTell = true;
        AtomicTextFile::setFolderTest(test);
    }
    ~UnsharedLocks() { AtomicTextFile::setFolderTest({}); }
    UnsharedLocks(const UnsharedLocks &) = delete;
    UnsharedLocks &operator=(const UnsharedLocks &) = delete;
};
