// The chart exported as a picture, alone or with the report's titles, values, legend and logo.
#include "mainwindow/wMain.h"

#include "model/AtomicTextFile.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/Presenter.h"
#include "reports/ExportDrawing.h"
#include "reports/ReportCommon.h"
#include "reports/ReportRows.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace
{

// The case shared by every exported section, choosing pressurized rows and metric units.
ReportRows::Case currentCase(const wMain &w)
{
    return {w.PressurizedFlag, Globals::isMetric(Globals::MetricFlag)};
}

using SectionRows = ReportRows::ValueSection (*)(const SystemType &, ReportRows::Case);

// Opens a painter on the picture, draws one ReportRows builder's rows and returns the depth in
// pixels. On failure the error is reported under the section's module name and 0 is returned, so
// the next section moves down by the 5-pixel gap alone.
int32_t exportSection(wMain &w, QImage &picture, SectionRows rows, const QString &module, int32_t x,
                      int32_t y, int32_t height, int32_t labelWidth, int32_t valueWidth,
                      int32_t unitWidth)
{
    int32_t spot = 0;
    try {
        // The painter ends as it leaves scope, before the next part opens its own on the same
        // picture.
        QPainter g(&picture);
        return ExportDrawing::drawValueSection(g, rows(Globals::SysVal, currentCase(w)), x, y,
                                               height, labelWidth, valueWidth, unitWidth, spot);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, module);
        return 0;
    }
}

} // namespace

QImage wMain::Export_ChartPicture(int32_t flag)
{
    // Chart only: a 600 × 800 chart at (100, 100).
    QImage picture = ExportDrawing::newPicture(ExportDrawing::kChartWidth, ExportDrawing::kHeight);
    Export_DrawChart(picture, flag, 100, 100, 600, 800);
    return picture;
}

QImage wMain::Export_ChartAndValuesPicture(int32_t flag)
{
    // A wider picture: the values take the left side and the chart moves to x 500.
    QImage picture = ExportDrawing::newPicture(ExportDrawing::kValuesWidth, ExportDrawing::kHeight);
    Export_DrawChart(picture, flag, 500, 100, 600, 800);
    Export_DrawTitles(picture, 50.0, 50);
    // Each section starts below the last with a 5-pixel gap, e.g. depths 120 and 90 put
    // calculations at 225 and friction at 320.
    int32_t y = 100;
    y += Export_DrawParameters(picture, 75, y, 500, 200, 50, 50) + 5;
    y += Export_DrawCalculations(picture, 75, y, 500, 200, 50, 50) + 5;
    y += Export_DrawFriction(picture, 75, y, 500, 200, 50, 50) + 5;
    y += Export_DrawVolume(picture, 75, y, 500, 200, 50, 50) + 5;
    Export_DrawPumpSize(picture, 75, y, 500, 200, 50, 50);
    Export_DrawLegend(picture, 1150, 770, 130, 130);
    Export_DrawLogo(picture, 1140, 20, 0, 0);
    return picture;
}

void wMain::Export_Chart(int32_t flag)
{
    try {
        // The picture is fully built before it is saved; save failures are shown by
        // Export_SavePicture, whose result is not used here.
        Export_SavePicture(Export_ChartPicture(flag));
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Export_Chart"));
    }
}

void wMain::Export_ChartAndValues(int32_t flag)
{
    try {
        Export_SavePicture(Export_ChartAndValuesPicture(flag));
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Export_ChartAndValues"));
    }
}

