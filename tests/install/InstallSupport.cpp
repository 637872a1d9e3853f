/*
 * Runs outside programs for the install tests and collects what they leave behind. run is the
 * common step: it starts a process with standard output and error merged, under a time limit.
 * install drives cmake --install into DESTDIR, and launch starts the installed program with a
 * preloaded probe inside a private home, then reads back the JSON report and PNG grabs the probe
 * wrote to home/probe. The remaining helpers search that home and text for the tests to compare.
 */
#include "InstallSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

namespace InstallTest
{

// A start that fails within ten seconds answers finished false, exit code -1 and the error text as
// output. Past the timeout the process is killed and given five more seconds to end, so its output
// can still be read.
Result run(const QString &program, const QStringList &arguments,
           const QProcessEnvironment &environment, int timeoutMs)
{
    Result result;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        result.output = process.errorString().toUtf8();
        return result;
    }
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    // A crash or kill gives -1 rather than whatever code QProcess reports for an abnormal end.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAll();
    return result;
}

QString buildFolder()
{
    return QStringLiteral(QV_BUILD_DIR);
}

QString cmakeCommand()
{
    return QStringLiteral(QV_CMAKE_COMMAND);
}

QString cpackCommand()
{
    return QStringLiteral(QV_CPACK_COMMAND);
}

QString install(const QString &destdir, const QString &prefix, QString *log)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), destdir);
    const Result r =
        run(cmakeCommand(),
            {QStringLiteral("--install"), buildFolder(), QStringLiteral("--prefix"), prefix}, env);
    // A timeout counts as a failure even if the process had printed nothing wrong.
    if (!r.finished || r.exitCode != 0) {
        *log = QString::fromLocal8Bit(r.output);
        return {};
    }
    // For example, destdir "/t/stage" and prefix "/opt/Quorvid Test" give "/t/stage/opt/Quorvid
    // Test", where the files actually lie.
    return destdir + prefix;
}

QString Launch::describe() const
{
    return QStringLiteral("exit %1%2\nreport: %3\noutput:\n%4")
        .arg(process.exitCode)
        .arg(process.finished ? QString() : QStringLiteral(" (killed)"))
        .arg(QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact)))
        .arg(QString::fromLocal8Bit(process.output.right(4000)));
}

Launch launch(const QString &launcher, const QStringList &arguments, const QString &home,
              const QString &helpCaption)
{
    const QString out = home + QStringLiteral("/probe");
    QDir().mkpath(out);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR"}) {
        // For example, XDG_CONFIG_HOME becomes home/xdg_config_home, which prefsFile's callers
        // rely on. It is owner-only, as a runtime folder must be.
        const QString folder = home + QLatin1Char('/') + QString::fromLatin1(name).toLower();
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QString::fromLatin1(name), folder);
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QV_INSTALL_PROBE));
    env.insert(QStringLiteral("QV_PROBE_OUT"), out);
    env.insert(QStringLiteral("QV_PROBE_HELP"), helpCaption);
    // Under the address sanitizer the probe is loaded ahead of its runtime, which it allows
    // only when told.
    QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    // The ':' keeps any options the caller's environment already set.
    if (!asan.isEmpty())
        asan += QLatin1Char(':');
    env.insert(QStringLiteral("ASAN_OPTIONS"), asan + QStringLiteral("verify_asan_link_order=0"));

    Launch l;
    // Beyond the probe's own bound, so the probe reports what the program showed.
    l.process = run(launcher, arguments, env, 180000);
    QFile report(out + QStringLiteral("/probe.json"));
    // With no report, report stays empty; missing PNGs give null images.
    if (report.open(QIODevice::ReadOnly))
        l.report = QJsonDocument::fromJson(report.readAll()).object();
    l.splash = QImage(out + QStringLiteral("/splash.png"));
    l.splashIcon = QImage(out + QStringLiteral("/splash-icon.png"));
    l.mainIcon = QImage(out + QStringLiteral("/main-icon.png"));
    return l;
}

QString prefsFile(const QString &home)
{
    // Searches the whole home and answers the first match found.
    QDirIterator it(home, {kAppId + QStringLiteral(".plist")}, QDir::Files,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

QStringList captures(const QString &text, const QString &pattern)
{
    QStringList found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    const QDir root(folder);
    // System and Hidden make links and dot-files count. The sort below makes two trees comparable
    // as lists.
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace InstallTest
