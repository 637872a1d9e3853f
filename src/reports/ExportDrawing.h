#pragma once

#include "hydraulics/ChartAxes.h"
#include "reports/ReportRows.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

class QIODevice;
class QPainter;

// The pieces of the exported chart picture other than the chart itself, drawn in pixels of
// the picture. `spot` follows each piece's progress for the error report of its caller.
namespace ExportDrawing
{

// The two pictures the export makes.
constexpr int kChartWidth = 800;
constexpr int kValuesWidth = 1400;
constexpr int kHeight = 1000;

// A new export picture: white, 16 bits per pixel.
QImage newPicture(int width, int height);

// The file format of a picture name: "JPEG" for ".jpg" and ".jpeg", "PNG" otherwise.
QByteArray pictureFormat(const QString &fileName);

// Where a picture goes and in which format.
struct PictureFile {
    QString path;
    QByteArray format; // "PNG" or "JPEG"
};
// The file for a name given in the save dialog with the type chosen there ("PNG", "JPEG", or
// empty when the dialog names none): a name ending in a picture suffix keeps it and is written
// in its format; any other name takes the chosen type's suffix and format (PNG when none).
PictureFile pictureFile(const QString &name, const QString &chosenType);

// The picture encoded in the format (PNG compressed as usual); false with the reason when it
// cannot be encoded.
bool encodePicture(const QImage &picture, const QByteArray &format, QByteArray *bytes,
                   QString *reason);

// Why no file can be written at `path`, in the user's words: a folder that is not there, a
// link that leads nowhere, or no permission to write in it or over the file, all where the
// writer will write (a link's target, in its own folder). Empty when nothing stands in the way.
QString writeObstacle(const QString &path);

// A titled table of label, value and unit sub-columns; answers the depth it used.
int32_t drawValueSection(QPainter &g, const ReportRows::ValueSection &section, int32_t x, int32_t y,
                         int32_t height, int32_t labelWidth, int32_t valueWidth, int32_t unitWidth,
                         int32_t &spot);

// The title in 16-pixel bold, the subtitle on its baseline in 12-pixel bold, and the project
// line 20 pixels lower in 12-pixel plain type.
void drawTitles(QPainter &g, double x, int32_t y, const QString &title, const QString &subtitle,
                const QString &projectLine, int32_t &spot);

// The legend box with its five labels and samples.
void drawLegend(QPainter &g, int32_t x, int32_t y, int32_t width, int32_t height, int32_t &spot);

// The size the logo is drawn at: a side of 0 follows from the logo's proportions; both 0 give
// its natural size.
QSize logoSize(const QSize &natural, int32_t width, int32_t height);
void drawLogo(QPainter &g, const QImage &logo, int32_t x, int32_t y, int32_t width, int32_t height);

// The axis numbers around the chart rectangle, in black "Arial" of the given size.
void drawAxisLabels(QPainter &g, const QRect &chart, const ChartAxes::AxisSet &axes,
                    int32_t textSize, int32_t &spot);
// The flow-axis title centred under the numbers.
void drawFlowTitle(QPainter &g, const QRect &chart, const QString &title);
// The head-axis picture, 25 by 250 pixels, 50 pixels left of the chart.
void drawHeadTitle(QPainter &g, const QRect &chart, const QImage &picture);

} // namespace ExportDrawing
