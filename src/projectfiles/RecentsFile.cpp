/*
 * Reads, writes and reorders the list of recent projects. FileReadings keeps, for each path, what
 * the last read made of the file, and this ties the two sides together: read() records the
 * outcome, and write() asks FileReadings::mayReplace before it writes. read() selects the <recent>
 * elements under the root and decodes each one's name, path and description into a RecentType.
 * lines() builds the matching XML text, and write() hands those lines to AtomicTextFile.
 */
#include "projectfiles/RecentsFile.h"

#include "model/AtomicTextFile.h"
#include "model/FileReadings.h"
#include "model/Globals.h"
#include "model/Paths.h"
#include "model/WholeFile.h"
#include "model/XmlText.h"
#include "prefs/PrefFiles.h"

#include <QDir>
#include <QFileInfo>

namespace RecentsFile
{

QString fileName()
{
    // chop() drops as many characters as ".plist" has, whatever they are; "x.plist" gives "x",
    // then "x.recent.plist".
    QString id = QString::fromLatin1(PrefFiles::PrefsFileName);
    id.chop(int(qstrlen(".plist")));
    return id + QStringLiteral(".recent.plist");
}

QString filePath()
{
    const QString folder = Paths::prefsFolder();
    // An empty path here makes read() answer Missing and write() answer NotCreated.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(fileName());
}

QString notUpdatedAdvice()
{
    return QStringLiteral("The list is not updated while it is there: move it away or delete it "
                          "to start a new list.");
}

ReadResult read(const QString &path)
{
    using FileReadings::IfDamaged;
    using FileReadings::Outcome;
    ReadResult result;
    // Missing is recorded as well, so a later write may still create the list.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        FileReadings::record(path, Outcome::Missing, QString(), IfDamaged::Replace);
        return result;
    }
    pugi::xml_document doc;
    try {
        XmlText::loadFile(doc, path, WholeFile::kLargestSettingsFile);
    } catch (const std::exception &e) {
        // A list that does not parse is of no use to anyone and is replaced as it stands; one
        // that was not read at all is left as it is.
        const Outcome outcome =
            FileReadings::recordFailure(path, e, IfDamaged::Replace, &result.news);
        // A failure that FileReadings counts as Missing keeps the default Missing status and gives
        // no entries.
        if (outcome == Outcome::Missing)
            return result;
        result.status =
            outcome == Outcome::Damaged ? ReadStatus::NotWellFormed : ReadStatus::Failed;
        // Only Failed gets a message. A list that does not parse carries none, because the writer
        // may replace it.
        if (result.status == ReadStatus::Failed)
            result.error =
                QStringLiteral("The list of recent projects \"%1\" was not read: %2. "
                               "It is left as it is. ")
                    .arg(path, FileReadings::problem(outcome, FileReadings::reading(path).detail)) +
                notUpdatedAdvice();
        return result;
    }
    FileReadings::record(path, Outcome::Read, QString(), IfDamaged::Replace);
    result.status = ReadStatus::Read;
    // Only <recent> elements directly under a root named RootName match. A file with another root
    // reads as Read with no entries.
    const std::string query = "/" + std::string(RootName) + "/recent";
    for (const pugi::xpath_node &node : doc.select_nodes(query.c_str())) {
        const QString body = XmlText::nodeText(node.node());
        // Each key's text is taken from the node's body with Globals::ParseKey and then
        // XML-decoded, so an absent key gives whatever ParseKey returns for it.
        auto value = [&body](const char *key) {
            return XmlText::decode(Globals::ParseKey(QString::fromLatin1(key), body, 1));
        };
        RecentType entry;
        entry.Name = value("name");
        entry.Path = value("path");
        entry.Desc = value("desc");
        result.entries.append(entry);
    }
    return result;
}

QStringList lines(const QVector<RecentType> &entries, const QString &version)
{
    // The value goes through XmlText::escape, and read() decodes it again, so a name holding
    // markup characters comes back as it was.
    auto element = [](const char *indent, const char *name, const QString &value) {
        return QStringLiteral("%1<%2>%3</%2>")
            .arg(QLatin1String(indent), QLatin1String(name), XmlText::escape(value));
    };
    QStringList out;
    out << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    out << QStringLiteral("<%1>").arg(QLatin1String(RootName));
    out << element("\t", "version", version);
    for (const RecentType &entry : entries) {
        out << QStringLiteral("\t<recent>");
        out << element("\t\t", "name", entry.Name);
        out << element("\t\t", "path", entry.Path);
        out << element("\t\t", "desc", entry.Desc);
        out << QStringLiteral("\t</recent>");
    }
    out << QStringLiteral("</%1>").arg(QLatin1String(RootName));
    return out;
}

WriteStatus write(const QString &path, const QVector<RecentType> &entries, const QString &version,
                  QString *error)
{
    if (path.isEmpty())
        return WriteStatus::NotCreated;
    bool toldBefore = false;
    QString why;
    // A file that the last read left unread is never written over. toldBefore tells a repeated
    // refusal apart, so the user is told only once.
    if (!FileReadings::mayReplace(path, &why, &toldBefore)) {
        if (error)
            *error = why;
        return toldBefore ? WriteStatus::LeftAloneAgain : WriteStatus::LeftAlone;
    }
    // No folder to write in, or one the user may not write in: there is nothing to create.
    // The folder is the one the writer writes in, a link's target's where the list is a link.
    const AtomicTextFile::Obstacle obstacle = AtomicTextFile::destination(path).obstacle;
    // Other obstacles go on to writeLines, which reports them as Failed.
    if (obstacle == AtomicTextFile::Obstacle::NoFolder ||
        obstacle == AtomicTextFile::Obstacle::NotPermitted)
        return WriteStatus::NotCreated;
    QString reason;
    if (!AtomicTextFile::writeLines(path, lines(entries, version), &reason,
                                    AtomicTextFile::Naming::Program)) {
        if (error)
            *error = reason;
        return WriteStatus::Failed;
    }
    // Recorded only after a successful write, never after a failed one.
    FileReadings::written(path);
    return WriteStatus::Written;
}

void addToTop(QVector<RecentType> &entries, const QString &name, const QString &path,
              const QString &projectName1, const QString &projectName2)
{
    // Only the first entry with a matching path is removed. With [A, B, C] and B's path added
    // again, the list becomes [B, A, C].
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].Path.compare(path, Qt::CaseInsensitive) == 0) {
            entries.remove(i);
            break;
        }
    RecentType entry;
    entry.Name = name;
    entry.Path = path;
    entry.Desc = projectName1 + QStringLiteral(" - ") + projectName2;
    entries.prepend(entry);
}

} // namespace RecentsFile
