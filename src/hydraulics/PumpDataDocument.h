#pragma once

// Lookups in the parsed pump-data document. Chart and curve names are compared here, in code,
// never pasted into a path expression, so no name can change what is selected.
// Element names match exactly; name attributes match exactly (they mirror the Name elements).

#include <QString>

#include <pugixml.hpp>

#include <vector>

namespace PumpDataDocument
{

// Every Chart element under PumpDataFile/Charts, in document order.
std::vector<pugi::xml_node> chartNodes(const pugi::xml_document &document);

// The Curve elements directly under every chart above whose name attribute is `chartName`.
std::vector<pugi::xml_node> curveNodes(const pugi::xml_document &document,
                                       const QString &chartName);

// The Curve elements directly inside one chart, when the chart's name attribute is `chartName`.
std::vector<pugi::xml_node> ownCurveNodes(const pugi::xml_node &chart, const QString &chartName);

// The Data/DataPoint elements directly inside one curve, when its name attribute is `curveName`.
std::vector<pugi::xml_node> ownPointNodes(const pugi::xml_node &curve, const QString &curveName);

} // namespace PumpDataDocument
