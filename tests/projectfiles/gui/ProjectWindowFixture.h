#pragma once

// The program's main window opened as the program opens it, with the shipped pump data and
// tank list, the user's folders in temporary folders and every dialog scripted.
#include "WindowFixture.h"

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/Paths.h"
#include "prefs/PrefDefaults.h"
#include "prefs/PrefType.h"
#include "prefs/PrefsFileWriter.h"
#include "window/WindowTimer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

class ProjectWindow : public FreshMainWindow
{
protected:
    void SetUp() override
    {
        FreshMainWindow::SetUp();
        openAsProgram();
        presenter->messages.clear();
        presenter->boxes.clear();
        presenter->dialogTitles.clear();
        presenter->suggestedPaths.clear();
    }

    void beforeOpening() override
    {
        Paths::setProgramFolder(QStringLiteral(QV_APP_BIN_DIR));
        beforeStart();
    }

    // Runs before the window opens (a preferences file to start with, a recents file...).
    virtual void beforeStart() {}

    // Writes the preferences file with the factory defaults in this unit system and system type.
    static void writePreferences(int metricFlag, bool pressurized)
    {
        std::vector<PrefType> sets(2);
        Globals::Setup_PrefDefaults(sets, -1, -1);
        sets[0].MetricFlag = QString::number(metricFlag);
        sets[0].PressurizedFlag = pressurized ? QStringLiteral("0") : QStringLiteral("1");
        PrefsFile::writeFromMainWindow(sets);
    }

    QString path(const QString &name) const { return QDir(files.path()).filePath(name); }
    QAbstractButton *systemType(int index) const
    {
        return window->control<QAbstractButton>(QStringLiteral("rbPressurized"), index);
    }
    QTreeWidget *recents() const
    {
        return window->control<QTreeWidget>(QStringLiteral("lbRecents"));
    }
    QMenu *openRecent() const { return window->FileOpenRecent()->menu(); }
    QStringList openRecentNames() const
    {
        QStringList names;
        for (QAction *a : openRecent()->actions())
            names << a->objectName();
        return names;
    }

    // Menu commands, as choosing them does.
    void fileNew() { window->FileNew()->trigger(); }
    void fileOpen(const QString &file)
    {
        presenter->pathAnswers.push_back(file);
        window->FileOpen()->trigger();
    }
    void fileSave() { window->FileSave()->trigger(); }
    void fileSaveAs(const QString &file)
    {
        presenter->pathAnswers.push_back(file);
        window->FileSaveAs()->trigger();
    }

    // Types into a field as a user does, replacing its text, then leaves it with Tab.
    void typeInto(QLineEdit *field, const QString &text)
    {
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        for (QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(field, char(c.unicode()));
            else // letters beyond ASCII arrive as the text of a key
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key(c.unicode()), QString(c),
                                    Qt::NoModifier);
        }
        QTest::keyClick(field, Qt::Key_Tab);
    }

    QTemporaryDir files;
};
