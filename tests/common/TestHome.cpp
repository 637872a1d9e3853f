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

void enter(const QByteArray &home)
{
    ::setenv("HOME", home.constData(), 1);
    for (const Folder &f : kFolders)
        ::setenv(f.variable, (home + '/' + f.name).constData(), 1);
}

} // namespace

TestHome::TestHome()
{
    const QByteArray inherited = qgetenv(kVariable);
    if (inherited == qgetenv("HOME") && isOurs(inherited)) {
        enter(inherited);
        return;
    }
    QByteArray path = QFile::encodeName(QDir::tempPath()) + "/qv-test-home-XXXXXX";
    if (!::mkdtemp(path.data())) {
        std::perror("The test program's own home folder cannot be made");
        std::exit(1);
    }
    // Each folder made at once, the runtime folder its user's alone as Qt expects, so that no
    // library tries to make one elsewhere.
    for (const Folder &f : kFolders) {
        const QByteArray folder = path + '/' + f.name;
        if (!QDir().mkpath(QFile::decodeName(folder)) || ::chmod(folder.constData(), 0700) != 0) {
            std::fprintf(stderr, "The test program's own home folder %s cannot be made.\n",
                         folder.constData());
            std::exit(1);
        }
    }
    m_made = path;
    enter(path);
    ::setenv(kVariable, path.constData(), 1);
}

TestHome::~TestHome()
{
    if (!m_made.isEmpty())
        QDir(QFile::decodeName(m_made)).removeRecursively();
}
