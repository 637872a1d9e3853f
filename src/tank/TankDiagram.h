#pragma once

#include "model/SystemType.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <utility>

class QPainter;

// The two pictures of the pump tank: the Start tab's tank with its floats and the Tank Volumes
// tab's filled tank with volumes, dimensions and float heights written over it. Both renderers
// draw on any paint device, so the screen and the printed package report share them.
namespace Tank
{

// Which picture the cold-weather option calls for.
enum class TankPicture { Standard, DrainBack, ColdWeatherKit };

TankPicture pictureFor(bool coldWeatherChecked, bool drainBackSelected);

// The layout size the volumes diagram's positions are given in; other sizes are scaled.
constexpr int kVolumesWidth = 685;
constexpr int kVolumesHeight = 521;

struct VolumesDiagram {
    QString freeboard; // volume texts, already rounded to whole gallons
    QString reserve;
    QString surge;
    QString depth; // dimension texts, already rounded to whole inches
    QString invert;
    QString height;
    QString hwa; // float heights as the user typed them
    QString on;
    QString off;
    bool timedDosing = false;
    // A float whose height is no number is left out, inch mark and all, as on paper; the
    // lowest float also with an analog timer.
    bool showHwa = true;
    bool showOn = true;
    bool showOff = true;
};

// The project's values for the diagram; the float heights are the texts of the Start tab's
// fields, as the user typed them. A volume or dimension that is no number is empty and left out.
VolumesDiagram volumesDiagram(const SystemType &project, const QString &hwa, const QString &on,
                              const QString &off);

// The picture of the program's resources: the Start tab's tank with its floats, or the filled
// tank of the Tank Volumes diagram. Null when the file cannot be read.
QImage tankPicture(TankPicture picture, bool filled);

// Stretches the picture over the whole surface; a null picture draws nothing.
void drawTankPicture(QPainter &painter, const QSize &size, const QImage &picture);

// The filled-tank picture with every text of the diagram.
void drawVolumesDiagram(QPainter &painter, const QSize &size, const QImage &picture,
                        const VolumesDiagram &values);

// ---- the renderer both diagrams share ----

// One text of a diagram, placed in the diagram's own coordinates (its design size): `text`
// followed by `suffix`. `x` is the anchor: the left end, the centre or the right end of the
// whole text, or of `text` alone when the suffix is not measured; `y` is the baseline.
struct DiagramLabel {
    enum Align { Left, Centre, Right };
    // Written as {text, x, y} and on to the fields a label needs.
    DiagramLabel(QString text = QString(), double x = 0, int y = 0, Align align = Left,
                 QString suffix = QString(), bool measureSuffix = true)
        : text(std::move(text)), x(x), y(y), align(align), suffix(std::move(suffix)),
          measureSuffix(measureSuffix)
    {
    }
    QString text;
    double x = 0;
    int y = 0;
    Align align = Left;
    QString suffix;
    bool measureSuffix = true;
};

// A white band over the picture, drawn before or after the labels.
struct DiagramMask {
    QRect rect;
    bool afterLabels = false;
};

struct DiagramLayout {
    QSize designSize;     // the size the positions and the text size are given for
    QString fontFamily;   // empty: the surface's own font
    double textSize = 10; // points of the design size
    QVector<DiagramLabel> labels;
    QVector<DiagramMask> masks;
};

// Stretches the picture over the surface and draws the labels and masks in the diagram's own
// proportions: a surface of another size (a printed page at any resolution) gets the same
// drawing scaled, texts included. A null picture leaves the labels on white.
void drawDiagram(QPainter &painter, const QSize &size, const QImage &picture,
                 const DiagramLayout &layout);

} // namespace Tank
