#pragma once

#include <QChar>
#include <QLatin1String>
#include <QString>

#include <optional>

// What the number fields take: the keys as they are typed, and the texts that stand when they
// arrive whole. Both follow from the kind of number a field holds, so a field's table names its
// kind and nothing else. The main window's inputs and the Preferences window's defaults of the
// same inputs have the same kinds, so a default can hold only what the input itself could.
namespace InputKeys
{

// The kind of number a field holds.
enum class Kind {
    Whole,    // a whole number: "12"
    Decimal,  // a number of 0 or more: "12", "12.", ".5"
    Signed,   // such a number, with or without a "-" before it: "-2.5"
    Fraction, // a number of 0 or more, or two of them as "a/b": "1/8"
};

// The characters a field of the kind takes as typed keys, besides the editing keys.
QLatin1String keys(Kind kind);

// Backspace, Delete and the arrows, as the key handlers receive them (8, 127, 28 to 31). They
// are keys, never text in a field.
bool isEditingKey(QChar key);
// Whether a field of the kind takes the key: one of its characters or an editing key.
bool admits(QChar key, Kind kind);

// Whether the whole of `text` reads as one number of the kind. Nothing else: no blanks, no sign
// where none is taken, no exponent, no other digits than 0 to 9.
bool readsAsNumber(const QString &text, Kind kind);

// What a field of the kind takes of a text that arrives whole (pasted, dropped): the text itself
// when it reads as one number of the kind, or is empty; the number when the text is plainly one
// written with surrounding blanks or thousands separators (" 1,200 " gives "1200"), if it is one
// of that kind; nothing otherwise. A text is never read up to its first stray character: "12abc"
// and "5-5" give nothing.
std::optional<QString> takenWhole(const QString &text, Kind kind);

// The value of a field's text read as takenWhole reads it, so that a text typed and the same text
// pasted give one value: " 1,200 " is 1200, an empty text 0, and a text that is no number of the
// kind ("12abc", "-", "1e3") no number (NaN), the value a file's "nan" gives.
double valueOf(const QString &text, Kind kind);

// What a field of the kind holds, for a short word to the user ("a number of 0 or more").
QString describe(Kind kind);

} // namespace InputKeys
