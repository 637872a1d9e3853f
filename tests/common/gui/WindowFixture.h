#pragma once

// The fresh-window fixture every window test builds on: a main window built fresh for each test
// (nothing carried over from another test), the dialogs scripted through the presenter, the
// program's folders temporary and the module state reset before and after.
//
//   class MyTest : public FreshMainWindow {};
//   TEST_F(MyTest, Something) { window->control<QLineEdit>("efHWA")->setText("3"); ... }
//
// openAsProgram() opens the window as the program opens its single instance: the controls' open
// events, the start-up sequence (Event_Open), then shown and made active. beforeOpening() runs
// before the window is made (a preferences file to start with, the program folder...), and
// restartProgram() makes the next start's window.
#include "ScriptedTest.h"

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/InputKeys.h"
#include "prefs/PrefType.h"
#include "window/FieldGuard.h"
#include "window/WindowEvents.h"
#include "window/WindowHost.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

class FreshMainWindow : public ScriptedTest
{
protected:
    void SetUp() override
    {
        resetState();
        beforeOpening();
        window = std::make_unique<wMain>();
    }
    void TearDown() override
    {
        window.reset();
        resetState();
    }

    static void resetState()
    {
        ErrorReportingProperties::reset();
        Globals::resetModuleState();
        Globals::SysVal = SystemType();
        Globals::PrefValues.assign(2, PrefType());
    }

    virtual void beforeOpening() {}

    // Opens the window as wMain::instance() opens the program's, then makes it active.
    void openAsProgram()
    {
        window->host().events()->raiseOpenEvents();
        window->Event_Open();
        window->show();
        QApplication::setActiveWindow(window.get());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QApplication::processEvents();
    }

    // The program ends and starts again: a new window over what the last one left on disk.
    void restartProgram()
    {
        window.reset();
        resetState();
        window = std::make_unique<wMain>();
        openAsProgram();
    }

    QLineEdit *edit(const char *name) const { return window->control<QLineEdit>(name); }
    QComboBox *combo(const char *name) const { return window->control<QComboBox>(name); }
    QLabel *label(const char *name) const { return window->control<QLabel>(name); }
    QWidget *widget(const char *name) const { return window->control<QWidget>(name); }
    // The names the Start tab's list of recent projects shows.
    QStringList recentsListed() const
    {
        QStringList names;
        auto *list = window->control<QTreeWidget>(QStringLiteral("lbRecents"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            names << list->topLevelItem(i)->text(0);
        return names;
    }

    // Gives a field the focus and types into it, replacing its text, as a user would.
    static void typeInto(QWidget *field, const QString &text)
    {
        field->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // Puts the text on the clipboard and pastes it over the field's text with Ctrl+V, as a user
    // would.
    static void paste(QWidget *field, const QString &text)
    {
        QApplication::clipboard()->setText(text);
        field->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    // Puts the text on the clipboard and pastes it with Ctrl+V at the cursor place `at`, or over
    // the field's whole text when `at` is below 0, as a user would.
    static void pasteAt(QLineEdit *field, const QString &text, int at)
    {
        QApplication::clipboard()->setText(text);
        if (at < 0)
            field->selectAll();
        else
            field->setCursorPosition(at);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    // The user's answer to the next print dialogs: print into the PDF file `file`.
    void printIntoPdf(const QString &file)
    {
        presenter->onPrintDialog = [file](QPagedPaintDevice *device) {
            auto *printer = dynamic_cast<QPrinter *>(device);
            ASSERT_NE(printer, nullptr);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
        };
    }
    // Leaves the field the way a user does: Tab to the next one.
    static void leave(QWidget *field) { QTest::keyClick(field, Qt::Key_Tab); }

    // Once a popup menu is up, chooses its row whose text starts with `caption` with the keyboard.
    static void chooseInPopupWhenShown(const QString &caption)
    {
        QTimer::singleShot(0, [caption] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu) {
                chooseInPopupWhenShown(caption);
                return;
            }
            for (QAction *a : menu->actions())
                if (a->text().remove(QLatin1Char('&')).startsWith(caption)) {
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            menu->close();
        });
    }
    // Opens the field's own menu with the mouse and chooses its row `caption`.
    static void chooseInFieldMenu(QLineEdit *field, const QString &caption)
    {
        chooseInPopupWhenShown(caption);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(4, 4),
                                    field->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(field, &menuEvent);
        for (int i = 0; i < 100 && QApplication::activePopupWidget(); ++i)
            QApplication::processEvents();
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    // Gives a field the focus and sends it what an input method sends for text the user
    // composes in it: each piece shown as being composed, then committed, one after the other.
    static void commitInput(QWidget *field, const QStringList &pieces)
    {
        field->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(field->window()));
        field->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target == field || target->parentWidget() == field);
        for (const QString &piece : pieces) {
            QInputMethodEvent composing(piece, {});
            QApplication::sendEvent(target, &composing);
            QInputMethodEvent commit;
            commit.setCommitString(piece);
            QApplication::sendEvent(target, &commit);
        }
    }
    // The text a field shows: a line's, or the line of a combo box.
    static QString fieldText(const QWidget *field)
    {
        if (const auto *box = qobject_cast<const QComboBox *>(field))
            return box->currentText();
        return qobject_cast<const QLineEdit *>(field)->text();
    }
    // Checks a number field against the kind of number its table names: its guard judges by
    // that kind; a number of the kind stands pasted, typed, and committed by an input method;
    // and its keys are those of the kind where the field filters keys (every key otherwise).
    void expectTakesItsKind(QWidget *field, InputKeys::Kind kind, bool filtersKeys)
    {
        const FieldGuard *guard = FieldGuard::of(field);
        ASSERT_NE(guard, nullptr) << "a number field without the guard";
        EXPECT_EQ(guard->kind(), kind);
        const qsizetype notices = presenter->notices.size();
        const QString number = numberOf(kind);
        paste(field, number);
        EXPECT_EQ(fieldText(field), number) << "pasted";
        typeInto(field, number);
        EXPECT_EQ(fieldText(field), number) << "typed";
        typeInto(field, QString());
        commitInput(field, {number});
        EXPECT_EQ(fieldText(field), number) << "from an input method";
        typeInto(field, QString());
        for (char key = 32; key < 127; ++key) {
            QTest::keyClick(field, key);
            const bool took = fieldText(field) == QString(QLatin1Char(key));
            EXPECT_EQ(took, !filtersKeys || InputKeys::admits(QLatin1Char(key), kind))
                << "the key " << key;
            if (took)
                QTest::keyClick(field, Qt::Key_Backspace);
        }
        EXPECT_EQ(presenter->notices.size(), notices);
    }
    // A number of each kind, as its keys write it.
    static QString numberOf(InputKeys::Kind kind)
    {
        switch (kind) {
        case InputKeys::Kind::Whole:
            return QStringLiteral("12");
        case InputKeys::Kind::Decimal:
            return QStringLiteral("2.5");
        case InputKeys::Kind::Signed:
            return QStringLiteral("-2.5");
        case InputKeys::Kind::Fraction:
            return QStringLiteral("3/16");
        }
        return {};
    }

    std::unique_ptr<wMain> window;
};
