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
#include "prefs/PrefType.h"
#include "window/WindowEvents.h"
#include "window/WindowHost.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>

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

    std::unique_ptr<wMain> window;
};
