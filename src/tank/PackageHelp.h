#pragma once

#include <QString>
#include <QVector>

// Help tags of the tank-package controls.
namespace Tank
{

struct HelpTag {
    QString control; // object name of the control, or of the control array
    int index;       // element of a control array, -1 for a plain control
    QString text;
};

// Every tank-package help tag, in the order they are set; the dose/surge texts follow the dosing
// type.
QVector<HelpTag> packageHelpTags(bool timedDosing);

} // namespace Tank
