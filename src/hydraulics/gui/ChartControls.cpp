#include "hydraulics/gui/ChartControls.h"

#include "hydraulics/gui/ChartWindowAccess.h"
#include "mainwindow/wMain.h"
#include "model/Paths.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ChartControls {

namespace {

const char *const kFlowArray = "stXaxis";
const char *const kHeadArray = "stYAxis";

void clearArray(wMain &w, const char *name)
{
    for (int i = 0;; ++i) {
        QLabel *member = ChartWindowAccess::member(w, name, i);
        if (!member)
            break;
        member->setText(QString());
    }
}

QLabel *memberOrNew(wMain &w, const char *name, int index)
{
    QLabel *member = ChartWindowAccess::member(w, name, index);
    return member ? member : ChartWindowAccess::create(w, name);
}

// The canvas's rectangle in the coordinates of a label's parent.
QRect canvasRectFor(const QWidget &canvas, const QLabel &label)
{
    const QWidget *parent = label.parentWidget();
    const QPoint origin = parent && canvas.parentWidget() != parent
                              ? canvas.mapTo(parent->window(), QPoint(0, 0)) -
                                    parent->mapTo(parent->window(), QPoint(0, 0))
                              : canvas.pos();
    return QRect(origin, canvas.size());
}

} // namespace

void clearAxisNumbers(wMain &window)
{
    clearArray(window, kFlowArray);
    clearArray(window, kHeadArray);
}

void placeAxisNumbers(wMain &window, const QWidget &canvas, const ChartAxes::AxisNumbers &numbers)
{
    for (int i = 0; i < numbers.flow.size(); ++i) {
        QLabel *label = memberOrNew(window, kFlowArray, i);
        if (!label)
            break;
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        const QRect chart = canvasRectFor(canvas, *label);
        label->move(ChartAxes::flowNumberPlace(chart, numbers.flow[i].position, label->size()));
        label->setText(numbers.flow[i].text);
    }
    for (int i = 0; i < numbers.head.size(); ++i) {
        QLabel *label = memberOrNew(window, kHeadArray, i);
        if (!label)
            break;
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const QRect chart = canvasRectFor(canvas, *label);
        label->move(ChartAxes::headNumberPlace(chart, numbers.head[i].position, label->size()));
        label->setText(numbers.head[i].text);
    }
}

void setAxisTitles(wMain &window, bool metric)
{
    if (auto *title = window.findChild<QLabel *>(QStringLiteral("stNetDisch")))
        title->setText(metric ? QStringLiteral("Net Discharge (L/s)")
                              : QStringLiteral("Net Discharge (gpm)"));
    if (auto *head = window.findChild<QWidget *>(QStringLiteral("cvTDH")))
        ChartWindowAccess::setBackdrop(*head, metric ? QStringLiteral("TDH_Mac_Meters")
                                                  : QStringLiteral("TDH_Mac_Feet"));
}

void setPumpDescriptions(wMain &window, const QString &text)
{
    QWidget *panel = window.findChild<QWidget *>(QStringLiteral("efPumpDesc"));
    if (auto *plain = qobject_cast<QPlainTextEdit *>(panel)) {
        if (plain->toPlainText() != text)
            plain->setPlainText(text);
    } else if (auto *rich = qobject_cast<QTextEdit *>(panel)) {
        if (rich->toPlainText() != text)
            rich->setPlainText(text);
    } else if (auto *line = qobject_cast<QLineEdit *>(panel)) {
        if (line->text() != text)
            line->setText(text);
    }
}

} // namespace ChartControls
