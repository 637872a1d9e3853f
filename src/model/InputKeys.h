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

// Backspace, Delete and the arrows, as the key handlers receive them (8, 127, 28 to 31). They
// are keys, never text in a field.
bool isEditingKey(QChar key);
// Whether a field admitting `admitted` takes the key: one of those characters or an editing key.
bool admits(QChar key, const char *admitted);

// Whether the whole of `text` reads as one number of the kind a field admitting `admitted` holds:
// Digits a whole number ("12"); Decimal a number of 0 or more ("12", "12.", ".5"); SignedDecimal
// such a number, with or without a "-" before it; Fraction such a number or two of them as "a/b"
// ("1/8"). Nothing else: no blanks, no sign where none is taken, no exponent, no other digits
// than 0 to 9, and no text of a set that is none of these four.
bool readsAsNumber(const QString &text, const char *admitted);

// What a field admitting `admitted` takes of a text that arrives whole (pasted, dropped): the
// text itself when it reads as one number of the field's kind, or is empty; the number when the
// text is plainly one written with surrounding blanks or thousands separators (" 1,200 " gives
// "1200"), if it is one of that kind; nothing otherwise. A text is never read up to its first
// stray character: "12abc" and "5-5" give nothing.
std::optional<QString> takenWhole(const QString &text, const char *admitted);

// What a field admitting `admitted` holds, for a short word to the user ("a number of 0 or
// more").
QString describe(const char *admitted);

} // namespace InputKeys
