// The program's own message dialog: a real message box whose buttons a user presses.
#include "TestSupport.h"

#include "RealDialogs.h"
#include "model/Globals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Once the message box is up, notes its buttons and clicks the one captioned `caption` (or
// presses Escape when the caption is empty).
void pressWhenShown(const QString &caption, QStringList *buttons)
{
    // Posted so it runs once the message box's own event loop is spinning; if no box is up yet, it
    // posts itself again and keeps doing so until one appears. The buttons are recorded before any
    // press.
    QTimer::singleShot(0, [caption, buttons] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            pressWhenShown(caption, buttons);
            return;
        }
        for (QAbstractButton *b : box->buttons())
            *buttons << b->text();
        if (caption.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *b : box->buttons())
            if (b->text() == caption)
                QTest::mouseClick(b, Qt::LeftButton);
    });
}

TEST(WidgetPresenter, TheMessageDialogAnswersTheButtonTheUserPresses)
{
    RealDialogs dialogs;
    // DisplayMessage answers 1 for the first button (Yes), 0 for cancel and 2 for the alternate;
    // Escape answers as cancel, 0. An empty cancel or alternate caption leaves that button out.
    const struct {
        const char *cancel, *alternate;
        const char *pressed; // "" for the Escape key
        int expected;
        QStringList buttons;
    } cases[] = {
        {"No", "Maybe", "Yes", 1, {"Yes", "No", "Maybe"}},
        {"No", "Maybe", "No", 0, {"Yes", "No", "Maybe"}},
        {"No", "Maybe", "Maybe", 2, {"Yes", "No", "Maybe"}},
        {"No", "", "", 0, {"Yes", "No"}},
        {"", "", "Yes", 1, {"Yes"}},
    };
    // Each case queues its own presser before the modal call, which blocks until a button is
    // pressed.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.cancel) + "/" + c.alternate + " pressed " + c.pressed);
        QStringList shown;
        pressWhenShown(QString::fromLatin1(c.pressed), &shown);
        EXPECT_EQ(Globals::DisplayMessage(QStringLiteral("Change the float?"),
                                          QStringLiteral("It is below the pump's level."),
                                          QStringLiteral("Yes"), QString::fromLatin1(c.cancel),
                                          QString::fromLatin1(c.alternate), 1),
                  c.expected);
        // Both lists are sorted, so the check compares which buttons appeared and not their order.
        shown.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(shown, expected);
    }
}

} // namespace
