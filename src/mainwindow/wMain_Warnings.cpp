// Numbered warning markers beside the fields and the numbered message list below them.
#include "mainwindow/ParamsControls.h"
#include "mainwindow/WarningDisplayHold.h"
#include "mainwindow/wMain.h"
#include "window/ControlArray.h"
#include "window/WindowGeometry.h"

#include "hydraulics/WarningTable.h"
#include "model/ErrorReportingProperties.h"

#include <QPainter>
#include <QTextEdit>

#include <algorithm>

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

// A marker out of the way: parked, without a tip, hidden. Each is set only when it differs, so
// a marker that is parked already is not repainted.
void park(QWidget *marker)
{
    const QRect parked(kParkedLeft, kParkedTop, kMarkerWidth, kMarkerHeight);
    if (WindowGeometry::rect(marker) != parked)
        WindowGeometry::setRect(marker, parked);
    if (!marker->toolTip().isEmpty())
        marker->setToolTip(QString());
    if (!marker->isHidden())
        marker->hide();
}

// Whether a shown control that comes later among the marker's siblings (and so is drawn over
// it) covers part of it.
bool coveredBySibling(const QWidget *marker)
{
    const QWidget *parent = marker->parentWidget();
    if (!parent)
        return false;
    const QObjectList &siblings = parent->children();
    bool later = false;
    for (const QObject *o : siblings) {
        if (o == marker) {
            later = true;
            continue;
        }
        const auto *w = later && o->isWidgetType() ? static_cast<const QWidget *>(o) : nullptr;
        if (w && !w->isHidden() && w->geometry().intersects(marker->geometry()))
            return true;
    }
    return false;
}

// A marker at its place with its tip, above its neighbours and shown. `drawnAlike`: its number
// and colour are those it was drawn with last; otherwise it is repainted.
void showMarker(QWidget *marker, const QRect &place, const QString &tip, bool drawnAlike)
{
    const bool moved = WindowGeometry::rect(marker) != place;
    if (moved)
        WindowGeometry::setRect(marker, place);
    if (marker->toolTip() != tip)
        marker->setToolTip(tip);
    const bool wasHidden = marker->isHidden();
    if (wasHidden || moved || coveredBySibling(marker))
        marker->raise();
    if (wasHidden)
        marker->show();
    else if (!drawnAlike)
        marker->update();
}

} // namespace

WarningDisplayHold::WarningDisplayHold(wMain &window) : m_window(window)
{
    if (m_window.m_warningHold++ == 0) {
        m_window.m_warningsCleared = false;
        m_window.m_warningsShown = false;
    }
}

WarningDisplayHold::~WarningDisplayHold()
{
    if (--m_window.m_warningHold > 0)
        return;
    // Both steps report their own errors; nothing may leave a destructor.
    if (m_window.m_warningsShown)
        m_window.warningsDisplay(m_window.m_warningsCleared);
    else if (m_window.m_warningsCleared)
        m_window.warningsPark();
}

void wMain::Warning_Clear()
{
    for (auto &row : WarningList)
        row[Warnings::RaisedLevel] = 0;
    if (m_warningHold > 0) {
        m_warningsCleared = true;
        m_warningsShown = false;
        return;
    }
    warningsPark();
}

void wMain::Warning_Show()
{
    if (m_warningHold > 0) {
        m_warningsShown = true;
        return;
    }
    warningsDisplay(false);
}

void wMain::warningsPark()
{
    int32_t i = 0;
    try {
        // Every marker is parked and hidden, also the ones made at run time: a marker left on
        // screen would point at a warning that is gone.
        const ControlArray *markers = alertArray(*this);
        for (QWidget *marker : markers->elements()) {
            i = ControlArray::indexOf(marker);
            park(marker);
        }
        m_alertShown.clear();
    } catch (...) {
        ErrorReportingProperties::capture(0, QStringLiteral("Warning_Clear"));
        ErrorReportingProperties::ErrorReport_Add(float(i), QStringLiteral("i"));
        ErrorReportingProperties::ErrorReport_Show();
    }
}

void wMain::warningsDisplay(bool parkOthers)
{
    int32_t i = 0;
    int32_t curLabelNum = 1;
    try {
        auto *box = control<QTextEdit>("efMsgBox");
        ControlArray *markers = alertArray(*this);
        const std::vector<Warnings::Marker> shown = Warnings::markers(WarningList, WarningText);
        std::vector<AlertMarkerState> states =
            parkOthers ? std::vector<AlertMarkerState>() : m_alertShown;
        std::vector<QWidget *> placed;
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
            if (states.size() <= size_t(m.number))
                states.resize(size_t(m.number) + 1);
            const AlertMarkerState state{m.number, m.level};
            states[size_t(m.number)] = state;
            const bool drawnAlike = size_t(m.number) < m_alertShown.size() &&
                                    m_alertShown[size_t(m.number)].number == state.number &&
                                    m_alertShown[size_t(m.number)].level == state.level;
            showMarker(marker, QRect(m.left, m.top, m.width, kMarkerHeight), m.tip, drawnAlike);
            placed.push_back(marker);
        }
        if (parkOthers) {
            for (QWidget *marker : markers->elements()) {
                if (std::find(placed.begin(), placed.end(), marker) == placed.end())
                    park(marker);
            }
        }
        m_alertShown = std::move(states);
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
