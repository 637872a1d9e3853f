#include "model/FileAttributes.h"

#include <QList>
#include <QMap>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace FileAttributes
{

namespace
{

constexpr char kAccessList[] = "system.posix_acl_access";
constexpr char kPrivileges[] = "security.capability";

// Reads a list or a value through `get`, which answers a size as the attribute calls do: asked
// with no room it tells the size, and a value that grew since is tried again.
template <typename Get> bool readWhole(Get get, QByteArray *out)
{
    for (int tries = 0; tries < 5; ++tries) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0)
            return false;
        out->resize(qsizetype(size));
        if (size == 0)
            return true;
        const ssize_t n = get(out->data(), size_t(size));
        if (n >= 0) {
            out->resize(qsizetype(n));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
    return false;
}

// The names of a list as the kernel gives it: each ends in a zero byte.
QList<QByteArray> namesOf(const QByteArray &list)
{
    QList<QByteArray> names;
    for (const QByteArray &name : list.split('\0'))
        if (!name.isEmpty() && name != kPrivileges && name != kEarlierCopies)
            names << name;
    return names;
}

bool noAttributesHere(int error)
{
    return error == ENOTSUP || error == ENOSYS;
}

// A file opened with O_PATH takes no attribute call of its own: it is reached by its name in
// /proc, which leads to it alone (where the system has /proc).
bool pathOnly(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && (flags & O_PATH) != 0;
}

QByteArray procName(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
}

bool readList(int fd, QByteArray *out)
{
    if (pathOnly(fd)) {
        const QByteArray source = procName(fd);
        return readWhole(
            [&](char *data, size_t size) { return ::listxattr(source.constData(), data, size); },
            out);
    }
    return readWhole([&](char *data, size_t size) { return ::flistxattr(fd, data, size); }, out);
}

bool readValue(int fd, const char *name, QByteArray *out)
{
    if (pathOnly(fd)) {
        const QByteArray source = procName(fd);
        return readWhole(
            [&](char *data, size_t size) {
                return ::getxattr(source.constData(), name, data, size);
            },
            out);
    }
    return readWhole([&](char *data, size_t size) { return ::fgetxattr(fd, name, data, size); },
                     out);
}

// An access control list as the kernel keeps it in its attribute: a version, then entries of
// a tag, permissions and an id, little-endian.
constexpr quint32 kListVersion = 2;
enum Tag : quint16 {
    UserObj = 0x01,
    User = 0x02,
    GroupObj = 0x04,
    Group = 0x08,
    Mask = 0x10,
    Other = 0x20,
};
constexpr quint32 kNoId = quint32(-1);

struct Entry {
    quint16 tag;
    quint16 perm;
    quint32 id;
};

bool parseList(const QByteArray &value, QList<Entry> *entries)
{
    if (value.size() < 4 || (value.size() - 4) % 8 != 0 ||
        qFromLittleEndian<quint32>(value.constData()) != kListVersion)
        return false;
    for (qsizetype at = 4; at < value.size(); at += 8)
        *entries << Entry{qFromLittleEndian<quint16>(value.constData() + at),
                          qFromLittleEndian<quint16>(value.constData() + at + 2),
                          qFromLittleEndian<quint32>(value.constData() + at + 4)};
    return true;
}

void append(QByteArray &value, quint16 tag, quint16 perm, quint32 id)
{
    char entry[8];
    qToLittleEndian<quint16>(tag, entry);
    qToLittleEndian<quint16>(perm, entry + 2);
    qToLittleEndian<quint32>(id, entry + 4);
    value.append(entry, sizeof entry);
}

} // namespace

int openToRead(int folder, const char *name, const struct stat &st)
{
    for (const int how : {O_RDONLY | O_NONBLOCK | O_NOCTTY, O_PATH}) {
        const int fd = ::openat(folder, name, how | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened;
        if (::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino)
            return fd;
        ::close(fd);
        return -1;
    }
    return -1;
}

bool read(int fd, const char *name, QByteArray *value)
{
    return readValue(fd, name, value);
}

bool copy(int from, int to, QByteArray *refused)
{
    QByteArray theirList;
    if (!readList(from, &theirList)) {
        if (!noAttributesHere(errno)) {
            *refused = QByteArray();
            return false;
        }
        theirList.clear();
    }
    QByteArray myList;
    if (!readWhole([&](char *data, size_t size) { return ::flistxattr(to, data, size); },
                   &myList)) {
        if (!noAttributesHere(errno)) {
            *refused = QByteArray();
            return false;
        }
        myList.clear();
    }
    const QList<QByteArray> theirs = namesOf(theirList);
    for (const QByteArray &name : theirs) {
        QByteArray value, mine;
        if (!readValue(from, name.constData(), &value)) {
            *refused = name;
            return false;
        }
        if (readWhole([&](char *data,
                          size_t size) { return ::fgetxattr(to, name.constData(), data, size); },
                      &mine) &&
            mine == value)
            continue;
        if (::fsetxattr(to, name.constData(), value.constData(), size_t(value.size()), 0) != 0) {
            *refused = name;
            return false;
        }
    }
    for (const QByteArray &name : namesOf(myList))
        if (!theirs.contains(name) && ::fremovexattr(to, name.constData()) != 0 &&
            errno != ENODATA) {
            *refused = name;
            return false;
        }
    return true;
}

void openLike(int from, const struct stat &st, int to)
{
    struct stat mine;
    if (::fstat(to, &mine) != 0)
        return;
    bool ownerGiven = mine.st_uid == st.st_uid;
    bool groupGiven = mine.st_gid == st.st_gid;
    if (!ownerGiven && ::fchown(to, st.st_uid, st.st_gid) == 0)
        ownerGiven = groupGiven = true;
    if (!groupGiven && ::fchown(to, uid_t(-1), st.st_gid) == 0)
        groupGiven = true;

    // What the file gives each, as it takes effect: a named entry and the owning group no more
    // than the list's mask lets through.
    quint16 user = (st.st_mode >> 6) & 7;
    quint16 group = (st.st_mode >> 3) & 7;
    quint16 other = st.st_mode & 7;
    QMap<quint32, quint16> users, groups;
    QByteArray value;
    QList<Entry> entries;
    if (from >= 0 && readValue(from, kAccessList, &value) && parseList(value, &entries)) {
        quint16 mask = 7;
        for (const Entry &e : entries)
            if (e.tag == Mask)
                mask = e.perm & 7;
        for (const Entry &e : entries) {
            switch (e.tag) {
            case UserObj:
                user = e.perm & 7;
                break;
            case GroupObj:
                group = e.perm & mask;
                break;
            case Other:
                other = e.perm & 7;
                break;
            case User:
                users[e.id] |= e.perm & mask;
                break;
            case Group:
                groups[e.id] |= e.perm & mask;
                break;
            default:
                break;
            }
        }
    }
    // The file's owner and group keep what they have on it where the file could not be theirs.
    if (!ownerGiven)
        users[quint32(st.st_uid)] |= user;
    if (!groupGiven) {
        groups[quint32(st.st_gid)] |= group;
        group = 0; // the group it has is another
    }
    // The owner it has now is the list's owner: a named entry of theirs would never be asked.
    users.remove(quint32(ownerGiven ? st.st_uid : mine.st_uid));
    const mode_t mode = mode_t((user << 6) | (group << 3) | other);
    if (users.isEmpty() && groups.isEmpty()) {
        // The permissions say it all: a list the file took from its folder's default goes.
        ::fremovexattr(to, kAccessList);
        ::fchmod(to, mode);
        return;
    }
    quint16 mask = group;
    for (const quint16 perm : users)
        mask |= perm;
    for (const quint16 perm : groups)
        mask |= perm;
    QByteArray list;
    char version[4];
    qToLittleEndian<quint32>(kListVersion, version);
    list.append(version, sizeof version);
    append(list, UserObj, user, kNoId);
    for (auto u = users.cbegin(); u != users.cend(); ++u)
        append(list, User, u.value(), u.key());
    append(list, GroupObj, group, kNoId);
    for (auto g = groups.cbegin(); g != groups.cend(); ++g)
        append(list, Group, g.value(), g.key());
    append(list, Mask, mask, kNoId);
    append(list, Other, other, kNoId);
    // Setting the list sets the permissions with it. A file system without lists keeps the
    // permissions alone, the group's taken from a group it has not.
    if (::fsetxattr(to, kAccessList, list.constData(), size_t(list.size()), 0) != 0) {
        ::fremovexattr(to, kAccessList);
        ::fchmod(to, mode);
    }
}

void dropAccessList(int fd)
{
    ::fremovexattr(fd, kAccessList);
}

QString describe(const QByteArray &name)
{
    if (name.isEmpty())
        return QStringLiteral("extended attributes");
    if (name == kAccessList)
        return QStringLiteral("access control list");
    return QStringLiteral("extended attribute \"%1\"").arg(QString::fromUtf8(name));
}

} // namespace FileAttributes
