// New, Open, Save and Save As through the File menu, the unsaved-changes question, the
// system-type switch and what a failed save or open leaves behind.
#include "EventWait.h"
#include "PrintTestSupport.h"
#include "ProjectSamples.h"
#include "ProjectWindowFixture.h"

#include "RealDialogs.h"
#include "app/gui/App.h"
#include "app/gui/Startup.h"
#include "app/gui/wSplash.h"
#include "projectfiles/ProjectFile.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPrinter>
#include <QScreen>
#include <QTimer>

#include <optional>

namespace
{

const QString kName1 = QStringLiteral("Smith & Sons <North> \"Bay\" Zürich");
const QString kName2 = QStringLiteral("Straße 5 Øst");

struct Snapshot {
    SystemType sys;
    int32_t metricFlag;
    bool pressurized;
    float coeff;
    QString curveList;
    QString fileName;
    QString filePath;
};

Snapshot snapshot(const wMain &w)
{
    return {Globals::SysVal, Globals::MetricFlag,       w.PressurizedFlag,        w.CurrentCoeff,
            w.CurveList,     Globals::OpenSaveFileName, Globals::OpenSaveFilePath};
}

void expectUnchanged(const Snapshot &before, const wMain &w)
{
    expectSameInputs(Globals::SysVal, before.sys);
    EXPECT_EQ(Globals::MetricFlag, before.metricFlag);
    EXPECT_EQ(w.PressurizedFlag, before.pressurized);
    EXPECT_EQ(w.CurrentCoeff, before.coeff);
    EXPECT_EQ(w.CurveList, before.curveList);
    EXPECT_EQ(Globals::OpenSaveFileName, before.fileName);
    EXPECT_EQ(Globals::OpenSaveFilePath, before.filePath);
}

using ProjectCommands = ProjectWindow;

TEST_F(ProjectCommands, EveryInputSurvivesSaveAsAndOpenInBothUnitsAndSystemTypes)
{
    for (int units : {0, 1})
        for (bool pressurized : {true, false}) {
            SCOPED_TRACE(QStringLiteral("units %1 pressurized %2")
                             .arg(units)
                             .arg(pressurized)
                             .toStdString());
            writePreferences(units, pressurized);
            fileNew();
            ASSERT_EQ(Globals::MetricFlag, units);
            ASSERT_EQ(window->PressurizedFlag, pressurized);
            window->tabBar()->setCurrentIndex(0);
            typeInto(edit("efProjectName1"), kName1);
            typeInto(edit("efProjectName2"), kName2);
            ASSERT_EQ(Globals::SysVal.ProjectName, kName1);
            ASSERT_EQ(Globals::SysVal.ProjectName2, kName2);
            ASSERT_TRUE(Globals::WeNeedToSaveFlag);
            const Snapshot saved = snapshot(*window);

            const QString base = path(QStringLiteral("v%1%2").arg(units).arg(pressurized));
            fileSaveAs(base); // no extension: one is added
            EXPECT_TRUE(QFile::exists(base + ".qvk"));
            EXPECT_FALSE(Globals::WeNeedToSaveFlag);
            EXPECT_EQ(Globals::OpenSaveFileName, QFileInfo(base).fileName() + ".qvk");

            // Another project in the other system, then the saved one again.
            writePreferences(1 - units, !pressurized);
            fileNew();
            ASSERT_EQ(window->PressurizedFlag, !pressurized);
            fileOpen(base + ".qvk");
            expectSameInputs(Globals::SysVal, saved.sys);
            EXPECT_EQ(Globals::MetricFlag, units);
            EXPECT_EQ(window->PressurizedFlag, pressurized);
            EXPECT_EQ(window->CurrentCoeff, saved.coeff);
            // A new project has no pump selected; opening recalculates and selects the
            // package pump.
            EXPECT_TRUE(readText(base + ".qvk").contains("<pumpselections></pumpselections>"));
            EXPECT_FALSE(window->CurveList.isEmpty());
            EXPECT_TRUE(systemType(pressurized ? 0 : 1)->isChecked());
            EXPECT_EQ(window->control(QStringLiteral("efDesignFlowRate"))->isHidden(), pressurized);
            EXPECT_EQ(edit("efProjectName1")->text(), kName1);
            EXPECT_EQ(window->windowTitle(), "Quorvid Zidodu - " + kName1 + " / " + kName2);
            EXPECT_EQ(Globals::OpenSaveFilePath, QFileInfo(base + ".qvk").absoluteFilePath());
            EXPECT_FALSE(Globals::WeNeedToSaveFlag);
        }
    EXPECT_TRUE(presenter->messages.isEmpty());
}

class NonPressurizedStart : public ProjectWindow
{
    void beforeStart() override { writePreferences(1, false); }
};

TEST_F(NonPressurizedStart, TheFirstProjectIsLaidOutAndCalculatedNonPressurized)
{
    EXPECT_FALSE(window->PressurizedFlag);
    EXPECT_TRUE(systemType(1)->isChecked());
    EXPECT_EQ(Globals::MetricFlag, 1);
    // The Parameters tab shows the non-pressurized inputs.
    EXPECT_FALSE(window->control(QStringLiteral("efDesignFlowRate"))->isHidden());
    EXPECT_TRUE(window->control(QStringLiteral("efLateralsPerCell"))->isHidden());
    // The calculation took the design flow as the flow of the system.
    EXPECT_TRUE(window->CalculatingOK);
    EXPECT_GT(Globals::SysVal.DesignFlow, 0);
    EXPECT_FLOAT_EQ(Globals::SysVal.ActualFlowRate, Globals::SysVal.DesignFlow);
    EXPECT_EQ(Globals::SysVal.DischSize, Globals::PrefValues[1].NPDischSize);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, QString());

