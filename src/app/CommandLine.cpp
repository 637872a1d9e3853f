/*
 * Picks document names out of command-line arguments, and rewrites Command-key shortcut text into
 * the Ctrl form that Qt reads.
 */
#include "app/CommandLine.h"

namespace Startup
{

QStringList documentArguments(const QStringList &arguments)
{
    QStringList documents;
    bool optionsEnded = false;
    for (const QString &arg : arguments) {
        // Only the first "--" ends the options, and empty arguments are always dropped. For
        // {"-v","a","--","-b","--"} the result is {"a","-b","--"}.
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (arg.isEmpty() || (!optionsEnded && arg.startsWith(QLatin1Char('-'))))
            continue;
        documents << arg;
    }
    return documents;
}

} // namespace Startup

QString menuShortcutText(const QString &shortcut)
{
    QString text = shortcut;
    // The match ignores case, so "cmd+S" becomes "Ctrl+S".
    text.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"), Qt::CaseInsensitive);
    return text;
}
