/*
 * Keeps the pump selection as one comma-separated caption text and derives from it what the pump
 * list shows: whether a caption is selected, each chart's check state from its curves, and which
 * chart holds a caption. Nothing is stored between calls; each function works only from the texts
 * and charts passed in.
 */
#include "hydraulics/PumpSelection.h"

#include "model/Globals.h"

namespace PumpSelection
{

namespace
{
const QString Separator = QStringLiteral(",");
}

QString added(const QString &names)
{
    return names;
}

QString removed(const QString &curveList, const QString &names)
{
    // Fields are split on commas and compared untrimmed, ignoring case. Example: removed("A,b,a",
    // "a") drops "A" and gives "b,a".
    QStringList selected = curveList.split(Separator);
    for (const QString &name : names.split(Separator)) {
        for (int i = 0; i < selected.size(); ++i) {
            if (selected.at(i).compare(name, Qt::CaseInsensitive) == 0) {
                selected.removeAt(i);
                break;
            }
        }
    }
    return selected.join(Separator);
}

bool isSelected(const QString &curveList, const QString &caption)
{
    return Globals::InList(curveList, caption, Separator) != 0;
}

QStringList chartCurveNames(const ChartDataType &chart)
{
    QStringList names;
    for (const PumpDataType &curve : chart.Curve)
        names.append(curve.Caption);
    return names;
}

int32_t chartCheckState(const ChartDataType &chart, const QString &curveList)
{
    const QStringList names = chartCurveNames(chart);
    int selectedCount = 0;
    for (const QString &name : names)
        if (isSelected(curveList, name))
            ++selectedCount;
    // Tested before the size comparison, so a chart without curves is NotChecked rather than
    // Checked by 0 == 0.
    if (selectedCount == 0)
        return NotChecked;
    return selectedCount == names.size() ? Checked : PartlyChecked;
}

int32_t rowCheckState(const QString &tag, const QString &text, const ChartDataType *chart,
                      const QString &curveList)
{
    // Curve rows and untagged rows go by their own text.
    if (tag == ChartRowTag)
        return chart ? chartCheckState(*chart, curveList) : NotChecked;
    return isSelected(curveList, text) ? Checked : NotChecked;
}

int32_t findChart(const QVector<ChartDataType> &charts, const QString &caption)
{
    for (int32_t i = 0; i < charts.size(); ++i)
        for (const PumpDataType &curve : charts.at(i).Curve)
            if (curve.Caption.compare(caption, Qt::CaseInsensitive) == 0)
                return i;
    return NoChart;
}

} // namespace PumpSelection