    // Switching the system type lays out and recalculates, but is no change to save.
    systemType(0)->click();
    EXPECT_TRUE(window->PressurizedFlag);
    EXPECT_TRUE(window->control(QStringLiteral("efDesignFlowRate"))->isHidden());
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
}

TEST_F(ProjectCommands, TheQuestionsThreeAnswers)
{
    window->tabBar()->setCurrentIndex(0);
    auto change = [&](const QString &name) {
        typeInto(edit("efProjectName1"), name);
        ASSERT_TRUE(Globals::WeNeedToSaveFlag);
    };

    // Cancel: nothing happens.
    change(QStringLiteral("Kept"));
    presenter->messageAnswers = {0};
    fileNew();
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message,
              "Do you want to save the changes to \"Untitled.qvk\"?");
    EXPECT_EQ(Globals::SysVal.ProjectName, "Kept");
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);

    // Save, then a cancelled save dialog: the New stops too.
    presenter->messageAnswers = {1};
    fileNew();
    EXPECT_EQ(presenter->suggestedPaths.value(0), "Kept.qvk");
    EXPECT_EQ(Globals::SysVal.ProjectName, "Kept");
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);

    // Save with a file chosen: written, then the new project.
    presenter->messageAnswers = {1};
    presenter->pathAnswers = {path("kept.qvk")};
    fileNew();
    ASSERT_TRUE(QFile::exists(path("kept.qvk")));
    EXPECT_TRUE(readText(path("kept.qvk")).contains("<projectname1>Kept</projectname1>"));
    EXPECT_EQ(Globals::SysVal.ProjectName, QString());
    EXPECT_EQ(Globals::OpenSaveFileName, "Untitled.qvk");
    EXPECT_EQ(window->windowTitle(), "Quorvid Zidodu");
    EXPECT_EQ(window->CurveList, QString()); // a new project has no pump selected
    EXPECT_EQ(window->tabBar()->currentIndex(), 0);

    // Don't Save: the changes go, nothing is written.
    change(QStringLiteral("Dropped"));
    presenter->messageAnswers = {2};
    const int before = int(presenter->messages.size());
    fileOpen(path("kept.qvk"));
    EXPECT_EQ(presenter->messages.size(), before + 1);
    EXPECT_EQ(Globals::SysVal.ProjectName, "Kept");
    EXPECT_EQ(Globals::OpenSaveFileName, "kept.qvk");
    EXPECT_FALSE(QFile::exists(path("Dropped.qvk")));

    // An unchanged project is replaced without a question.
    fileNew();
    EXPECT_EQ(presenter->messages.size(), before + 1);
}

