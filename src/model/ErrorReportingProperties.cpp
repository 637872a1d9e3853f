#include "model/ErrorReportingProperties.h"

namespace ErrorReportingProperties {

std::optional<RuntimeError> ErrorReport_Err;
int32_t ErrorReport_Spot = 0;
QString ErrorReport_Module;
QStringList ErrorReport_ExtraName;
QStringList ErrorReport_Extra;

QString errorKindText(ErrorKind) { return QStringLiteral("Unknown Exception"); }
RuntimeError::RuntimeError(int32_t number, const QString &message, ErrorKind kind)
    : std::runtime_error(message.toStdString()), m_number(number), m_message(message), m_kind(kind) {}
RuntimeError::RuntimeError(ErrorKind kind, const QString &message, int32_t number)
    : RuntimeError(number, message, kind) {}
FileReference::FileReference(const QString &path) : m_info(QFileInfo(path)) {}
FileReference::FileReference(const QFileInfo &info) : m_info(info) {}
int32_t ErrorReport_ErrNum() { return 0; }
QString ErrorReport_ErrMess() { return {}; }
QString ErrorReport_ErrorType() { return QStringLiteral("Unknown Exception"); }
RuntimeError errorFromException(std::exception_ptr) { return RuntimeError(0, QString()); }
void capture(int32_t, const QString &) {}
void capture(const RuntimeError &, int32_t, const QString &) {}
void ErrorReport_Add(float, const QString &) {}
void ErrorReport_Add(const QString &, const QString &) {}
void ErrorReport_Add(const FileReference &, const QString &) {}
void ErrorReport_Show() {}
QString ErrorReport_Text() { return {}; }
void reset() {}

} // namespace ErrorReportingProperties
