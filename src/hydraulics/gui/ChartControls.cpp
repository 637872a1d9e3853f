/*
 * Fills the controls around the screen chart. Axis numbers live in two label arrays, one for flow
 * and one for head. Placing walks the computed numbers in order, reuses the member at each index
 * and has the array make a new one when it runs short, then moves each label with a placement
 * function that gets the canvas rectangle in the label's parent coordinates. Clearing only blanks
 * texts, so spare labels stay but show nothing. The title picture and the description text are
 * rewritten only when what is shown differs.
 */
#include "hydraulics/gui/ChartControls.h"

#include "mainwindow/wMain.h"
#include "model/Pictures.h"
#include "window/Canvas.h"
#include "window/ControlArray.h"

#include <QLabel>
#include <QPixmap>
#include <QTextEdit>

namespace ChartControls
{

namespace
{

const QString kFlowArray = QStringLiteral("stXaxis");
const QString kHeadArray = QStringLiteral("stYAxis");

// Walks members 0, 1, 2, … and stops at the first index with no label, so a member after a gap in
// the numbering is not cleared.
void clearArray(wMain &w, const QString &name)
{
    const ControlArray *array = w.controlArray(name);
    for (int i = 0;; ++i) {
        auto *member = array->element<QLabel>(i);
        if (!member)
            break;
        member->setText(QString());
    }
}

// Reuses member `index` when it exists; otherwise asks the array for a new one, and the caller
// stops at a null answer.
QLabel *memberOrNew(ControlArray &array, int index)
{
    if (auto *member = array.element<QLabel>(index))
        return member;
    return array.createElement<QLabel>();
}

// The canvas's rectangle in the coordinates of a label's parent.
QRect canvasRectFor(const QWidget &canvas, const QLabel &label)
{
    // A label with no parent, or one sharing the canvas's parent, can take the canvas geometry as
    // it is.
    const QWidget *parent = label.parentWidget();
    if (!parent || canvas.parentWidget() == parent)
        return canvas.geometry();
    // Otherwise both top-left corners are mapped to their windows and subtracted: a canvas at
    // (100, 50) and a parent at (20, 10) give a rectangle at (80, 40).
    return QRect(canvas.mapTo(canvas.window(), QPoint(0, 0)) -
                     parent->mapTo(parent->window(), QPoint(0, 0)),
                 canvas.size());
}

template <typename Place>
void placeArray(wMain &w, const QString &name, const QWidget &canvas,
                const QVector<ChartAxes::AxisNumber> &numbers, Qt::Alignment alignment, Place place)
{
    ControlArray *array = w.controlArray(name);
    for (int i = 0; i < numbers.size(); ++i) {
        QLabel *label = memberOrNew(*array, i);
        if (!label)
            break;
        // Only the horizontal bits are replaced, and the label's vertical alignment is kept:
        // AlignRight|AlignVCenter given AlignHCenter becomes AlignHCenter|AlignVCenter.
        label->setAlignment(alignment | (label->alignment() & Qt::AlignVertical_Mask));
        // The placement function gets the canvas rectangle, the number's position and the label
        // size, and answers the label's top-left.
        label->move(place(canvasRectFor(canvas, *label), numbers[i].position, label->size()));
        label->setText(numbers[i].text);
    }
}

} // namespace

void clearAxisNumbers(wMain &window)
{
    clearArray(window, kFlowArray);
    clearArray(window, kHeadArray);
}

void placeAxisNumbers(wMain &window, const QWidget &canvas, const ChartAxes::AxisNumbers &numbers)
{
    placeArray(window, kFlowArray, canvas, numbers.flow, Qt::AlignHCenter,
               ChartAxes::flowNumberPlace);
    placeArray(window, kHeadArray, canvas, numbers.head, Qt::AlignRight,
               ChartAxes::headNumberPlace);
}

void setAxisTitles(wMain &window, bool metric)
{
    window.control<QLabel>("stNetDisch")
        ->setText(metric ? QStringLiteral("Net Discharge (L/s)")
                         : QStringLiteral("Net Discharge (gpm)"));
    auto *head = window.control<Canvas>("cvTDH");
    const QImage picture = metric ? Pictures::TDH_Mac_Meters() : Pictures::TDH_Mac_Feet();
    const QVariant shown = head->property("qvTitleMetric");
    // The dynamic property "qvTitleMetric" remembers which unit the picture shows, so the backdrop
    // is replaced only when nothing is recorded yet, when the unit changed, or when the backdrop
    // is empty.
    if (!shown.isValid() || shown.toBool() != metric || head->backdrop().isNull()) {
        head->setProperty("qvTitleMetric", metric);
        head->setBackdrop(QPixmap::fromImage(picture));
    }
}

void setPumpDescriptions(wMain &window, const QString &text)
{
    auto *panel = window.control<QTextEdit>("efPumpDesc");
    // setPlainText replaces the whole document, so an unchanged text is not set again.
    if (panel->toPlainText() != text)
        panel->setPlainText(text);
}

} // namespace ChartControls
