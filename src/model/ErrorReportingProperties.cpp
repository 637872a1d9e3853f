/*
 * Holds the last captured error, with the spot and module where it was caught, beside two lists of
 * extra named values, and turns a request for a report into the presenter's error report. A caught
 * exception is first mapped to a RuntimeError by errorFromException, stored by capture, then shown
 * by ErrorReport_Show, which raises the in-progress flag while the report is up. reset clears the
 * stored error, its spot and module, and both lists.
 */
#include "model/ErrorReportingProperties.h"

#include "model/Globals.h"
#include "model/Presenter.h"
#include "model/SystemPath.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QTimer>

#include <pugixml.hpp>

#include <functional>
#include <new>
#include <optional>
#include <regex>
#include <typeinfo>

namespace ErrorReportingProperties
{

// Empty until capture stores an error; the accessors below then answer 0, an empty message and
// "Unknown Exception".
std::optional<RuntimeError> ErrorReport_Err;
int32_t ErrorReport_Spot = 0;
QString ErrorReport_Module;
// Kept in step with ErrorReport_Extra: each ErrorReport_Add appends one name and one value, so the
// same index pairs them.
QStringList ErrorReport_ExtraName;
QStringList ErrorReport_Extra;

// Unknown, like any value not listed, leaves the switch and gets "Unknown Exception".
QString errorKindText(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::FunctionNotFound:
        return QStringLiteral("FunctionNotFoundException");
    case ErrorKind::IllegalCast:
        return QStringLiteral("IllegalCastException");
    case ErrorKind::InvalidParent:
        return QStringLiteral("InvalidParentException");
    case ErrorKind::KeyChain:
        return QStringLiteral("KeyChainException");
    case ErrorKind::KeyNotFound:
        return QStringLiteral("KeyNotFoundException");
    case ErrorKind::NilObject:
        return QStringLiteral("NilObjectException");
    case ErrorKind::NoOpenTransport:
        return QStringLiteral("NoOpenTransportException");
    case ErrorKind::OutOfMemory:
        return QStringLiteral("OutOfMemoryException");
    case ErrorKind::RegEx:
        return QStringLiteral("RegExException");
    case ErrorKind::RegExSearchPattern:
        return QStringLiteral("RegExSearchPatternException");
    case ErrorKind::RegistryAccessError:
        return QStringLiteral("RegistryAccessErrorException");
    case ErrorKind::ServiceNotAvailable:
        return QStringLiteral("ServiceNotAvailableException");
    case ErrorKind::ShellNotRunning:
        return QStringLiteral("ShellNotRunningException");
    case ErrorKind::Spotlight:
        return QStringLiteral("SpotlightException");
    case ErrorKind::StackOverflow:
        return QStringLiteral("StackOverflowException");
    case ErrorKind::ThreadAlreadyRunning:
        return QStringLiteral("ThreadAlreadyRunningException");
    case ErrorKind::TypeMismatch:
        return QStringLiteral("TypeMismatchException");
    case ErrorKind::UnsupportedFormat:
        return QStringLiteral("UnsupportedFormatException");
    case ErrorKind::OLE:
        return QStringLiteral("OLEException");
    case ErrorKind::OutOfBounds:
        return QStringLiteral("OutOfBoundsException");
    case ErrorKind::SOAP:
        return QStringLiteral("SOAPException");
    case ErrorKind::XMLDOM:
        return QStringLiteral("XMLDOMException");
    case ErrorKind::XML:
        return QStringLiteral("XMLException");
    case ErrorKind::XMLReader:
        return QStringLiteral("XMLReaderException");
    case ErrorKind::Unknown:
        break;
    }
    return QStringLiteral("Unknown Exception");
}

RuntimeError::RuntimeError(int32_t number, const QString &message, ErrorKind kind)
    : std::runtime_error(message.toStdString()), m_number(number), m_message(message), m_kind(kind)
{
}

RuntimeError::RuntimeError(ErrorKind kind, const QString &message, int32_t number)
    : RuntimeError(number, message, kind)
{
}

FileReference::FileReference(const QString &path) : m_info(QFileInfo(path)) {}

FileReference::FileReference(const QFileInfo &info) : m_info(info) {}

int32_t ErrorReport_ErrNum()
{
    return ErrorReport_Err ? ErrorReport_Err->number() : 0;
}

QString ErrorReport_ErrMess()
{
    return ErrorReport_Err ? ErrorReport_Err->message() : QString();
}

QString ErrorReport_ErrorType()
{
    return errorKindText(ErrorReport_Err ? ErrorReport_Err->kind() : ErrorKind::Unknown);
}

