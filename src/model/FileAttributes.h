#pragma once

#include <QByteArray>
#include <QString>

// The extended attributes of a file, its access control list among them (the kernel keeps it as
// the attribute system.posix_acl_access), carried over to the new file that takes its place.
namespace FileAttributes
{

// Gives the open file `to` exactly the extended attributes of the file open as `from` (opened
// with O_PATH, so a file the user may not read has its attributes read too): each with the
// same value, and none that `from` lacks, such as an access control list the new file took
// from its folder's default. The privileges a program file may carry (security.capability) are
// never copied, as a setuid bit is not: what is written is data. Answers false, with `refused`
// naming the attribute, when one of them can be neither read, set nor removed. A file system
// without extended attributes has none to keep.
bool copy(int from, int to, QByteArray *refused);

// What the user calls an attribute `name` in a message: "access control list" for the one that
// holds it, else "extended attribute" and its name.
QString describe(const QByteArray &name);

} // namespace FileAttributes
