#pragma once

// The install tests work on the program as a user gets it: the build installed into a temporary
// folder (DESTDIR), or the Debian package, and the installed program started from its launcher
// with a probe loaded into it that reports what its windows show.
#include <QImage>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace InstallTest
{

// Where the program's folder, its launcher and the desktop files lie under a prefix.
inline const QString kProgramFolder = QStringLiteral("lib/quorvid-rorizu");
inline const QString kLauncher = QStringLiteral("bin/quorvid-zidodu");
inline const QString kAppId = QStringLiteral("com.quorvid.rorizu");
inline const QString kMimeType = QStringLiteral("application/x-quorvix-zidodu");
inline const QString kMimeIcon = QStringLiteral("application-x-quorvix-zidodu");

struct Result {
    bool finished = false; // ended by itself within the time allowed
    int exitCode = -1;
    QByteArray output; // standard output and error, interleaved
};

Result run(const QString &program, const QStringList &arguments,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
           int timeoutMs = 120000);

// The build folder, and the cmake and cpack that configured it.
QString buildFolder();
QString cmakeCommand();
QString cpackCommand();

// Installs the build with DESTDIR=`destdir` under `prefix`; answers destdir + prefix, or an
// empty text with the install's output in `log`.
QString install(const QString &destdir, const QString &prefix, QString *log);

// The program started from `launcher` with the probe: HOME and the XDG folders lie in `home`,
// the platform is offscreen, and the probe opens the Help menu item `helpCaption`.
struct Launch {
    Result process;
    QJsonObject report;
    QImage splash;            // the grab of the splash window
    QImage splashIcon;        // the icons the splash and the main window hand the desktop, at
    QImage mainIcon;          // 32 pixels
    QString describe() const; // for failure messages
};
Launch launch(const QString &launcher, const QStringList &arguments, const QString &home,
              const QString &helpCaption = QStringLiteral("Getting Started"));

// The preferences file the program wrote under `home`, empty when there is none.
QString prefsFile(const QString &home);

// Every first capture of `pattern` in `text`, in order.
QStringList captures(const QString &text, const QString &pattern);

// Every file and link below `folder`, as paths relative to it, sorted.
QStringList filesBelow(const QString &folder);

} // namespace InstallTest
