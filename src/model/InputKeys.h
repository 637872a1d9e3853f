#pragma once

#include <QChar>
#include <QString>

#include <optional>

// The characters the number fields take as they are typed, one set for each kind of number.
// The main window's inputs and the Preferences window's defaults of the same inputs use the same
// sets, so a default can hold only what the input itself could.
namespace InputKeys
{

inline constexpr char Decimal[] = ".0123456789";
inline constexpr char SignedDecimal[] = "-.0123456789";
inline constexpr char Digits[] = "0123456789";
inline constexpr char Fraction[] = "./0123456789";

// Backspace, Delete and the arrows, as the key handlers receive them (8, 127, 28 to 31).
bool isEditingKey(QChar key);
// Whether a field admitting `admitted` takes the key: one of those characters or an editing key.
bool admits(QChar key, const char *admitted);

// What a field admitting `admitted` takes of a text that arrives whole (pasted, dropped): the
// text itself when its keys would let every character of it through; the number when the text
// is plainly one written with surrounding blanks or thousands separators (" 1,200 " gives
// "1200"), if the field's keys take that; nothing otherwise. A text is never read up to its
// first stray character: "12abc" gives nothing.
std::optional<QString> takenWhole(const QString &text, const char *admitted);

// What a field admitting `admitted` holds, for a short word to the user ("a number of 0 or
// more").
QString describe(const char *admitted);

} // namespace InputKeys
