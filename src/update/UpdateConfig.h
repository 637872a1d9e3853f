#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Where the update check looks and how long it waits. The program uses the defaults; tests
// point the check at a server of their own and at their own key.
namespace UpdateConfig
{

// The maker's update server: the one place that names it.
inline constexpr char UpdateHost[] = "updates.quorvid-rorizu.example";
inline constexpr char UpdateListPath[] = "/directlinks/updatelist2.html";

// The components the check asks for, as the update list names them.
inline constexpr char ComponentNames[] =
    "QuorvidRorizu,QuorvidRorizu Data File,QuorvidRorizu Help Files";

struct Settings {
    QString listUrl;               // full address of the update list
    int listTimeoutMs = 10000;     // the list fetch gives up after this long in all
    int downloadTimeoutMs = 30000; // a download gives up after this long without data
    int64_t maxListBytes = 1024 * 1024;
    int64_t maxDownloadBytes = int64_t(256) * 1024 * 1024; // no update is anywhere near this
    QByteArray trustedKey; // PEM public key; empty: the program's own key
};

// The settings every new checker starts with.
const Settings &current();
// Replaces them (tests only); an empty list address restores the defaults.
void setCurrent(const Settings &settings);
Settings defaults();

} // namespace UpdateConfig
