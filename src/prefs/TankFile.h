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

// The Preferences window's reader: appends the tanks of fileToRead() to `tanks`; with no file at
// all the list is left as it is. Failures show "Error reading TankData file.".
void Tanks_ReadFile(QVector<TankType> &tanks, QObject *parent = nullptr);

// The Preferences window's writer: replaces the user's copy with `tanks` as a whole. Failures
// show "Error writing TankData file." and leave the earlier file as it was; answers success.
bool Tanks_WriteFile(const QVector<TankType> &tanks, QObject *parent = nullptr);

} // namespace TankFile
