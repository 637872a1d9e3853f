#include "hydraulics/PumpDataDocument.h"

#include <cstring>

namespace PumpDataDocument
{

namespace
{

bool isNamed(const pugi::xml_node &node, const char *element)
{
    return node.type() == pugi::node_element && std::strcmp(node.name(), element) == 0;
}

bool hasNameAttribute(const pugi::xml_node &node, const QString &name)
{
    const pugi::xml_attribute a = node.attribute("name");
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
    for (const pugi::xml_node &data : curve.children("Data"))
        for (const pugi::xml_node &point : data.children("DataPoint"))
            out.push_back(point);
    return out;
}

std::vector<pugi::xml_node> curveNameNodes(const pugi::xml_document &document,
                                           const QString &chartName)
{
    // One walk in document order visits every element once, so nested or repeated charts give
    // each Name element at most once, in order.
    struct Walker : pugi::xml_tree_walker {
        QString chartName;
        std::vector<pugi::xml_node> found;
        bool for_each(pugi::xml_node &node) override
        {
            if (!isNamed(node, "Name") || !isNamed(node.parent(), "Curve"))
                return true;
            for (pugi::xml_node a = node.parent().parent(); a; a = a.parent()) {
                if (isNamed(a, "Chart") && hasNameAttribute(a, chartName)) {
                    found.push_back(node);
                    break;
                }
            }
            return true;
        }
    } walker;
    walker.chartName = chartName;
    pugi::xml_node root = document; // a handle; walking changes nothing
    root.traverse(walker);
    return walker.found;
}

} // namespace PumpDataDocument
