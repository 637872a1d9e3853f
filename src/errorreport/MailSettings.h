#pragma once

#include <QString>

#include <cstdint>

namespace ErrorReport
{

// Where and how error reports are mailed. The defaults are the maker's; tests point the host and
// the ports at a server of their own and shorten the waits.
struct MailSettings {
    QString host = QStringLiteral("mail.tarnwicksystems.com");
    uint16_t port = 25;        // first attempt
    uint16_t retryPort = 2500; // the one retry
    QString sender = QStringLiteral("errorreports@tarnwicksystems.com");
    QString recipient = QStringLiteral("support@tarnwicksystems.com");
    QString subject = QStringLiteral("QuorvixRorizu ErrorReport");
    int timeoutMs = 15000;  // an attempt that hears nothing from the server this long has failed
    int quitDelayMs = 3000; // the status stays readable this long before the program quits
};

// The settings in use; the program never changes them.
MailSettings &mailSettings();

} // namespace ErrorReport