void wMain::Export_DrawChart(QImage &picture, int32_t flag, int32_t x, int32_t y, int32_t width,
                             int32_t height)
{
    int32_t spot = 0;
    try {
        const QRect rect(x, y, width, height);
        const bool metric = Globals::isMetric(Globals::MetricFlag);
        QPainter g(&picture);
        g.save();
        // Clipping and moving the origin to the chart corner lets the renderers draw in 0..width,
        // 0..height. The restore comes before the axis numbers, which are placed in picture
        // coordinates.
        g.setClipRect(rect);
        g.translate(x, y);
        spot = 1;
        // Report_ChartAxes first recalculates the system curve, so spot 1 also covers that step.
        const ChartAxes::AxisSet axes = Report_ChartAxes();
        spot = 2;
        // Label size 9; crossings are always drawn, the system curve only when flag is 0.
        Report_DrawChart(&g, rect.size(), axes, 9, true, flag == 0);
        g.restore();
        Export_DrawAxisLabels(&g, x, y, height, width, axes.xsize, axes.ysize, axes.xmajor,
                              axes.ymajor, 10);
        spot = 3;
        ExportDrawing::drawFlowTitle(g, rect, ReportCommon::flowAxisTitle(metric));
        spot = 4;
        ExportDrawing::drawHeadTitle(g, rect, ReportCommon::headAxisPicture(metric));
        spot = 5;
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, QStringLiteral("Export_Chart"));
    }
}

void wMain::Export_DrawAxisLabels(QPainter *g, int32_t x, int32_t y, int32_t height, int32_t width,
                                  int32_t xsize, int32_t ysize, int32_t xmajor, int32_t ymajor,
                                  int32_t textSize)
{
    int32_t spot = 0;
    try {
        // A null painter is turned into an error so that the catch records it together with the
        // arguments.
        if (!g)
            throw ErrorReportingProperties::RuntimeError(
                ErrorReportingProperties::ErrorKind::NilObject, QStringLiteral("No picture"));
        ChartAxes::AxisSet axes;
        axes.xsize = xsize;
        axes.ysize = ysize;
        axes.xmajor = xmajor;
        axes.ymajor = ymajor;
        ExportDrawing::drawAxisLabels(*g, QRect(x, y, width, height), axes, textSize, spot);
    } catch (...) {
        // Unlike the other parts, this catch records the error, adds each layout argument as a
        // value and then shows the report, so the failing geometry can be read from it.
        ErrorReportingProperties::capture(spot, QStringLiteral("Export_DrawAxisLabels"));
        ErrorReportingProperties::ErrorReport_Add(float(x), QStringLiteral("XZero"));
        ErrorReportingProperties::ErrorReport_Add(float(y), QStringLiteral("YZero"));
        ErrorReportingProperties::ErrorReport_Add(float(xmajor), QStringLiteral("MajorXinc"));
        ErrorReportingProperties::ErrorReport_Add(float(ymajor), QStringLiteral("MajorYinc"));
        ErrorReportingProperties::ErrorReport_Add(float(textSize), QStringLiteral("Text"));
        ErrorReportingProperties::ErrorReport_Add(float(height), QStringLiteral("Height"));
        ErrorReportingProperties::ErrorReport_Add(float(width), QStringLiteral("Width"));
        ErrorReportingProperties::ErrorReport_Show();
    }
}

void wMain::Export_DrawTitles(QImage &picture, double x, int32_t y)
{
    int32_t spot = 0;
    try {
        QPainter g(&picture);
        g.setPen(Qt::black);
        // Three lines: the selection title, the project-type subtitle and the project line.
        ExportDrawing::drawTitles(g, x, y, ReportCommon::selectionTitle(PressurizedFlag),
                                  ReportCommon::projectTypeSubtitle(Globals::SysVal.ProjectType),
                                  ReportCommon::projectLine(Globals::SysVal), spot);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, QStringLiteral("Export-DrawTitles"));
    }
}

int32_t wMain::Export_DrawParameters(QImage &picture, int32_t x, int32_t y, int32_t height,
                                     int32_t labelWidth, int32_t valueWidth, int32_t unitWidth)
{
    // Each section command passes its own ReportRows builder and module name to exportSection.
    return exportSection(*this, picture, &ReportRows::parameters,
                         QStringLiteral("Export-DrawParameters"), x, y, height, labelWidth,
                         valueWidth, unitWidth);
}

