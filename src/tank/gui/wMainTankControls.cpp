/*
 * Helpers for the tank package's five float and volume line edits. A table ties each control name
 * to its record field and sizing mode. Other helpers find controls by name on wMain and store
 * typed text into the record's single-precision fields, telling callers whether the stored value
 * changed. A NaN stored over a NaN counts as no change.
 */
#include "tank/gui/wMainTankControls.h"

#include "mainwindow/ResultFields.h"
#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/InputKeys.h"
#include "tank/PackageChecks.h"
#include "tank/PackageSummary.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace TankUi
{

// Mode 0 for the three float heights, 1 for the surge and reserve volumes.
const FloatField kFloatFieldRows[] = {
    {"efHWA", &SystemType::QVFloatHWA, 0},        {"efPumpOn", &SystemType::QVFloatOn, 0},
    {"efPumpOff", &SystemType::QVFloatOff, 0},    {"efSurge", &SystemType::QVTankSurge, 1},
    {"efReserve", &SystemType::QVTankReserve, 1},
};
const CountedTable<FloatField> kFloatFields(kFloatFieldRows);

const FloatField &floatField(float SystemType::*value)
{
    // A linear search by member pointer; the first matching row wins.
    for (const FloatField &f : kFloatFields)
        if (f.value == value)
            return f;
    throw ErrorReportingProperties::RuntimeError(
        ErrorReportingProperties::ErrorKind::KeyNotFound,
        QStringLiteral("No float or volume field edits this field of the project."));
}

QString fieldText(const wMain &window, const char *name)
{
    return window.control<QLineEdit>(name)->text();
}

void setLabel(const wMain &window, const char *name, const QString &text)
{
    window.control<QLabel>(name)->setText(text);
}

void setNumber(const wMain &window, const char *name, const QString &text)
{
    ResultFields::showNumber(window.control<QLabel>(name), text);
}

void setShown(const wMain &window, const char *name, bool visible)
{
    window.control(name)->setVisible(visible);
}

bool sameSingle(float a, float b)
{
    // A plain == fails for two NaNs, hence the second test.
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool storeSingle(float &field, double value)
{
    const float stored = static_cast<float>(value);
    // The comparison is made on the narrowed single, so a double that differs only below single
    // precision counts as no change.
    const bool changed = !sameSingle(stored, field);
    field = stored;
    return changed;
}

bool storeTyped(float &field, const QString &text)
{
    if (!std::isfinite(field) && text == Tank::inputText(field))
        return false;
    return storeSingle(field, InputKeys::valueOf(text, Tank::kInputKind));
}

bool showsTypedError(const QString &text, float value)
{
    // For "12abc": the stored value is NaN, the text is not what inputText writes for NaN, and
    // valueOf gives NaN again, so the answer is true.
    return !std::isfinite(value) && !text.isEmpty() && text != Tank::inputText(value) &&
           sameSingle(static_cast<float>(InputKeys::valueOf(text, Tank::kInputKind)), value);
}

} // namespace TankUi
