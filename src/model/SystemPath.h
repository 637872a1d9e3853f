#pragma once

#include <QString>

// Paths as the system takes them. Qt's absoluteFilePath() and cleanPath() strike "name/.." out
// by the text alone, but the system takes ".." from where the name before it leads: after a
// link, that is the folder above the link's target, not the folder the link lies in. A path
// cleaned by its text can then name another file than the one read by it.
namespace SystemPath
{

// `path` made absolute from the current folder, still naming the file the system means by
// `path`: "." names and repeated slashes are struck out, and a ".." with the name before it
// only where that name is a folder and no link. A ".." after a link, or after a name that is
// not there, stays where it stands. A path that ends in a slash (or in "." or "..") names a
// folder and keeps a slash at its end. Nothing is opened, and no link is replaced by where it
// leads: the name before a ".." is only looked at (lstat), which reaches it as the system
// reaches any name.
QString absolute(const QString &path);

// `path` made absolute from the current folder, its text as it stands otherwise.
QString fromCurrentFolder(const QString &path);

// Whether `path`, as absolute() gives it, still holds a ".." (one after a link, or after a name
// that is not there): read by its text, as Qt's file dialogs read a path, it names another file.
bool stepsUpAfterALink(const QString &path);

// The folder of the file `path` names, as absolute() gives it; "/" for a file at the root, and
// the path itself where it ends in a slash (it names no file).
QString folderOf(const QString &path);

} // namespace SystemPath
