#pragma once

#include "update/UpdateInfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Reading the update list and the rules every entry must keep. Plain functions; the checker
// (cAutoUpdate) calls them and tests call them directly.
namespace UpdateList
{

// Outcome of reading the list.
enum Status { Read = 0, NotVerified = 1, Unreadable = 2 };

// The update check's tag reader: the text between the first "<key>" and the first "</key>"
// of `text`, letter case ignored; "" when the start tag is missing or the end tag does not
// follow it.
QString ParseKey(const QString &key, const QString &text);
// A value of a property-list text: the string element on the line after "<key>key</key>";
// "999.99" when there is none.
QString ParsePlist(const QString &key, const QString &text);
// The url of the numbered entry (program0, name0, url0, ...) whose name is `name`.
QString ParseURL(const QString &name, const QString &text);

// Checks the signed text against its signature: true when it verifies.
using Verifier = std::function<bool(const QString &signedText, const QString &signature)>;

struct Reading {
    int status = Read;
    QVector<cUpdateInfo> entries; // in the order of the names asked for
    QStringList refused;          // one line per entry refused by the rules below
};

// Why an entry may not be used; empty when it may.
using EntryRule = std::function<QString(const cUpdateInfo &entry)>;

// Reads a fetched list. The program list and its signature must each appear exactly once
// under the root, or the list is unreadable; a verifier that fails counts as a signature that
// does not verify. Entries are taken from that signed program list only, and an entry that
// `rule` refuses (refusalReason unless another is given) is named in `refused`. An error
// while the verified entries are read ends the reading with status Read and the entries read
// before it: every one of them is covered by the signature.
Reading read(const QByteArray &text, const QString &names, const Verifier &verify,
             const EntryRule &rule = {});

// The text that the list's signature covers, for the signing tool and the reader alike.
// Answers false when the list is not well-formed or lacks a single program list.
bool signedText(const QByteArray &text, QString *signedText);

// ---- rules of the entries ----

// One plain name of a file or folder: not empty, no separator, not "." or "..", no control
// character.
bool isPlainName(const QString &name);
// A folder below the program's folder: plain names joined by "/"; the empty text is the
// program's folder itself.
bool isPlainLocation(const QString &location);
// An http or https address with a host.
bool isWebAddress(const QString &url);
// Why the entry may not be used; empty when it may.
QString refusalReason(const cUpdateInfo &entry);

// ---- versions, names and sizes ----

// The numeric value of a version text: its leading decimal number, 0 when there is none.
double versionValue(const QString &version);
// True when `offered` is numerically above `installed`.
bool isNewer(const QString &installed, const QString &offered);
// `part` 0: the name before its last dot; any other value: the extension with its dot. A name
// without a dot is all name part and has no extension.
QString GetFileName(const QString &name, int32_t part);
// A byte count in megabytes with up to two decimals and no trailing zeros ("1.5", "0.25", "0").
QString megabytes(qint64 bytes);
// The name of a download error code.
QString downloadErrorName(int32_t code);

} // namespace UpdateList
