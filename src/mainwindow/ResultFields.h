#pragma once

#include <QString>

class QLabel;
class QLineEdit;

// Result numbers written into fields and labels of the window. A number too wide for its control
// is shortened to a form that fits (fewer decimals, a power of ten, or "#" marks), never shown with
// its leading or trailing digits cut off, and a field shows the start of its text.
namespace ResultFields
{

void showNumber(QLineEdit *field, const QString &text);
void showNumber(QLabel *label, const QString &text);

// A field the user types into and the program writes too (the package's floats and volumes)
// cannot show a shortened form: its text is what leaving it stores. Such a text too wide for the
// field is shown whole in smaller type, down to kSmallestWholePixels; one wider still shows its
// start, the sign first, while the field is not being edited. A text that fits takes the field's
// own type again. Called whenever the field's text changes.
void showWhole(QLineEdit *field);
inline constexpr int kSmallestWholePixels = 8;

} // namespace ResultFields
