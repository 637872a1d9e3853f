/*
 * Holds the update check's settings: built-in defaults, replaced process-wide by setCurrent()
 * until an empty list address clears the override.
 */
#include "update/UpdateConfig.h"

#include <optional>

namespace UpdateConfig
{

namespace
{
std::optional<Settings> &overridden()
{
    static std::optional<Settings> s;
    return s;
}
} // namespace

Settings defaults()
{
    Settings s;
    // The default list address is plain http, built from the host and path constants.
    s.listUrl =
        QStringLiteral("http://") + QLatin1String(UpdateHost) + QLatin1String(UpdateListPath);
    return s;
}

const Settings &current()
{
    // Built once, on the first call; each later call picks the override whenever one is set.
    static const Settings fallback = defaults();
    return overridden() ? *overridden() : fallback;
}

void setCurrent(const Settings &settings)
{
    if (settings.listUrl.isEmpty())
        overridden().reset();
    else
        overridden() = settings;
}

} // namespace UpdateConfig
