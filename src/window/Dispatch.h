#pragma once

#include <QByteArray>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaType>
#include <QObject>

// Calls a window's handler by its name, so that a control can be wired before the code that
// answers its event exists: a handler that is not there (yet) is simply not called.
//
//   Dispatch::call(window, "efTransLenPreV_TextChange");            // void X()
//   Dispatch::call(window, "rbDosing_Action", 1);                   // void X(int index)
//   bool swallow = false;
//   Dispatch::callReturning(window, "efAddon_KeyDown", &swallow, QString(QChar(13)));
//
// The method must be Q_INVOKABLE (or a slot) with exactly these parameter types.
namespace Dispatch
{

// Index of `name(types...)` in the target's meta-object, -1 when the target has no such method.
int methodIndex(const QObject *target, const char *name, const QList<QByteArray> &types);

template <typename... Args> QList<QByteArray> typeNames()
{
    return {QByteArray(QMetaType::fromType<Args>().name())...};
}

// True when the target has a handler `name(Args...)`.
template <typename... Args> bool has(const QObject *target, const char *name)
{
    return methodIndex(target, name, typeNames<Args...>()) >= 0;
}

// Calls `name(args...)` on the target when it has that method; answers whether it was called.
// A result of the method, if any, is dropped.
template <typename... Args> bool call(QObject *target, const char *name, Args... args)
{
    const int i = methodIndex(target, name, typeNames<Args...>());
    if (i < 0)
        return false;
    const QMetaMethod m = target->metaObject()->method(i);
    return m.invoke(target, Qt::DirectConnection,
                    QArgument<Args>(QMetaType::fromType<Args>().name(), args)...);
}

// As call(), for a handler that answers a value of type R (a KeyDown handler answers bool).
// `*result` is left unchanged when the handler is missing or answers another type.
template <typename R, typename... Args>
bool callReturning(QObject *target, const char *name, R *result, Args... args)
{
    const int i = methodIndex(target, name, typeNames<Args...>());
    if (i < 0)
        return false;
    const QMetaMethod m = target->metaObject()->method(i);
    if (m.returnMetaType() != QMetaType::fromType<R>())
        return m.invoke(target, Qt::DirectConnection,
                        QArgument<Args>(QMetaType::fromType<Args>().name(), args)...);
    return m.invoke(target, Qt::DirectConnection,
                    QReturnArgument<R>(QMetaType::fromType<R>().name(), *result),
                    QArgument<Args>(QMetaType::fromType<Args>().name(), args)...);
}

} // namespace Dispatch
