// Draws the program's desktop icons into a hicolor icon theme folder: the application icon and
// the project-file icon, each as a scalable SVG and as PNGs of the usual sizes. Both forms are
// made from one list of shapes, so every size shows the same drawing (with bolder lines where
// the size is small); optionally the application icon's PNGs once more in a plain folder. Run by
// the build:
//   icongen <folder> <application icon name> <project-file icon name> [<window icon folder>]
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <vector>

namespace
{

constexpr double kCanvas = 256.0;
const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QString num(double v)
{
    return QString::number(v, 'g', 6);
}

QString hex(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

// A path kept both as SVG path data and as a QPainterPath.
class Path
{
public:
    Path &move(double x, double y)
    {
        m_d += QStringLiteral("M%1 %2 ").arg(num(x), num(y));
        m_path.moveTo(x, y);
        return *this;
    }
    Path &line(double x, double y)
    {
        m_d += QStringLiteral("L%1 %2 ").arg(num(x), num(y));
        m_path.lineTo(x, y);
        return *this;
    }
    Path &cubic(QPointF c1, QPointF c2, QPointF end)
    {
        m_d += QStringLiteral("C%1 %2 %3 %4 %5 %6 ")
                   .arg(num(c1.x()), num(c1.y()), num(c2.x()), num(c2.y()), num(end.x()),
                        num(end.y()));
        m_path.cubicTo(c1, c2, end);
        return *this;
    }
    // A quarter-circle corner from the current point to `end`, both one radius from `corner`.
    Path &round(QPointF corner, QPointF end)
    {
        constexpr double k = 0.5523; // control distance of a quarter circle, per unit radius
        const QPointF start = m_path.currentPosition();
        const QPointF c1 = start + (corner - start) * k;
        const QPointF c2 = end + (corner - end) * k;
        return cubic(c1, c2, end);
    }
    Path &close()
    {
        m_d += QStringLiteral("Z");
        m_path.closeSubpath();
        return *this;
    }
    QString data() const { return m_d.trimmed(); }
    const QPainterPath &painterPath() const { return m_path; }

private:
    QString m_d;
    QPainterPath m_path;
};

struct Gradient {
    QPointF from, to;
    QColor top, bottom;
};

struct Shape {
    Path path;
    bool isCircle = false;
    QPointF centre;
    double radius = 0;
    QColor fill = Qt::transparent;
    bool gradientFill = false;
    Gradient gradient;
    QColor stroke = Qt::transparent;
    double strokeWidth = 0;
    double opacity = 1;
};

QPointF bezier(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3, double t)
{
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// Where two cubic curves cross, found by sampling both finely.
QPointF crossing(const QPointF a[4], const QPointF b[4])
{
    QPointF best;
    double bestDistance = 1e18;
    const int n = 400;
    for (int i = 0; i <= n; ++i) {
        const QPointF p = bezier(a[0], a[1], a[2], a[3], double(i) / n);
        for (int j = 0; j <= n; ++j) {
            const QPointF q = bezier(b[0], b[1], b[2], b[3], double(j) / n);
            const double d = std::hypot(p.x() - q.x(), p.y() - q.y());
            if (d < bestDistance) {
                bestDistance = d;
                best = (p + q) / 2;
            }
        }
    }
    return best;
}

Shape strokeShape(const Path &path, const QColor &colour, double width, double opacity = 1)
{
    Shape s;
    s.path = path;
    s.stroke = colour;
    s.strokeWidth = width;
    s.opacity = opacity;
    return s;
}

Shape circle(QPointF centre, double radius, const QColor &fill, const QColor &stroke,
             double strokeWidth)
{
    Shape s;
    s.isCircle = true;
    s.centre = centre;
    s.radius = radius;
    s.fill = fill;
    s.stroke = stroke;
    s.strokeWidth = strokeWidth;
    return s;
}

// A falling pump curve over a rising system curve inside a pair of axes, with the operating
// point marked where they cross: the picture both icons share, placed with the corner of the
// axes at `origin`, in the given width, height and line width.
void addChart(std::vector<Shape> &shapes, QPointF origin, double w, double h, double line,
              const QColor &axes, const QColor &system, const QColor &pump, const QColor &dot,
              const QColor &ring)
{
    auto at = [&](double fx, double fy) {
        return QPointF(origin.x() + fx * w, origin.y() - fy * h);
    };
    Path axis;
    axis.move(at(0, 1).x(), at(0, 1).y())
        .line(origin.x(), origin.y())
        .line(at(1, 0).x(), at(1, 0).y());
    shapes.push_back(strokeShape(axis, axes, line));

    const QPointF sys[4] = {at(0, 0.12), at(0.34, 0.15), at(0.66, 0.32), at(0.95, 0.9)};
    const QPointF pmp[4] = {at(0, 0.83), at(0.40, 0.82), at(0.72, 0.62), at(0.92, 0.04)};
    Path systemCurve;
    systemCurve.move(sys[0].x(), sys[0].y()).cubic(sys[1], sys[2], sys[3]);
    shapes.push_back(strokeShape(systemCurve, system, line));
    Path pumpCurve;
    pumpCurve.move(pmp[0].x(), pmp[0].y()).cubic(pmp[1], pmp[2], pmp[3]);
    shapes.push_back(strokeShape(pumpCurve, pump, line * 1.2));
    shapes.push_back(circle(crossing(sys, pmp), line * 1.35, dot, ring, line * 0.5));
}

// `weight` thickens the lines for the small sizes, where the drawing's own lines would be
// thinner than a pixel; the grid is left out there.
std::vector<Shape> applicationIcon(double weight)
{
    std::vector<Shape> shapes;
    const double lo = 16, hi = 240, r = 44;
    Shape back;
    back.path.move(lo + r, lo)
        .line(hi - r, lo)
        .round({hi, lo}, {hi, lo + r})
        .line(hi, hi - r)
        .round({hi, hi}, {hi - r, hi})
        .line(lo + r, hi)
        .round({lo, hi}, {lo, hi - r})
        .line(lo, lo + r)
        .round({lo, lo}, {lo + r, lo})
        .close();
    back.gradientFill = true;
    back.gradient = {{0, lo}, {0, hi}, QColor(0, 128, 140), QColor(18, 42, 84)};
    shapes.push_back(back);

    // A faint grid behind the chart.
    if (weight == 1) {
        for (double y : {86.0, 126.0, 166.0}) {
            Path p;
            p.move(58, y).line(212, y);
            shapes.push_back(strokeShape(p, Qt::white, 3, 0.2));
        }
        for (double x : {98.0, 138.0, 178.0}) {
            Path p;
            p.move(x, 50).line(x, 204);
            shapes.push_back(strokeShape(p, Qt::white, 3, 0.2));
        }
    }
    addChart(shapes, {58, 204}, 158, 156, 10 * weight, Qt::white, QColor(170, 214, 240),
             QColor(247, 148, 29), Qt::white, QColor(18, 42, 84));
    return shapes;
}

std::vector<Shape> projectFileIcon(double weight)
{
    std::vector<Shape> shapes;
    const QColor edge(110, 122, 136);
    Shape page;
    page.path.move(52, 16).line(164, 16).line(212, 64).line(212, 240).line(52, 240).close();
    page.fill = Qt::white;
    page.stroke = edge;
    page.strokeWidth = 6 * weight;
    shapes.push_back(page);
    Shape fold;
    fold.path.move(164, 16).line(164, 64).line(212, 64).close();
    fold.fill = QColor(214, 222, 230);
    fold.stroke = edge;
    fold.strokeWidth = 6 * weight;
    shapes.push_back(fold);
    addChart(shapes, {78, 212}, 110, 116, 8 * weight, QColor(18, 42, 84), QColor(0, 128, 140),
             QColor(247, 148, 29), Qt::white, QColor(18, 42, 84));
    return shapes;
}

void paint(QPainter &painter, const Shape &s)
{
    painter.setOpacity(s.opacity);
    if (s.gradientFill) {
        QLinearGradient g(s.gradient.from, s.gradient.to);
        g.setColorAt(0, s.gradient.top);
        g.setColorAt(1, s.gradient.bottom);
        painter.setBrush(g);
    } else {
        painter.setBrush(s.fill.alpha() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
    }
    if (s.strokeWidth > 0)
        painter.setPen(QPen(s.stroke, s.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.setPen(Qt::NoPen);
    if (s.isCircle)
        painter.drawEllipse(s.centre, s.radius, s.radius);
    else
        painter.drawPath(s.path.painterPath());
}

QImage render(const std::vector<Shape> &shapes, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kCanvas, size / kCanvas);
    for (const Shape &s : shapes)
        paint(painter, s);
    return image;
}

QString svg(const std::vector<Shape> &shapes)
{
    QString defs;
    QString body;
    int gradients = 0;
    for (const Shape &s : shapes) {
        QString fill = QStringLiteral("none");
        if (s.gradientFill) {
            const QString id = QStringLiteral("g%1").arg(gradients++);
            defs += QStringLiteral("    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                                   "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">\n"
                                   "      <stop offset=\"0\" stop-color=\"%6\"/>\n"
                                   "      <stop offset=\"1\" stop-color=\"%7\"/>\n"
                                   "    </linearGradient>\n")
                        .arg(id, num(s.gradient.from.x()), num(s.gradient.from.y()),
                             num(s.gradient.to.x()), num(s.gradient.to.y()), hex(s.gradient.top),
                             hex(s.gradient.bottom));
            fill = QStringLiteral("url(#%1)").arg(id);
        } else if (s.fill.alpha()) {
            fill = hex(s.fill);
        }
        QString paint = QStringLiteral("fill=\"%1\"").arg(fill);
        if (s.strokeWidth > 0)
            paint += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\" "
                                    "stroke-linejoin=\"round\"")
                         .arg(hex(s.stroke), num(s.strokeWidth));
        if (s.opacity < 1)
            paint += QStringLiteral(" opacity=\"%1\"").arg(num(s.opacity));
        if (s.isCircle)
            body += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" %4/>\n")
                        .arg(num(s.centre.x()), num(s.centre.y()), num(s.radius), paint);
        else
            body += QStringLiteral("  <path d=\"%1\" %2/>\n").arg(s.path.data(), paint);
    }
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" "
                                  "height=\"256\" viewBox=\"0 0 256 256\">\n");
    if (!defs.isEmpty())
        text += QStringLiteral("  <defs>\n") + defs + QStringLiteral("  </defs>\n");
    return text + body + QStringLiteral("</svg>\n");
}

// The line weight of the drawing at a size: the full drawing from 48 pixels up.
double weightAt(int size)
{
    return size >= 48 ? 1.0 : size >= 32 ? 1.5 : 2.0;
}

bool writeIcon(const QString &root, const QString &context, const QString &name,
               std::vector<Shape> (*drawing)(double))
{
    const QString scalable = root + QStringLiteral("/scalable/") + context;
    QDir().mkpath(scalable);
    QFile file(scalable + QLatin1Char('/') + name + QStringLiteral(".svg"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    QTextStream(&file) << svg(drawing(1.0));
    for (int size : kSizes) {
        const QString folder = root + QStringLiteral("/%1x%1/").arg(size) + context;
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!render(drawing(weightAt(size)), size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

// The application icon at every size as <name>_<size>.png in one folder: the program's own copy,
// for its windows when the desktop's icon theme does not hold the icon.
bool writeWindowIcons(const QString &folder, const QString &name)
{
    QDir().mkpath(folder);
    for (int size : kSizes) {
        const QString path = folder + QStringLiteral("/%1_%2.png").arg(name).arg(size);
        if (!render(applicationIcon(weightAt(size)), size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: icongen <folder> <application icon> <project-file icon> "
                             "[<window icon folder>]\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const bool ok =
        writeIcon(root, QStringLiteral("apps"), name, applicationIcon) &&
        writeIcon(root, QStringLiteral("mimetypes"), QString::fromLocal8Bit(argv[3]),
                  projectFileIcon) &&
        (argc < 5 || writeWindowIcons(QString::fromLocal8Bit(argv[4]), name));
    return ok ? 0 : 1;
}
