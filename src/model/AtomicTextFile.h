#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Writes a file as a whole: the bytes go to a new file beside the old one, which takes the old
// one's place only after every byte was written and flushed to the disk. A failure anywhere (a
// full disk included) leaves the old file as it was and removes the new one.
namespace AtomicTextFile
{

// Each line is written as UTF-8 followed by "\n". Answers false with the reason in `error`.
bool writeLines(const QString &path, const QStringList &lines, QString *error);
// The same for bytes written as they stand (a picture, for instance).
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error);

// The new file of a write in progress is named after the file it replaces followed by this
// marker and six random characters. The writer holds it locked (flock) until it is done, so a
// file of that name that nobody holds is what a write cut short (a crash, the program killed,
// a power cut) left behind.
inline constexpr char kTemporaryMarker[] = ".qvwrite-";

// A seam for tests: when set, called with the bytes about to be written; answering false makes
// that write fail as a full disk does. An empty hook lets every write through.
using WriteHook = std::function<bool(qint64 bytes)>;
void setWriteHook(WriteHook hook);

// The streaming form, for data that arrive piece by piece (a download): each piece is written
// at once, so memory stays small whatever the size. The new file is created by this object
// alone (exclusively, never through a link, readable by its owner only); it takes the place of
// the file it is named after on commit(), and is removed otherwise.
class Stream
{
public:
    // How the folder of the file may be reached.
    enum class Folder {
        AsNamed, // the path as it stands, links included
        NoLink,  // the folder itself must be a real folder, not a link to one
    };

    Stream() = default;
    ~Stream(); // discards what was not committed
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    // Creates the new file beside `path`. False, with the reason in errorString(), when the
    // folder cannot be opened (or is a link where NoLink is asked for), when a folder stands
    // where the file belongs, or when no new file can be made.
    bool open(const QString &path, Folder folder = Folder::AsNamed);
    bool isOpen() const { return m_fd >= 0; }

    // Appends the bytes; short writes are carried on. False on any failure, a full disk
    // included; after a failure every further write fails too.
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    // Bytes written so far.
    qint64 size() const { return m_size; }

    // Flushes what was written to the disk. False when the disk refuses it.
    bool flush();
    // Reads back up to `max` bytes of the new file from `offset`: the count read, 0 at the end,
    // -1 on failure.
    qint64 readAt(qint64 offset, char *data, qint64 max) const;

    // Flushes and moves the new file over the file it is named after, which keeps its
    // permissions (a new one gets the usual ones). False, with everything left as it was and
    // the new file removed, on any failure.
    bool commit();
    // Removes the new file, if the name still stands for the file this object created, and
    // leaves the old file as it was.
    void discard();

    // Path of the new file while it exists.
    QString fileName() const;
    QString errorString() const { return m_error; }

private:
    void fail(int error);
    void closeAll();

    int m_folder = -1; // the folder, opened once: every name below is taken inside it
    int m_fd = -1;
    QString m_folderPath;
    QByteArray m_target;  // the file's name in the folder
    QByteArray m_newName; // the new file's name in the folder
    qint64 m_size = 0;
    bool m_failed = false;
    QString m_error;
};

// Removes what writes cut short left in `folder`: plain files of the writer's naming that no
// write in progress holds. Links are neither followed nor removed, nor is anything else.
// Answers how many were removed.
int removeLeftovers(const QString &folder, Stream::Folder access = Stream::Folder::AsNamed);
// The same for the leftovers of one file alone (every write of it clears them first, too).
int removeLeftoversOf(const QString &path);

} // namespace AtomicTextFile
