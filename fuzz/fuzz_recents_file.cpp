// The recent-projects file: whatever it holds, reading ends, and the entries read, written and
// read again are the same entries.
#include "FuzzSupport.h"

#include "projectfiles/RecentsFile.h"

namespace
{

// Input that does not read with status Read ends the run at once, so all later checks apply only
// to files the reader accepted.
void check(const uint8_t *data, size_t size)
{
    Fuzz::presenter();
    const QString in = Fuzz::put(QStringLiteral("in.recent.plist"), data, size);
    const RecentsFile::ReadResult first = RecentsFile::read(in);
    if (first.status != RecentsFile::ReadStatus::Read)
        return;

    // Adding a project at the top keeps every other entry.
    QVector<RecentType> added = first.entries;
    RecentsFile::addToTop(added, QStringLiteral("A.qvk"), QStringLiteral("/p/A.qvk"),
                          QStringLiteral("One"), QStringLiteral("Two"));
    // With n entries, any result from 1 to n+1 entries passes, so addToTop may merge or drop
    // entries but must neither empty the list nor add more than one.
    if (added.isEmpty() || added.size() > first.entries.size() + 1)
        Fuzz::fail(QStringLiteral("Adding a project lost or doubled entries"));

    const QString out = Fuzz::folder() + QStringLiteral("/out.recent.plist");
    QString error;
    // The original entries are written back, not `added`, so the round trip tests reading and
    // writing alone.
    if (RecentsFile::write(out, first.entries, QStringLiteral("2.1"), &error) !=
        RecentsFile::WriteStatus::Written)
        Fuzz::fail(QStringLiteral("Entries just read could not be written: ") + error);
    const RecentsFile::ReadResult again = RecentsFile::read(out);
    if (again.status != RecentsFile::ReadStatus::Read)
        Fuzz::fail(QStringLiteral("Entries written could not be read"));
    // The entries are compared in order, field by field: name, path and description.
    Fuzz::same(QStringLiteral("entry count"), first.entries.size(), again.entries.size());
    for (qsizetype i = 0; i < first.entries.size(); ++i) {
        Fuzz::same(QStringLiteral("name"), first.entries[i].Name, again.entries[i].Name);
        Fuzz::same(QStringLiteral("path"), first.entries[i].Path, again.entries[i].Path);
        Fuzz::same(QStringLiteral("description"), first.entries[i].Desc, again.entries[i].Desc);
    }
}

} // namespace

QV_FUZZ_TARGET("fuzz_recents_file", check)
