#pragma once

#include "model/Records.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QObject;

// The tank list file: root TankDataFile, then Tanks, one Tank element per tank named by its
// `name` attribute, with Manufacturer, Type, Size, Height, InnerHeight, InvertHeight and
// GalsPerInch. The user's copy lives in the preferences folder; the factory list beside the
// program is read only when the user's copy does not exist.
namespace TankFile
{

// The lines of the file for `tanks`, in list order, without line terminators.
QStringList lines(const QVector<TankType> &tanks);

// The file a reader takes: the user's copy when it exists, else the factory list when that
// exists, else empty.
QString fileToRead();

// Appends one record per tank of the file at `path` to `tanks`, in file order. Throws
// XmlText::NotWellFormed for a file that does not parse (nothing appended) and std::exception
// for other failures (the tanks read before it stay appended).
void read(const QString &path, QVector<TankType> &tanks);

// The tanks the program uses, as the main window and the Preferences window both take them:
// appends the tanks of fileToRead() to `tanks`; with no file at all the list is left as it is.
// A user's copy that is damaged gives no tanks, and a copy of it is kept aside before a write
// may replace it; one that cannot be read at all (far too large, not a regular file, no
// permission) is left as it is and the factory list is read instead. What became of the user's
// copy is recorded for the writer (FileReadings). Failures show "Error reading TankData file.".
void readList(QVector<TankType> &tanks, QObject *parent = nullptr);

// The Preferences window's reader: readList(), or the message when there is no preferences
// folder.
void Tanks_ReadFile(QVector<TankType> &tanks, QObject *parent = nullptr);

// The Preferences window's writer: replaces the user's copy with `tanks` as a whole, unless it is
// a copy that was not read and not kept aside (FileReadings::mayReplace). Failures show
// "Error writing TankData file." and leave the earlier file as it was; answers success.
bool Tanks_WriteFile(const QVector<TankType> &tanks, QObject *parent = nullptr);

} // namespace TankFile
