/*
 * Collects pugixml node handles from the pump-data document into vectors, in document order.
 * Charts and curves are filtered by comparing their name attribute, decoded as UTF-8, with a
 * QString.
 */
#include "hydraulics/PumpDataDocument.h"

namespace PumpDataDocument
{

namespace
{

bool hasNameAttribute(const pugi::xml_node &node, const QString &name)
{
    const pugi::xml_attribute a = node.attribute("name");
    // A node without a name attribute gives a null handle and never matches, not even an empty
    // name.
    return a && QString::fromUtf8(a.value()) == name;
}

} // namespace

std::vector<pugi::xml_node> chartNodes(const pugi::xml_document &document)
{
    std::vector<pugi::xml_node> out;
    for (const pugi::xml_node &root : document.children("PumpDataFile"))
        for (const pugi::xml_node &charts : root.children("Charts"))
            for (const pugi::xml_node &chart : charts.children("Chart"))
                out.push_back(chart);
    return out;
}

std::vector<pugi::xml_node> curveNodes(const pugi::xml_document &document, const QString &chartName)
{
    std::vector<pugi::xml_node> out;
    // Every chart bearing the name contributes, so a repeated chart name gathers the curves of all
    // those charts.
    for (const pugi::xml_node &chart : chartNodes(document)) {
        if (!hasNameAttribute(chart, chartName))
            continue;
        for (const pugi::xml_node &curve : chart.children("Curve"))
            out.push_back(curve);
    }
    return out;
}

std::vector<pugi::xml_node> ownCurveNodes(const pugi::xml_node &chart, const QString &chartName)
{
    std::vector<pugi::xml_node> out;
    if (!hasNameAttribute(chart, chartName))
        return out;
    for (const pugi::xml_node &curve : chart.children("Curve"))
        out.push_back(curve);
    return out;
}

std::vector<pugi::xml_node> ownPointNodes(const pugi::xml_node &curve, const QString &curveName)
{
    std::vector<pugi::xml_node> out;
    if (!hasNameAttribute(curve, curveName))
        return out;
    // Points of several Data elements are joined one after another in the same vector.
    for (const pugi::xml_node &data : curve.children("Data"))
        for (const pugi::xml_node &point : data.children("DataPoint"))
            out.push_back(point);
    return out;
}

} // namespace PumpDataDocument
