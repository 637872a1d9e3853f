#include "AnotherUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace
{

// The superuser's groups, put back when the other user is played no more.
std::vector<gid_t> &savedGroups()
{
    static std::vector<gid_t> groups;
    return groups;
}

// The system calls themselves: the C library's would change the ids of every thread, and a
// helper thread of Qt's must not lose the superuser's rights half-way through its work.
bool setThreadIds(uid_t uid, gid_t gid, uid_t saved, gid_t savedGid, const gid_t *groups,
                  size_t count)
{
    if (uid == 0) // back to the superuser: the user id first, which brings the rights back
        return ::syscall(SYS_setresuid, uid, uid, saved) == 0 &&
               ::syscall(SYS_setresgid, gid, gid, savedGid) == 0 &&
               ::syscall(SYS_setgroups, count, groups) == 0;
    return ::syscall(SYS_setgroups, count, groups) == 0 &&
           ::syscall(SYS_setresgid, gid, gid, savedGid) == 0 &&
           ::syscall(SYS_setresuid, uid, uid, saved) == 0;
}

bool reachableByEveryone(const QString &folder)
{
    QString at = QDir(folder).canonicalPath();
    while (!at.isEmpty()) {
        struct stat st;
        if (::stat(QFile::encodeName(at).constData(), &st) != 0 || !(st.st_mode & S_IXOTH))
            return false;
        if (at == QLatin1String("/"))
            return true;
        at = QFileInfo(at).absolutePath();
    }
    return false;
}

// A new folder in `base` that every user may enter; empty when none could be made.
QString makeFolder(const QString &base)
{
    QByteArray name = QFile::encodeName(base + QStringLiteral("/qv-shared-XXXXXX"));
    if (!::mkdtemp(name.data()))
        return {};
    ::chmod(name.constData(), 0755);
    return QFile::decodeName(name);
}

bool attributesKept(const QString &folder, QString *why)
{
    const QString probe = folder + QStringLiteral("/probe");
    QFile file(probe);
    if (!file.open(QIODevice::WriteOnly)) {
        *why = QStringLiteral("no file can be made in ") + folder;
        return false;
    }
    file.close();
    bool kept = true;
    if (::setxattr(QFile::encodeName(probe).constData(), "user.qvprobe", "1", 1, 0) != 0) {
        *why = QStringLiteral("the file system of %1 keeps no user extended attributes (%2)")
                   .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        kept = false;
    } else if (QStandardPaths::findExecutable(QStringLiteral("setfacl")).isEmpty()) {
        *why = QStringLiteral("setfacl is not installed (Debian package acl)");
        kept = false;
    } else if (!setAcl(probe, QStringLiteral("u:0:r"))) {
        *why = QStringLiteral("the file system of %1 keeps no access control lists").arg(folder);
        kept = false;
    }
    QFile::remove(probe);
    return kept;
}

// The folders a shared folder may be made in that every user can reach: the system's temporary
// folder, and the test program's own (a temporary folder of this user's alone, such as a TMPDIR
// of mode 0700, is reached by no other).
QStringList placesToShare()
{
    QStringList places;
    for (const QString &base : {QDir::tempPath(), QCoreApplication::applicationDirPath()})
        if (reachableByEveryone(base) && !places.contains(base))
            places << base;
    return places;
}

} // namespace

QString AnotherUser::whyNot(const char *user, const char *group)
{
    if (::geteuid() != 0)
        return QStringLiteral("only the superuser can play another user, and this test runs as "
                              "user %1")
            .arg(::geteuid());
    if (!::getpwnam(user))
        return QStringLiteral("the system has no user %1").arg(QLatin1String(user));
    if (!::getgrnam(group))
        return QStringLiteral("the system has no group %1").arg(QLatin1String(group));
    return {};
}

QString AnotherUser::whyNotSharing(const char *user, const char *group)
{
    const QString why = whyNot(user, group);
    if (!why.isEmpty() || !placesToShare().isEmpty())
        return why;
    return QStringLiteral("no folder to share with user %1 can be made where that user reaches "
                          "it: neither the temporary folder %2 nor the test program's folder %3 "
                          "may be entered by every user (set TMPDIR to a folder they may enter)")
        .arg(QLatin1String(user), QDir::tempPath(), QCoreApplication::applicationDirPath());
}

