#pragma once

#include <QString>

class QWidget;

// A short word shown just below a control, in the colours of a tool tip, that stays for a few
// seconds whatever happens around it. A tool tip of the platform's own hides at the first focus
// change or window activation, so a word given as a menu closes (Paste from a context menu or
// the Edit menu) would vanish before anybody saw it.
namespace FieldNotice
{

// Shows `text` below `control`, replacing the word shown in its window before.
void show(QWidget *control, const QString &text);

// The word shown in the window of `control`, or nullptr when none is up.
QWidget *shown(QWidget *control);

} // namespace FieldNotice
