#pragma once

// What the sources of the atomic writer share (AtomicTextFile.cpp, AtomicTextFileNames.cpp,
// AtomicTextFileInPlace.cpp). Not for its callers: they include model/AtomicTextFile.h alone.

#include "model/AtomicTextFile.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

namespace AtomicTextFile::detail
{

constexpr qsizetype kMarkerLength = qsizetype(sizeof kTemporaryMarker - 1);
constexpr qsizetype kEarlierMarkerLength = qsizetype(sizeof kEarlierMarker - 1);
constexpr qsizetype kRandomLength = 6;
constexpr qsizetype kCheckLength = 10;
constexpr qsizetype kSuffixLength = kRandomLength + kCheckLength;

// In AtomicTextFile.cpp.

WriteHook &hook();

// Where a path leads: its folder, opened, and the file's name in it.
struct Place {
    int folder = -1;
    QString folderPath;
    QByteArray name;
    bool moved = false;      // a link was followed
    bool linkBroken = false; // following a link failed: the error is the link's, not the path's
};

bool locate(const QString &path, Links links, Place &place, int *error);
QString systemError(int error);
QString userName(uid_t uid);
QString groupName(gid_t gid);

// In AtomicTextFileNames.cpp: the names of the writer's files, and the files it makes and clears.

QByteArray markedName(const QByteArray &stem, const char *marker);
qsizetype longestName(int dir);
QByteArray temporaryStem(const QByteArray &name, qsizetype longest,
                         qsizetype markerLength = kMarkerLength);
int clearMarkedAt(int dir, const QByteArray &stem, const char *marker);
int clearLeftoversAt(int dir, const QByteArray &stem);
void removeIfSame(int dir, int fd, const QByteArray &name);
int makeOwnFile(int dir, const QByteArray &stem, mode_t mode, QByteArray *name, int *error);

} // namespace AtomicTextFile::detail