int32_t wMain::Export_DrawCalculations(QImage &picture, int32_t x, int32_t y, int32_t height,
                                       int32_t labelWidth, int32_t valueWidth, int32_t unitWidth)
{
    return exportSection(*this, picture, &ReportRows::calculations,
                         QStringLiteral("Export-DrawCalculations"), x, y, height, labelWidth,
                         valueWidth, unitWidth);
}

int32_t wMain::Export_DrawFriction(QImage &picture, int32_t x, int32_t y, int32_t height,
                                   int32_t labelWidth, int32_t valueWidth, int32_t unitWidth)
{
    return exportSection(*this, picture, &ReportRows::friction,
                         QStringLiteral("Export-DrawFriction"), x, y, height, labelWidth,
                         valueWidth, unitWidth);
}

int32_t wMain::Export_DrawVolume(QImage &picture, int32_t x, int32_t y, int32_t height,
                                 int32_t labelWidth, int32_t valueWidth, int32_t unitWidth)
{
    return exportSection(*this, picture, &ReportRows::volumes, QStringLiteral("Export-DrawVolume"),
                         x, y, height, labelWidth, valueWidth, unitWidth);
}

int32_t wMain::Export_DrawPumpSize(QImage &picture, int32_t x, int32_t y, int32_t height,
                                   int32_t labelWidth, int32_t valueWidth, int32_t unitWidth)
{
    return exportSection(*this, picture, &ReportRows::pumpSize,
                         QStringLiteral("Export-DrawPumpSize"), x, y, height, labelWidth,
                         valueWidth, unitWidth);
}

void wMain::Export_DrawLegend(QImage &picture, int32_t x, int32_t y, int32_t width, int32_t height)
{
    int32_t spot = 0;
    try {
        QPainter g(&picture);
        // drawLegend advances spot as it goes; the catch reports the last value it reached.
        ExportDrawing::drawLegend(g, x, y, width, height, spot);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, QStringLiteral("Export-DrawLegend"));
    }
}

void wMain::Export_DrawLogo(QImage &picture, int32_t x, int32_t y, int32_t width, int32_t height)
{
    try {
        QPainter g(&picture);
        ExportDrawing::drawLogo(g, ReportCommon::exportLogoPicture(), x, y, width, height);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Export-DrawLogo"));
    }
}

bool wMain::Export_SavePicture(const QImage &picture)
{
    const Dialogs::PictureTarget chosen =
        Dialogs::presenter().savePicture(picture, QString(), this);
    // An empty chosen path returns false without any message.
    if (chosen.path.isEmpty())
        return false;
    // pictureFile settles the final path and format from the chosen path and type.
    const ExportDrawing::PictureFile file = ExportDrawing::pictureFile(chosen.path, chosen.type);
    // Written as a whole through the atomic writer, so that a failed write leaves an earlier
    // file whole.
    QString reason = ExportDrawing::writeObstacle(file.path);
    QByteArray bytes;
    QString remark;
    // Each step runs only if the one before succeeded, so reason holds the first failure's text
    // for the message below.
    if (reason.isEmpty() && ExportDrawing::encodePicture(picture, file.format, &bytes, &reason) &&
        AtomicTextFile::writeBytes(file.path, bytes, &reason, AtomicTextFile::Naming::User,
                                   &remark)) {
        // A non-empty remark after a successful write is shown as information; a plain success
        // shows nothing.
        if (!remark.isEmpty())
            Globals::DisplayMessage(QStringLiteral("The picture was saved."), remark,
                                    QStringLiteral("OK"), QString(), QString(), 1, this);
        return true;
    }
    // The message names the file in native separators and the reason of the first failing step.
    Globals::DisplayMessage(QStringLiteral("The picture could not be saved."),
                            QStringLiteral("\"%1\" could not be written: %2")
                                .arg(QDir::toNativeSeparators(file.path), reason),
                            QStringLiteral("OK"), QString(), QString(), 2, this);
    return false;
}
