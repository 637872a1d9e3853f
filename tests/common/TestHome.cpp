#include "TestHome.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The folders of the home that Qt, fontconfig and the desktop's libraries look up, each one
// given outright: a variable set by the desktop session would otherwise lead out of the home.
struct Folder {
    const char *variable;
    const char *name;
};
constexpr Folder kFolders[] = {
    {"XDG_CONFIG_HOME", ".config"}, {"XDG_DATA_HOME", ".local/share"},
    {"XDG_CACHE_HOME", ".cache"},   {"XDG_STATE_HOME", ".local/state"},
    {"XDG_RUNTIME_DIR", "runtime"},
};

bool isOurs(const QByteArray &path)
{
    struct stat st;
    return !path.isEmpty() && ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && ::access(path.constData(), W_OK | X_OK) == 0;
}

constexpr char kTemp[] = "tmp";

QString &ownTempPath()
{
    static QString path;
    return path;
}

void enter(const QByteArray &home)
{
    ::setenv("HOME", home.constData(), 1);
    for (const Folder &f : kFolders)
        ::setenv(f.variable, (home + '/' + f.name).constData(), 1);
    ::setenv("TMPDIR", (home + '/' + kTemp).constData(), 1);
}

[[noreturn]] void cannotMake(const QByteArray &folder)
{
    std::fprintf(stderr, "The test program's own home folder %s cannot be made.\n",
                 folder.constData());
    std::exit(1);
}

} // namespace

TestHome::TestHome()
{
    const QByteArray inherited = qgetenv(kVariable);
    if (inherited == qgetenv("HOME") && isOurs(inherited)) {
        enter(inherited);
        return;
    }
    const QByteArray systemTemp = QFile::encodeName(QDir::tempPath());
    QByteArray path = systemTemp + "/qv-test-home-XXXXXX";
    if (!::mkdtemp(path.data())) {
        std::perror("The test program's own home folder cannot be made");
        std::exit(1);
    }
    // Each folder made at once, the runtime folder its user's alone as Qt expects, so that no
    // library tries to make one elsewhere.
    for (const Folder &f : kFolders) {
        const QByteArray folder = path + '/' + f.name;
        if (!QDir().mkpath(QFile::decodeName(folder)) || ::chmod(folder.constData(), 0700) != 0)
            cannotMake(folder);
    }
    // The temporary folder is open to other users as the system's is (a sticky folder everyone
    // may write in, or one of this user's alone), through a home they may pass through but not
    // read.
    struct stat st;
    const mode_t mode = ::stat(systemTemp.constData(), &st) == 0 ? st.st_mode & 07777 : 0700;
    const QByteArray temp = path + '/' + kTemp;
    if (::mkdir(temp.constData(), 0700) != 0 || ::chmod(temp.constData(), mode) != 0 ||
        ::chmod(path.constData(), 0711) != 0)
        cannotMake(temp);
    m_made = path;
    ownTempPath() = QFile::decodeName(temp);
    enter(path);
    ::setenv(kVariable, path.constData(), 1);
}

TestHome::~TestHome()
{
    if (!m_made.isEmpty() && !QDir(QFile::decodeName(m_made)).removeRecursively())
        std::fprintf(stderr, "The test program's own home folder %s could not be removed.\n",
                     m_made.constData());
}

QString TestHome::ownTemp()
{
    return ownTempPath();
}
