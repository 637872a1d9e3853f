#pragma once

// The Preferences window opened as the program opens it, beside a fresh main window, over
// temporary preference and program folders that the test fills first.
#include "WindowFixture.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "prefs/PrefDefaults.h"
#include "prefs/PrefFiles.h"
#include "prefs/PrefType.h"
#include "prefswindow/Preferences.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

class PrefsWindow : public FreshMainWindow
{
protected:
    Preferences *prefs = nullptr;

    void SetUp() override
    {
        FreshMainWindow::SetUp();
        // The live preferences as the main window holds them after a start without a file.
        Globals::PrefValues.assign(2, PrefType());
        Globals::Setup_PrefDefaults(Globals::PrefValues, -1, -1);
        folders.addData("tank/user_tanks.xml", PrefFiles::FactoryTanksFileName);
    }

    void TearDown() override
    {
        if (Preferences *open = Preferences::current())
            delete open;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FreshMainWindow::TearDown();
    }

    // The user's preferences file from tests/data/prefswindow.
    void usePrefs(const char *name = "user_prefs.plist")
    {
        folders.addData(QStringLiteral("prefswindow/") + QLatin1String(name),
                        PrefFiles::PrefsFileName, folders.prefs());
    }

    Preferences *open()
    {
        prefs = Preferences::instance();
        prefs->show();
        QApplication::setActiveWindow(prefs);
        prefs->activateWindow();
        return prefs;
    }

    // Lets a closed window go.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void showTab(int tab) { prefs->control<QTabBar>("TabPanel1")->setCurrentIndex(tab); }

    template <class T = QWidget> T *c(const char *name) const { return prefs->control<T>(name); }
    template <class T = QWidget> T *c(const char *name, int index) const
    {
        return prefs->control<T>(name, index);
    }

    // Replaces a field's text as a user would: select all, type.
    void type(const char *name, const QString &text)
    {
        QWidget *w = c(name);
        if (auto *box = qobject_cast<QComboBox *>(w))
            w = box->lineEdit();
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        QTest::keyClicks(w, text);
    }

    // Chooses a popup row as a user would.
    void choose(const char *name, const QString &rowText)
    {
        auto *box = c<QComboBox>(name);
        const int row = box->findText(rowText);
        ASSERT_GE(row, 0) << name << " has no row " << rowText.toStdString();
        box->setFocus();
        box->setCurrentIndex(row);
        QCoreApplication::processEvents();
    }

    void click(const char *name) { QTest::mouseClick(c<QAbstractButton>(name), Qt::LeftButton); }
    void click(const char *name, int index)
    {
        QTest::mouseClick(c<QAbstractButton>(name, index), Qt::LeftButton);
    }

    static QStringList rowsOf(const QComboBox *box)
    {
        QStringList rows;
        for (int i = 0; i < box->count(); ++i)
            rows << box->itemText(i);
        return rows;
    }
    static QStringList rowsOf(const QTreeWidget *list, int column = 0)
    {
        QStringList rows;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(column);
        return rows;
    }

    QString prefsFileText() const { return readText(PrefFiles::prefsFilePath()); }
};
