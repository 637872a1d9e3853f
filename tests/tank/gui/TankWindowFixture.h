#pragma once

// A fresh main window with the tank-package controls for each test.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

class TankWindowTest : public FreshMainWindow
{
protected:
    void SetUp() override;

    wMain &w() { return *window; }
    QLineEdit *edit(const char *name) { return w().findChild<QLineEdit *>(QLatin1String(name)); }
    QLabel *label(const char *name) { return w().findChild<QLabel *>(QLatin1String(name)); }
    QComboBox *combo(const char *name) { return w().findChild<QComboBox *>(QLatin1String(name)); }
    QAbstractButton *button(const char *name)
    {
        return w().findChild<QAbstractButton *>(QLatin1String(name));
    }
    QAbstractButton *arrayButton(const char *name, int index);
    QString text(const char *labelName) { return label(labelName)->text(); }
    // The user types a whole text into a field (one text change).
    void type(const char *field, const QString &text) { edit(field)->setText(text); }

    // A 10 gal/in tank with the invert at 60 and the top at 72 inches.
    void loadTestTank();

    SystemType &p = Globals::SysVal;
};
