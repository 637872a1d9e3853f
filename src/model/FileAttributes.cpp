#include "model/FileAttributes.h"

#include <QList>

#include <cerrno>
#include <sys/types.h>
#include <sys/xattr.h>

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
        if (!name.isEmpty() && name != kPrivileges)
            names << name;
    return names;
}

bool noAttributesHere(int error)
{
    return error == ENOTSUP || error == ENOSYS;
}

} // namespace

bool copy(int from, int to, QByteArray *refused)
{
    // A file opened with O_PATH is reached by its name in /proc, which leads to it alone.
    const QByteArray source = "/proc/self/fd/" + QByteArray::number(from);
    QByteArray theirList;
    if (!readWhole(
            [&](char *data, size_t size) { return ::listxattr(source.constData(), data, size); },
            &theirList)) {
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
        if (!readWhole(
                [&](char *data, size_t size) {
                    return ::getxattr(source.constData(), name.constData(), data, size);
                },
                &value)) {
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

QString describe(const QByteArray &name)
{
    if (name.isEmpty())
        return QStringLiteral("extended attributes");
    if (name == kAccessList)
        return QStringLiteral("access control list");
    return QStringLiteral("extended attribute \"%1\"").arg(QString::fromUtf8(name));
}

} // namespace FileAttributes
