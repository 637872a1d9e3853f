/*
 * Holds the definitions of the project and pump-data document types, and turns a
 * semicolon-separated list of type names into a Qt file-dialog filter. The stored optionals are
 * filled by _Initialize; QuorvixFile falls back to building the definition when they are still
 * empty.
 */
#include "app/FileTypes.h"

namespace FileTypes
{
namespace
{

FileType projectType()
{
    return {QStringLiteral("Quorvix Zidodu File"), QStringLiteral(".qvk"), QStringLiteral("qvy"),
            QStringLiteral("QVFy")};
}

FileType pumpDataType()
{
    return {QStringLiteral("Quorvix Zidodu PumpData File"), QStringLiteral(".qvp"),
            QStringLiteral("qvp"), QStringLiteral("QVFy")};
}

} // namespace

std::optional<FileType> pQuorvixFile;
std::optional<FileType> pPumpDataFile;

void _Initialize()
{
    pQuorvixFile = projectType();
    pPumpDataFile = pumpDataType();
}

FileType QuorvixFile()
{
    return pQuorvixFile ? *pQuorvixFile : projectType();
}

QString All()
{
    return QStringLiteral("Quorvix Zidodu File;Quorvix Zidodu PumpData File;");
}

QString dialogFilter(const QString &filterText)
{
    const FileType known[] = {projectType(), pumpDataType()};
    QStringList names;
    QStringList patterns;
    QStringList entries;
    // Names are trimmed and matched without regard to case. For All(), the result is "Quorvix
    // Zidodu File, Quorvix Zidodu PumpData File (*.qvk *.qvp);;Quorvix Zidodu File
    // (*.qvk);;Quorvix Zidodu PumpData File (*.qvp)". Text with no known name gives an empty
    // string.
    for (const QString &part : filterText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        for (const FileType &type : known) {
            if (type.Name.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            const QString pattern = QLatin1Char('*') + type.Extension;
            names << type.Name;
            patterns << pattern;
            entries << QStringLiteral("%1 (%2)").arg(type.Name, pattern);
        }
    }
    if (entries.size() > 1)
        entries.prepend(QStringLiteral("%1 (%2)").arg(names.join(QStringLiteral(", ")),
                                                      patterns.join(QLatin1Char(' '))));
    return entries.join(QStringLiteral(";;"));
}

} // namespace FileTypes