namespace
{
RuntimeError fromStd(ErrorKind kind, const std::exception &e)
{
    return RuntimeError(0, QString::fromLocal8Bit(e.what()), kind);
}
} // namespace

// Rethrows the exception so the catch clauses can sort it, and the first clause that matches wins.
// A RuntimeError keeps its own number and kind. Each standard type maps to one kind, with number 0
// and what() as its message. A null pointer, or a thrown value of no std::exception type, gives
// number 0 and an empty message.
RuntimeError errorFromException(std::exception_ptr error)
{
    if (!error)
        return RuntimeError(0, QString());
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeError &e) {
        return e;
    } catch (const std::out_of_range &e) {
        return fromStd(ErrorKind::OutOfBounds, e);
    } catch (const std::bad_alloc &e) {
        return fromStd(ErrorKind::OutOfMemory, e);
    } catch (const std::bad_cast &e) {
        return fromStd(ErrorKind::IllegalCast, e);
    } catch (const std::bad_optional_access &e) {
        return fromStd(ErrorKind::NilObject, e);
    } catch (const std::regex_error &e) {
        return fromStd(ErrorKind::RegEx, e);
    } catch (const std::bad_function_call &e) {
        return fromStd(ErrorKind::FunctionNotFound, e);
#ifndef PUGIXML_NO_EXCEPTIONS
    } catch (const pugi::xpath_exception &e) {
        return fromStd(ErrorKind::XML, e);
#endif
    } catch (const std::exception &e) {
        return fromStd(ErrorKind::Unknown, e);
    } catch (...) {
        return RuntimeError(0, QString());
    }
}

// Meant to be called inside a catch block. With no exception active, current_exception is null and
// an empty error is stored.
void capture(int32_t spot, const QString &module)
{
    capture(errorFromException(std::current_exception()), spot, module);
}

void reportCurrent(int32_t spot, const QString &module)
{
    capture(spot, module);
    ErrorReport_Show();
}

// When g paints on a widget, the report is posted to the event loop with a zero timer, so it opens
// after the paint event has returned. Without an application instance it is shown at once.
void reportCurrent(int32_t spot, const QString &module, QPainter *g)
{
    capture(spot, module);
    const bool painting = g && g->device() && g->device()->devType() == QInternal::Widget;
    if (painting && QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] { ErrorReport_Show(); });
    else
        ErrorReport_Show();
}

// Overwrites any earlier error, spot and module, but leaves the extra lists alone; only reset
// clears them.
void capture(const RuntimeError &error, int32_t spot, const QString &module)
{
    ErrorReport_Err = error;
    ErrorReport_Spot = spot;
    ErrorReport_Module = module;
}

void ErrorReport_Add(float number, const QString &name)
{
    ErrorReport_ExtraName.append(name);
    ErrorReport_Extra.append(Globals::Str(number));
}

void ErrorReport_Add(const QString &text, const QString &name)
{
    ErrorReport_ExtraName.append(name);
    ErrorReport_Extra.append(text);
}

// A file adds three entries: its file name and its absolute path under name, then True or False
// under name followed by " exists:". A nil reference adds only "Nil".
void ErrorReport_Add(const FileReference &file, const QString &name)
{
    if (file.isNil()) {
        ErrorReport_Add(QStringLiteral("Nil"), name);
        return;
    }
    const QFileInfo &info = file.info();
    ErrorReport_Add(info.fileName(), name);
    ErrorReport_Add(SystemPath::absolute(info.filePath()), name);
    ErrorReport_Add(info.exists() ? QStringLiteral("True") : QStringLiteral("False"),
                    name + QStringLiteral(" exists:"));
}

namespace
{
bool s_reportInProgress = false;
}

bool ErrorReport_InProgress()
{
    return s_reportInProgress;
}
void setErrorReport_InProgress(bool inProgress)
{
    s_reportInProgress = inProgress;
}

// The guard puts back the value found on entry however the function leaves, by exception too, so a
// report shown while another is up leaves the flag true for the outer one.
void ErrorReport_Show()
{
    // While the report is up the program is on its way out; closing the main window then
    // must not ask about unsaved changes.
    const bool before = ErrorReport_InProgress();
    setErrorReport_InProgress(true);
    struct Restore {
        bool value;
        ~Restore() { setErrorReport_InProgress(value); }
    } restore{before};
    Dialogs::presenter().showErrorReport();
}

// Afterwards ErrorReport_ErrNum answers 0, and the extra lists stay empty until ErrorReport_Add
// fills them again.
void reset()
{
    ErrorReport_Err.reset();
    ErrorReport_Spot = 0;
    ErrorReport_Module.clear();
    ErrorReport_ExtraName.clear();
    ErrorReport_Extra.clear();
}

} // namespace ErrorReportingProperties
