/*
 * Loads the written project fixture and replaces the value of each named element.
 */
#pragma once

// The written project fixture with the values of some elements replaced.
#include "TestSupport.h"

#include <QList>
#include <QPair>
#include <QString>

inline QString writtenProjectWith(const QList<QPair<QString, QString>> &values)
{
    QString text = readText(testDataPath(QStringLiteral("projectfiles/written.qvk")));
    for (const auto &[element, value] : values) {
        const QString open = QStringLiteral("<%1>").arg(element);
        const QString close = QStringLiteral("</%1>").arg(element);
        // The replaced span runs from just past the first opening tag to the first closing tag, so
        // only the first occurrence changes.
        const qsizetype from = text.indexOf(open) + open.size();
        text.replace(from, text.indexOf(close) - from, value);
    }
    return text;
}
