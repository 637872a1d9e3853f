/*
 * Finds a handler by building its signature text from name and parameter types and asking the
 * target's meta-object.
 */
#include "window/Dispatch.h"

namespace Dispatch
{

int methodIndex(const QObject *target, const char *name, const QList<QByteArray> &types)
{
    if (!target || !name)
        return -1;
    QByteArray signature(name);
    signature += '(';
    signature += types.join(',');
    signature += ')';
    return target->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature));
}

} // namespace Dispatch
