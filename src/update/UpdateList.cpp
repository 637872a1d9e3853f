/*
 * Reads the signed update list and holds the checks every entry must pass. read() parses the XML
 * with pugixml, demands exactly one program list and one signature under the root, and lets the
 * caller's verifier check the program list's text against the signature. It then takes entries, in
 * the order of the requested names, from the verified list alone, turning each program element's
 * text into a cUpdateInfo through the case-blind tag reader ParseKey. Each entry passes through
 * refusalReason or the caller's rule. The remaining helpers compare versions, split file names and
 * format sizes and error codes for the checker.
 */
#include "update/UpdateList.h"

#include "model/Globals.h"
#include "model/XmlText.h"

#include <QRegularExpression>
#include <QUrl>

#include <pugixml.hpp>

#include <cmath>

namespace UpdateList
{

QString ParseKey(const QString &key, const QString &text)
{
    const QString open = QLatin1Char('<') + key + QLatin1Char('>');
    const QString close = QStringLiteral("</") + key + QLatin1Char('>');
    // Both tags are searched from the start of the text. With "</a><a>x</a>" the first close tag
    // lies before the content, so end (0) is below from (3) and the answer is "".
    const int start = text.indexOf(open, 0, Qt::CaseInsensitive);
    if (start < 0)
        return {};
    const int from = start + open.size();
    const int end = text.indexOf(close, 0, Qt::CaseInsensitive);
    if (end < from)
        return {};
    return text.mid(from, end - from);
}

QString ParsePlist(const QString &key, const QString &text)
{
    // '.' does not match a newline here, so the match spans the rest of the key's line plus the
    // whole next line, and the string element is looked for only there.
    const QRegularExpression re(QStringLiteral("<key>") + QRegularExpression::escape(key) +
                                QStringLiteral("</key>.*\\n.*"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return QStringLiteral("999.99");
    return ParseKey(QStringLiteral("string"), m.captured(0));
}

QString ParseURL(const QString &name, const QString &text)
{
    // Entries are numbered from 0 with no gaps: the first missing programN ends the search, so
    // entries after a gap are never reached.
    for (int i = 0;; ++i) {
        const QString n = QString::number(i);
        if (ParseKey(QStringLiteral("program") + n, text).isEmpty())
            return {};
        if (ParseKey(QStringLiteral("name") + n, text).compare(name, Qt::CaseInsensitive) == 0)
            return ParseKey(QStringLiteral("url") + n, text);
    }
}

namespace
{

bool parse(pugi::xml_document &doc, const QByteArray &text)
{
    return bool(doc.load_buffer(text.constData(), size_t(text.size()), pugi::parse_default,
                                pugi::encoding_utf8));
}

// The single program list and the single signature under the root, or null nodes.
bool signedParts(const pugi::xml_document &doc, pugi::xml_node *programList,
                 pugi::xml_node *signature)
{
    // Absolute paths count only direct children of the root element; a program list nested deeper
    // is not counted or read.
    const pugi::xpath_node_set lists = doc.select_nodes("/updatelist/programlist");
    const pugi::xpath_node_set sigs = doc.select_nodes("/updatelist/filesig");
    if (lists.size() != 1 || sigs.size() != 1)
        return false;
    *programList = lists.first().node();
    *signature = sigs.first().node();
    return true;
}

cUpdateInfo entryFrom(const QString &name, const QString &xml)
{
    cUpdateInfo e;
    e.AppDisplayName = name;
    e.AppVersion = ParseKey(QStringLiteral("appversion"), xml);
    e.FileVersion = ParseKey(QStringLiteral("versiontext"), xml);
    e.AppName = ParseKey(QStringLiteral("appname"), xml);
    e.AppPref = ParseKey(QStringLiteral("apppref"), xml);
    e.Description = ParseKey(QStringLiteral("description"), xml);
    e.DownloadURL = ParseKey(QStringLiteral("downloadurl"), xml);
    e.DownloadFileName = ParseKey(QStringLiteral("downloadfilename"), xml);
    e.FileLocation = ParseKey(QStringLiteral("downloadloc"), xml);
    e.DownloadFileSig = ParseKey(QStringLiteral("downloadfilesig"), xml);
    e.Action = Globals::Int32Val(ParseKey(QStringLiteral("act"), xml));
    return e;
}

} // namespace

bool signedText(const QByteArray &text, QString *signedText)
{
    pugi::xml_document doc;
    pugi::xml_node list, sig;
    if (!parse(doc, text) || !signedParts(doc, &list, &sig))
        return false;
    *signedText = XmlText::nodeText(list);
    return true;
}

Reading read(const QByteArray &text, const QString &names, const Verifier &verify,
             const EntryRule &rule)
{
    Reading r;
    try {
        pugi::xml_document doc;
        pugi::xml_node list, sig;
        // A second program list or signature could smuggle entries past the signature.
        if (!parse(doc, text) || !signedParts(doc, &list, &sig)) {
            r.status = Unreadable;
            return r;
        }
        // The signature is the filesig tag's content within the text XmlText gives for the
        // signature node.
        const QString signature = ParseKey(QStringLiteral("filesig"), XmlText::nodeText(sig));
        bool verified = false;
        // A verifier that throws counts as a signature that does not verify, rather than leaving
        // read() through the outer handlers.
        try {
            verified = verify(XmlText::nodeText(list), signature);
        } catch (...) {
            verified = false;
        }
        if (!verified) {
            r.status = NotVerified;
            return r;
        }
        // Names are split on commas with no trimming and compared as exact UTF-8 bytes with the
        // name attribute, so letter case and spaces count.
        for (const QString &name : names.split(QLatin1Char(','))) {
            const QByteArray wanted = name.toUtf8();
            for (pugi::xml_node p : list.children("program")) {
                if (wanted != p.attribute("name").value())
                    continue;
                cUpdateInfo e = entryFrom(name, XmlText::nodeText(p));
                // Entries go to exactly one of `entries` or `refused`, and the refusal line starts
                // with the requested name.
                const QString reason = rule ? rule(e) : refusalReason(e);
                if (reason.isEmpty())
                    r.entries.append(e);
                else
                    r.refused.append(name + QStringLiteral(": ") + reason);
                // Only the first program element carrying a name is used; later elements with the
                // same name are ignored.
                break;
            }
        }
    } catch (const pugi::xpath_exception &) {
        // An XPath error can only come before verification, so nothing is offered.
        r.status = Unreadable;
    } catch (...) {
        // Past the signature every entry read so far comes from the verified program list, so
        // they stay offered; before it there are none.
        r.status = Read;
    }
    return r;
}

bool isPlainName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control)
            return false;
    return true;
}

bool isPlainLocation(const QString &location)
{
    // The empty location is the program's folder itself.
    if (location.isEmpty())
        return true;
    // Splitting on "/" yields an empty part for a leading, trailing or doubled slash ("/a", "a/",
    // "a//b"), and isPlainName refuses the empty part.
    const QStringList parts = location.split(QLatin1Char('/'));
    for (const QString &part : parts)
        if (!isPlainName(part))
            return false;
    return true;
}

bool isWebAddress(const QString &url)
{
    // StrictMode makes QUrl refuse malformed addresses rather than repair them; the scheme
    // comparison ignores letter case.
    const QUrl u(url, QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty())
        return false;
    const QString scheme = u.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString refusalReason(const cUpdateInfo &e)
{
    auto badName = [](const QString &value, const char *element) {
        return QStringLiteral("\"%1\" (%2) is not a plain file or folder name.")
            .arg(value, QLatin1String(element));
    };
    // Checks run in this order and the first failure is the reason given. An empty apppref passes,
    // but action 3 requires an appname and actions 1 and 3 a download file name, since those
    // actions write files under these names.
    if (!e.AppPref.isEmpty() && !isPlainName(e.AppPref))
        return badName(e.AppPref, "apppref");
    if ((!e.AppName.isEmpty() || e.Action == 3) && !isPlainName(e.AppName))
        return badName(e.AppName, "appname");
    const bool downloads = e.Action == 1 || e.Action == 3;
    if ((!e.DownloadFileName.isEmpty() || downloads) && !isPlainName(e.DownloadFileName))
        return badName(e.DownloadFileName, "downloadfilename");
    if (!isPlainLocation(e.FileLocation))
        return QStringLiteral("\"%1\" (downloadloc) is not a folder inside the program's folder.")
            .arg(e.FileLocation);
    // Only actions 0 to 3 need a web address; an entry with any other action passes with whatever
    // URL it has.
    if (e.Action >= 0 && e.Action <= 3 && !isWebAddress(e.DownloadURL))
        return QStringLiteral("\"%1\" (downloadurl) is not an http or https address.")
            .arg(e.DownloadURL);
    return {};
}

double versionValue(const QString &version)
{
    return Globals::Val(version);
}

bool isNewer(const QString &installed, const QString &offered)
{
    // Versions compare as numbers: offered "2.5" over installed "2.41" counts as newer, because
    // 2.41 is below 2.5.
    return versionValue(installed) < versionValue(offered);
}

QString GetFileName(const QString &name, int32_t part)
{
    // "a.tar.gz" gives "a.tar" and ".gz"; ".profile" gives "" and ".profile", since its only dot
    // is the first character.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return part == 0 ? name : QString();
    return part == 0 ? name.left(dot) : name.mid(dot);
}

QString megabytes(qint64 bytes)
{
    // Negative counts read as 0. Example: 1572864 bytes is 1.5 MB, rounded to hundredths as 1.50,
    // printed "1.50", then stripped to "1.5"; 0 becomes "0.00", then "0.", then "0".
    const double mb = std::round(double(std::max<qint64>(bytes, 0)) / 1048576.0 * 100.0) / 100.0;
    QString s = QString::number(mb, 'f', 2);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

QString downloadErrorName(int32_t code)
{
    // Codes not listed fall to "Unknown Error".
    switch (code) {
    case 1:
        return QStringLiteral("Could not create destination file.");
    case 100:
        return QStringLiteral("Open driver.");
    case 102:
        return QStringLiteral("The connection was lost.");
    case 103:
        return QStringLiteral("Could not resolve the address of the update server.");
    case 105:
        return QStringLiteral("Address in Use.");
    case 106:
        return QStringLiteral("Invalid State.");
    case 107:
        return QStringLiteral("Invalid Port.");
    case 108:
        return QStringLiteral("Out of memory.");
    case 109:
        return QStringLiteral("The update server did not answer in time.");
    case 110:
        return QStringLiteral("The download was larger than any update can be and was stopped.");
    case 111:
        return QStringLiteral("The update server's answer could not be read.");
    default:
        return QStringLiteral("Unknown Error");
    }
}

} // namespace UpdateList
