/*
 * Supplies the texts and pictures shared by the reports and the export, each a plain function of
 * its arguments. These cover valve wording, titles, project names and curve-name lines, along with
 * the axis titles and the logo and head-axis images.
 */
#include "reports/ReportCommon.h"

#include "hydraulics/ComponentLosses.h"
#include "model/Pictures.h"

namespace ReportCommon
{

bool hasValve(const QString &valveModel)
{
    return Hydraulics::hasValve(valveModel);
}

QString valveShown(const QString &valveModel)
{
    return hasValve(valveModel) ? valveModel : QStringLiteral("None");
}

QString selectionTitle(bool pressurized)
{
    return pressurized ? QStringLiteral("Pump Selection for a Pressurized System")
                       : QStringLiteral("Pump Selection for a Non-Pressurized System");
}

QString projectLine(const SystemType &sys)
{
    QString line = sys.ProjectName;
    if (!sys.ProjectName2.isEmpty())
        line += QStringLiteral(" / ") + sys.ProjectName2;
    return line;
}

QString projectTypeSubtitle(int32_t projectType)
{
    switch (projectType) {
    case 0:
        // Each subtitle begins with " - " because it is drawn straight after the title.
        return QStringLiteral(" - Single Family Residence Project");
    case 1:
        return QStringLiteral(" - Multiple Family Residence Project");
    case 2:
        return QStringLiteral(" - Commerical Project");
    default:
        return QString();
    }
}

QStringList curveNames(const QString &curveList)
{
    // This early return is needed because splitting an empty text gives one empty name. A
    // non-empty text keeps empty parts, so "A,,B" yields three names.
    if (curveList.isEmpty())
        return {};
    return curveList.split(QLatin1Char(','));
}

QString curveTitle(const QStringList &names)
{
    return names.size() == 1 ? QStringLiteral("Pump Curve") : QStringLiteral("Pump Curves");
}

QString curveNameLine(const QStringList &names, const QString &projectName2)
{
    const int n = int(names.size());
    QString line = QStringLiteral("for ");
    QString separator;
    // With A, B, C the line grows to "for A", then "for A, B", where the separator becomes ", and
    // " at i = n - 1, then "for A, B, and C". The break at 4 comes before that switch, so five
    // names give "for A, B, C, D" followed by ", and others".
    for (int i = 1; i <= n; ++i) {
        line += separator + names.at(i - 1);
        separator = QStringLiteral(", ");
        if (i == 4)
            break;
        if (i == n - 1)
            separator = QStringLiteral(", and ");
    }
    if (n > 4)
        line += QStringLiteral(", and others");
    if (!projectName2.isEmpty())
        line += QStringLiteral(" / ") + projectName2;
    return line;
}

QString flowAxisTitle(bool metric)
{
    return metric ? QStringLiteral("Net Discharge (L/s)") : QStringLiteral("Net Discharge (gpm)");
}

QImage headAxisPicture(bool metric)
{
    return metric ? Pictures::Print_TDH_Meters() : Pictures::Print_TDH_Feet();
}

QImage logoPicture()
{
    return Pictures::Print_MakerLogo();
}

QImage exportLogoPicture()
{
    return Pictures::MakerLogoSmall();
}

} // namespace ReportCommon
