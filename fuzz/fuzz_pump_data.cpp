// The pump data: whatever the file holds, reading ends with charts that can be drawn, and the
// charts read, written out in the file's own form and read again are the same charts.
#include "FuzzSupport.h"

#include "hydraulics/ChartAxes.h"
#include "hydraulics/PumpDataReader.h"
#include "model/Globals.h"
#include "model/XmlText.h"

namespace
{

// Builds one element whose name is `tag` on both sides, with the text passed through
// XmlText::escape before it goes between the tags.
QString value(const char *tag, const QString &text)
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), XmlText::escape(text));
}

// Floats are written with Globals::Str, the same number text the program itself uses, so reading
// them again can give back the same values.
QString number(const char *tag, float v)
{
    return value(tag, Globals::Str(v));
}

QString number(const char *tag, int32_t v)
{
    return value(tag, QString::number(v));
}

// The charts in the form the program's data file has: a chart's Name before its curves.
QStringList fileLines(const QVector<ChartDataType> &charts)
{
    // Each chart becomes an opening Chart line with the escaped name attribute, one line holding
    // all its scalar elements, then its curves; the root elements are written only once, around
    // all charts.
    QStringList out{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                    QStringLiteral("<PumpDataFile><Version>1</Version><Charts>")};
    for (const ChartDataType &c : charts) {
        out << QStringLiteral("<Chart name=\"%1\">").arg(XmlText::escape(c.Menu, true))
            << value("Name", c.Menu) + number("Xaxis", c.Xsize) + number("Yaxis", c.Ysize) +
                   number("Xmajor", c.MajorXinc) + number("Ymajor", c.MajorYinc) +
                   number("Xminor", c.MinorXinc) + number("Yminor", c.MinorYinc) +
                   number("MXaxis", c.MXsize) + number("MYaxis", c.MYsize) +
                   number("MXmajor", c.MMajorXinc) + number("MYmajor", c.MMajorYinc) +
                   number("MXminor", c.MMinorXinc) + number("MYminor", c.MMinorYinc) +
                   number("CurveLimitLow", c.CurveLimitLow) +
                   number("CurveLimitHigh", c.CurveLimitHigh) + number("NumCurves", c.NumCurves);
        // Each curve gets its own Curve element and one Data block, with one DataPoint line per
        // point holding "x,y".
        for (const PumpDataType &p : c.Curve) {
            out << QStringLiteral("<Curve name=\"%1\">").arg(XmlText::escape(p.Caption, true))
                << value("Name", p.Caption) + number("TagX", p.CapXloc) +
                       number("TagY", p.CapYloc) + number("TagMX", p.CapMXloc) +
                       number("TagMY", p.CapMYloc) + number("NumPoints", p.NumPoints) +
                       value("Description", p.Description);
            out << QStringLiteral("<Data>");
            for (const auto &pt : p.Data)
                out << QStringLiteral("<DataPoint>%1,%2</DataPoint>")
                           .arg(Globals::Str(pt[0]), Globals::Str(pt[1]));
            out << QStringLiteral("</Data></Curve>");
        }
        out << QStringLiteral("</Chart>");
    }
    out << QStringLiteral("</Charts></PumpDataFile>");
    return out;
}

// Compares the counts first, then walks both lists by the index of `a`.
void sameCharts(const QVector<ChartDataType> &a, const QVector<ChartDataType> &b)
{
    Fuzz::same(QStringLiteral("chart count"), a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        const ChartDataType &x = a[i];
        const ChartDataType &y = b[i];
        Fuzz::same(QStringLiteral("chart name"), x.Menu, y.Menu);
        // The thirteen integer fields sit in the same order in both arrays, so the label's index
        // names the field: "chart value 6" is MXsize, for example.
        const int32_t xs[] = {x.Xsize,      x.Ysize,      x.MajorXinc, x.MajorYinc,  x.MinorXinc,
                              x.MinorYinc,  x.MXsize,     x.MYsize,    x.MMajorXinc, x.MMajorYinc,
                              x.MMinorXinc, x.MMinorYinc, x.NumCurves};
        const int32_t ys[] = {y.Xsize,      y.Ysize,      y.MajorXinc, y.MajorYinc,  y.MinorXinc,
                              y.MinorYinc,  y.MXsize,     y.MYsize,    y.MMajorXinc, y.MMajorYinc,
                              y.MMinorXinc, y.MMinorYinc, y.NumCurves};
        for (size_t k = 0; k < std::size(xs); ++k)
            Fuzz::same(QStringLiteral("chart value %1").arg(k), xs[k], ys[k]);
        Fuzz::same(QStringLiteral("curve limit low"), x.CurveLimitLow, y.CurveLimitLow);
        Fuzz::same(QStringLiteral("curve limit high"), x.CurveLimitHigh, y.CurveLimitHigh);
        Fuzz::same(QStringLiteral("curve count"), x.Curve.size(), y.Curve.size());
        for (int j = 0; j < x.Curve.size(); ++j) {
            const PumpDataType &p = x.Curve[j];
            const PumpDataType &q = y.Curve[j];
            Fuzz::same(QStringLiteral("curve name"), p.Caption, q.Caption);
            Fuzz::same(QStringLiteral("description"), p.Description, q.Description);
            Fuzz::same(QStringLiteral("label x"), p.CapXloc, q.CapXloc);
            Fuzz::same(QStringLiteral("label y"), p.CapYloc, q.CapYloc);
            Fuzz::same(QStringLiteral("metric label x"), p.CapMXloc, q.CapMXloc);
            Fuzz::same(QStringLiteral("metric label y"), p.CapMYloc, q.CapMYloc);
            // Points are compared as whole containers, in order.
            Fuzz::same(QStringLiteral("points"), p.Data, q.Data);
        }
    }
}

// Reads the input once and requires every chart to pass ChartAxes::drawable and every description
// to stay within XmlText::kMostTextLength. It then writes the charts out with fileLines, reads
// that file, and requires the same charts back.
void check(const uint8_t *data, size_t size)
{
    Fuzz::presenter();
    const QString path = Fuzz::put(QStringLiteral("PumpData.xml"), data, size);
    pugi::xml_document document;
    PumpDataReader::Result first;
    PumpDataReader::read(path, document, first);
    for (const ChartDataType &c : first.charts) {
        if (!ChartAxes::drawable(c))
            Fuzz::fail(QStringLiteral("A chart that cannot be drawn reached the pump list"));
        for (const PumpDataType &p : c.Curve)
            if (p.Description.size() > XmlText::kMostTextLength)
                Fuzz::fail(QStringLiteral("A description longer than any text is taken"));
    }
    // The returned path is not kept here; the read below rebuilds it from Fuzz::folder() and the
    // same file name.
    Fuzz::put(QStringLiteral("PumpDataAgain.xml"), fileLines(first.charts));
    pugi::xml_document again;
    PumpDataReader::Result second;
    PumpDataReader::read(Fuzz::folder() + QStringLiteral("/PumpDataAgain.xml"), again, second);
    sameCharts(first.charts, second.charts);
}

} // namespace

// Registers check as the fuzz target under this name.
QV_FUZZ_TARGET("fuzz_pump_data", check)