uid_t AnotherUser::uidOf(const char *user)
{
    const passwd *pw = ::getpwnam(user);
    return pw ? pw->pw_uid : uid_t(-1);
}

gid_t AnotherUser::gidOf(const char *group)
{
    const struct group *g = ::getgrnam(group);
    return g ? g->gr_gid : gid_t(-1);
}

AnotherUser::AnotherUser(const char *user, const char *group)
{
    const QString why = whyNot(user, group);
    if (!why.isEmpty()) {
        ADD_FAILURE() << why.toStdString();
        return;
    }
    const passwd *pw = ::getpwnam(user);
    const uid_t uid = pw->pw_uid;
    const gid_t gid = pw->pw_gid;
    const gid_t groups[] = {gid, gidOf(group)};
    std::vector<gid_t> &saved = savedGroups();
    saved.resize(size_t(std::max(::getgroups(0, nullptr), 0)));
    saved.resize(size_t(std::max(::getgroups(int(saved.size()), saved.data()), 0)));
    // The saved ids stay the superuser's, so that the rights can come back at the end.
    if (!setThreadIds(uid, gid, 0, 0, groups, 2)) {
        ADD_FAILURE() << "could not become " << user << ": " << std::strerror(errno);
        setThreadIds(0, 0, 0, 0, saved.data(), saved.size());
        return;
    }
    m_playing = true;
    // A change of ids makes the process one no debugger may attach to; the leak checker of the
    // sanitizer builds attaches to it at the end.
    ::prctl(PR_SET_DUMPABLE, 1);
}

AnotherUser::~AnotherUser()
{
    if (m_playing && !setThreadIds(0, 0, 0, 0, savedGroups().data(), savedGroups().size()))
        ADD_FAILURE() << "could not become the superuser again: " << std::strerror(errno);
    ::prctl(PR_SET_DUMPABLE, 1);
}

SharedFolder::SharedFolder()
{
    // Where every user reaches it, the first place that keeps the attributes, else the first
    // reached at all; where none is, the temporary folder, for the tests that play no other user
    // (those that do are skipped: AnotherUser::whyNotSharing says why).
    QString reached;
    for (const QString &base : placesToShare()) {
        const QString made = makeFolder(base);
        if (made.isEmpty())
            continue;
        QString why;
        if (attributesKept(made, &why)) {
            m_path = made;
            break;
        }
        if (reached.isEmpty())
            reached = made;
        else
            QDir(made).removeRecursively();
    }
    // An empty path would be the current folder.
    if (m_path.isEmpty())
        m_path = reached.isEmpty() ? makeFolder(QDir::tempPath()) : reached;
    else if (!reached.isEmpty())
        QDir(reached).removeRecursively();
}

SharedFolder::~SharedFolder()
{
    if (!m_path.isEmpty())
        QDir(m_path).removeRecursively();
}

bool SharedFolder::keepsAttributes(QString *why) const
{
    return isValid() && attributesKept(m_path, why);
}

QString aclText(const QString &path)
{
    QProcess getfacl;
    getfacl.start(QStringLiteral("getfacl"),
                  {QStringLiteral("--omit-header"), QStringLiteral("--absolute-names"),
                   QStringLiteral("--no-effective"), QStringLiteral("--numeric"), path});
    if (!getfacl.waitForFinished(10000) || getfacl.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(getfacl.readAllStandardOutput()).trimmed();
}

namespace
{

bool runSetfacl(const QStringList &arguments)
{
    QProcess setfacl;
    setfacl.start(QStringLiteral("setfacl"), arguments);
    return setfacl.waitForFinished(10000) && setfacl.exitStatus() == QProcess::NormalExit &&
           setfacl.exitCode() == 0;
}

} // namespace

bool setAcl(const QString &path, const QString &spec, bool defaultList)
{
    QStringList arguments;
    if (defaultList)
        arguments << QStringLiteral("-d");
    return runSetfacl(arguments << QStringLiteral("-m") << spec << path);
}

bool clearAcl(const QString &path)
{
    return runSetfacl({QStringLiteral("-b"), path});
}