TEST_F(ProjectCommands, SaveAsksForAFileUntilOneWasWritten)
{
    window->tabBar()->setCurrentIndex(0);
    typeInto(edit("efProjectName1"), QStringLiteral("Lot 4/5"));
    fileSave(); // cancelled
    fileSave();
    EXPECT_EQ(presenter->suggestedPaths, (QStringList{"Lot 4-5.qvk", "Lot 4-5.qvk"}));
    presenter->pathAnswers = {path("plan.QVK")};
    fileSave();
    EXPECT_TRUE(QFile::exists(path("plan.QVK")));
    EXPECT_EQ(Globals::OpenSaveFileName, "plan.QVK");
    // Now Save writes the same file without asking; Save As asks with no name offered.
    typeInto(edit("efProjectName2"), QStringLiteral("again"));
    fileSave();
    EXPECT_EQ(presenter->dialogTitles.size(), 3);
    EXPECT_TRUE(readText(path("plan.QVK")).contains("<projectname2>again</projectname2>"));
    fileSaveAs(path("Other.qvk"));
    EXPECT_EQ(presenter->dialogTitles.size(), 4);
    EXPECT_TRUE(presenter->suggestedPaths.last().endsWith('/'));
    EXPECT_EQ(Globals::OpenSaveFileName, "Other.qvk");
    fileSave();
    EXPECT_EQ(presenter->dialogTitles.size(), 4);
}

// File > Open offers the program's own file types, project and pump data files; the save
// dialogs offer project files only.
TEST_F(ProjectCommands, TheOpenAndSaveDialogsOfferTheProgramsFileTypes)
{
    fileOpen(QString()); // cancelled
    ASSERT_EQ(presenter->dialogTitles, QStringList{"Open Project"});
    EXPECT_EQ(presenter->dialogFilters.last(),
              "Quorvix Zidodu File, Quorvix Zidodu PumpData File (*.qvk *.qvp);;"
              "Quorvix Zidodu File (*.qvk);;Quorvix Zidodu PumpData File (*.qvp)");
    fileSaveAs(QString()); // cancelled
    EXPECT_EQ(presenter->dialogFilters.last(), "Quorvix Zidodu File (*.qvk)");
}

// The name Save offers is the file written when the user takes it as offered.
TEST_F(ProjectCommands, SaveWritesTheOfferedName)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Lot \"7\" east"), QStringLiteral("Lot -7- east.qvk")},
        {QStringLiteral("North: *new* <b>|c"), QStringLiteral("North- -new- -b--c.qvk")},
    };
    for (const auto &[name, file] : cases) {
        SCOPED_TRACE(name.toStdString());
        fileNew();
        window->tabBar()->setCurrentIndex(0);
        typeInto(edit("efProjectName1"), name);
        fileSave(); // cancelled: what the dialog offered
        ASSERT_EQ(presenter->suggestedPaths.last(), file);
        // Taken as offered, in the dialog's folder.
        presenter->pathAnswers = {path(presenter->suggestedPaths.last())};
        fileSave();
        EXPECT_TRUE(QFile::exists(path(file)));
        EXPECT_EQ(Globals::OpenSaveFileName, file);
    }
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(ProjectCommands, AFailedSaveKeepsTheEarlierFileAndTheProjectUnsaved)
{
    window->tabBar()->setCurrentIndex(0);
    typeInto(edit("efProjectName1"), QStringLiteral("First"));
    fileSaveAs(path("first.qvk"));
    const QString earlier = readText(path("first.qvk"));
    ASSERT_FALSE(earlier.isEmpty());
    ASSERT_EQ(recents()->topLevelItemCount(), 1);

    typeInto(edit("efProjectName1"), QStringLiteral("Second"));
    writeText(path("plain"), QStringLiteral("a file, not a folder"));
    fileSaveAs(path("plain/second.qvk"));
    ASSERT_EQ(presenter->messages.size(), 1);
    EXPECT_EQ(presenter->messages[0].message, "An error occured in writing the project file:");
    EXPECT_FALSE(presenter->messages[0].explanation.isEmpty());
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(Globals::OpenSaveFileName, "first.qvk");
    EXPECT_EQ(readText(path("first.qvk")), earlier);
    EXPECT_EQ(recents()->topLevelItemCount(), 1); // a file that was not written is not listed
    EXPECT_EQ(window->Recents.value(0).Name, "first.qvk");
}

