#pragma once

#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// The warnings that the input checks and the result checks can raise: their texts, levels and
// where each warning's numbered marker stands on the Parameters page. The main window keeps the
// table as WarningList (one row per id: raised level, marker top, marker left, listed level) and
// WarningText; these functions fill and read it without touching any window.
namespace Warnings
{

using Table = std::vector<std::array<int32_t, 4>>;

enum Column { RaisedLevel = 0, MarkerTop = 1, MarkerLeft = 2, ListedLevel = 3 };
enum Level : int32_t { NotRaised = 0, Caution = 1, Error = 2, Note = 3 };

// Warning ids, by what they report.
enum Id : int {
    LateralsNotDivisibleAtValve = 0,
    LiftAboveTransportLength = 1,
    LateralCountOutOfRange = 2,
    LateralsNotDivisible = 3,
    OrificeSizeUnusual = 4,
    OrificeSizeInvalid = 5,
    OrificeSpacingUnusual = 6,
    OrificeSpacingInvalid = 7,
    ResidualHeadExcessive = 8,
    ResidualHeadZero = 9,
    FlowDifferenceAbove10 = 10,
    FlowDifferenceAbove15 = 11,
    DischargeLossHigh = 12,
    TransportLossHigh = 13,
    ValveLossHigh = 14,
    ValveFlowTooHigh = 15,
    ManifoldLossHigh = 16,
    LateralLossHigh = 17,
    FlowmeterLossHigh = 18,
    FlowmeterFlowTooHigh = 19,
    AddonLossHigh = 20,
    DesignFlowNotPositive = 21,
    LateralLengthInvalid = 22,
    DischargeOther = 23,
    NoLengthAfterValve = 24,
    // A pipe run that the calculation uses, whose class and size the pipe list does not hold.
    TransportPreVPipeUnknown = 25,
    TransportPostVPipeUnknown = 26,
    ManifoldPipeUnknown = 27,
    LateralPipeUnknown = 28,
    // An input beyond any real system, or no number at all (too long to hold).
    TransportPreVLengthTooLarge = 29,
    TransportPostVLengthTooLarge = 30,
    LiftTooLarge = 31,
    ManifoldLengthTooLarge = 32,
    ResidualHeadTooLarge = 33,
    DesignFlowTooLarge = 34,
    AddonTooLarge = 35,
    // A result the calculation could not give as a number.
    ResultsNotNumbers = 36,
    // An input below zero, which its keys cannot type but a project file or the preferences can
    // bring; the orifice spacing also when a lateral would carry more orifices than any real one.
    TransportPreVLengthNegative = 37,
    TransportPostVLengthNegative = 38,
    ManifoldLengthNegative = 39,
    LateralLengthNegative = 40,
    OrificeSizeNegative = 41,
    OrificeSpacingUnusable = 42,
    ResidualHeadNegative = 43,
    AddonNegative = 44,
    // An input that is no number at all, which no key types but a project file or the
    // preferences can bring ("nan").
    TransportPreVLengthNotANumber = 45,
    TransportPostVLengthNotANumber = 46,
    LiftNotANumber = 47,
    ManifoldLengthNotANumber = 48,
    LateralLengthNotANumber = 49,
    OrificeSizeNotANumber = 50,
    OrificeSpacingNotANumber = 51,
    ResidualHeadNotANumber = 52,
    DesignFlowNotANumber = 53,
    AddonNotANumber = 54,
};
// One past the last id: a new id goes last and takes its place here.
constexpr int Count = AddonNotANumber + 1;

// How a marker is placed beside its anchor control.
enum class AnchorKind {
    Input, // edit field or popup menu: top + 2, 7 pixels right of the control
    Combo, // combo box: top + 4, 7 pixels right of the control
    Result // read-only result field: top + 2, left + 56
};

struct Definition {
    const char *anchor; // control name
    AnchorKind kind;
    int32_t level;
};

// The definition of a warning id (0 .. Count-1).
const Definition &definition(int id);

// The message of a warning: the US wording, or the metric wording where one exists and
// metricFlag is 1.
QString text(int id, int32_t metricFlag);

// Marker place (top, left) for an anchor at `anchor` (content coordinates).
struct Place {
    int32_t top = 0;
    int32_t left = 0;
};
Place markerPlace(AnchorKind kind, const QRect &anchor);

// Sizes the table to Count rows and every text list to Count entries, and fills them: levels
// lowered, marker places from `anchorRect(name)`, listed levels, texts in the wording chosen by
// metricFlag. `anchorRect` answers the anchor's rectangle in content coordinates and throws when
// the anchor does not exist.
template <class AnchorRect>
void build(Table &table, QStringList &texts, int32_t metricFlag, AnchorRect anchorRect)
{
    table.assign(Count, {0, 0, 0, 0});
    texts.clear();
    for (int id = 0; id < Count; ++id) {
        const Definition &d = definition(id);
        texts.append(text(id, metricFlag));
        const Place place = markerPlace(d.kind, anchorRect(QString::fromLatin1(d.anchor)));
        table[id][MarkerTop] = place.top;
        table[id][MarkerLeft] = place.left;
        table[id][ListedLevel] = d.level;
    }
}

// Raising writes the warning's listed level into its row; a table too small for the id (not
// built yet) is left alone. Answers the level written (0 when nothing was written).
int32_t raise(Table &table, int id);
// Lowers every warning.
void clear(Table &table);
// True when any raised warning has the error level.
bool anyError(const Table &table);

// Marker colours by level; black for anything else.
QRgb markerColour(int32_t level);

// The numbered markers that showing the table puts on screen, in id order.
struct Marker {
    int id = 0;
    int32_t number = 0; // 1, 2, ...
    int32_t level = 0;
    int32_t top = 0;
    int32_t left = 0;
    int32_t width = 20; // 24 for the numbers 10 and up, which are drawn as a pill
    QString tip;
};
std::vector<Marker> markers(const Table &table, const QStringList &texts);

// The message box's text: each raised warning as "<number>. <text>" followed by a blank line.
QString messageList(const Table &table, const QStringList &texts);

} // namespace Warnings
