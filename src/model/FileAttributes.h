#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// The extended attributes of a file, its access control list among them (the kernel keeps it as
// the attribute system.posix_acl_access), carried over to the new file that takes its place.
namespace FileAttributes
{

// Where a write into a file keeps the paths of the copies of the file's earlier content it made
// (see AtomicTextFile::kEarlierMarker), on the file itself: every name of the file, in any
// folder, is led so to the folders they lie in, where each copy is told by the name it is bound
// to. The writer's own, never carried over to a new file.
inline constexpr char kEarlierCopies[] = "user.quorvid.earlier";

// Opens the file at `name` in the folder open as `folder` to have its attributes read, without
// following a link: for reading where the user may, so that they are read through the file
// itself (as on a system without /proc, a chroot or a container), else with O_PATH, which needs
// no permission to read the file. -1 when it cannot be opened, or the name stands for another
// file than `st` says now.
int openToRead(int folder, const char *name, const struct stat &st);

// Reads the whole value of the extended attribute `name` of the file open as `fd` (opened by
// openToRead()); false where it has none, or it cannot be read.
bool read(int fd, const char *name, QByteArray *value);

// Gives the open file `to` exactly the extended attributes of the file open as `from` (opened
// by openToRead(), so a file the user may not read has its attributes read too): each with the
// same value, and none that `from` lacks, such as an access control list the new file took
// from its folder's default. The privileges a program file may carry (security.capability) are
// never copied, as a setuid bit is not: what is written is data. Answers false, with `refused`
// naming the attribute, when one of them can be neither read, set nor removed. A file system
// without extended attributes has none to keep.
bool copy(int from, int to, QByteArray *refused);

// Opens the writer's own file `to`, new and the user's, to whoever may read the file open as
// `from` (by openToRead(), its status `st`) and to nobody else, as far as the user may: that
// file's owner and group where the user may give them (the superuser may give both, any user a
// group of their own), its permissions less a setuid or setgid bit, and an access control list
// that gives that file's owner and group what they have on it where the file could not be given
// to them, besides the named entries of that file's own list (as they take effect). A group
// not given has no permissions of its own where the list cannot be set. What a write cut short
// leaves beside another user's file is then theirs to read: the earlier content's copy to take
// up, the new file to clear.
void openLike(int from, const struct stat &st, int to);

// Takes the access control list from the open file `fd`, as far as it may: its permissions then
// say who may read it.
void dropAccessList(int fd);

// What the user calls an attribute `name` in a message: "access control list" for the one that
// holds it, else "extended attribute" and its name.
QString describe(const QByteArray &name);

} // namespace FileAttributes
