// Opening and closing the main window, its control arrays and its menu enabling.
#include "QtPrinting.h"
#include "TestSupport.h"

#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "window/Canvas.h"
#include "window/ControlArray.h"
#include "window/WindowBuilder.h"
#include "window/WindowGeometry.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace
{

class OpenWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ErrorReportingProperties::reset();
        Globals::resetModuleState();
        window = std::make_unique<wMain>();
    }
    void TearDown() override
    {
        window.reset();
        ErrorReportingProperties::reset();
        Globals::resetModuleState();
    }

    std::unique_ptr<wMain> window;
};

TEST_F(OpenWindow, ControlArraysAnswerByNameAndIndex)
{
    for (int i = 0; i <= 16; ++i)
        EXPECT_NE(window->control<Canvas>(QStringLiteral("cvAlert"), i), nullptr) << i;
    EXPECT_EQ(window->control(QStringLiteral("cvAlert"), 17), nullptr);
    EXPECT_EQ(window->control(QStringLiteral("cvAlert"), -1), nullptr);
    EXPECT_EQ(window->control(QStringLiteral("cvAlert")),
              window->control(QStringLiteral("cvAlert"), 0));
    EXPECT_EQ(window->controlArray(QStringLiteral("cvAlert"))->templateIndex(), 6);
    for (const char *pair : {"rbPressurized", "rbDosing", "rbColdWeather"}) {
        EXPECT_NE(window->control<QRadioButton>(QString::fromLatin1(pair), 1), nullptr) << pair;
        EXPECT_EQ(window->control(QString::fromLatin1(pair), 2), nullptr) << pair;
    }
    EXPECT_EQ(window->controlArray(QStringLiteral("NoSuchArray")), nullptr);

    // The two radio buttons of a pair exclude each other.
    auto *pressurized = window->control<QRadioButton>(QStringLiteral("rbPressurized"), 0);
    auto *nonPressurized = window->control<QRadioButton>(QStringLiteral("rbPressurized"), 1);
    nonPressurized->setChecked(true);
    pressurized->setChecked(true);
    EXPECT_FALSE(nonPressurized->isChecked());
}

