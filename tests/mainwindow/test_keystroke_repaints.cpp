// What one keystroke repaints: the fields whose text it changes, and nothing that stays as it
// was (warning markers, the message list, other results).
#include "ParamsFixture.h"

#include "hydraulics/WarningTable.h"
#include "window/PictureGroupBox.h"

#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>

#include <map>

namespace
{

// Counts the paint events each named widget receives while it lives.
class PaintCounter : public QObject
{
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int operator[](const QString &name) const
    {
        const auto it = m_paints.find(name);
        return it == m_paints.end() ? 0 : it->second;
    }
    int markers() const { return (*this)[QStringLiteral("cvAlert")]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // The list paints through its viewport.
            const QObject *named = watched->objectName() == QLatin1String("qt_scrollarea_viewport")
                                       ? watched->parent()
                                       : watched;
            if (named)
                ++m_paints[named->objectName()];
        }
        return false;
    }

private:
    std::map<QString, int> m_paints;
};

class KeystrokeRepaints : public ParamsWindow
{
protected:
    // Typing done; what it left to repaint is repainted.
    static void repaint() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }
    void typeKey(QLineEdit *field, Qt::Key key)
    {
        QTest::keyClick(field, key);
        repaint();
    }
};

} // namespace

TEST_F(KeystrokeRepaints, UnchangedWarningsAndResultsAreNotRepainted)
{
    // A longer transport line keeps the caution on the transport loss.
    QLineEdit *length = edit("efTransLenPreV");
    typeInto(length, QStringLiteral("300"));
    const std::set<int> warnings = raised();
    ASSERT_FALSE(warnings.empty());
    const QString messages = messageBox();
    const QString lossShown = edit("efTransHLPreV")->text();
    repaint();

    PaintCounter paints;
    typeKey(length, Qt::Key_5);
    ASSERT_NE(edit("efTransHLPreV")->text(), lossShown);
    EXPECT_EQ(raised(), warnings);
    EXPECT_EQ(messageBox(), messages);
    EXPECT_GT(paints["efTransLenPreV"], 0);
    EXPECT_GT(paints["efTransHLPreV"], 0);
    EXPECT_EQ(paints["efLateralHL"], 0);
    EXPECT_EQ(paints["efMsgBox"], 0);
    EXPECT_EQ(paints.markers(), 0);
}

TEST_F(KeystrokeRepaints, AKeystrokeThatTradesOneWarningForAnotherMovesTheMarker)
{
    // At 100 ft the discharge assembly takes the larger share of the head, at 1000 ft the
    // transport line: the one marker moves between the two and the list follows it.
    QLineEdit *length = edit("efTransLenPreV");
    typeInto(length, QStringLiteral("100"));
    ASSERT_EQ(raised(), std::set<int>{Warnings::DischargeLossHigh});
    QWidget *marker = window->control(QStringLiteral("cvAlert"), 1);
    auto placeOf = [this](int id) {
        const auto &row = window->WarningList[size_t(id)];
        return QRect(row[Warnings::MarkerLeft], row[Warnings::MarkerTop], 20, 24);
    };
    repaint();

    PaintCounter paints;
    typeKey(length, Qt::Key_0);
    ASSERT_EQ(raised(), std::set<int>{Warnings::TransportLossHigh});
    EXPECT_EQ(messageBox(), QStringLiteral("1. ") +
                                window->WarningText[Warnings::TransportLossHigh] +
                                QStringLiteral("\n\n"));
    EXPECT_TRUE(marker->isVisible());
    EXPECT_EQ(WindowGeometry::rect(marker), placeOf(Warnings::TransportLossHigh));
    EXPECT_EQ(marker->toolTip(), window->WarningText[Warnings::TransportLossHigh]);
    EXPECT_FALSE(window->control(QStringLiteral("cvAlert"), 2)->isVisible());
    EXPECT_GT(paints.markers(), 0);
    EXPECT_GT(paints["efMsgBox"], 0);

    typeKey(length, Qt::Key_Backspace);
    ASSERT_EQ(raised(), std::set<int>{Warnings::DischargeLossHigh});
    EXPECT_EQ(WindowGeometry::rect(marker), placeOf(Warnings::DischargeLossHigh));
    EXPECT_TRUE(messageBox().startsWith(QStringLiteral("1. ") +
                                        window->WarningText[Warnings::DischargeLossHigh]));
}

TEST_F(KeystrokeRepaints, WhatKeystrokesRepaintLooksAsTheWholePageDrawnAfresh)
{
    // Fields inside group boxes repaint pieces of the boxes from their kept pictures; the window
    // on screen must be what drawing the whole page again gives, pixel for pixel.
    QLineEdit *length = edit("efTransLenPreV");
    typeInto(length, QStringLiteral("100"));
    repaint();
    auto onScreen = [this] {
        return window->screen()
            ->grabWindow(window->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    auto afresh = [this] { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    auto *volumes = window->control<PictureGroupBox>(QStringLiteral("gbPipeVolumes"));
    for (Qt::Key key : {Qt::Key_0, Qt::Key_5, Qt::Key_Backspace, Qt::Key_Backspace}) {
        typeKey(length, key);
        EXPECT_TRUE(volumes->lastPaintCopied()) << "after typing key " << key;
        const QImage shown = onScreen();
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown, afresh()) << "after typing key " << key;
    }
}
