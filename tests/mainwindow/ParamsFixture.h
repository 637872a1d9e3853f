#pragma once

// A main window opened as the program opens it (preferences read, defaults loaded, form
// filled, first check cycle run), shown and active on its Parameters page, for driving the
// Parameters page as a user would.
#include "TestSupport.h"

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "prefs/PrefType.h"
#include "window/ControlArray.h"
#include "window/WindowGeometry.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <set>

class ParamsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ErrorReportingProperties::reset();
        Globals::resetModuleState();
        Globals::SysVal = SystemType();
        window = std::make_unique<wMain>();
        window->show();
        QApplication::setActiveWindow(window.get());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->Event_Open();
        window->tabBar()->setCurrentIndex(1);
        QApplication::processEvents();
    }

    void TearDown() override
    {
        window.reset();
        ErrorReportingProperties::reset();
        Globals::resetModuleState();
        Globals::SysVal = SystemType();
        Globals::PrefValues.assign(2, PrefType());
    }

    QLineEdit *edit(const char *name) const
    {
        return window->control<QLineEdit>(QString::fromLatin1(name));
    }
    QComboBox *combo(const char *name) const
    {
        return window->control<QComboBox>(QString::fromLatin1(name));
    }
    QLabel *label(const char *name) const
    {
        return window->control<QLabel>(QString::fromLatin1(name));
    }
    QWidget *widget(const char *name) const { return window->control(QString::fromLatin1(name)); }
    QString messageBox() const
    {
        return window->control<QTextEdit>(QStringLiteral("efMsgBox"))->toPlainText();
    }

    // The raised warning ids.
    std::set<int> raised() const
    {
        std::set<int> ids;
        for (size_t i = 0; i < window->WarningList.size(); ++i)
            if (window->WarningList[i][0] != 0)
                ids.insert(int(i));
        return ids;
    }

    // Gives a field the focus and types into it, replacing its text, as a user would.
    void typeInto(QWidget *field, const QString &text)
    {
        field->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // Leaves the field the way a user does: Tab to the next one.
    void leave(QWidget *field) { QTest::keyClick(field, Qt::Key_Tab); }

    // Chooses a row of a list by its text, as picking it with the mouse does.
    void choose(QComboBox *list, const QString &row)
    {
        const int index = list->findText(row);
        ASSERT_GE(index, 0) << row.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    ScopedPresenter presenter;
    TempFolders folders;
    std::unique_ptr<wMain> window;
};
