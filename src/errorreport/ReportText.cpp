/*
 * Builds the plain-text error report that the error-report window shows and mails, and turns the
 * mail client's socket error codes into readable text. The report reads the stored error and its
 * extra variables from ErrorReportingProperties, so those must be filled before createReport is
 * called.
 */
#include "errorreport/ReportText.h"

#include "model/ErrorReportingProperties.h"

#include <QDir>
#include <QSysInfo>

namespace ErrorReport
{

QString osVersion()
{
    return QSysInfo::prettyProductName() + QStringLiteral(", kernel ") + QSysInfo::kernelType() +
           QLatin1Char(' ') + QSysInfo::kernelVersion();
}

QString createReport(const QString &appVersion, const QString &os, const QString &programFolder)
{
    QString report;
    // Each line ends with a bare carriage return, not CR LF; the viewer turns these into line
    // feeds and the mail encoder turns them into CR LF later.
    const auto add = [&report](const QString &line) {
        report += line;
        report += QLatin1Char('\r');
    };
    add(QStringLiteral("Report Contents:"));
    add(QString());
    add(QStringLiteral("Application: QuorvixRorizu"));
    add(QStringLiteral("AppVersion: ") + appVersion);
    add(QStringLiteral("Operating System: ") + os);
    add(QStringLiteral("ProgramInstallDirectory: ") +
        (programFolder.isEmpty() ? QStringLiteral("No Path - f is nil")
                                 : QDir::toNativeSeparators(QDir(programFolder).absolutePath())));
    add(QString());
    namespace ERP = ErrorReportingProperties;
    add(QStringLiteral("ErrorNumber: ") + QString::number(ERP::ErrorReport_ErrNum()));
    add(QStringLiteral("ErrorType: ") + ERP::ErrorReport_ErrorType());
    add(QStringLiteral("ErrorMessage: ") + ERP::ErrorReport_ErrMess());
    add(QStringLiteral("ErrorModule: ") + ERP::ErrorReport_Module);
    add(QStringLiteral("ErrorLocation: ") + QString::number(ERP::ErrorReport_Spot));
    add(QString());
    add(QStringLiteral("Variables:"));
    // Walks the values; a value with no name at the same index gets an empty name, because
    // value(i) falls back to a default string.
    for (qsizetype i = 0; i < ERP::ErrorReport_Extra.size(); ++i)
        add(ERP::ErrorReport_ExtraName.value(i) + QStringLiteral(": ") +
            ERP::ErrorReport_Extra.at(i));
    return report;
}

QString socketErrorText(int code)
{
    // The codes match those Client::errorCode returns; any other code, 0 included, reads as
    // unknown.
    switch (code) {
    case 100:
        return QStringLiteral("Open Driver Error.");
    case 102:
        return QStringLiteral("Lost Connection.");
    case 103:
        return QStringLiteral("Name Resolution Error.");
    case 105:
        return QStringLiteral("Address In Use Error.");
    case 106:
        return QStringLiteral("Invalid State Error.");
    case 107:
        return QStringLiteral("Invalid Port Error.");
    case 108:
        return QStringLiteral("Out Of Memory Error.");
    default:
        return QStringLiteral("Unknown Error.");
    }
}

} // namespace ErrorReport
