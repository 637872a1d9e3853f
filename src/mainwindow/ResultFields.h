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

} // namespace ResultFields
