#pragma once

// What every fuzz target shares: a private folder for the files a reader takes by path, a
// presenter that answers every dialog at once, and a loud stop when a round trip differs.

#include "TestSupport.h"

#include "model/Paths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unistd.h>

namespace Fuzz
{

// The folder of this run, made once; readers of the preferences folder and the program folder
// both look here.
inline const QString &folder()
{
    static const QString path = [] {
        const QString p = QDir::tempPath() + QStringLiteral("/qv-fuzz-%1").arg(getpid());
        QDir().mkpath(p);
        Paths::setPrefsFolder(p);
        Paths::setProgramFolder(p);
        return p;
    }();
    return path;
}

inline QString put(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = folder() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}

inline void put(const QString &name, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    put(name, reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
}

// A scripted presenter for the whole run; its records are dropped before each input.
inline ScriptedPresenter &presenter()
{
    static ScriptedPresenter *p = [] {
        auto owned = std::make_unique<ScriptedPresenter>();
        ScriptedPresenter *raw = owned.get();
        Dialogs::setPresenter(std::move(owned));
        return raw;
    }();
    p->messages.clear();
    p->boxes.clear();
    p->errorReportsShown = 0;
    return *p;
}

// Stops the run with the two texts when a value read back differs from the value written.
inline void same(const QString &what, const QString &first, const QString &again)
{
    if (first == again)
        return;
    std::fprintf(stderr, "Round trip changed %s:\n[%s]\n[%s]\n", qPrintable(what),
                 qPrintable(first), qPrintable(again));
    std::abort();
}

template <typename T> inline void same(const QString &what, const T &first, const T &again)
{
    if (first == again)
        return;
    std::fprintf(stderr, "Round trip changed %s\n", qPrintable(what));
    std::abort();
}

} // namespace Fuzz

// One application object for the run, as the program has, made before the first input.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    Fuzz::folder();
    return 0;
}
