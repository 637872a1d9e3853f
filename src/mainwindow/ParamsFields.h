#pragma once

#include "model/InputKeys.h"
#include "model/SystemType.h"

#include <QVector>

#include <cstdint>

// The number inputs of the Parameters page, each with the kind of number it holds (and so the keys
// it takes and what a paste may bring) and the field of the project record it edits. A handler
// names its record field; the control it reads and the keys it takes come from the row found
// through that field, so a handler cannot reach another field's control by a misspelt name, and a
// record field that no row edits is a fault of the program, reported as such.
namespace ParamsFields
{

// Which layout of the page shows a row.
enum class Layout { Both, Pressurized, NonPressurized };

struct Field {
    const char *control;
    InputKeys::Kind kind;
    float SystemType::*value = nullptr;        // a single-precision input
    float SystemType::*gravityValue = nullptr; // the same input of a non-pressurized system
    int32_t SystemType::*count = nullptr;      // the one whole-number input
    // Decimals the text shows once the user leaves the field; -1: the text stays as typed.
    int32_t decimals = 1;
    Layout layout = Layout::Both;
};

// Whether the layout of the system type shows the row.
bool shown(const Field &row, bool pressurized);

// Every row, in the order of the page.
const QVector<Field> &fields();

// The lists that show a value of the project record as one of their rows: the Parameters
// page's popups and the doses per day. The page, the calculation and the paper take one row:
// a text that no row holds but the calculation knows (a size or model of the loss table the list
// does not offer) stays the project's while the list shows its first row; so does a pipe class
// or size the catalogue lacks, whose error then withholds every result; any other text, and a
// number of doses no row holds, gives way to the row the list shows for it, which the project
// then holds. Opening a project tells the user of each one.
struct Choice {
    const char *control;
    const char *label;                    // the caption beside it
    QString SystemType::*text = nullptr;  // the record's text the list shows
    int32_t SystemType::*count = nullptr; // or its whole number
    // A size list: the class list whose class gives its rows.
    const char *classControl = nullptr;
    Layout layout = Layout::Both;
    // Whether the calculation knows a text the list lacks. None for a pipe list, whose rows are
    // the catalogue's: a class or size it lacks stays the project's, no pipe of the catalogue
    // standing in for it, and its error (25 to 28) withholds the results until a row is chosen.
    bool (*known)(const QString &text) = nullptr;
    // The row shown for a text nothing knows, where it is not the first: the row whose meaning
    // the calculation gives such a text.
    const char *unknownRow = nullptr;
};

bool shown(const Choice &row, bool pressurized);

// Every list, the Parameters page's in the order the form is filled.
const QVector<Choice> &choices();
const Choice &choiceOf(int32_t SystemType::*count);

// The row of a record field. Throws ErrorReportingProperties::RuntimeError when no row edits it.
const Field &of(float SystemType::*value);
const Field &of(int32_t SystemType::*count);

} // namespace ParamsFields