TEST_F(ProjectCommands, FilesThatCannotBeOpenedLeaveTheProjectAsItWas)
{
    window->tabBar()->setCurrentIndex(0);
    typeInto(edit("efProjectName1"), QStringLiteral("Open one"));
    fileSaveAs(path("open.qvk"));
    QDir(files.path()).mkdir(QStringLiteral("folder.qvk"));
    const QString data = testDataPath(QStringLiteral("projectfiles/"));
    // Far larger than any project: refused unread.
    {
        QFile huge(path("huge.qvk"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        huge.write(readText(data + "written.qvk").toUtf8());
        huge.write(QByteArray(int(ProjectFile::kLargestFile), ' '));
    }
    struct Case {
        QString file;
        QString message; // the message or message box shown; empty for none
    };
    const Case cases[] = {
        {data + "corrupt.qvk", "Error reading project file."},
        {data + "truncated.qvk", "Error reading project file."},
        {data + "foreign_root.qvk", "Error reading project file."},
        {data + "unit_flag_2.qvk", "Error reading project file."},
        {data + "older_wrong_appname.qvk",
         "Open File Error - This file is not an QuorvidRorizu file."},
        {path("huge.qvk"), "Error reading project file."},
        {path("folder.qvk"), QString()},
        {path("missing.qvk"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        presenter->messages.clear();
        presenter->boxes.clear();
        const Snapshot before = snapshot(*window);
        fileOpen(c.file);
        expectUnchanged(before, *window); // its name and path included
        EXPECT_EQ(before.fileName, "open.qvk");
        QStringList shown;
        for (const auto &m : presenter->messages)
            shown << m.message;
        shown << presenter->boxes;
        EXPECT_EQ(shown, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_FALSE(Globals::WeNeedToSaveFlag);
        EXPECT_EQ(window->Recents.size(), 1);
        EXPECT_FALSE(window->timer1()->isActive());
    }

    // After "Don't Save" the project keeps its contents but is untitled and unchanged.
    typeInto(edit("efProjectName2"), QStringLiteral("changed"));
    const Snapshot changed = snapshot(*window);
    presenter->messageAnswers = {2};
    fileOpen(cases[0].file);
    Snapshot expected = changed;
    expected.fileName = expected.filePath = QStringLiteral("Untitled.qvk");
    expectUnchanged(expected, *window);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
}

// A size the built-in class of its name lacks joins that class: the menus list the class once
// and show the size the project computes with. Runs without a class name or without a diameter
// add no class.
TEST_F(ProjectCommands, RebuiltSizesJoinTheClassTheMenusShow)
{
    fileOpen(testDataPath(QStringLiteral("projectfiles/rebuilt_classes.qvk")));
    ASSERT_EQ(Globals::OpenSaveFileName, "rebuilt_classes.qvk");
    ASSERT_EQ(Globals::MetricFlag, 1);
    auto *classes = window->control<QComboBox>("pmTransPCPreV");
    auto *sizes = window->control<QComboBox>("pmTransSizePreV");
    QStringList classRows;
    for (int i = 0; i < classes->count(); ++i)
        classRows << classes->itemText(i);
    EXPECT_EQ(classRows, (QStringList{"40", "80", "125", "160", "200", "315"}));
    EXPECT_EQ(classes->currentText(), "125");
    EXPECT_EQ(sizes->currentText(), "65");
    EXPECT_EQ(sizes->findText(QStringLiteral("65")), sizes->findText(QStringLiteral("50")) + 1);
    EXPECT_NEAR(Globals::PipeData->PipeID(QStringLiteral("125"), QStringLiteral("65"), 1), 2.6,
                1e-5);
    EXPECT_EQ(Globals::PipeData->MetricPipeNames.size(), 6);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
}

// With the factory preferences (no default tank) the project's tank is the one the Tank page
// shows: the package report prints its name and the saved project holds it.
TEST_F(ProjectCommands, AFreshProjectHoldsTheTankTheScreenShows)
{
    auto *tanks = window->control<QComboBox>("pmTanks");
    ASSERT_GT(tanks->count(), 1);
    const QString shown = tanks->currentText();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(Globals::SysVal.QVTank, shown);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);

    const QString pdf = path(QStringLiteral("package.pdf"));
    printIntoPdf(pdf);
    window->menuItem(QStringLiteral("FilePrintPackage"))->trigger();
    EXPECT_TRUE(pdfText(pdf).contains(shown));

    fileSaveAs(path(QStringLiteral("fresh.qvk")));
    EXPECT_TRUE(readText(path(QStringLiteral("fresh.qvk")))
                    .contains(QStringLiteral("<qvtankname>%1</qvtankname>").arg(shown)));

    // File > New takes the tank shown then, too.
    tanks->setCurrentIndex(1);
    fileNew();
    EXPECT_EQ(Globals::SysVal.QVTank, tanks->currentText());
}

// A project whose inputs fail the checks shows no results of the project open before it.
TEST_F(ProjectCommands, OpeningAProjectThatFailsTheChecksShowsNoEarlierResults)
{
    const QString data = testDataPath(QStringLiteral("projectfiles/"));
    const char *results[] = {"efTDH",          "efActualFlowRate", "efTotalFlowRate",
                             "efVolTransPreV", "efDischHL",        "efTransHLPreV"};
    fileOpen(data + "written.qvk");
    ASSERT_TRUE(window->CalculatingOK);
    for (const char *name : results)
        EXPECT_NE(edit(name)->text(), QString()) << name;
    EXPECT_NE(window->control<QLabel>("stTDHChart")->text(), QString());

    fileOpen(data + "failing_checks.qvk");
    ASSERT_EQ(Globals::SysVal.ProjectName, "No flow");
    ASSERT_FALSE(window->CalculatingOK);
    for (const char *name : results)
        EXPECT_EQ(edit(name)->text(), QString()) << name;
    EXPECT_EQ(window->control<QLabel>("stTDHChart")->text(), QString());
    EXPECT_EQ(window->control<QLabel>("stGPMChart")->text(), QString());

    // Mended inputs show their results again.
    window->tabBar()->setCurrentIndex(1);
    typeInto(edit("efDesignFlowRate"), QStringLiteral("10"));
    EXPECT_TRUE(window->CalculatingOK);
    EXPECT_NE(edit("efTDH")->text(), QString());
}

// The Chart page shows the chart of the project just opened, also when it was the page showing.
TEST_F(ProjectCommands, TheChartOnScreenFollowsTheOpenedProject)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto *canvas = window->control<QWidget>("cvChart");
    // The chart as the screen shows it now.
    auto onScreen = [this, canvas] {
        QApplication::processEvents();
        QApplication::processEvents();
        const QPoint at = canvas->mapTo(window.get(), QPoint(0, 0));
        return window->screen()
            ->grabWindow(window->winId(), at.x(), at.y(), canvas->width(), canvas->height())
            .toImage();
    };
    fileOpen(testDataPath(QStringLiteral("projectfiles/written.qvk")));
    window->tabBar()->setCurrentIndex(2);
    const QImage us = onScreen();
    ASSERT_EQ(Globals::MetricFlag, 0);
    ASSERT_EQ(window->control<QLabel>("stNetDisch")->text(), "Net Discharge (gpm)");

    fileOpen(testDataPath(QStringLiteral("projectfiles/metric_site.qvk")));
    ASSERT_EQ(Globals::MetricFlag, 1);
    ASSERT_EQ(window->tabBar()->currentIndex(), 2);
    const QImage shown = onScreen();
    EXPECT_EQ(window->control<QLabel>("stNetDisch")->text(), "Net Discharge (L/s)");
    EXPECT_NE(shown, us);
    // The same picture as a fresh visit of the page gives.
    window->tabBar()->setCurrentIndex(1);
    onScreen();
    window->tabBar()->setCurrentIndex(2);
    EXPECT_EQ(shown, onScreen());
}

TEST_F(ProjectCommands, AnOlderProjectOpensWithTheFirstTankAndTheUnitSystemItHad)
{
    const float before = window->CurrentCoeff;
    fileOpen(testDataPath(QStringLiteral("projectfiles/older.qvk")));
    EXPECT_EQ(Globals::OpenSaveFileName, "older.qvk");
    EXPECT_FALSE(window->PressurizedFlag);
    EXPECT_TRUE(systemType(1)->isChecked());
    EXPECT_EQ(Globals::MetricFlag, 0);
    EXPECT_EQ(window->CurrentCoeff, before);
    ASSERT_FALSE(window->Tanks.isEmpty());
    EXPECT_EQ(Globals::SysVal.QVTank, window->Tanks.first().Name);
    EXPECT_EQ(Globals::SysVal.QVTimer, 4);
    EXPECT_EQ(Globals::SysVal.TransLengthPostV, 0);
    EXPECT_FLOAT_EQ(Globals::SysVal.DesignFlow, 12.5f);
    EXPECT_FLOAT_EQ(Globals::SysVal.DischargeLift, 9);
    EXPECT_EQ(edit("efDesignFlowRate")->text(), "12.5");
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);

    // After a metric project with its own coefficient and burial depth, the older project opens
    // as it did here: in the preferences' units, with their coefficient, worked out alike.
    const QString tdh = edit("efTDH")->text();
    const QString depth = edit("efTankDepth")->text();
    ASSERT_FALSE(tdh.isEmpty());
    QString metric = readText(testDataPath(QStringLiteral("projectfiles/metric_site.qvk")));
    metric.replace(QLatin1String("<currentcoeffvalue>150<"),
                   QLatin1String("<currentcoeffvalue>100<"));
    metric.replace(QLatin1String("<qvtankdepth>24<"), QLatin1String("<qvtankdepth>31<"));
    writeText(path("metric.qvk"), metric);
    fileOpen(path("metric.qvk"));
    ASSERT_EQ(Globals::MetricFlag, 1);
    ASSERT_EQ(window->CurrentCoeff, 100);
    fileOpen(testDataPath(QStringLiteral("projectfiles/older.qvk")));
    EXPECT_EQ(Globals::MetricFlag, 0);
    EXPECT_EQ(window->CurrentCoeff, before);
    EXPECT_EQ(edit("efTDH")->text(), tdh);
    EXPECT_EQ(edit("efTankDepth")->text(), depth);
}

// A file that carries no lift for a non-pressurized system gives the lift a new project has in
// the file's units, never the lift of the project open before (which may be in other units).
TEST_F(ProjectCommands, AProjectWithoutALiftTakesANewProjectsLiftNeverTheOneOpenBefore)
{
    fileOpen(testDataPath(QStringLiteral("projectfiles/metric_site.qvk")));
    ASSERT_EQ(Globals::MetricFlag, 1);
    ASSERT_FLOAT_EQ(Globals::SysVal.DischargeLift, 2.5f);

    QString text = readText(testDataPath(QStringLiteral("projectfiles/written.qvk")));
    text.replace(QLatin1String("<pressurizedflag>1</pressurizedflag>"),
                 QLatin1String("<pressurizedflag>2</pressurizedflag>"));
    text.remove(QLatin1String("\t<dischlift>7.5</dischlift>\n"));
    ASSERT_FALSE(text.contains(QLatin1String("dischlift")));
    writeText(path("no lift.qvk"), text);
    fileOpen(path("no lift.qvk"));
    ASSERT_EQ(Globals::MetricFlag, 0);
    ASSERT_FALSE(window->PressurizedFlag);
    const float usDefault = Globals::InputSingleVal(Globals::PrefValues.at(0).NPDischargeLift);
    ASSERT_NE(usDefault, 2.5f);
    EXPECT_FLOAT_EQ(Globals::SysVal.DischargeLift, usDefault);
    EXPECT_EQ(edit("efManifoldLift")->text(), Globals::Str(usDefault));

    fileSaveAs(path("saved.qvk"));
    EXPECT_TRUE(
        readText(path("saved.qvk"))
            .contains(QStringLiteral("<dischlift>%1</dischlift>").arg(Globals::Str(usDefault))));
}

TEST_F(ProjectCommands, AProjectHandedOverByTheDesktopOpensAndTheTimerPicksTheTab)
{
    writeText(path("site.qvk"), readText(testDataPath(QStringLiteral("projectfiles/written.qvk"))));
    App::Event_OpenDocument(path("site.qvk"));
    EXPECT_EQ(Globals::OpenSaveFileName, "site.qvk");
    EXPECT_EQ(Globals::SysVal.ProjectName, "Smith & Sons <North>");
    EXPECT_FALSE(window->PressurizedFlag);
    ASSERT_TRUE(window->timer1()->isActive());
    EXPECT_TRUE(window->timer1()->isSingleShot());
    EXPECT_EQ(window->timer1()->interval(), 1000);
    // The inputs pass: the package pump is selected, and the Chart tab comes up.
    ASSERT_TRUE(window->CalculatingOK);
    EXPECT_FALSE(window->CurveList.isEmpty());
    EXPECT_TRUE(waitUntil([&] { return window->tabBar()->currentIndex() == 2; }));
    EXPECT_FALSE(window->timer1()->isActive());
    // The file is listed at the top of the recent projects.
    EXPECT_EQ(window->Recents.value(0).Path, QFileInfo(path("site.qvk")).absoluteFilePath());
    EXPECT_EQ(window->Recents.value(0).Desc, "Smith & Sons <North> - ");
}

TEST_F(ProjectCommands, AProjectNamedOnTheCommandLineOpensOnceTheProgramRuns)
{
    writeText(path("site.qvk"), readText(testDataPath(QStringLiteral("projectfiles/written.qvk"))));
    Startup::launch(nullptr, Startup::documentArguments({QStringLiteral("-x"), path("site.qvk")}));
    if (wSplash::exists()) {
        wSplash::instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QTRY_COMPARE(Globals::OpenSaveFileName, QStringLiteral("site.qvk"));
    EXPECT_EQ(Globals::SysVal.ProjectName, "Smith & Sons <North>");
    EXPECT_TRUE(systemType(1)->isChecked());
}

// A ".." after a link leads above the link's target, as the system takes it: a project opened
// by such a path, named on the command line or in File > Open, absolute or from the current
// folder, is the file that was read for every command after: Save writes it, the recent
// projects lead to it and Save As offers its folder. The file the same text names with the
// link and ".." struck out is another, and stays as it was.
TEST_F(ProjectCommands, AProjectOpenedByAPathWithDotDotAfterALinkIsSavedWhereItWasRead)
{
    const QString project = readText(testDataPath(QStringLiteral("projectfiles/written.qvk")));
    ASSERT_TRUE(QDir().mkpath(path("home/d")));
    ASSERT_TRUE(QDir().mkpath(path("links")));
    ASSERT_TRUE(QFile::link(path("home/d"), path("links/lnk")));
    ASSERT_TRUE(QFile::link(path("links/lnk"), path("links/again")));
    const QString read = path("home/site.qvk");
    const QString other = path("links/site.qvk");
    const struct {
        const char *name;
        QString given;
        bool commandLine;
        QString current; // the folder the program runs in, where not the test's
    } cases[] = {
        {"on the command line", path("links/lnk/../site.qvk"), true, QString()},
        {"a link to a link, by File > Open", path("links/again/./../site.qvk"), false, QString()},
        {"from the current folder", QStringLiteral("lnk//../site.qvk"), true, path("links")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fileNew();
        writeText(read, project);
        writeText(other, QStringLiteral("another file of the user's"));
        std::optional<InFolder> running;
        if (!c.current.isEmpty()) {
            running.emplace(c.current);
            ASSERT_TRUE(running->entered());
        }
        if (c.commandLine) {
            Startup::launch(nullptr, Startup::documentArguments({c.given}));
            if (wSplash::exists()) {
                wSplash::instance()->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            QTRY_COMPARE(Globals::OpenSaveFileName, QStringLiteral("site.qvk"));
        } else {
            fileOpen(c.given);
        }
        running.reset();
        ASSERT_EQ(Globals::SysVal.ProjectName, "Smith & Sons <North>");
        presenter->messages.clear(); // what File > Open told of the project

        window->tabBar()->setCurrentIndex(0);
        typeInto(edit("efProjectName2"), QStringLiteral("saved where read"));
        fileSave();
        EXPECT_TRUE(presenter->messages.isEmpty())
            << presenter->messages.value(0).explanation.toStdString();
        EXPECT_TRUE(readText(read).contains("<projectname2>saved where read</projectname2>"));
        EXPECT_EQ(readText(other), "another file of the user's");
        const QString real = QFileInfo(read).canonicalFilePath();
        EXPECT_EQ(QFileInfo(Globals::OpenSaveFilePath).canonicalFilePath(), real);
        EXPECT_EQ(QFileInfo(window->Recents.value(0).Path).canonicalFilePath(), real)
            << window->Recents.value(0).Path.toStdString();
        fileSaveAs(QString()); // cancelled: the folder offered
        EXPECT_EQ(QFileInfo(presenter->suggestedPaths.last()).canonicalFilePath(),
                  QFileInfo(path("home")).canonicalFilePath())
            << presenter->suggestedPaths.last().toStdString();
        EXPECT_EQ(QDir(path("home/d")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList());
        presenter->messages.clear();
    }

    // The real Save As dialog reads a path by its text: it is shown the folder of the file read.
    RealDialogs dialogs;
    QString shown;
    QTimer look;
    look.callOnTimeout([&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            shown = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    look.start(20);
    window->FileSaveAs()->trigger();
    look.stop();
    EXPECT_EQ(shown, QFileInfo(path("home")).canonicalFilePath());
}

TEST_F(ProjectCommands, ClosingTheWindowAsksFirst)
{
    window->tabBar()->setCurrentIndex(0);
    typeInto(edit("efProjectName1"), QStringLiteral("Unsaved"));
    presenter->messageAnswers = {0};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(presenter->messages.size(), 1);
    presenter->messageAnswers = {1};
    presenter->pathAnswers = {path("closing.qvk")};
    EXPECT_TRUE(window->Event_CancelClose(false) == false);
    EXPECT_TRUE(QFile::exists(path("closing.qvk")));
}

} // namespace
