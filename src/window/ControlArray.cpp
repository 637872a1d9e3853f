/*
 * Keeps a control array's elements in a map from index to guarded widget. Each inserted element is
 * tagged with the array's name, its index and a pointer back to the array, so the static indexOf()
 * and arrayOf() answer from the element alone. Destroying an element removes its entry, and
 * createElement() files the factory's widget under nextIndex().
 */
#include "window/ControlArray.h"

#include <QVariant>

namespace
{
const char *const kIndexProperty = "controlIndex";
const char *const kArrayProperty = "controlArray";
} // namespace

ControlArray::ControlArray(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
}

QWidget *ControlArray::element(int index) const
{
    const auto it = m_elements.constFind(index);
    return it == m_elements.cend() ? nullptr : it.value().data();
}

int ControlArray::nextIndex() const
{
    // QMap keeps keys sorted, so lastKey() is the highest index: with 0, 1 and 4 present the next
    // is 5, and gaps are not refilled.
    return m_elements.isEmpty() ? 0 : m_elements.lastKey() + 1;
}

QList<QWidget *> ControlArray::elements() const
{
    QList<QWidget *> list;
    for (const auto &e : m_elements)
        if (e)
            list.append(e.data());
    return list;
}

void ControlArray::insert(int index, QWidget *element)
{
    if (!element || index < 0)
        return;
    element->setObjectName(objectName());
    element->setProperty(kIndexProperty, index);
    element->setProperty("index", index); // for code that reads an element's index by that name
    element->setProperty(kArrayProperty, QVariant::fromValue(static_cast<QObject *>(this)));
    m_elements.insert(index, element);
    connect(element, &QObject::destroyed, this, [this, index] { m_elements.remove(index); });
}

QWidget *ControlArray::createElement()
{
    if (!m_factory)
        return nullptr;
    QWidget *made = m_factory();
    if (made)
        insert(nextIndex(), made);
    return made;
}

int ControlArray::indexOf(const QObject *element)
{
    if (!element || !arrayOf(element))
        return -1;
    bool ok = false;
    const int index = element->property(kIndexProperty).toInt(&ok);
    return ok ? index : -1;
}

ControlArray *ControlArray::arrayOf(const QObject *element)
{
    if (!element)
        return nullptr;
    return qobject_cast<ControlArray *>(element->property(kArrayProperty).value<QObject *>());
}
