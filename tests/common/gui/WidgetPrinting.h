#pragma once

// Readable failure messages for widgets: without this, GoogleTest prints a QWidget pointer (the
// focus widget, a control found by name) as its address. Every window test translation unit sees
// this header (tests/CMakeLists.txt includes it in each, beside QtPrinting.h), so a widget
// prints alike wherever it is compared.

#include <QByteArray>
#include <QVariant>
#include <QWidget>

#include <ostream>
#include <type_traits>

// A widget as its class and object name, with its index when it is an element of a control
// array: QLineEdit "efHWA", QRadioButton "rbPressurized"[1]. A widget without a name keeps its
// address, the one thing that tells it from another.
//
// A template over the widget's own pointer type, so that it is a better match than GoogleTest's
// catch-all for a QLineEdit* as much as for a QWidget*; pointers to anything else are left to
// GoogleTest.
template <class W, std::enable_if_t<std::is_convertible_v<W *, const QWidget *>, int> = 0>
void PrintTo(W *widget, std::ostream *os)
{
    if (!widget) {
        *os << "NULL";
        return;
    }
    const QWidget *w = widget;
    *os << w->metaObject()->className();
    if (w->objectName().isEmpty()) {
        *os << " (no name) at " << static_cast<const void *>(w);
        return;
    }
    *os << " \"" << w->objectName().toUtf8().constData() << '"';
    bool indexed = false;
    const int index = w->property("controlIndex").toInt(&indexed);
    if (indexed)
        *os << '[' << index << ']';
}
