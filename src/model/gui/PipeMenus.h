#pragma once

// The popup-menu forms of the pipe catalogue's menu filling and of the row search. They live
// with the windows: the catalogue and Globals know lists of rows, never a widget.

#include <QString>

#include <cstdint>

class PipeClassType;
class QComboBox;

namespace PipeMenus
{

// Refill `menu` with the rows of the catalogue's list forms (PipeClassType::SizeMenuRows and
// PCMenuRows), with its signals blocked and no row selected: the caller selects a row and
// makes any follow-up call itself. A null menu is reported through the error capture.
void SetSizeMenu(const PipeClassType &catalogue, QComboBox *menu, const QString &className,
                 int32_t units);
void SetPCMenu(const PipeClassType &catalogue, QComboBox *menu, int32_t units);

} // namespace PipeMenus

namespace Globals
{

// Row of a popup menu equal to `text` (letter case ignored); `defaultRow` when none is. A null
// menu is reported through the error capture and answers 0.
int32_t FindPopIndex(const QString &text, const QComboBox *menu, int32_t defaultRow);

} // namespace Globals
