#include "hydraulics/PumpDataReader.h"

#include "hydraulics/ChartAxes.h"
#include "hydraulics/PumpDataDocument.h"
#include "model/FileReadings.h"
#include "model/Globals.h"
#include "model/WholeFile.h"
#include "model/XmlText.h"

#include <QFileInfo>

namespace PumpDataReader
{

namespace
{

int32_t intValue(const QString &key, const QString &xml)
{
    return Globals::Int32Val(Globals::ParseKey(key, xml, 1));
}

float realValue(const QString &key, const QString &xml)
{
    return Globals::SingleVal(Globals::ParseKey(key, xml, 1));
}

void noteDamage(Result &result, Outcome outcome, const QString &chart)
{
    if (result.outcome != Outcome::Read)
        return;
    result.outcome = outcome;
    result.shortChart = chart;
}

} // namespace

QString textValue(const QString &key, const QString &xml)
{
    // Node texts are written escaped; values come back as the file's author wrote them.
    return XmlText::readable(XmlText::decode(Globals::ParseKey(key, xml, 1)));
}

ChartDataType readChartValues(const pugi::xml_node &chart)
{
    const QString xml = XmlText::nodeText(chart);
    ChartDataType c;
    c.Menu = textValue(QStringLiteral("Name"), xml);
    c.Xsize = intValue(QStringLiteral("Xaxis"), xml);
    c.Ysize = intValue(QStringLiteral("Yaxis"), xml);
    c.MajorXinc = intValue(QStringLiteral("Xmajor"), xml);
    c.MajorYinc = intValue(QStringLiteral("Ymajor"), xml);
    c.MinorXinc = intValue(QStringLiteral("Xminor"), xml);
    c.MinorYinc = intValue(QStringLiteral("Yminor"), xml);
    c.MXsize = intValue(QStringLiteral("MXaxis"), xml);
    c.MYsize = intValue(QStringLiteral("MYaxis"), xml);
    c.MMajorXinc = intValue(QStringLiteral("MXmajor"), xml);
    c.MMajorYinc = intValue(QStringLiteral("MYmajor"), xml);
    c.MMinorXinc = intValue(QStringLiteral("MXminor"), xml);
    c.MMinorYinc = intValue(QStringLiteral("MYminor"), xml);
    c.CurveLimitLow = realValue(QStringLiteral("CurveLimitLow"), xml);
    c.CurveLimitHigh = realValue(QStringLiteral("CurveLimitHigh"), xml);
    c.NumCurves = intValue(QStringLiteral("NumCurves"), xml);
    return c;
}

PumpDataType readCurveValues(const pugi::xml_node &curve)
{
    const QString xml = XmlText::nodeText(curve);
    PumpDataType p;
    p.Caption = textValue(QStringLiteral("Name"), xml);
    p.CapXloc = realValue(QStringLiteral("TagX"), xml);
    p.CapYloc = realValue(QStringLiteral("TagY"), xml);
    p.CapMXloc = realValue(QStringLiteral("TagMX"), xml);
    p.CapMYloc = realValue(QStringLiteral("TagMY"), xml);
    p.NumPoints = intValue(QStringLiteral("NumPoints"), xml);
    p.Description = textValue(QStringLiteral("Description"), xml);
    return p;
}

std::array<float, 2> parsePoint(const QString &text)
{
    const QString flow = text.section(QLatin1Char(','), 0, 0);
    const QString head = text.section(QLatin1Char(','), 1, 1);
    return {Globals::SingleVal(flow), Globals::SingleVal(head)};
}

void read(const QString &path, pugi::xml_document &document, Result &result)
{
    Progress &at = result.progress;
    at = Progress();

    at.step = 1;
    if (path.isEmpty()) {
        result.outcome = Outcome::NoFileName;
        return;
    }
    if (!QFileInfo::exists(path)) {
        result.outcome = Outcome::FileMissing;
        return;
    }

    at.step = 2;
    document.reset();
    // No DTD or external entity is ever loaded; whitespace-only values are kept as values.
    try {
        XmlText::loadFile(document, path, WholeFile::kLargestProgramFile);
    } catch (const XmlText::NotWellFormed &e) {
        result.outcome = Outcome::XmlError;
        result.xmlError = QString::fromStdString(e.what());
        return;
    } catch (const std::runtime_error &e) { // not read at all
        QString detail;
        const FileReadings::Outcome why = FileReadings::outcomeOf(e, &detail);
        result.outcome = Outcome::NotRead;
        result.xmlError = FileReadings::problem(why, detail);
        if (result.xmlError.isEmpty())
            result.xmlError = QString::fromStdString(e.what());
        return;
    }

    at.step = 3;
    const std::vector<pugi::xml_node> charts = PumpDataDocument::chartNodes(document);

    result.outcome = Outcome::Read;
    for (size_t i = 0; i < charts.size(); ++i) {
        at.chart = int32_t(i);
        at.curve = 0;
        at.point = 0;
        ++at.step;
        ChartDataType chart = readChartValues(charts[i]);

        // A chart holds the curves written inside it, and a curve the points written inside it,
        // so reading takes one pass however the names repeat; the pump list shows these same
        // curves. The name attributes still have to match the Name texts, as the file's own
        // paths to a chart's curves and a curve's points go by that attribute.
        const std::vector<pugi::xml_node> curves =
            PumpDataDocument::ownCurveNodes(charts[i], chart.Menu);
        for (int32_t j = 0; j < chart.NumCurves; ++j) {
            at.curve = j;
            at.point = 0;
            if (size_t(j) >= curves.size()) {
                // The file promises more curves than it holds: keep what is there and say so.
                noteDamage(result, Outcome::CurvesMissing, chart.Menu);
                break;
            }
            ++at.step;
            chart.Curve.append(readCurveValues(curves[size_t(j)]));
            PumpDataType &curve = chart.Curve.last();

            const std::vector<pugi::xml_node> points =
                PumpDataDocument::ownPointNodes(curves[size_t(j)], curve.Caption);
            curve.Data.reserve(points.size());
            for (size_t k = 0; k < points.size(); ++k) {
                at.point = int32_t(k);
                ++at.step;
                curve.Data.push_back(parsePoint(Globals::ParseKey(
                    QStringLiteral("DataPoint"), XmlText::nodeText(points[k]), 1)));
            }
        }

        // A chart whose axes would need more grid lines or numbers than a chart can show cannot
        // be drawn: it is left out, so none of its pumps can be ticked.
        if (!ChartAxes::drawable(chart)) {
            noteDamage(result, Outcome::ChartUnusable, chart.Menu);
            continue;
        }
        result.charts.append(chart);
    }
}

} // namespace PumpDataReader
