#pragma once

#include "model/InputLimits.h"
#include "model/PipeClassType.h"
#include "model/SystemType.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <optional>

// The project file (".qvk"): one XML element per input, the unit system, the system type, the
// pipe coefficient, the pump selection and the inner diameters (inches) of the four pipe runs,
// from which classes missing from a later catalogue are rebuilt. Files of versions before 2.0
// are plain text of <key>value</key> pairs and are read by readOlder().
namespace ProjectFile
{

inline constexpr char Extension[] = ".qvk";
inline constexpr char UntitledName[] = "Untitled.qvk";
inline constexpr char RootName[] = "QuorvidRorizu";

// Everything a project file holds, apart from the diameters. A read starts from a copy of the
// open project: what the file does not carry keeps the value it had.
struct Project {
    SystemType sys;
    int32_t metricFlag = 0; // 0 US units, 1 metric units
    bool pressurized = true;
    float currentCoeff = 0; // Hazen-Williams C in use
    QString curveList;      // selected pump curves, comma-separated
};

// ---- writing ----

// The lines of the file, without line ends. Diameters are looked up in `catalogue` for the
// project's unit system; a run it does not know writes -1.
QStringList lines(const Project &project, const PipeClassType &catalogue, const QString &version);

// Writes the file as a whole beside any earlier one, which it replaces only once every line is
// on disk: a failure leaves the earlier file as it was. False with the reason in `error`.
// `remark`, where given, says what a whole write left the user to know of
// (AtomicTextFile::Stream::remark()).
bool write(const QString &path, const Project &project, const PipeClassType &catalogue,
           const QString &version, QString *error, QString *remark = nullptr);

// ---- reading ----

enum class Status {
    Read,     // `project` holds the file's values
    NoFile,   // no file, or one that cannot be opened: nothing to say
    TooLarge, // far larger than any project: not read at all
    Corrupt,  // not well-formed, not a project file, cut short, or a unit system neither 0 nor 1
    NotOurs,  // older format with another application's name
    Failed,   // any other failure; `error` says what
};

struct ReadResult {
    Status status = Status::NoFile;
    bool older = false; // the file is of the older format
    QString error;
    // Pipe classes that the catalogue lacked, with each missing size and the diameter stored in
    // the file (inches, as written). Empty for an older file.
    QVector<PipeType> missingClasses;
    // The file's pipe coefficient, as it wrote it, when that was no coefficient any calculation
    // may use (outside InputLimits' range, or a text that is no number, empty among them) and
    // the preferences' coefficient took its place; none otherwise.
    std::optional<QString> coefficientReplaced;
    // The orifice size as the file gives it twice, typed (`osizestr`) and as a number (`osize`),
    // when the two were not one size; none otherwise. The project holds the size its field
    // shows (Orifice::agree). A file that leaves either out gives the size once.
    std::optional<QString> orificeTyped;
    std::optional<QString> orificeNumber;
    // Each whole number of the project that stands for a choice of the form (the dosing type,
    // the package options, the doses per day) as the file gives it, for each such element the
    // file holds. The project holds the value the form shows, which may be another (a text
    // that is none of the choices): File > Open tells the user of each.
    struct GivenChoice {
        int32_t SystemType::*field = nullptr;
        QString text;
    };
    QVector<GivenChoice> givenChoices;
    // The text the file gives for each text field of the project, for each such element it
    // holds. The form's lists show some of them as another row, which the project may take in
    // their place: File > Open tells the user of each.
    struct GivenText {
        QString SystemType::*field = nullptr;
        QString text;
    };
    QVector<GivenText> givenTexts;
    std::optional<QString> given(QString SystemType::*field) const;
    // Each number the file gives as a text that is no number as it stands ("1,200", "12abc"),
    // and each whole number given as a text that is not the whole number taken: a fraction
    // ("6.9" is 6), an exponent that leaves one or goes beyond the Int32 range ("1e12" is
    // 2147483647), a spelling of no number or an infinity (0). The project takes the number the
    // text begins with, or 0, as every number of the file is read, and File > Open tells the
    // user which. A text that spells the whole number taken (" 6 ", "6.0", "6e0") is that
    // number, and is not noted.
    struct PartNumber {
        QString element;
        QString text;
        QString taken;
        // The field of `givenChoices` the whole number stands for, if it stands for a choice of
        // the form: what the form tells of the choice, and the value it holds, are the window's.
        int32_t SystemType::*choice = nullptr;
        // What the text is: no number as it stands ("1,200"), or for a whole number, a number
        // with a fraction ("6.9") or one beyond the Int32 range ("1e12").
        enum class Kind { AsItStands, NoNumber, Fraction, BeyondRange };
        Kind kind = Kind::NoNumber;
    };
    QVector<PartNumber> partNumbers;
    // A current file that names no tank (its <qvtankname> empty or missing): the project takes
    // the tank list's first tank, name and dimensions, and File > Open tells the user so.
    bool namesNoTank = false;
    // The text the file gives for a field of `givenChoices`; none when it gives none.
    std::optional<QString> given(int32_t SystemType::*field) const;
};

// The largest file taken as a project. A project is a few kilobytes, and a thousand characters
// in each of its texts keep it far below this.
inline constexpr qint64 kLargestFile = 4 * 1024 * 1024;

// What a new project would hold, for what a file does not carry.
struct NewProject {
    float coefficient = 0; // the preferences' pipe coefficient
    // The lift of a non-pressurized system, in US and in metric units.
    float dischargeLift[2] = {0, 0};
    // What the older format does not carry at all: the preferences' unit system, the tank's
    // burial depth, and the class and size of the line after the valve of each system type
    // (0 pressurized, 1 non-pressurized) in that unit system.
    int32_t metricFlag = 0;
    float tankDepth = 0;
    QString afterValveClass[2] = {};
    QString afterValveSize[2] = {};
};

// True when the number in the first <version> element (letter case ignored) of the text is
// below 2.0, or there is none: such files are of the older format.
bool isOlderFormat(const QString &wholeText);

// Reads the file at `path` into `project`, reading it once and refusing one larger than
// kLargestFile. `project` is changed only when the answer is Read. The runs' classes and sizes
// are looked up in `catalogue` in the file's unit system; `fresh` stands in for what the file
// leaves out (a stored coefficient of 0 or none, a lift of a non-pressurized system) and for a
// coefficient no calculation may use.
ReadResult read(const QString &path, Project &project, const PipeClassType &catalogue,
                const NewProject &fresh);

// The current format, from the file's bytes.
ReadResult readCurrent(const QByteArray &bytes, Project &project, const PipeClassType &catalogue,
                       const NewProject &fresh);

// The older format, from the file's text. Besides the keys it carries, doses per day become 4
// and the transport length after the valve 0; the caller puts in the first tank of its list.
// The file holds the orifice size as a number only: the typed size becomes its plain text,
// never the one of the project open before. What it does not carry (the unit system, the pipe
// coefficient, the pump selection, the line after the valve, the burial depth, the kind of
// project) is what a new project takes, `fresh`, never what the project open before held.
ReadResult readOlder(const QString &wholeText, Project &project, const NewProject &fresh);

// Adds a size and its diameter text to the class of that name in `classes` (letter case
// ignored), appending the class when it is not there yet.
void addMissingRun(QVector<PipeType> &classes, const QString &className, const QString &size,
                   const QString &diameter);

// Puts classes rebuilt from a file into the catalogue: a rebuilt size joins the class of that
// name the menus show (the first of the name, built-in or the user's), in the order of the
// sizes' numbers; a class the catalogue lacks is appended after the user's. Only sizes with a
// diameter within the diameters' range (InputLimits) are taken, and a class without a name or
// without such a size is never added. In a metric catalogue the file's inches become millimetres.
void joinRebuiltClasses(PipeClassType &catalogue, const QVector<PipeType> &rebuilt, int32_t units);

// A number element of the file: the range (InputLimits) its value must lie in, or, for an
// element that has none on purpose (a choice, a flag, a value the reader checks itself), why.
struct NumberElement {
    QString element;
    std::optional<InputLimits::Value> range;
    QString unranged;
};
// Every number element the file holds, in the order they are written.
QVector<NumberElement> numberElements();

// The element that holds a field of the project record; empty when none does.
QString elementOf(QString SystemType::*field);
QString elementOf(int32_t SystemType::*field);

// ---- names ----

// The file name a save dialog offers: the first project-name line with ".qvk", or
// "Untitled.qvk" when it is empty. Characters that a file dialog or a file system treats
// specially (folder separators, quotes, wildcards, control characters...) become "-"; spaces
// and dots at either end are dropped, and the name is held to a length every file system takes.
QString defaultFileName(const QString &projectName);
// The chosen name with ".qvk" appended unless it holds ".qvk" anywhere (letter case ignored).
QString withExtension(const QString &fileName);
// True for "Untitled.qvk" (letter case ignored) and for an empty name.
bool isUntitled(const QString &fileName);
// True for an existing file that is marked read-only (no one may write it) or that this user
// may not write: saving must not replace it.
bool isReadOnly(const QString &path);
// The window's title for the two project-name lines.
QString windowTitle(const QString &name1, const QString &name2);

} // namespace ProjectFile
