#pragma once

// The peak of this process's resident memory, which a test starts anew before the part it
// measures (Linux: /proc/self/clear_refs and /proc/self/status).
#include <QFile>
#include <QRegularExpression>

namespace PeakMemory
{

// Starts the peak anew at the memory in use now; false where the system cannot, or where the
// figure would not be this program's own: under AddressSanitizer freed blocks stay resident in
// its quarantine, so the peak grows with every buffer the download reuses.
inline bool reset()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
#endif
}

inline qint64 statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QLatin1String("\\n") + QLatin1String(field) +
                                  QLatin1String(":\\s*(\\d+) kB"));
    const QRegularExpressionMatch m = line.match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

// The peak since the last reset and the memory in use now, in kB.
inline qint64 peakKb()
{
    return statusKb("VmHWM");
}
inline qint64 currentKb()
{
    return statusKb("VmRSS");
}

} // namespace PeakMemory
