#pragma once

// Another user of the machine, played by the test's own thread: tests of files shared between
// users (a project of one member of a group saved by another) run the program's commands as
// that user and check the files as the superuser. Only the superuser can play another user,
// which is how CI runs; elsewhere such a test is skipped.
#include <QString>

#include <sys/types.h>

class AnotherUser
{
public:
    // Why this process cannot play another user (it is not the superuser, or the user or the
    // group asked for is missing); empty when it can.
    static QString whyNot(const char *user, const char *group);
    // Why it cannot play that user on the files of a SharedFolder: whyNot's reasons, or no such
    // folder can be made where that user reaches it (a temporary folder closed to other users,
    // and the test program's own folder too); empty when it can.
    static QString whyNotSharing(const char *user, const char *group);

    // The calling thread becomes `user` (its real and effective ids), with `group` among its
    // groups, until the object goes: files are then made, opened and refused as for that
    // user. The superuser's rights come back with the superuser's ids at the end; the rest of
    // the program's threads stay the superuser meanwhile.
    AnotherUser(const char *user, const char *group);
    ~AnotherUser();
    AnotherUser(const AnotherUser &) = delete;
    AnotherUser &operator=(const AnotherUser &) = delete;

    static uid_t uidOf(const char *user);
    static gid_t gidOf(const char *group);

private:
    bool m_playing = false;
};

// A folder for files that users share, reachable by every user: made under the system's
// temporary folder, or under the test program's own folder where the temporary one is closed to
// other users (a TMPDIR of this user's alone) or its file system keeps no access control lists
// and extended attributes and the program folder's does (a memory file system may not). Where
// neither is reachable it is made in the temporary folder all the same, for tests that play no
// other user (AnotherUser::whyNotSharing says why those that do are skipped).
// Removed with everything in it when the object goes.
class SharedFolder
{
public:
    SharedFolder();
    ~SharedFolder();
    SharedFolder(const SharedFolder &) = delete;
    SharedFolder &operator=(const SharedFolder &) = delete;

    bool isValid() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }
    // Whether its file system keeps access control lists and user extended attributes;
    // `why` says what is missing when it does not (setfacl not installed included).
    bool keepsAttributes(QString *why) const;

private:
    QString m_path;
};

// The text of a file's access control list as getfacl shows it, ids as numbers (no header,
// no comments); empty when getfacl is not there.
QString aclText(const QString &path);
// Adds entries to a file's access control list (or a folder's default one) with setfacl; false
// when they could not be set.
bool setAcl(const QString &path, const QString &spec, bool defaultList = false);
// Takes every entry beyond the permission bits from a file's access control list.
bool clearAcl(const QString &path);
