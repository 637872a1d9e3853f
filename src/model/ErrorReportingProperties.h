#pragma once

// The one error the program is about to report, where it happened and the values that help
// to diagnose it. Captures normally end in the error-report window, which quits the program.
//
// Catch-block idiom used throughout the program:
//
//     int32_t spot = 0;
//     try {
//         spot = 1;
//         ...
//         spot = 2;
//         ...
//     } catch (...) {
//         ErrorReportingProperties::capture(spot, QStringLiteral("Global-ParseKey"));
//         ErrorReportingProperties::ErrorReport_Add(someNumber, QStringLiteral("someNumber"));
//         ErrorReportingProperties::ErrorReport_Add(ErrorReportingProperties::FileReference(path),
//                                                   QStringLiteral("f"));
//         ErrorReportingProperties::ErrorReport_Show();
//         return {};
//     }
//
// `capture` must be called inside the catch block: it reads the exception being handled,
// stores it (number, message, kind) in ErrorReport_Err and sets ErrorReport_Spot and
// ErrorReport_Module. Code that wants a particular kind in the report throws RuntimeError:
//
//     throw
//     ErrorReportingProperties::RuntimeError(ErrorReportingProperties::ErrorKind::OutOfBounds,
//                                                  QStringLiteral("Index 7 past the end"));
//
// Standard exceptions are mapped too: std::out_of_range -> OutOfBounds, std::bad_alloc ->
// OutOfMemory, std::bad_cast -> IllegalCast, std::bad_optional_access -> NilObject,
// std::regex_error -> RegEx, std::bad_function_call -> FunctionNotFound, pugi::xpath_exception
// -> XML; any other exception reports "Unknown Exception".
//
// The handler of errors nothing else caught stores RuntimeError(9999, "UnHandled Exception").

#include <QFileInfo>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>

namespace ErrorReportingProperties
{

// Kinds of error the report names, in the order they are tested.
enum class ErrorKind {
    Unknown = 0,
    FunctionNotFound,
    IllegalCast,
    InvalidParent,
    KeyChain,
    KeyNotFound,
    NilObject,
    NoOpenTransport,
    OutOfMemory,
    RegEx,
    RegExSearchPattern,
    RegistryAccessError,
    ServiceNotAvailable,
    ShellNotRunning,
    Spotlight,
    StackOverflow,
    ThreadAlreadyRunning,
    TypeMismatch,
    UnsupportedFormat,
    OLE,
    OutOfBounds,
    SOAP,
    XMLDOM,
    XML,
    XMLReader,
};

// The report's text for a kind ("OutOfBoundsException"; "Unknown Exception" for Unknown).
QString errorKindText(ErrorKind kind);

// The program's runtime error: a number, a message and a kind.
class RuntimeError : public std::runtime_error
{
public:
    RuntimeError(int32_t number, const QString &message, ErrorKind kind = ErrorKind::Unknown);
    RuntimeError(ErrorKind kind, const QString &message, int32_t number = 0);

    int32_t number() const { return m_number; }
    QString message() const { return m_message; }
    ErrorKind kind() const { return m_kind; }

private:
    int32_t m_number;
    QString m_message;
    ErrorKind m_kind;
};

// A file named in a diagnosis row; a default-constructed reference stands for "no file".
class FileReference
{
public:
    FileReference() = default;
    explicit FileReference(const QString &path);
    explicit FileReference(const QFileInfo &info);
    bool isNil() const { return !m_info.has_value(); }
    const QFileInfo &info() const { return *m_info; }

private:
    std::optional<QFileInfo> m_info;
};

// ---- stored values (plain globals, one thread) ----
extern std::optional<RuntimeError> ErrorReport_Err; // the error being reported, none at start
extern int32_t ErrorReport_Spot;                    // step the failing operation had reached
extern QString ErrorReport_Module;                  // location name of the failing operation
extern QStringList ErrorReport_ExtraName;           // names of the diagnosis rows
extern QStringList ErrorReport_Extra;               // their values, index-aligned

// ---- values read from the stored error ----
int32_t ErrorReport_ErrNum();    // 0 when no error is stored
QString ErrorReport_ErrMess();   // "" when no error is stored
QString ErrorReport_ErrorType(); // "Unknown Exception" when no error or an unlisted kind

// Turns an exception into the stored form; `error` may be null (reads as an unknown error).
RuntimeError errorFromException(std::exception_ptr error);

// Stores the exception being handled (call only inside a catch block), the step and the location.
void capture(int32_t spot, const QString &module);
// Stores the given error, the step and the location.
void capture(const RuntimeError &error, int32_t spot, const QString &module);

// Diagnosis rows; the value comes first, the name second.
void ErrorReport_Add(float number, const QString &name);
void ErrorReport_Add(const QString &text, const QString &name);
// No file: one row (name, "Nil"). A file: (name, file name), (name, full path),
// (name + " exists:", "True"/"False").
void ErrorReport_Add(const FileReference &file, const QString &name);

// Opens the error-report window modally; when it returns the program is quitting.
// While the report is up, ErrorReport_InProgress() answers true.
void ErrorReport_Show();

// The usual end of a catch block: stores the exception being handled (call only inside a catch
// block) with the step and location, and opens the error report.
void reportCurrent(int32_t spot, const QString &module);
inline void reportCurrent(int32_t spot, const char *module)
{
    reportCurrent(spot, QString::fromLatin1(module));
}
// As reportCurrent, from code that may be drawing on `g`: a modal window must not open inside a
// widget's paint, so the report then opens as soon as the paint has finished.
void reportCurrent(int32_t spot, const QString &module, QPainter *g);

// Runs one step of a window method; an error ends in the error report under `module` (step 0)
// and the caller gets an empty answer, the report window having set the program on its way to
// quitting by then.
template <typename Result, typename Work> Result guarded(const char *module, Work work)
{
    try {
        return work();
    } catch (...) {
        reportCurrent(0, module);
        return Result{};
    }
}

// Whether an error report is being shown right now. A stored error alone does not mean that:
// some captures only show a message and let the program go on, and closing the main window
// must still ask about unsaved changes after them.
bool ErrorReport_InProgress();
void setErrorReport_InProgress(bool inProgress);

// Forgets the stored error and every row (start-of-run state). Used by tests.
void reset();

} // namespace ErrorReportingProperties
