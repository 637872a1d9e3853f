#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// Controls of a window that share one name and are told apart by an index from 0: the warning
// markers `cvAlert`, the axis numbers `stXaxis` / `stYAxis` and the radio pairs `rbPressurized`,
// `rbDosing`, `rbColdWeather`. Every element carries the array's name as its objectName and its
// index in the property "controlIndex"; all elements share one handler per event, which receives
// the index of the element that raised it.
//
// The window owns the arrays (children of the window named like the array) and answers them by
// name:
//   ControlArray *xs = wMain::instance().controlArray("stXaxis");
//   QLabel *label = xs->element<QLabel>(3);          // nullptr when there is no element 3
//   if (!label) label = xs->createElement<QLabel>(); // a copy of the template, next free index
class ControlArray : public QObject
{
    Q_OBJECT

public:
    // Makes a new element with the template element's designed settings (parent, geometry, text,
    // font, visibility, enabled state) and its events wired, without an index.
    using Factory = std::function<QWidget *()>;

    explicit ControlArray(const QString &name, QObject *parent = nullptr);

    QString name() const { return objectName(); }

    // The element with this index, nullptr when the array holds none.
    QWidget *element(int index) const;
    template <class T> T *element(int index) const { return qobject_cast<T *>(element(index)); }

    int count() const { return int(m_elements.size()); }
    // The index a new element gets: one past the highest index present (0 when empty).
    int nextIndex() const;
    // Elements by rising index.
    QList<QWidget *> elements() const;

    // Adds a designed element under its index (the window's construction uses this).
    void insert(int index, QWidget *element);

    // The element whose designed settings new elements copy.
    int templateIndex() const { return m_templateIndex; }
    void setTemplateIndex(int index) { m_templateIndex = index; }
    void setFactory(Factory factory) { m_factory = std::move(factory); }

    // Adds an element at run time: a copy of the template's designed settings with the next free
    // index. nullptr when the array has no factory.
    QWidget *createElement();
    template <class T> T *createElement() { return qobject_cast<T *>(createElement()); }

    // The index of an element of any array, -1 when the object is no element.
    static int indexOf(const QObject *element);
    // The array an element belongs to, nullptr when none.
    static ControlArray *arrayOf(const QObject *element);

private:
    QMap<int, QPointer<QWidget>> m_elements;
    int m_templateIndex = 0;
    Factory m_factory;
};
