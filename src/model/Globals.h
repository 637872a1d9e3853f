#pragma once

// Shared helpers and the state that lives for the whole run.
//
// Globals::PrefValues and PrefType (the two preference sets) belong to the preferences store
// and are declared in prefs/PrefType.h, not here.

#include "model/PipeClassType.h"
#include "model/Records.h"
#include "model/SystemType.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <memory>

class QObject;
class Printer;

namespace Globals
{

// ---- numbers and texts ----

// The decimal number at the start of `text` (after leading blanks): optional sign, digits,
// optional point and digits, optional exponent. C locale whatever the user's locale; 0 when
// the text does not start with a number, and for another platform's spelling of no number that
// starts with digits ("1.#INF", "-1.#IND"), as for "nan" and "inf".
double Val(const QString &text);

// Val for numbers read into a Single: a value that is not finite as a Single (a number beyond
// its range) is refused and reads as 0, so what is read can be written back and read again
// unchanged.
float SingleVal(const QString &text);

// Val for an input read into a Single from a file or the preferences: a number beyond a
// Single's range is kept as the infinity it is, sign and all, rather than read as 0, and a text
// that spells no number or an infinity ("nan", "-inf", "Infinity", in any case) reads as that
// value, so that the input's checks see what the text held and refuse it. Other platforms'
// spellings ("1.#INF", "-1.#IND", "1.#QNAN", "nan(ind)", "-nan(snan)", "inf(...)", "NaNQ", in
// any case) read as no number (NaN), infinities among them: none is a number anybody wrote.
float InputSingleVal(const QString &text);

// Whether a field's text is what the field shows for a stored value that is no finite number
// ("inf", which no key types but a file can bring). Such a text stands for the stored value:
// reading it through Val would silently turn the value into 0.
bool ShowsNonFinite(const QString &text, float stored);

// Val for numbers read into an Int32: the fraction is dropped (toward zero), and a number beyond
// the Int32 range, infinity included, is held to the nearest end of the range, so what is read
// can be written back and read again unchanged. 0 when the text does not start with a number.
int32_t Int32Val(const QString &text);
// The same conversion of a number already read.
int32_t Int32Of(double value);

// The program's general number-to-text form. Floats are written with the fewest significant
// digits that read back (through Val) as the same float, doubles likewise.
QString Str(float value);
QString Str(double value);
QString Str(int32_t value);

// Converts between length units (1 mm, 2 cm, 3 m, 4 in, 5 ft) or between volumes
// (6 litre, 7 US gallon). A length paired with a volume answers 0.
float UnitConvert(float value, int32_t fromUnit, int32_t toUnit);

// Body of the n-th element <tag>...</tag> in `text` (tags found without regard to letter
// case, no attributes, no nesting); "" when absent.
QString ParseKey(const QString &tag, const QString &text, int32_t n = 1);

// Value of a fraction text such as "1/8"; a text without "/" reads as its number.
float StringDivision(const QString &text);

// Shortens a number text to `places` decimals by its digits. A 5 or more after the kept digits
// rounds the last kept digit up, carrying into the digits before it ("1.96",1 -> "2.0").
// Places 0 rounds the value to a whole number. A shorter fraction is not padded.
QString FormatDecimal(const QString &text, int32_t places);

// 1-based number of the first field of `list` (split at `delimiter`) equal to `item`; 0 when none.
int32_t InList(const QString &list, const QString &item, const QString &delimiter);

// Row of `rows` equal to `text`; `defaultRow` when none is.
int32_t FindPopIndex(const QString &text, const QStringList &rows, int32_t defaultRow);
// The same over a popup menu's rows is in model/gui/PipeMenus.h.

// Modal message dialog through the presenter. Answers 1 for the action button, 0 for cancel,
// 2 for the alternate button, 0 otherwise. Empty cancel/alternate captions hide those buttons.
// Icons: 0 note, 1 caution, 2 stop, 3 question.
int32_t DisplayMessage(const QString &message, const QString &explanation,
                       const QString &actionCaption, const QString &cancelCaption,
                       const QString &alternateCaption, int32_t icon, QObject *parent = nullptr);

// ---- module state (one thread; plain globals) ----

extern SystemType SysVal;                       // the open project; exists for the whole run
extern std::unique_ptr<PipeClassType> PipeData; // created by the main window's start-up
extern QVector<ChartDataType> PumpData;         // pump charts, filled once by the pump-data reader
extern pugi::xml_document PumpDataXML;          // the parsed pump-data file
extern int32_t MetricFlag;                      // 0 US units, 1 metric units
extern bool WeNeedToSaveFlag;                   // the project has unsaved changes
extern QString OpenSaveFileName;                // "Untitled.qvk" until saved or opened
extern QString OpenSaveFilePath;                // "Untitled.qvk" until saved or opened
extern int32_t OpPointLoc;                      // row of the system curve holding the design point
extern Printer *myPrinter;                      // the print job settings; created at start-up
// Help menu rows: [0] the menu item name, [1] the help page file name. Rows are only appended;
// an item takes the last row with its name.
extern QVector<std::array<QString, 2>> HelpMenuFiles;

// The one test of a unit-system code (MetricFlag, or a unit set being edited) that decides
// between US and metric units: every list, caption, formula and check asks it, so none can take
// a project for metric while another takes it for US.
inline bool isMetric(int32_t units)
{
    return units != 0;
}

// Puts every value above back to its start-of-run state (PipeData and myPrinter become null
// without deleting the printer), and forgets what became of reading each file (FileReadings).
// Used by tests and at exit.
void resetModuleState();

} // namespace Globals
