#include "tank/gui/wMainTankControls.h"

#include "mainwindow/ResultFields.h"

#include "mainwindow/wMain.h"

namespace TankUi
{

const FloatField kFloatFields[5] = {
    {"efHWA", &SystemType::QVFloatHWA, 0},        {"efPumpOn", &SystemType::QVFloatOn, 0},
    {"efPumpOff", &SystemType::QVFloatOff, 0},    {"efSurge", &SystemType::QVTankSurge, 1},
    {"efReserve", &SystemType::QVTankReserve, 1},
};

namespace
{
// The tank package's controls live on the main window.
const wMain &windowOf(const QObject *root)
{
    if (const auto *window = qobject_cast<const wMain *>(root))
        return *window;
    throw ErrorReportingProperties::RuntimeError(ErrorReportingProperties::ErrorKind::NilObject,
                                                 QStringLiteral("No main window"));
}
} // namespace

QWidget *controlNamed(const QObject *root, const char *name)
{
    return windowOf(root).control<QWidget>(name);
}

QAbstractButton *arrayButton(const QObject *root, const char *name, int index)
{
    return windowOf(root).control<QAbstractButton>(name, index);
}

QString fieldText(const QObject *root, const char *name)
{
    const QLineEdit *edit = widget<QLineEdit>(root, name);
    return edit ? edit->text() : QString();
}

void setLabel(const QObject *root, const char *name, const QString &text)
{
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

bool storeSingle(float &field, double value)
{
    const float stored = static_cast<float>(value);
    const bool changed = !(stored == field);
    field = stored;
    return changed;
}

} // namespace TankUi
