#include "model/Globals.h"

namespace Globals {

SystemType SysVal;
std::unique_ptr<PipeClassType> PipeData;
QVector<ChartDataType> PumpData;
pugi::xml_document PumpDataXML;
int32_t MetricFlag = 0;
bool WeNeedToSaveFlag = false;
QString OpenSaveFileName = QStringLiteral("Untitled.qvk");
QString OpenSaveFilePath = QStringLiteral("Untitled.qvk");
int32_t OpPointLoc = 0;
Printer *myPrinter = nullptr;
QVector<std::array<QString, 2>> HelpMenuFiles;

double Val(const QString &) { return 0; }
QString Str(float v) { return QString::number(v); }
QString Str(double v) { return QString::number(v); }
QString Str(int32_t v) { return QString::number(v); }
float UnitConvert(float, int32_t, int32_t) { return 0; }
QString ParseKey(const QString &, const QString &, int32_t) { return {}; }
float StringDivision(const QString &) { return 0; }
QString FormatDecimal(const QString &, int32_t) { return {}; }
int32_t InList(const QString &, const QString &, const QString &) { return 0; }
int32_t FindPopIndex(const QString &, const QStringList &, int32_t d) { return d; }
int32_t DisplayMessage(const QString &, const QString &, const QString &, const QString &,
                       const QString &, int32_t, QObject *) { return 0; }
void resetModuleState() {}

} // namespace Globals
