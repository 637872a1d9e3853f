// Numbered warning markers beside the fields and the numbered message list below them.
#include "mainwindow/ParamsControls.h"
#include "mainwindow/wMain.h"
#include "window/ControlArray.h"
#include "window/WindowGeometry.h"

#include "hydraulics/WarningTable.h"
#include "model/ErrorReportingProperties.h"

#include <QPainter>
#include <QTextEdit>

namespace
{

// Where a marker waits while it is hidden.
constexpr int kParkedLeft = 692;
constexpr int kParkedTop = 446;
constexpr int kMarkerWidth = 20;
constexpr int kMarkerHeight = 24;

ControlArray *alertArray(const wMain &window)
{
    return window.controlArray(QStringLiteral("cvAlert"));
}

} // namespace

void wMain::Warning_Clear()
{
    int32_t i = 0;
    try {
        for (i = 0; i < int32_t(WarningList.size()); ++i)
            WarningList[size_t(i)][Warnings::RaisedLevel] = 0;
        // Every marker is parked and hidden, also the ones made at run time: a marker left on
        // screen would point at a warning that is gone.
        const ControlArray *markers = alertArray(*this);
        for (QWidget *marker : markers->elements()) {
            i = ControlArray::indexOf(marker);
            WindowGeometry::setRect(marker, kParkedLeft, kParkedTop, kMarkerWidth, kMarkerHeight);
            marker->setToolTip(QString());
            marker->hide();
        }
        m_alertShown.clear();
    } catch (...) {
        ErrorReportingProperties::capture(0, QStringLiteral("Warning_Clear"));
        ErrorReportingProperties::ErrorReport_Add(float(i), QStringLiteral("i"));
        ErrorReportingProperties::ErrorReport_Show();
    }
}

void wMain::Warning_Show()
{
    int32_t i = 0;
    int32_t curLabelNum = 1;
    try {
        auto *box = control<QTextEdit>("efMsgBox");
        ControlArray *markers = alertArray(*this);
        const std::vector<Warnings::Marker> shown = Warnings::markers(WarningList, WarningText);
        for (const Warnings::Marker &m : shown) {
            i = m.id;
            curLabelNum = m.number;
            QWidget *marker = markers->element(m.number);
            // The window is built with enough markers for every warning that can be raised at
            // once; make another rather than fail should that ever change.
            while (!marker && markers->nextIndex() <= m.number) {
                QWidget *made = markers->createElement();
                if (!made)
                    break;
                marker = markers->element(m.number);
            }
            if (!marker)
                throw ErrorReportingProperties::RuntimeError(
                    ErrorReportingProperties::ErrorKind::OutOfBounds,
                    QStringLiteral("No warning marker %1").arg(m.number));
            WindowGeometry::setRect(marker, m.left, m.top, m.width, kMarkerHeight);
            marker->setToolTip(m.tip);
            if (m_alertShown.size() <= size_t(m.number))
                m_alertShown.resize(size_t(m.number) + 1);
            m_alertShown[size_t(m.number)] = {m.number, m.level};
            marker->raise();
            marker->show();
            marker->update();
        }
        // Rewriting an unchanged list would lay the whole text out again on every keystroke.
        const QString messages = Warnings::messageList(WarningList, WarningText);
        if (box->toPlainText() != messages)
            box->setPlainText(messages);
    } catch (...) {
        ErrorReportingProperties::capture(0, QStringLiteral("Warning_Show"));
        ErrorReportingProperties::ErrorReport_Add(float(i), QStringLiteral("i"));
        ErrorReportingProperties::ErrorReport_Add(float(curLabelNum),
                                                  QStringLiteral("CurLabelNum"));
        ErrorReportingProperties::ErrorReport_Show();
    }
}

void wMain::cvAlert_Paint(int index, QPainter *g)
{
    // Draws what the last show gave this marker; the markers and the list are rebuilt when the
    // warnings change, never from here.
    if (!g || index < 0 || size_t(index) >= m_alertShown.size())
        return;
    const AlertMarkerState state = m_alertShown[size_t(index)];
    if (state.number <= 0)
        return;
    g->setRenderHint(QPainter::Antialiasing, true);
    g->setPen(Qt::NoPen);
    g->setBrush(QColor(Warnings::markerColour(state.level)));
    const int width = state.number >= 10 ? 22 : 15;
    g->drawRoundedRect(QRectF(0, 0, width, 15), 7.5, 7.5);
    g->setPen(Qt::black);
    g->drawText(QPointF(4, 12), QString::number(state.number));
}
