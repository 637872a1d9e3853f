#pragma once

// The preferences file as lines, and the lines of the factory defaults as the program writes them.
#include "TestSupport.h"

#include <QDir>
#include <QStringList>

inline QStringList fileLines(const QString &path)
{
    QStringList lines = readText(path).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

inline QStringList expectedFactoryLines(const QString &programFolder)
{
    QStringList lines = fileLines(testDataPath("prefs/factory_expected.plist"));
    lines[2] = QStringLiteral("\t<version>%1</version>").arg(QV_SHORT_VERSION);
    lines[3] =
        QStringLiteral("\t<app_path>%1</app_path>").arg(QDir::toNativeSeparators(programFolder));
    return lines;
}
