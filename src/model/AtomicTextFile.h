#pragma once

#include <QString>
#include <QStringList>

// Writes a text file as a whole: the lines go to a new file beside the old one, which takes the
// old one's place only after the last line was written. A failure leaves the old file as it was.
namespace AtomicTextFile
{

// Each line is written as UTF-8 followed by "\n". Answers false with the reason in `error`.
bool writeLines(const QString &path, const QStringList &lines, QString *error);

} // namespace AtomicTextFile
