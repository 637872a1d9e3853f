/*
 * Hands out one shared MailSettings, built on first use with its defaults.
 */
#include "errorreport/MailSettings.h"

namespace ErrorReport
{

MailSettings &mailSettings()
{
    static MailSettings settings;
    return settings;
}

} // namespace ErrorReport
