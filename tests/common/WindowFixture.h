#pragma once

// The fresh-window fixture every window test builds on: a main window built fresh for each test
// (nothing carried over from another test), the dialogs scripted through the presenter, the
// program's folders temporary and the module state reset before and after.
//
//   class MyTest : public FreshMainWindow {};
//   TEST_F(MyTest, Something) { window->control<QLineEdit>("efHWA")->setText("3"); ... }
//
// openAsProgram() runs the start-up sequence (Event_Open) as the program does.
#include "TestSupport.h"

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "prefs/PrefType.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class FreshMainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetState();
        window = std::make_unique<wMain>();
    }
    void TearDown() override
    {
        window.reset();
        resetState();
        Globals::PrefValues.assign(2, PrefType());
    }

    static void resetState()
    {
        ErrorReportingProperties::reset();
        Globals::resetModuleState();
        Globals::SysVal = SystemType();
    }

    // Shows the window, makes it active and runs its start-up sequence.
    void openAsProgram()
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->Event_Open();
        QApplication::processEvents();
    }

    QLineEdit *edit(const char *name) const { return window->control<QLineEdit>(name); }
    QComboBox *combo(const char *name) const { return window->control<QComboBox>(name); }
    QLabel *label(const char *name) const { return window->control<QLabel>(name); }
    QWidget *widget(const char *name) const { return window->control<QWidget>(name); }

    // Gives a field the focus and types into it, replacing its text, as a user would.
    static void typeInto(QWidget *field, const QString &text)
    {
        field->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // Leaves the field the way a user does: Tab to the next one.
    static void leave(QWidget *field) { QTest::keyClick(field, Qt::Key_Tab); }

    ScopedPresenter presenter;
    TempFolders folders;
    std::unique_ptr<wMain> window;
};
