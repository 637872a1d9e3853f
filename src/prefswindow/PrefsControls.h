#pragma once

#include "window/ControlTable.h"
#include "window/EventBinding.h"

class Preferences;

#include <QList>

// The Preferences window as designed: one control table per tab page, the three buttons under
// the tab panel, and the binding table. Positions are in window-content coordinates.
namespace PrefsControls
{

const QList<ControlTable::Row> &general();
const QList<ControlTable::Row> &settings();
const QList<ControlTable::Row> &pressurized();
const QList<ControlTable::Row> &nonPressurized();
const QList<ControlTable::Row> &pipes();
const QList<ControlTable::Row> &tanks();
// "Restore Defaults", "Cancel" and "OK", always shown under the tab panel.
const QList<ControlTable::Row> &buttons();

// The handlers of the events the controls of the tables above wire.
const QList<ControlEvent<Preferences>> &events();

} // namespace PrefsControls
