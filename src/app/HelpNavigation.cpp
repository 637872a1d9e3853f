/*
 * Decides where help pages and links lead. findPage turns a help-menu page name into a canonical
 * path inside the help folder, and decide turns a link clicked in the window into a Decision. Both
 * use isInsideFolder on canonical paths and end with HelpPageLimits::checkFile, whose verdict
 * separates Found or Load from Unfit.
 */
#include "app/HelpNavigation.h"

#include "app/HelpPageLimits.h"

#include <QDir>
#include <QFileInfo>

namespace HelpNavigation
{

bool isInsideFolder(const QString &path, const QString &helpFolder)
{
    const QString folder = QFileInfo(helpFolder).canonicalFilePath();
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so missing files, a missing
    // folder and the folder itself all answer false.
    if (folder.isEmpty() || canonical.isEmpty() || !QFileInfo(canonical).isFile())
        return false;
    // The added '/' keeps a sibling such as "Help2" from passing as inside "Help".
    return canonical.startsWith(folder + QLatin1Char('/'));
}

Page findPage(const QString &helpFolder, const QString &fileName)
{
    Page page;
    QString name = fileName;
    // The fragment is split off before any check, so "page.html#top" looks up page.html and keeps
    // "top".
    const qsizetype hash = name.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        page.fragment = name.mid(hash + 1);
        name.truncate(hash);
    }
    // A page name is a path relative to the help folder: no scheme, no absolute path, no
    // step up. Anything else cannot name a help page.
    const QStringList parts = QDir::fromNativeSeparators(name).split(QLatin1Char('/'));
    // A ':' refuses both URL schemes and drive letters.
    if (name.contains(QLatin1Char(':')) || QDir::isAbsolutePath(name) ||
        name.contains(QLatin1Char('\\')) || parts.contains(QStringLiteral(".."))) {
        page.result = PageLookup::CannotForm;
        return page;
    }
    const QString folder = QFileInfo(helpFolder).canonicalFilePath();
    if (folder.isEmpty()) {
        page.result = PageLookup::Missing;
        return page;
    }
    const QString path = QDir(folder).filePath(name);
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        page.result = PageLookup::Missing;
        return page;
    }
    // This runs after the existence check and catches a symbolic link that resolves outside the
    // folder, which is reported as CannotForm, not Missing.
    if (!isInsideFolder(path, folder)) {
        page.result = PageLookup::CannotForm;
        return page;
    }
    page.path = info.canonicalFilePath();
    page.result = HelpPageLimits::checkFile(page.path) == HelpPageLimits::Verdict::Fits
                      ? PageLookup::Found
                      : PageLookup::Unfit;
    return page;
}

Decision decide(const QUrl &link, const QUrl &current, const QString &helpFolder)
{
    Decision d;
    if (!link.isValid())
        return d;
    QUrl target = link;
    if (link.isRelative()) {
        // A relative link is resolved only against a local page; with no current page it is
        // refused.
        if (!current.isValid() || !current.isLocalFile())
            return d;
        target = current.resolved(link);
    }
    const QString scheme = target.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto")) {
        d.action = Action::OpenExternally;
        d.url = target;
        return d;
    }
    // A file URL that names a host is refused.
    if (scheme != QLatin1String("file") || !target.host().isEmpty())
        return d;
    const QString path = target.toLocalFile();
    if (path.isEmpty() || !isInsideFolder(path, helpFolder))
        return d;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    QUrl local = QUrl::fromLocalFile(canonical);
    // The fragment is carried over to the canonical URL, so anchors still work after symbolic
    // links are resolved.
    local.setFragment(target.fragment());
    d.action = HelpPageLimits::checkFile(canonical) == HelpPageLimits::Verdict::Fits
                   ? Action::Load
                   : Action::Unfit;
    d.url = local;
    return d;
}

} // namespace HelpNavigation