TEST_F(OpenWindow, AxisNumbersAddedAtRunTimeCopyElementZeroWithTheNextIndex)
{
    ControlArray *xs = window->controlArray(QStringLiteral("stXaxis"));
    ASSERT_NE(xs, nullptr);
    EXPECT_EQ(xs->element(1), nullptr);
    for (int expected = 1; expected <= 3; ++expected) {
        auto *label = xs->createElement<QLabel>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(ControlArray::indexOf(label), expected);
        EXPECT_EQ(xs->element(expected), label);
        EXPECT_EQ(window->control(QStringLiteral("stXaxis"), expected), label);
        EXPECT_EQ(label->objectName(), "stXaxis");
        EXPECT_EQ(label->text(), "0");
        EXPECT_EQ(WindowGeometry::rect(label), QRect(318, 648, 30, 20));
        EXPECT_EQ(WindowBuilder::pageOf(label), 3);
        EXPECT_FALSE(label->isHidden());
        EXPECT_EQ(label->font(), xs->element(0)->font());
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    auto *y = window->controlArray(QStringLiteral("stYAxis"))->createElement<QLabel>();
    EXPECT_EQ(y->text(), "400");
    EXPECT_EQ(ControlArray::indexOf(y), 1);

    // A marker added at run time copies the template marker, element 6: hidden, same handler.
    auto *marker = window->controlArray(QStringLiteral("cvAlert"))->createElement<Canvas>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(ControlArray::indexOf(marker), 17);
    EXPECT_TRUE(marker->isHidden());
    EXPECT_EQ(WindowGeometry::rect(marker), QRect(856, 495, 17, 24));
    EXPECT_EQ(marker->paintHandler(), "cvAlert_Paint");
}

TEST_F(OpenWindow, OpeningLeavesAnUntitledUnchangedProject)
{
    Globals::WeNeedToSaveFlag = true;
    window->Event_Open();
    EXPECT_EQ(Globals::OpenSaveFileName, "Untitled.qvk");
    EXPECT_EQ(Globals::OpenSaveFilePath, "Untitled.qvk");
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_NE(Globals::PipeData, nullptr);
    EXPECT_FALSE(ErrorReportingProperties::ErrorReport_Err.has_value());
    EXPECT_EQ(window->menuBar()->objectName(), "MB_Main");
    ASSERT_NE(window->FilePrintChart(), nullptr);
    EXPECT_FALSE(window->FilePrintChart()->isEnabled());
}

TEST_F(OpenWindow, MenuItemsAreFoundByNameInSubmenusToo)
{
    EXPECT_EQ(window->FileNew()->objectName(), "FileNew");
    EXPECT_EQ(window->ExportPumpCurve()->objectName(), "ExportPumpCurve");
    EXPECT_EQ(window->FileExport()->menu()->objectName(), "FileExport");
    EXPECT_EQ(window->HelpAbout()->objectName(), "HelpAbout");
    EXPECT_EQ(window->UntitledMenu0(), nullptr);
    // Every command item carries the window's binding.
    for (const char *name :
         {"FileNew", "FileOpen", "Prefs", "FileSave", "FileSaveAs", "FilePageSetup",
          "FilePrintChart", "HelpAbout", "FilePrintPumpCurve", "ExportChart", "ExportPumpCurve",
          "FilePrintPackage", "HelpCheckForUpdates", "ExportChartValues"}) {
        QAction *item = window->menuItem(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->property("qvBoundCommand").toBool()) << name;
        item->trigger(); // commands of areas that are not there do nothing
    }
}

TEST_F(OpenWindow, PumpCurveItemsFollowThePumpSelection)
{
    window->Event_Open();
    QMenu *file = window->FileMenu()->menu();
    struct Case {
        const char *curves;
        bool enabled;
    };
    for (const Case &c :
         {Case{"", false}, Case{"QP-A", true}, Case{"QP-A,QP-B", true}, Case{"", false}}) {
        window->CurveList = QString::fromLatin1(c.curves);
        emit file->aboutToShow();
        SCOPED_TRACE(c.curves);
        EXPECT_EQ(window->FilePrintPumpCurve()->isEnabled(), c.enabled);
        EXPECT_EQ(window->ExportPumpCurve()->isEnabled(), c.enabled);
        // Print Chart, switched off by the opening, follows the automatic enabling from now on.
        EXPECT_TRUE(window->FilePrintChart()->isEnabled());
    }
    // The Export submenu runs the same pass.
    window->CurveList = QStringLiteral("QP-A");
    window->ExportPumpCurve()->setEnabled(false);
    emit window->FileExport()->menu()->aboutToShow();
    EXPECT_TRUE(window->ExportPumpCurve()->isEnabled());
}

TEST_F(OpenWindow, ClosingAsksAboutUnsavedChanges)
{
    struct Case {
        bool unsaved;
        int answer; // 1 Save, 0 Cancel, 2 Don't Save
        bool keepsOpen;
        bool asked;
    };
    const Case cases[] = {
        {false, 1, false, false}, // nothing to save
        {true, 0, true, true},    // Cancel
        {true, 2, false, true},   // Don't Save
        {true, 1, true, true},    // Save, but nothing could write the project
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        ScopedPresenter presenter;
        presenter->messageAnswers = {c.answer};
        Globals::WeNeedToSaveFlag = c.unsaved;
        Globals::OpenSaveFileName = QStringLiteral("Plan.qvk");
        Globals::OpenSaveFilePath = QStringLiteral("/tmp/Plan.qvk");
        EXPECT_EQ(window->Event_CancelClose(false), c.keepsOpen);
        ASSERT_EQ(presenter->messages.size(), c.asked ? 1 : 0);
        if (!c.asked)
            continue;
        const Dialogs::MessageRequest &m = presenter->messages.first();
        EXPECT_EQ(m.message, "Do you want to save the changes to \"Plan.qvk\"?");
        EXPECT_EQ(m.explanation, "Any unsaved changes will be lost.");
        EXPECT_EQ(m.actionCaption, "Save");
        EXPECT_EQ(m.cancelCaption, "Cancel");
        EXPECT_EQ(m.alternateCaption, "Don't Save");
        EXPECT_EQ(m.icon, Dialogs::IconQuestion);
        if (c.answer == 2) {
            EXPECT_FALSE(Globals::WeNeedToSaveFlag);
            EXPECT_EQ(Globals::OpenSaveFileName, "Untitled.qvk");
            EXPECT_EQ(Globals::OpenSaveFilePath, "Untitled.qvk");
        }
    }
}

TEST_F(OpenWindow, AnEarlierRecordedErrorStillAsksOnlyAReportInProgressDoesNot)
{
    ScopedPresenter presenter;
    presenter->messageAnswers = {0, 0};
    Globals::WeNeedToSaveFlag = true;
    ErrorReportingProperties::capture(
        ErrorReportingProperties::RuntimeError(1, QStringLiteral("could not read")), 0,
        QStringLiteral("FileOpen"));
    EXPECT_TRUE(window->Event_CancelClose(false));
    EXPECT_EQ(presenter->messages.size(), 1);

    ErrorReportingProperties::setErrorReport_InProgress(true);
    EXPECT_FALSE(window->Event_CancelClose(false));
    EXPECT_EQ(presenter->messages.size(), 1);
    ErrorReportingProperties::setErrorReport_InProgress(false);
}

TEST_F(OpenWindow, ACancelledCloseKeepsTheWindow)
{
    ScopedPresenter presenter;
    Globals::WeNeedToSaveFlag = true;
    presenter->messageAnswers = {0};
    QCloseEvent cancelled;
    QCoreApplication::sendEvent(window.get(), &cancelled);
    EXPECT_FALSE(cancelled.isAccepted());
    presenter->messageAnswers = {2};
    QCloseEvent allowed;
    QCoreApplication::sendEvent(window.get(), &allowed);
    EXPECT_TRUE(allowed.isAccepted());
}

TEST(MainWindowAccessor, OpensTheWindowOnceAndAnswersItAgain)
{
    ASSERT_FALSE(wMain::exists());
    Globals::resetModuleState();
    wMain &first = wMain::instance();
    EXPECT_TRUE(wMain::exists());
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(Globals::OpenSaveFileName, "Untitled.qvk");
    first.CurveList = QStringLiteral("kept");
    wMain &second = wMain::instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.CurveList, "kept");
    delete &first;
    EXPECT_FALSE(wMain::exists());
    Globals::resetModuleState();
}

} // namespace
