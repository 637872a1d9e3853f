// Draws the program's fourteen pictures into a folder (default: resources/pictures).
// The pictures are checked in; run this again only when the artwork changes. The build makes
// build/tools/picturegen/picturegen; from this folder:
//   QT_QPA_PLATFORM=offscreen ../../build/tools/picturegen/picturegen ../../resources/pictures
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <cstdio>

namespace
{

const char *kFamily = "Liberation Sans";
const QColor kNavy(18, 42, 84);
const QColor kTeal(0, 128, 140);
const QColor kWater(170, 214, 240);
const QColor kConcrete(196, 196, 188);
const QColor kSoil(150, 118, 82);

QFont font(double pixelSize, bool bold = false)
{
    QFont f(QString::fromLatin1(kFamily));
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    return f;
}

QImage canvas(int w, int h, QColor fill)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

bool save(const QImage &img, const QString &folder, const QString &name)
{
    const QString path = folder + QLatin1Char('/') + name;
    const bool jpeg = name.endsWith(QLatin1String(".jpg"));
    QImage out = jpeg ? img.convertToFormat(QImage::Format_RGB32) : img;
    if (!out.save(path, jpeg ? "JPG" : "PNG", jpeg ? 92 : -1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Upright axis title: the text runs bottom to top, centred in the picture.
QImage axisTitle(int w, int h, const QString &text, double pixelSize)
{
    QImage img = canvas(w, h, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(w / 2.0, h / 2.0);
    p.rotate(-90);
    p.setFont(font(pixelSize, true));
    p.setPen(Qt::black);
    p.drawText(QRectF(-h / 2.0, -w / 2.0, h, w), Qt::AlignCenter, text);
    return img;
}

// The emblem: a drop over a rising pump curve, scaled into `r`.
void drawEmblem(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double s = qMin(r.width(), r.height());
    const QPointF c = r.center();
    QPainterPath drop;
    drop.moveTo(c.x(), c.y() - s * 0.48);
    drop.cubicTo(c.x() + s * 0.10, c.y() - s * 0.25, c.x() + s * 0.38, c.y() + s * 0.02,
                 c.x() + s * 0.38, c.y() + s * 0.18);
    drop.arcTo(QRectF(c.x() - s * 0.38, c.y() - s * 0.20, s * 0.76, s * 0.68), 0, -180);
    drop.cubicTo(c.x() - s * 0.38, c.y() + s * 0.02, c.x() - s * 0.10, c.y() - s * 0.25, c.x(),
                 c.y() - s * 0.48);
    QLinearGradient g(c.x(), c.y() - s * 0.5, c.x(), c.y() + s * 0.5);
    g.setColorAt(0, QColor(90, 190, 220));
    g.setColorAt(1, kTeal);
    p.setPen(QPen(kNavy, qMax(1.0, s * 0.03)));
    p.setBrush(g);
    p.drawPath(drop);
    // A falling pump curve crossing a rising system curve inside the drop.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, qMax(1.0, s * 0.035), Qt::SolidLine, Qt::RoundCap));
    QPainterPath pump;
    pump.moveTo(c.x() - s * 0.26, c.y() - s * 0.02);
    pump.quadTo(c.x() + s * 0.05, c.y() - s * 0.02, c.x() + s * 0.26, c.y() + s * 0.30);
    p.drawPath(pump);
    p.setPen(QPen(QColor(255, 214, 90), qMax(1.0, s * 0.035), Qt::SolidLine, Qt::RoundCap));
    QPainterPath sys;
    sys.moveTo(c.x() - s * 0.26, c.y() + s * 0.30);
    sys.quadTo(c.x() + s * 0.05, c.y() + s * 0.26, c.x() + s * 0.24, c.y() + s * 0.02);
    p.drawPath(sys);
    p.restore();
}

QImage logo(int w, int h)
{
    QImage img = canvas(w, h, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double u = w / 158.0;
    p.setPen(QPen(kNavy, qMax(1.0, 2 * u)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3 * u, 3 * u, w - 6 * u, h - 6 * u), 10 * u, 10 * u);
    drawEmblem(p, QRectF(w * 0.18, h * 0.08, w * 0.64, h * 0.46));
    p.setPen(kNavy);
    p.setFont(font(24 * u, true));
    p.drawText(QRectF(0, h * 0.56, w, h * 0.14), Qt::AlignCenter, QStringLiteral("Quorvid"));
    p.drawText(QRectF(0, h * 0.69, w, h * 0.14), Qt::AlignCenter, QStringLiteral("Rorizu"));
    p.setPen(kTeal);
    p.setFont(font(10 * u));
    p.drawText(QRectF(0, h * 0.83, w, h * 0.10), Qt::AlignCenter, QStringLiteral("Pump selection"));
    return img;
}

QImage splash(int w, int h)
{
    QImage img = canvas(w, h, kNavy);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(28, 74, 128));
    g.setColorAt(0.65, kNavy);
    g.setColorAt(1, QColor(8, 20, 42));
    p.fillRect(img.rect(), g);
    // A faint chart grid behind the title.
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    for (int x = 40; x < w; x += 40)
        p.drawLine(x, 20, x, h - 120);
    for (int y = 20; y < h - 110; y += 40)
        p.drawLine(20, y, w - 20, y);
    drawEmblem(p, QRectF(40, 50, 200, 230));
    p.setPen(Qt::white);
    p.setFont(font(56, true));
    p.drawText(QRectF(250, 80, w - 270, 70), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Quorvid"));
    p.drawText(QRectF(250, 145, w - 270, 70), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Rorizu"));
    p.setPen(QColor(170, 220, 235));
    p.setFont(font(19));
    p.drawText(QRectF(252, 222, w - 270, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Pressurized distribution design"));
    p.drawText(QRectF(252, 250, w - 270, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("and pump selection"));
    // A band for the version lines at the lower right.
    p.setPen(QPen(QColor(90, 190, 220), 2));
    p.drawLine(20, 372, w - 20, 372);
    return img;
}

struct TankStyle {
    enum Kind { Standard, DrainBack, ColdWeather } kind;
    QString caption;
};

void dimension(QPainter &p, double x, double y1, double y2, double gapTop, double gapBottom)
{
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(x - 6, y1), QPointF(x + 6, y1));
    p.drawLine(QPointF(x - 6, y2), QPointF(x + 6, y2));
    p.drawLine(QPointF(x, y1), QPointF(x, gapTop));
    p.drawLine(QPointF(x, gapBottom), QPointF(x, y2));
    p.setBrush(Qt::black);
    QPolygonF up({QPointF(x, y1), QPointF(x - 4, y1 + 8), QPointF(x + 4, y1 + 8)});
    QPolygonF down({QPointF(x, y2), QPointF(x - 4, y2 - 8), QPointF(x + 4, y2 - 8)});
    p.drawPolygon(up);
    p.drawPolygon(down);
    p.restore();
}

void floatBall(QPainter &p, QPointF hanger, QPointF ball, double r)
{
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(hanger, ball);
    QRadialGradient g(ball - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, QColor(255, 240, 150));
    g.setColorAt(1, QColor(220, 150, 20));
    p.setBrush(g);
    p.drawEllipse(ball, r * 1.3, r);
    p.restore();
}

// The discharge line out of the tank, with the option's own features.
void dischargeOptions(QPainter &p, TankStyle::Kind kind, double x, double top, double bottom,
                      double outY, double outX)
{
    p.save();
    p.setPen(QPen(Qt::black, 1));
    if (kind == TankStyle::ColdWeather) {
        // Insulation jacket and heat trace along the riser and the outlet.
        p.setBrush(QColor(250, 200, 210));
        p.drawRect(QRectF(x - 9, top, 18, outY - top + 9));
        p.drawRect(QRectF(x - 9, outY - 9, outX - x + 9, 18));
        p.setPen(QPen(QColor(200, 30, 30), 1.5, Qt::DashLine));
        p.drawLine(QPointF(x + 6, outY), QPointF(x + 6, bottom));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(x - 4, outY - 4, 8, bottom - outY + 4));
    p.drawRect(QRectF(x - 4, outY - 4, outX - x + 4, 8));
    if (kind == TankStyle::DrainBack) {
        // The outlet falls back to the tank, with a weep hole in the riser.
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, (outY + bottom) / 2), 3, 3);
        p.setPen(QPen(QColor(0, 90, 160), 1.5));
        p.drawLine(QPointF(outX - 4, outY - 10), QPointF(x + 12, outY - 20));
        p.drawLine(QPointF(x + 12, outY - 20), QPointF(x + 18, outY - 16));
        p.drawLine(QPointF(x + 12, outY - 20), QPointF(x + 18, outY - 25));
    }
    p.restore();
}

// Start-tab tank, drawn for a 390 x 462 canvas. Three float heights are written beside the
// floats at (107, 341), (133, 363) and (159, 384).
QImage startTank(const TankStyle &style)
{
    const int w = 390, h = 462;
    QImage img = canvas(w, h, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Soil and ground.
    p.fillRect(QRectF(0, 70, w, h - 70), QColor(233, 222, 204));
    p.setPen(QPen(kSoil, 2));
    p.drawLine(0, 70, w, 70);
    // Tank walls, riser and lid.
    const QRectF tank(40, 120, 300, 320);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(kConcrete);
    p.drawRect(tank.adjusted(-10, -10, 10, 10));
    p.setBrush(Qt::white);
    p.drawRect(tank);
    p.setBrush(kConcrete);
    p.drawRect(QRectF(200, 60, 120, 50));
    p.drawRect(QRectF(192, 52, 136, 10));
    // Water.
    p.setPen(Qt::NoPen);
    p.setBrush(kWater);
    p.drawRect(QRectF(tank.left(), 300, tank.width(), tank.bottom() - 300));
    p.setPen(QPen(QColor(40, 110, 170), 1));
    p.drawLine(QPointF(tank.left(), 300), QPointF(tank.right(), 300));
    // Inlet pipe on the left.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(0, 150, 52, 14));
    // Pump vault and pump at the bottom right.
    p.setBrush(QColor(210, 225, 235));
    p.drawRect(QRectF(230, 130, 80, 305));
    p.setBrush(QColor(60, 90, 140));
    p.drawRoundedRect(QRectF(250, 380, 40, 52), 6, 6);
    dischargeOptions(p, style.kind, 270, 60, 380, 92, w);
    // Float tree and floats, stepping down to the right beside their labels.
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(80, 110), QPointF(80, 330));
    floatBall(p, QPointF(80, 300), QPointF(96, 348), 8);
    floatBall(p, QPointF(80, 320), QPointF(122, 371), 8);
    floatBall(p, QPointF(80, 330), QPointF(148, 393), 8);
    // White plates for the three float labels.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(107, 341, 30, 18));
    p.drawRect(QRectF(133, 363, 30, 18));
    p.drawRect(QRectF(159, 384, 30, 18));
    p.setPen(Qt::black);
    p.setFont(font(11));
    p.drawText(QRectF(141, 343, 60, 16), Qt::AlignLeft, QStringLiteral("Alarm"));
    p.drawText(QRectF(167, 365, 60, 16), Qt::AlignLeft, QStringLiteral("On"));
    p.drawText(QRectF(193, 386, 60, 16), Qt::AlignLeft, QStringLiteral("Off"));
    p.setFont(font(14, true));
    p.drawText(QRectF(10, 8, w - 20, 24), Qt::AlignLeft, style.caption);
    return img;
}

// Tank Volumes diagram, drawn for a 685 x 521 canvas. The program writes the volumes at
// x 553/620 (y 237, 318, 348, 375), the burial depth centred on 342 at y 151, the invert
// height on 164 at y 294, the tank height on 224 at y 325 and the float heights at
// (304, 380), (350, 420) and (395, 460).
QImage fullTank(const TankStyle &style)
{
    const int w = 685, h = 521;
    QImage img = canvas(w, h, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double ground = 110;
    const QRectF tank(120, 175, 400, 320);
    // Soil over and around the tank.
    p.fillRect(QRectF(0, ground, 545, h - ground), QColor(233, 222, 204));
    p.setPen(QPen(kSoil, 2));
    p.drawLine(QPointF(0, ground), QPointF(545, ground));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(kConcrete);
    p.drawRect(tank.adjusted(-10, -10, 10, 10));
    p.setBrush(Qt::white);
    p.drawRect(tank);
    // Riser to grade.
    p.setBrush(kConcrete);
    p.drawRect(QRectF(380, ground - 8, 110, 57));
    // Water up to the alarm float.
    const double alarm = 350, on = 390, off = 430, inlet = 250;
    p.setPen(Qt::NoPen);
    p.setBrush(kWater);
    p.drawRect(QRectF(tank.left(), alarm, tank.width(), tank.bottom() - alarm));
    // Inlet pipe on the left; its invert sets the top of the reserve.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(30, inlet - 16, 100, 16));
    // Levels across the tank.
    p.setPen(QPen(QColor(40, 110, 170), 1, Qt::DashLine));
    for (double y : {inlet, 300.0, alarm, on, off})
        p.drawLine(QPointF(tank.left(), y), QPointF(tank.right() + 20, y));
    // Zone brackets beside the captions.
    p.setPen(QPen(kTeal, 2));
    auto bracket = [&p](double y1, double y2) {
        p.drawLine(QPointF(532, y1 + 2), QPointF(540, y1 + 2));
        p.drawLine(QPointF(540, y1 + 2), QPointF(540, y2 - 2));
        p.drawLine(QPointF(532, y2 - 2), QPointF(540, y2 - 2));
    };
    bracket(tank.top(), inlet + 60); // freeboard
    bracket(inlet + 60, alarm - 14); // reserve
    bracket(alarm - 14, alarm + 6);  // surge
    bracket(alarm + 6, off);         // dose
    // Pump and discharge at the right.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(60, 90, 140));
    p.drawRoundedRect(QRectF(445, 435, 40, 55), 6, 6);
    dischargeOptions(p, style.kind, 465, ground - 8, 435, 140, 545);
    // Dimension lines with gaps where the program writes their values.
    dimension(p, 342, ground, tank.top() - 10, 136, 156);
    dimension(p, 164, inlet, tank.bottom(), 280, 300);
    dimension(p, 224, tank.top(), tank.bottom(), 311, 331);
    // Float tree and floats above their heights.
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(270, ground), QPointF(270, 330));
    floatBall(p, QPointF(270, 320), QPointF(304, 356), 9);
    floatBall(p, QPointF(270, 326), QPointF(350, 396), 9);
    floatBall(p, QPointF(270, 330), QPointF(395, 436), 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    for (QPointF c : {QPointF(304, 375), QPointF(350, 415), QPointF(395, 455)})
        p.drawRoundedRect(QRectF(c.x() - 26, c.y() - 13, 52, 18), 4, 4);
    p.setPen(Qt::black);
    p.setFont(font(15, true));
    p.drawText(QRectF(12, 10, 400, 24), Qt::AlignLeft, style.caption);
    p.setFont(font(11));
    p.drawText(QRectF(12, ground - 20, 120, 16), Qt::AlignLeft, QStringLiteral("Grade"));
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    const TankStyle standard{TankStyle::Standard, QStringLiteral("Standard tank")};
    const TankStyle drainBack{TankStyle::DrainBack, QStringLiteral("Drain-back")};
    const TankStyle coldWeather{TankStyle::ColdWeather, QStringLiteral("Cold-weather kit")};

    bool ok = true;
    ok &= save(axisTitle(21, 210, QStringLiteral("Total Dynamic Head (m)"), 12), folder,
               QStringLiteral("TDH_Mac_Meters.png"));
    ok &= save(axisTitle(21, 210, QStringLiteral("Total Dynamic Head (ft)"), 12), folder,
               QStringLiteral("TDH_Mac_Feet.png"));
    ok &= save(logo(158, 218), folder, QStringLiteral("MakerLogoSmall.png"));
    ok &= save(axisTitle(60, 600, QStringLiteral("Total Dynamic Head (ft)"), 36), folder,
               QStringLiteral("Print_TDH_Feet.png"));
    ok &= save(axisTitle(60, 600, QStringLiteral("Total Dynamic Head (m)"), 36), folder,
               QStringLiteral("Print_TDH_Meters.png"));
    ok &= save(logo(375, 525), folder, QStringLiteral("MakerLogoPrint.jpg"));
    ok &= save(startTank(coldWeather), folder, QStringLiteral("ColdWeatherTank.jpg"));
    ok &= save(startTank(drainBack), folder, QStringLiteral("DrainBackTank.jpg"));
    ok &= save(startTank(standard), folder, QStringLiteral("StdTank.jpg"));
    ok &= save(splash(643, 481), folder, QStringLiteral("Quorvid_Splash.jpg"));
    ok &= save(fullTank(coldWeather), folder, QStringLiteral("CWTankFull.jpg"));
    ok &= save(fullTank(drainBack), folder, QStringLiteral("DBTankFull.jpg"));
    ok &= save(fullTank(standard), folder, QStringLiteral("StdTankFull.jpg"));
    ok &= save(logo(156, 218), folder, QStringLiteral("MakerLogoSmall1.png"));
    return ok ? 0 : 1;
}
