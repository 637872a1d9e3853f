#pragma once

#include <QString>

namespace ErrorReport
{

// The operating system the program runs on: the distribution's name and the kernel's version.
QString osVersion();

// The report of the stored error: one line per item, each ended by a carriage return.
// `programFolder` empty stands for a folder that could not be obtained.
QString createReport(const QString &appVersion, const QString &os, const QString &programFolder);

// The text of a socket error code of the mail client.
QString socketErrorText(int code);

} // namespace ErrorReport
