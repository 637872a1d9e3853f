// The update list: whatever an answer holds, reading ends; the entries taken from it, written
// into a list again and read again, are the same entries with the same verdicts; checking the
// signature with the program's own key ends too.
#include "FuzzSupport.h"

#include "model/XmlText.h"
#include "update/UpdateList.h"
#include "update/UpdateSignature.h"

namespace
{

const QString kNames =
    QStringLiteral("QuorvidRorizu,QuorvidRorizu Data File,QuorvidRorizu Help Files");

// Values are kept as the list writes them, markup and all; the reader takes the first element
// of a name anywhere in the entry. An entry whose values hold markup of their own is therefore
// not written back: which element comes first would change.
bool plain(const cUpdateInfo &e)
{
    for (const QString *v :
         {&e.AppVersion, &e.FileVersion, &e.AppName, &e.AppPref, &e.Description, &e.DownloadURL,
          &e.DownloadFileName, &e.FileLocation, &e.DownloadFileSig})
        if (v->contains(QLatin1Char('<')))
            return false;
    return true;
}

QByteArray listOf(const QVector<cUpdateInfo> &entries)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<updatelist>\n"
                                  "<filesig><filesig>00</filesig></filesig>\n<programlist>\n");
    for (const cUpdateInfo &e : entries) {
        text +=
            QStringLiteral("<program name=\"%1\">").arg(XmlText::escape(e.AppDisplayName, true));
        auto element = [&text](const char *name, const QString &value) {
            text += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), value);
        };
        element("appversion", e.AppVersion);
        element("act", QString::number(e.Action));
        element("appname", e.AppName);
        element("apppref", e.AppPref);
        element("versiontext", e.FileVersion);
        element("description", e.Description);
        element("downloadurl", e.DownloadURL);
        element("downloadfilename", e.DownloadFileName);
        element("downloadloc", e.FileLocation);
        element("downloadfilesig", e.DownloadFileSig);
        text += QStringLiteral("</program>\n");
    }
    text += QStringLiteral("</programlist>\n</updatelist>\n");
    return text.toUtf8();
}

void sameEntry(const cUpdateInfo &a, const cUpdateInfo &b)
{
    Fuzz::same(QStringLiteral("name"), a.AppDisplayName, b.AppDisplayName);
    Fuzz::same(QStringLiteral("version"), a.AppVersion, b.AppVersion);
    Fuzz::same(QStringLiteral("action"), a.Action, b.Action);
    Fuzz::same(QStringLiteral("file name"), a.AppName, b.AppName);
    Fuzz::same(QStringLiteral("preferences file"), a.AppPref, b.AppPref);
    Fuzz::same(QStringLiteral("version tag"), a.FileVersion, b.FileVersion);
    Fuzz::same(QStringLiteral("description"), a.Description, b.Description);
    Fuzz::same(QStringLiteral("address"), a.DownloadURL, b.DownloadURL);
    Fuzz::same(QStringLiteral("download name"), a.DownloadFileName, b.DownloadFileName);
    Fuzz::same(QStringLiteral("location"), a.FileLocation, b.FileLocation);
    Fuzz::same(QStringLiteral("file signature"), a.DownloadFileSig, b.DownloadFileSig);
}

void check(const uint8_t *data, size_t size)
{
    Fuzz::presenter();
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));

    // The signature check with the program's own key: any answer, but an answer.
    QString covered;
    const bool hasSignedText = UpdateList::signedText(text, &covered);
    QString seen;
    bool asked = false;
    const UpdateList::Reading checked =
        UpdateList::read(text, kNames, [&](const QString &signedText, const QString &signature) {
            asked = true;
            seen = signedText;
            int32_t status = 0;
            const bool valid = UpdateSignature::isValid(
                signedText.toUtf8(), signature, UpdateSignature::programPublicKey(), &status);
            UpdateSignature::statusMessage(status);
            return valid;
        });
    // The signature covers exactly the text the signing tool signs.
    if (asked && (!hasSignedText || seen != covered))
        Fuzz::fail(QStringLiteral("The signature was checked over other text than the signed"));
    if (checked.status == UpdateList::NotVerified && !checked.entries.isEmpty())
        Fuzz::fail(QStringLiteral("A list whose signature failed offered entries"));

    // The list's own rules, with the signature taken as good.
    const UpdateList::Reading first =
        UpdateList::read(text, kNames, [](const QString &, const QString &) { return true; });
    if (first.status != UpdateList::Read)
        return;
    for (const cUpdateInfo &e : first.entries) {
        if (!UpdateList::refusalReason(e).isEmpty())
            Fuzz::fail(QStringLiteral("An entry taken breaks the list's rules"));
        UpdateList::isNewer(QStringLiteral("1.0"), e.AppVersion);
        UpdateList::GetFileName(e.AppName, 0);
        UpdateList::GetFileName(e.AppName, 1);
    }
    UpdateList::ParseURL(QStringLiteral("QuorvidRorizu Data File"), QString::fromUtf8(text));
    UpdateList::ParsePlist(QStringLiteral("version"), QString::fromUtf8(text));

    QVector<cUpdateInfo> kept;
    for (const cUpdateInfo &e : first.entries)
        if (plain(e))
            kept.append(e);
    const UpdateList::Reading again = UpdateList::read(
        listOf(kept), kNames, [](const QString &, const QString &) { return true; });
    if (again.status != UpdateList::Read)
        Fuzz::fail(QStringLiteral("The entries written into a list could not be read"));
    Fuzz::same(QStringLiteral("entry count"), kept.size(), again.entries.size());
    Fuzz::same(QStringLiteral("refused count"), qsizetype(0), again.refused.size());
    for (qsizetype i = 0; i < kept.size(); ++i)
        sameEntry(kept[i], again.entries[i]);
}

} // namespace

QV_FUZZ_TARGET("fuzz_update_list", check)
