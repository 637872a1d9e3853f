/*
 * Helpers that find a named control under a root object and read, label, show or hide it, plus the
 * table that ties each of the five tank fields to its SystemType member and sizing mode.
 * controlNamed tries wMain's own control lookup first and falls back to a Qt child search by
 * object name.
 */
#include "tank/wMainTankControls.h"

#include "mainwindow/ResultFields.h"

#include "mainwindow/wMain.h"

namespace TankUi
{

// The third value is the sizing mode QV_CalcTank gets when the field loses focus: 0 for the three
// float heights, 1 for the surge and reserve volumes.
const FloatField kFloatFields[5] = {
    {"efHWA", &SystemType::QVFloatHWA, 0},        {"efPumpOn", &SystemType::QVFloatOn, 0},
    {"efPumpOff", &SystemType::QVFloatOff, 0},    {"efSurge", &SystemType::QVTankSurge, 1},
    {"efReserve", &SystemType::QVTankReserve, 1},
};

QWidget *controlNamed(const QObject *root, const char *name)
{
    if (const auto *window = qobject_cast<const wMain *>(root)) {
        if (QWidget *found = window->control(QLatin1String(name)))
            return found;
    }
    return root->findChild<QWidget *>(QLatin1String(name));
}

QAbstractButton *arrayButton(const QObject *root, const char *name, int index)
{
    // Only wMain resolves indexed control arrays; any other root yields null.
    if (const auto *window = qobject_cast<const wMain *>(root))
        return window->control<QAbstractButton>(QLatin1String(name), index);
    return nullptr;
}

QString fieldText(const QObject *root, const char *name)
{
    const QLineEdit *edit = widget<QLineEdit>(root, name);
    return edit ? edit->text() : QString();
}

void setLabel(const QObject *root, const char *name, const QString &text)
{
    // A missing label is skipped, as is a missing widget in setShown.
    if (QLabel *label = widget<QLabel>(root, name))
        label->setText(text);
}

void setNumber(const QObject *root, const char *name, const QString &text)
{
    ResultFields::showNumber(widget<QLabel>(root, name), text);
}

void setShown(const QObject *root, const char *name, bool visible)
{
    if (QWidget *w = widget<QWidget>(root, name))
        w->setVisible(visible);
}

// The negated comparison counts NaN as a change every time, since NaN never equals itself: storing
// NaN over NaN returns true. The value is narrowed first, so 0.1 over a stored 0.1f compares equal
// and returns false.
bool storeSingle(float &field, double value)
{
    const float stored = static_cast<float>(value);
    const bool changed = !(stored == field);
    field = stored;
    return changed;
}

} // namespace TankUi
