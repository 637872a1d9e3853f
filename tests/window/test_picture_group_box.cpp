// The group box that copies pieces of its inside from a kept picture: the copy is what the
// style draws, anything the style draws from makes it draw the box anew, and what lies beyond
// the inside is always drawn by the style.
#include "window/PictureGroupBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// A piece of `box` as the page shows it: the page's own background, then the box painted
// over it for `region` alone.
QImage paintPiece(QWidget &box, const QRegion &region)
{
    QImage page(box.size(), QImage::Format_RGB32);
    page.fill(QColor(0xd4, 0xc8, 0xb0));
    box.render(&page, QPoint(), region, QWidget::RenderFlags());
    return page;
}

} // namespace

TEST(PictureGroupBox, CopiesWhatTheStyleDrawsAndDrawsAnewForAnyChange)
{
    QGroupBox plain(QStringLiteral("Pipe Volumes"));
    PictureGroupBox kept(QStringLiteral("Pipe Volumes"));
    for (QGroupBox *box : {static_cast<QGroupBox *>(&plain), static_cast<QGroupBox *>(&kept)})
        box->resize(180, 140);

    struct Step {
        const char *what;
        std::function<void(QGroupBox &)> change;
        bool copied;
    };
    const Step steps[] = {
        {"first paint", [](QGroupBox &) {}, true},
        {"again", [](QGroupBox &) {}, true},
        {"other size", [](QGroupBox &b) { b.resize(200, 150); }, true},
        {"other title", [](QGroupBox &b) { b.setTitle(QString()); }, true},
        {"disabled", [](QGroupBox &b) { b.setEnabled(false); }, true},
        {"other font", [](QGroupBox &b) { b.setFont(QFont(QStringLiteral("Sans"), 20)); }, true},
        {"other palette",
         [](QGroupBox &b) {
             QPalette p = b.palette();
             p.setColor(QPalette::Window, Qt::darkCyan);
             b.setPalette(p);
         },
         true},
        {"checkable", [](QGroupBox &b) { b.setCheckable(true); }, false},
    };
    for (const Step &step : steps) {
        step.change(plain);
        step.change(kept);
        // The inside, where the fields are, is copied; the frame below the title is drawn.
        const QRegion inside(kept.contentsRect());
        EXPECT_EQ(paintPiece(kept, inside), paintPiece(plain, inside)) << step.what;
        EXPECT_EQ(kept.lastPaintCopied(), step.copied) << step.what;
        const QRegion frame(plain.rect().adjusted(0, 50, 0, 0));
        EXPECT_EQ(paintPiece(kept, frame), paintPiece(plain, frame)) << step.what;
        EXPECT_FALSE(kept.lastPaintCopied()) << step.what;
    }
}

TEST(PictureGroupBox, LeavesThePaintOfItsTitleToTheStyle)
{
    QGroupBox plain(QStringLiteral("Frictional Head Loss"));
    PictureGroupBox kept(QStringLiteral("Frictional Head Loss"));
    for (QGroupBox *box : {static_cast<QGroupBox *>(&plain), static_cast<QGroupBox *>(&kept)})
        box->resize(180, 140);
    const QRegion title(QRect(0, 0, 180, 20));
    EXPECT_EQ(paintPiece(kept, title), paintPiece(plain, title));
    EXPECT_FALSE(kept.lastPaintCopied());
    EXPECT_EQ(kept.grab().toImage(), plain.grab().toImage());
}
