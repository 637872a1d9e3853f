#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's two document types. The desktop learns them from the installed .desktop entry
// and MIME type; inside the program they name what the open and save dialogs offer.
namespace FileTypes
{

struct FileType {
    QString Name;
    QString Extension; // with its dot: ".qvk"
    QString MacType;
    QString MacCreator;

    // The text form of a type is its name; it is what the save dialog is given as a filter.
    QString text() const { return Name; }
};

// Both empty until _Initialize has run.
extern std::optional<FileType> pQuorvixFile;
extern std::optional<FileType> pPumpDataFile;

// Creates both definitions. Run once at start-up, before the application object exists.
void _Initialize();

// The project file type (defined even before _Initialize has run).
FileType QuorvixFile();

// Filter text of both types: each type's name followed by ";". A constant.
QString All();

// The Qt dialog filter for a filter text such as All() or QuorvixFile().text(): one entry per
// known type name with its extension, preceded by an entry offering all of them together when
// more than one is named. Unknown names are left out.
QString dialogFilter(const QString &filterText);

} // namespace FileTypes
