#pragma once

#include "model/SystemType.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>

// Pieces that every report and the picture export share: the title texts, the project names,
// the axis titles and the pictures they draw. Plain functions of the project, so that tests
// read them without a page or a window.
namespace ReportCommon
{

// The project has a distributing valve: the calculation's rule (Hydraulics::hasValve), so that
// the paper takes the valve the page and the calculation take.
bool hasValve(const QString &valveModel);
// The valve as printed: the project's model, or "None" for a text that names no valve (which
// the valve list shows as "None").
QString valveShown(const QString &valveModel);

// "Pump Selection for a Pressurized System" or "... Non-Pressurized System".
QString selectionTitle(bool pressurized);
// The first project name, then " / " and the second when the second is not empty.
QString projectLine(const SystemType &sys);
// The export's subtitle after the title, by project type; empty for an unknown type.
QString projectTypeSubtitle(int32_t projectType);

// The names of a pump selection ("," separated, kept as they stand); none for an empty text.
QStringList curveNames(const QString &curveList);
// "Pump Curve" for one name, "Pump Curves" otherwise (an empty selection included).
QString curveTitle(const QStringList &names);
// "for A, B, C, and D", at most four names then ", and others"; " / " and the second project
// name follow when it is not empty.
QString curveNameLine(const QStringList &names, const QString &projectName2);

// "Net Discharge (gpm)" or "Net Discharge (L/s)".
QString flowAxisTitle(bool metric);
// The upright head-axis title picture of printed and exported charts, feet or metres.
QImage headAxisPicture(bool metric);
// The maker's logo of the printed reports.
QImage logoPicture();
// The logo of the exported picture: the small logo, sized by its own proportions, so that its
// natural size fits beside the chart.
QImage exportLogoPicture();

} // namespace ReportCommon
