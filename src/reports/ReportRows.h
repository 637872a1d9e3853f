#pragma once

#include "model/SystemType.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The rows of the five value sections that the pump-selection report prints and the export with
// values draws: the same labels, values and units on paper and in the picture. Each section is
// read from the project as the last calculation left it; nothing is converted here. While the
// project's results belong to other inputs (resultsShown), every result row keeps its label and
// unit with an empty value.
namespace ReportRows
{

struct ValueSection {
    QString title;
    QStringList labels;
    QStringList values;
    QStringList units; // an empty text for a row without a unit
    int rows() const { return int(labels.size()); }
};

// What the rows depend on besides the project's values.
struct Case {
    bool pressurized = true;
    bool metric = false;
};

ValueSection parameters(const SystemType &sys, Case c);
ValueSection calculations(const SystemType &sys, Case c);
ValueSection friction(const SystemType &sys, Case c);
ValueSection volumes(const SystemType &sys, Case c);
ValueSection pumpSize(const SystemType &sys, Case c);

// The five sections in the order they stand on the report.
QVector<ValueSection> allSections(const SystemType &sys, Case c);

} // namespace ReportRows
