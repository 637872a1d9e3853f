#pragma once

// Lookups of the tank-package controls of the main window, shared by the wMain_Tank*.cpp files.

#include "model/SystemType.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QWidget>

namespace TankUi
{

// The five float and volume fields, in the order the handlers number them, with their record
// fields and the sizing mode that leaving them starts.
struct FloatField {
    const char *name;
    float SystemType::*value;
    int mode;
};
extern const FloatField kFloatFields[5];

// A control of the main window by name; null when the window has none.
QWidget *controlNamed(const QObject *root, const char *name);
template <class T> T *widget(const QObject *root, const char *name)
{
    return qobject_cast<T *>(controlNamed(root, name));
}

// Element `index` of a control array of buttons (rbDosing, rbColdWeather); null when missing.
QAbstractButton *arrayButton(const QObject *root, const char *name, int index);

// Text of a line edit, "" when it is missing.
QString fieldText(const QObject *root, const char *name);

void setLabel(const QObject *root, const char *name, const QString &text);
// A result number into a label, fitted to the label's width.
void setNumber(const QObject *root, const char *name, const QString &text);
void setShown(const QObject *root, const char *name, bool visible);

// Stores `value` into a record field; answers whether the stored single changed.
bool storeSingle(float &field, double value);

} // namespace TankUi
