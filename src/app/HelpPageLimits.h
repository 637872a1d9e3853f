#pragma once

#include <QByteArray>
#include <QString>

// What the help window lays out. The HTML view takes time that grows fast with some shapes of
// page: a page of megabytes, elements nested thousands deep, tables nested within tables (each
// level about doubles the time) and a run of text with no place to break a line. A help page
// beyond these limits is refused rather than laid out; the program's own pages stay far below
// them.
namespace HelpPageLimits
{

inline constexpr qint64 kMostBytes = 256 * 1024;
inline constexpr int kMostNesting = 200;       // elements open at once
inline constexpr int kMostTableNesting = 6;    // tables inside tables
inline constexpr int kMostUnbrokenRun = 10000; // characters of text without a blank or a break

enum class Verdict { Fits, TooLarge, TooDeep, TablesTooDeep, RunTooLong, Unreadable };

// The verdict on a page's HTML.
Verdict check(const QByteArray &html);
// The verdict on the page file at `path`: its size first, then its HTML.
Verdict checkFile(const QString &path);

} // namespace HelpPageLimits
