#include "model/InputKeys.h"

#include <QLatin1String>

namespace InputKeys
{

bool isEditingKey(QChar key)
{
    const ushort c = key.unicode();
    return c == 8 || c == 127 || (c >= 28 && c <= 31);
}

bool admits(QChar key, const char *admitted)
{
    return isEditingKey(key) || (key.unicode() < 128 && QLatin1String(admitted).contains(key));
}

} // namespace InputKeys
