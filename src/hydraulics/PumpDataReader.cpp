#include "hydraulics/PumpDataReader.h"

#include "hydraulics/PumpDataDocument.h"
#include "model/Globals.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <string>

namespace PumpDataReader {

namespace {

// Integers in the file are read as decimal numbers and cut toward zero; out-of-range values
// stick at the ends of the 32-bit range instead of overflowing.
int32_t toInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}

int32_t intValue(const QString &key, const QString &xml)
{
    return toInt32(Globals::Val(Globals::ParseKey(key, xml, 1)));
}

float realValue(const QString &key, const QString &xml)
{
    return float(Globals::Val(Globals::ParseKey(key, xml, 1)));
}

// The XML writer escapes text; the values must come back as the file author wrote them.
QString decodeReferences(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        const int end = c == QLatin1Char('&') ? text.indexOf(QLatin1Char(';'), i) : -1;
        if (end < 0) {
            out += c;
            ++i;
            continue;
        }
        const QString name = text.mid(i + 1, end - i - 1);
        QString replacement;
        if (name == QLatin1String("amp"))
            replacement = QStringLiteral("&");
        else if (name == QLatin1String("lt"))
            replacement = QStringLiteral("<");
        else if (name == QLatin1String("gt"))
            replacement = QStringLiteral(">");
        else if (name == QLatin1String("quot"))
            replacement = QStringLiteral("\"");
        else if (name == QLatin1String("apos"))
            replacement = QStringLiteral("'");
        else if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                                  ? name.mid(2).toUInt(&ok, 16)
                                  : name.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF) {
                const char32_t cp = char32_t(code);
                replacement = QString::fromUcs4(&cp, 1);
            }
        }
        if (replacement.isNull()) {
            out += c;
            ++i;
        } else {
            out += replacement;
            i = end + 1;
        }
    }
    return out;
}

struct StringWriter : pugi::xml_writer {
    std::string data;
    void write(const void *bytes, size_t size) override
    {
        data.append(static_cast<const char *>(bytes), size);
    }
};

} // namespace

QString nodeXml(const pugi::xml_node &node)
{
    StringWriter writer;
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return QString::fromStdString(writer.data);
}

QString textValue(const QString &key, const QString &xml)
{
    return decodeReferences(Globals::ParseKey(key, xml, 1));
}

ChartDataType readChartValues(const pugi::xml_node &chart)
{
    const QString xml = nodeXml(chart);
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
    const QString xml = nodeXml(curve);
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
    return {float(Globals::Val(flow)), float(Globals::Val(head))};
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.outcome = Outcome::XmlError;
        result.xmlError = file.errorString();
        return;
    }
    const QByteArray bytes = file.readAll();
    // Whitespace-only values are kept: a value is taken exactly as it stands between its tags.
    // No DOCTYPE is processed, so no external or custom entity is ever loaded.
    const pugi::xml_parse_result parsed = document.load_buffer(
        bytes.constData(), size_t(bytes.size()), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        result.outcome = Outcome::XmlError;
        result.xmlError = QString::fromUtf8(parsed.description());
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
        result.charts.append(readChartValues(charts[i]));
        ChartDataType &chart = result.charts.last();

        // Curves are found by the chart's name, so charts that share a name share their curves.
        const std::vector<pugi::xml_node> curves = PumpDataDocument::curveNodes(document, chart.Menu);
        for (int32_t j = 0; j < chart.NumCurves; ++j) {
            at.curve = j;
            at.point = 0;
            if (size_t(j) >= curves.size()) {
                // The file promises more curves than it holds: keep what is there and say so.
                if (result.outcome != Outcome::CurvesMissing)
                    result.shortChart = chart.Menu;
                result.outcome = Outcome::CurvesMissing;
                break;
            }
            ++at.step;
            chart.Curve.append(readCurveValues(curves[size_t(j)]));
            PumpDataType &curve = chart.Curve.last();

            const std::vector<pugi::xml_node> points =
                PumpDataDocument::pointNodes(document, chart.Menu, curve.Caption);
            curve.Data.reserve(points.size());
            for (size_t k = 0; k < points.size(); ++k) {
                at.point = int32_t(k);
                ++at.step;
                curve.Data.push_back(parsePoint(
                    Globals::ParseKey(QStringLiteral("DataPoint"), nodeXml(points[k]), 1)));
            }
        }
    }
}

} // namespace PumpDataReader
