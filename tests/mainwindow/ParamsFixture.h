#pragma once

// A main window opened as the program opens it (preferences read, defaults loaded, form
// filled, first check cycle run), shown and active on its Parameters page, for driving the
// Parameters page as a user would.
#include "TestSupport.h"
#include "WindowFixture.h"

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

class ParamsWindow : public FreshMainWindow
{
protected:
    void SetUp() override
    {
        FreshMainWindow::SetUp();
        openAsProgram();
        window->tabBar()->setCurrentIndex(1);
        QApplication::processEvents();
    }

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

    // Chooses a row of a list by its text, as picking it with the mouse does.
    void choose(QComboBox *list, const QString &row)
    {
        const int index = list->findText(row);
        ASSERT_GE(index, 0) << row.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
};
