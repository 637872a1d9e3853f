#pragma once

#include <QString>
#include <QUrl>

// Which links the help window follows. Only files inside the help folder load in the window
// (checked on canonical paths, so neither ".." nor a symbolic link leads out of it); web and
// mail addresses go to the system; everything else is refused.
namespace HelpNavigation
{

// Unfit: a help page the window does not lay out (HelpPageLimits), refused like a page that
// cannot be formed.
enum class Action { Load, OpenExternally, Refuse, Unfit };

struct Decision {
    Action action = Action::Refuse;
    QUrl url; // Load: the file URL to show (with its fragment); OpenExternally: the address
};

// The page file `fileName` of the help folder `helpFolder`, as the help menu names it.
enum class PageLookup { Found, CannotForm, Missing, Unfit };
struct Page {
    PageLookup result = PageLookup::CannotForm;
    QString path;     // canonical path when found
    QString fragment; // "#anchor" part of the name, without the '#'
};
Page findPage(const QString &helpFolder, const QString &fileName);

// A link's target, resolved against the page shown (`current`, a file URL, may be empty).
Decision decide(const QUrl &link, const QUrl &current, const QString &helpFolder);

// True when `path` names an existing file inside `helpFolder` (both resolved canonically).
bool isInsideFolder(const QString &path, const QString &helpFolder);

} // namespace HelpNavigation
