#pragma once

// The program started over a tank list whose one tank has 10 gallons per inch, its inlet invert
// at 60 and its top at 72 inches, on the Start tab, where the package's values are typed.
#include "WindowFixture.h"

#include "mainwindow/wMain.h"
#include "model/Globals.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

class PackageWindow : public FreshMainWindow
{
protected:
    void SetUp() override
    {
        FreshMainWindow::SetUp();
        folders.addData(QStringLiteral("tank/package_tanks.xml"), QStringLiteral("TankData.xml"));
        openAsProgram();
        window->tabBar()->setCurrentIndex(0);
        ASSERT_FLOAT_EQ(p.QVTankGalPerInch, 10);
        ASSERT_FLOAT_EQ(p.QVTankInvertHeight, 60);
    }

    // Types the text into the field with its keys, replacing what it held, and leaves it with
    // Tab as a user does.
    void enter(const char *field, const QString &text)
    {
        typeInto(edit(field), text);
        leave(edit(field));
    }

    SystemType &p = Globals::SysVal;
};
