#pragma once

// Reader of the pump-data file "PumpData.xml": every chart of the file with its curves and
// points, in file order, as the chart records the drawing code works from.

#include "model/Records.h"

#include <QString>
#include <QVector>

#include <pugixml.hpp>

#include <cstdint>

namespace PumpDataReader
{

enum class Outcome {
    Read,          // every chart, curve and point was read
    NoFileName,    // no path could be made for the file
    FileMissing,   // no file at the path
    NotRead,       // the file was not read at all (too large, not a regular file, no permission)
    XmlError,      // the file is not well-formed XML
    CurvesMissing, // a chart declares more curves than it holds; the curves present were read
    ChartUnusable, // a chart's axes need more grid lines than a chart can show; it was left out
};

// How far reading got. Kept current while reading, so a caller that catches an exception can
// report where it stopped. Indexes count from 0.
struct Progress {
    int32_t step =
        0; // file located, document loaded, charts selected, then +1 per chart, curve, point
    int32_t chart = 0; // chart being read
    int32_t curve = 0; // curve being read
    int32_t point = 0; // point being read
};

struct Result {
    Outcome outcome = Outcome::Read;
    QVector<ChartDataType> charts;
    // The parser's description when outcome is XmlError; with NotRead, what stood in the way
    // (FileReadings::problem: "it is larger than 64 MB, far larger than any file of its kind").
    QString xmlError;
    QString shortChart; // the first damaged chart (outcomes CurvesMissing, ChartUnusable)
    Progress progress;
};

// Reads the file at `path` into `document` (emptied first, and left holding the parsed tree
// whenever the file exists, even when parsing fails) and `result` (charts appended). `result`
// is written as reading proceeds, so it stays meaningful if an exception escapes.
void read(const QString &path, pugi::xml_document &document, Result &result);

// One chart element read into its record, without curves.
ChartDataType readChartValues(const pugi::xml_node &chart);
// One curve element read into its record, without points.
PumpDataType readCurveValues(const pugi::xml_node &curve);
// One "flow,head" point as stored: a missing number reads 0, numbers after the second are ignored.
std::array<float, 2> parsePoint(const QString &text);

// The text of the first element `key` inside the XML text `xml`, character references decoded,
// held to a length a person can read.
QString textValue(const QString &key, const QString &xml);

} // namespace PumpDataReader
