#pragma once

// What every fuzz target shares: a private folder for the files a reader takes by path, a
// presenter that answers every dialog at once, the checks' comparisons, and the target's entry.
//
// Each target's checks are a function of the input's bytes, named by QV_FUZZ_TARGET. Built for
// libFuzzer (QV_FUZZ_LIBFUZZER, tools/fuzz.sh) the macro makes the fuzzer's entry points, and a
// failed check stops the run loudly. Built into the ordinary test suite it registers the checks
// instead, and the suite replays every target's committed seeds through them (fuzz/seeds), where
// a failed check throws a Finding that the test reports.

#include "TestSupport.h"

#include "model/Paths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <unistd.h>

namespace Fuzz
{

// A check that failed, in the test suite: what differed or went wrong.
struct Finding {
    QString what;
};

// Stops the run (libFuzzer keeps the input) or, in the test suite, throws the finding.
[[noreturn]] inline void fail(const QString &what)
{
#ifdef QV_FUZZ_LIBFUZZER
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::abort();
#else
    throw Finding{what};
#endif
}

// The folder the readers' files go in: in the fuzzer one made once for the run, which the
// preferences and the program folder both point at; in the test suite the test's own temporary
// preferences folder.
inline QString folder()
{
#ifdef QV_FUZZ_LIBFUZZER
    static const QString path = [] {
        const QString p = QDir::tempPath() + QStringLiteral("/qv-fuzz-%1").arg(getpid());
        QDir().mkpath(p);
        Paths::setPrefsFolder(p);
        Paths::setProgramFolder(p);
        return p;
    }();
    return path;
#else
    return Paths::prefsFolder();
#endif
}

inline QString put(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = folder() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("Cannot write %1").arg(path));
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

// The scripted presenter in place (the test's own), or one for the whole run; its records are
// dropped before each input.
inline ScriptedPresenter &presenter()
{
    auto *p = dynamic_cast<ScriptedPresenter *>(&Dialogs::presenter());
    if (!p) {
        p = new ScriptedPresenter;
        Dialogs::setPresenter(std::unique_ptr<Dialogs::Presenter>(p));
    }
    p->messages.clear();
    p->boxes.clear();
    p->errorReportsShown = 0;
    return *p;
}

namespace Detail
{
template <typename T, typename = void> struct IsRange : std::false_type {
};
template <typename T>
struct IsRange<T, std::void_t<decltype(std::begin(std::declval<const T &>())),
                              decltype(std::end(std::declval<const T &>()))>> : std::true_type {
};
} // namespace Detail

// The same value as the readers mean it: numbers equal, or both no number (a NaN read back as
// NaN is the value that was read); lists of the same length whose items are the same.
template <typename T> bool sameValue(const T &first, const T &again)
{
    if constexpr (std::is_floating_point_v<T>) {
        return first == again || (std::isnan(first) && std::isnan(again));
    } else if constexpr (Detail::IsRange<T>::value) {
        auto a = std::begin(first);
        auto b = std::begin(again);
        for (; a != std::end(first) && b != std::end(again); ++a, ++b)
            if (!sameValue(*a, *b))
                return false;
        return a == std::end(first) && b == std::end(again);
    } else {
        return first == again;
    }
}

// Fails the check when a value read back differs from the value written.
inline void same(const QString &what, const QString &first, const QString &again)
{
    if (first != again)
        fail(QStringLiteral("Round trip changed %1:\n[%2]\n[%3]").arg(what, first, again));
}

template <typename T> inline void same(const QString &what, const T &first, const T &again)
{
    if (!sameValue(first, again))
        fail(QStringLiteral("Round trip changed %1").arg(what));
}

// The checks of each target, by the target's name, for the test suite's replay of the seeds.
using Check = void (*)(const uint8_t *data, size_t size);
inline std::vector<std::pair<QString, Check>> &registered()
{
    static std::vector<std::pair<QString, Check>> targets;
    return targets;
}
inline bool registerTarget(const char *name, Check check)
{
    registered().emplace_back(QString::fromLatin1(name), check);
    return true;
}

} // namespace Fuzz

#ifdef QV_FUZZ_LIBFUZZER
// One application object for the run, as the program has, made before the first input.
#define QV_FUZZ_TARGET(name, check)                                                                \
    extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)                                   \
    {                                                                                              \
        static QCoreApplication app(*argc, *argv);                                                 \
        Fuzz::folder();                                                                            \
        return 0;                                                                                  \
    }                                                                                              \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)                        \
    {                                                                                              \
        check(data, size);                                                                         \
        return 0;                                                                                  \
    }
#else
#define QV_FUZZ_TARGET(name, check)                                                                \
    namespace                                                                                      \
    {                                                                                              \
    [[maybe_unused]] const bool registeredTarget = Fuzz::registerTarget(name, check);              \
    }
#endif
