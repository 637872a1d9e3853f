// Opening and closing the main window, its control arrays and its menu enabling.
#include "WindowFixture.h"

#include "app/gui/MainWindowAccess.h"
#include "app/gui/wSplash.h"
#include "mainwindow/wMain.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "prefswindow/Preferences.h"
#include "reports/ExportDrawing.h"
#include "update/UpdateConfig.h"
#include "window/Canvas.h"
#include "window/ControlArray.h"
#include "window/WindowBuilder.h"
#include "window/WindowGeometry.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using ErrorReportingProperties::RuntimeError;

namespace
{

class OpenWindow : public FreshMainWindow
{
};

// cvAlert holds indices 0 to 16, so 17 and -1 throw. Asking for a control without an index gives
// element 0. Each radio pair has exactly elements 0 and 1.
TEST_F(OpenWindow, ControlArraysAnswerByNameAndIndex)
{
    // Each index answers its own element of the array, never another one or the first.
    for (int i = 0; i <= 16; ++i) {
        Canvas *marker = window->control<Canvas>(QStringLiteral("cvAlert"), i);
        EXPECT_EQ(ControlArray::indexOf(marker), i);
        EXPECT_EQ(marker->objectName(), "cvAlert");
    }
    EXPECT_THROW(window->control(QStringLiteral("cvAlert"), 17), RuntimeError);
    EXPECT_THROW(window->control(QStringLiteral("cvAlert"), -1), RuntimeError);
    EXPECT_EQ(window->control(QStringLiteral("cvAlert")),
              window->control(QStringLiteral("cvAlert"), 0));
    // Element 6 is the template that createElement copies, as the marker test below checks.
    EXPECT_EQ(window->controlArray(QStringLiteral("cvAlert"))->templateIndex(), 6);
    for (const char *pair : {"rbPressurized", "rbDosing", "rbColdWeather"}) {
        QRadioButton *second = window->control<QRadioButton>(QString::fromLatin1(pair), 1);
        EXPECT_EQ(ControlArray::indexOf(second), 1) << pair;
        EXPECT_NE(second, window->control(QString::fromLatin1(pair), 0)) << pair;
        EXPECT_THROW(window->control(QString::fromLatin1(pair), 2), RuntimeError) << pair;
    }
    EXPECT_THROW(window->controlArray(QStringLiteral("NoSuchArray")), RuntimeError);

    // The two radio buttons of a pair exclude each other.
    auto *pressurized = window->control<QRadioButton>(QStringLiteral("rbPressurized"), 0);
    auto *nonPressurized = window->control<QRadioButton>(QStringLiteral("rbPressurized"), 1);
    // Checking element 0 after element 1 must uncheck element 1, so the pair acts as one exclusive
    // group.
    nonPressurized->setChecked(true);
    pressurized->setChecked(true);
    EXPECT_FALSE(nonPressurized->isChecked());
}

// stXaxis starts with element 0 alone. Each createElement takes the next index, 1, 2 and then 3,
// and copies the name, text, rectangle, page, font and centred alignment. All three new labels
// land on the same rectangle; nothing here moves them apart.
TEST_F(OpenWindow, AxisNumbersAddedAtRunTimeCopyElementZeroWithTheNextIndex)
{
    ControlArray *xs = window->controlArray(QStringLiteral("stXaxis"));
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
    // The Y axis copies its own element 0's text, "400", and its first added element is index 1.
    auto *y = window->controlArray(QStringLiteral("stYAxis"))->createElement<QLabel>();
    EXPECT_EQ(y->text(), "400");
    EXPECT_EQ(ControlArray::indexOf(y), 1);

    // A marker added at run time copies the template marker, element 6: hidden, same handler.
    auto *marker = window->controlArray(QStringLiteral("cvAlert"))->createElement<Canvas>();
    ASSERT_NE(marker, nullptr);
    // The new marker takes 17, one past the 0 to 16 that exist. It copies element 6's hidden
    // state, rectangle and paint handler.
    EXPECT_EQ(ControlArray::indexOf(marker), 17);
    EXPECT_TRUE(marker->isHidden());
    EXPECT_EQ(WindowGeometry::rect(marker), QRect(856, 495, 17, 24));
    EXPECT_TRUE(marker->hasPaintHandler());
}

TEST_F(OpenWindow, OpeningLeavesAnUntitledUnchangedProject)
{
    // The flag is set before opening to show that opening clears it.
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

// Writes down every dialog the program asks for, in order, as "kind: what it names".
class RecordingPresenter : public ScriptedPresenter
{
public:
    // The dialogs asked for in order. Each override records the request and then defers to
    // ScriptedPresenter, so its scripted answers still apply.
    QStringList asked;

    int message(const Dialogs::MessageRequest &request) override
    {
        asked << QStringLiteral("message: ") + request.message;
        return ScriptedPresenter::message(request);
    }
    QString openFile(const QString &title, const QString &filters, const QString &folder,
                     QObject *parent) override
    {
        asked << QStringLiteral("open: ") + title;
        return ScriptedPresenter::openFile(title, filters, folder, parent);
    }
    QString saveFile(const QString &title, const QString &filters, const QString &suggestedPath,
                     QObject *parent) override
    {
        asked << QStringLiteral("save: ") + title;
        return ScriptedPresenter::saveFile(title, filters, suggestedPath, parent);
    }
    Dialogs::PictureTarget savePicture(const QImage &picture, const QString &suggestedName,
                                       QObject *parent) override
    {
        asked << QStringLiteral("picture");
        return ScriptedPresenter::savePicture(picture, suggestedName, parent);
    }
    bool printDialog(QPagedPaintDevice *printer, QObject *parent) override
    {
        asked << QStringLiteral("print");
        return ScriptedPresenter::printDialog(printer, parent);
    }
    bool pageSetupDialog(QPagedPaintDevice *printer, QObject *parent) override
    {
        asked << QStringLiteral("page setup");
        return ScriptedPresenter::pageSetupDialog(printer, parent);
    }
    void showErrorReport() override
    {
        asked << QStringLiteral("error report");
        ScriptedPresenter::showErrorReport();
    }
};

TEST_F(OpenWindow, MenuItemsAreFoundByNameAndReachTheirCommands)
{
    EXPECT_EQ(window->FileNew()->objectName(), "FileNew");
    EXPECT_EQ(window->ExportPumpCurve()->objectName(), "ExportPumpCurve");
    EXPECT_EQ(window->FileExport()->menu()->objectName(), "FileExport");
    EXPECT_EQ(window->HelpAbout()->objectName(), "HelpAbout");
    EXPECT_EQ(window->UntitledMenu0(), nullptr);

    // The raw pointer stays usable for reading what was asked, while Dialogs owns the presenter.
    // setPresenter hands back the previous presenter, and Restore keeps it to put back.
    auto *presenter = new RecordingPresenter;
    // Puts back what the test changes, also when it stops early.
    struct Restore {
        std::unique_ptr<Dialogs::Presenter> previous;
        ~Restore()
        {
            // The Prefs case opens a Preferences window, so it is deleted here. Posted deferred
            // deletes are then flushed before the update settings and the presenter are put back.
            delete Preferences::current();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            UpdateConfig::setCurrent(UpdateConfig::Settings());
            Dialogs::setPresenter(std::move(previous));
        }
    } restore{Dialogs::setPresenter(std::unique_ptr<Dialogs::Presenter>(presenter))};
    // The update check looks at a closed port of this machine and gives up at once.
    UpdateConfig::Settings update = UpdateConfig::defaults();
    update.listUrl = QStringLiteral("http://127.0.0.1:1/directlinks/updatelist2.html");
    // This bounds the wait for the update list to one second.
    update.listTimeoutMs = 1000;
    UpdateConfig::setCurrent(update);
    window->Event_Open();
    // Every dialog is cancelled, except the save-picture dialog, which answers into the
    // temporary folder.
    presenter->printAnswer = false;
    presenter->pageSetupAnswer = false;
    const QString plan = folders.desktop() + QStringLiteral("/Plan.qvk");

    // Builds the check for one Export item: it reads the PNG written to the desktop folder and
    // compares its width and the fixed height. item and width are captured by value because the
    // outer lambda's parameters are gone when the check runs.
    const auto picture = [&](const char *item, int width) {
        return [&, item, width] {
            const QImage written(folders.desktop() + '/' + QLatin1String(item) + ".png");
            EXPECT_EQ(written.width(), width);
            EXPECT_EQ(written.height(), ExportDrawing::kHeight);
        };
    };
    const auto nothingMore = [] {};
    struct Case {
        const char *item;
        QStringList asked;
        std::function<void()> reached;
    };
    // The cases run in this order, and each leaves state for the next. For example, FileNew leaves
    // the project untitled, which is why FileSave then asks where to save.
    const QList<Case> cases = {
        // A changed project is asked about first; "Don't Save" starts the new one.
        {"FileNew",
         {"message: Do you want to save the changes to \"Plan.qvk\"?"},
         [&] {
             EXPECT_EQ(Globals::OpenSaveFileName, "Untitled.qvk");
             EXPECT_EQ(Globals::OpenSaveFilePath, "Untitled.qvk");
             EXPECT_FALSE(Globals::WeNeedToSaveFlag);
             EXPECT_FALSE(QFileInfo::exists(plan));
         }},
        {"FileOpen", {"open: Open Project"}, nothingMore},
        {"Prefs",
         {},
         [&] {
             ASSERT_NE(Preferences::current(), nullptr);
             EXPECT_TRUE(Preferences::current()->isVisible());
         }},
        // The project is untitled, so Save asks where, like Save As.
        {"FileSave", {"save: Save Project"}, nothingMore},
        {"FileSaveAs", {"save: Save Project"}, nothingMore},
        {"FilePageSetup", {"page setup"}, nothingMore},
        {"FilePrintChart", {"print"}, nothingMore},
        {"HelpAbout",
         {},
         [&] {
             ASSERT_TRUE(wSplash::exists());
             wSplash *about = wSplash::instance();
             EXPECT_TRUE(about->isVisible());
             EXPECT_EQ(about->parentWidget(), window.get());
             EXPECT_FALSE(about->tmrSplash()->isActive());
         }},
        {"FilePrintPumpCurve", {"print"}, nothingMore},
        {"ExportChart", {"picture"}, picture("ExportChart", ExportDrawing::kChartWidth)},
        {"ExportPumpCurve", {"picture"}, picture("ExportPumpCurve", ExportDrawing::kChartWidth)},
        {"FilePrintPackage", {"print"}, nothingMore},
        {"HelpCheckForUpdates",
         {"message: Couldn't read update list from server."},
         [&] { EXPECT_NE(window->AutoUpdate, nullptr); }},
        {"ExportChartValues",
         {"picture"},
         picture("ExportChartValues", ExportDrawing::kValuesWidth)},
    };
    // Recurses up through every menu that holds the action before emitting that menu's
    // aboutToShow. The outermost menu's enabling therefore runs first, then the inner one's.
    std::function<void(QAction *)> openMenusOf = [&](QAction *action) {
        for (QObject *holder : action->associatedObjects())
            if (auto *menu = qobject_cast<QMenu *>(holder)) {
                openMenusOf(menu->menuAction());
                emit menu->aboutToShow();
            }
    };
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.item);
        SCOPED_TRACE(c.item);
        QAction *item = window->menuItem(name);
        ASSERT_NE(item, nullptr);
        // Every command item carries the window's binding.
        EXPECT_TRUE(item->property("qvBoundCommand").toBool());

        presenter->asked.clear();
        presenter->pathAnswers.clear();
        // A pump is selected (New clears the selection); the pump-curve items follow it.
        window->CurveList = QStringLiteral("QP-A");
        // Only FileNew starts with unsaved changes. Its answer 2 is Don't Save, so the new project
        // starts without writing Plan.qvk.
        Globals::WeNeedToSaveFlag = name == "FileNew";
        if (Globals::WeNeedToSaveFlag) {
            Globals::OpenSaveFileName = QStringLiteral("Plan.qvk");
            Globals::OpenSaveFilePath = plan;
            presenter->messageAnswers = {2};
        }
        // Export items get the path that their picture check reads back.
        if (name.startsWith("Export"))
            presenter->pathAnswers = {folders.desktop() + '/' + name + ".png"};
        // Chosen as a user does: its menu (and the menu above it) opens, which runs the
        // enabling, then the item.
        openMenusOf(item);
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        EXPECT_EQ(presenter->asked, c.asked);
        EXPECT_TRUE(presenter->pathAnswers.empty());
        c.reached();
    }
    // Across every case, nothing was recorded as an error and no error report was shown.
    EXPECT_FALSE(ErrorReportingProperties::ErrorReport_Err.has_value());
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

TEST_F(OpenWindow, PumpCurveItemsFollowThePumpSelection)
{
    window->Event_Open();
    QMenu *file = window->FileMenu()->menu();
    struct Case {
        const char *curves;
        bool enabled;
    };
    // Starting and ending with an empty list shows that the pump-curve items are switched off
    // again, not just left as they were.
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
    // The item is switched off by hand, so that only the Export submenu's own aboutToShow can
    // switch it back on.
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
    // Event_CancelClose returns true when the window stays open. For the Save answer, the save
    // fails, so the window stays open and a second message follows the question.
    const Case cases[] = {
        {false, 1, false, false}, // nothing to save
        {true, 0, true, true},    // Cancel
        {true, 2, false, true},   // Don't Save
        {true, 1, true, true},    // Save, but the project cannot be written
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        presenter->messages.clear();
        presenter->messageAnswers = {c.answer};
        Globals::WeNeedToSaveFlag = c.unsaved;
        Globals::OpenSaveFileName = QStringLiteral("Plan.qvk");
        Globals::OpenSaveFilePath = folders.desktop() + QStringLiteral("/Plan.qvk");
        EXPECT_EQ(window->Event_CancelClose(false), c.keepsOpen);
        // A save that fails says so after the question.
        ASSERT_EQ(presenter->messages.size(), c.asked ? (c.answer == 1 ? 2 : 1) : 0);
        if (!c.asked)
            continue;
        const Dialogs::MessageRequest &m = presenter->messages.first();
        EXPECT_EQ(m.message, "Do you want to save the changes to \"Plan.qvk\"?");
        EXPECT_EQ(m.explanation, "Any unsaved changes will be lost.");
        EXPECT_EQ(m.actionCaption, "Save");
        EXPECT_EQ(m.cancelCaption, "Cancel");
        EXPECT_EQ(m.alternateCaption, "Don't Save");
        EXPECT_EQ(m.icon, Dialogs::IconQuestion);
        // Don't Save also resets the project to untitled with nothing to save.
        if (c.answer == 2) {
            EXPECT_FALSE(Globals::WeNeedToSaveFlag);
            EXPECT_EQ(Globals::OpenSaveFileName, "Untitled.qvk");
            EXPECT_EQ(Globals::OpenSaveFilePath, "Untitled.qvk");
        }
    }
}

// An error recorded earlier does not stop the question: the answer 0 (Cancel) keeps the window
// open after one message. While a report is in progress, closing goes ahead without asking, and
// the count stays at 1.
TEST_F(OpenWindow, AnEarlierRecordedErrorStillAsksOnlyAReportInProgressDoesNot)
{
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

// sendEvent delivers each close event at once. Cancel leaves the first event unaccepted, and Don't
// Save accepts the second.
TEST_F(OpenWindow, ACancelledCloseKeepsTheWindow)
{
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

TEST_F(OpenWindow, AboutChosenAgainBringsTheSameBoxForwardWhereItStands)
{
    TempFolders folders;
    // Putting the box away shows the main window: this one.
    MainWindowAccess::setMainWindowFactory(
        {[this]() -> QMainWindow * { return window.get(); }, {}});
    struct Restore {
        ~Restore() { MainWindowAccess::setMainWindowFactory({}); }
    } restore;
    window->show();
    window->HelpAbout()->trigger();
    ASSERT_TRUE(wSplash::exists());
    QPointer<wSplash> about = wSplash::instance();
    // The box is moved away from where it first appeared. The second trigger must reuse the same
    // instance and leave it where it was moved.
    const QPoint placed = about->pos() + QPoint(37, 21);
    about->move(placed);
    window->HelpAbout()->trigger();
    // The QPointer becomes null if the first box was deleted, so this catches a box that was
    // replaced instead of brought forward.
    ASSERT_TRUE(about);
    EXPECT_EQ(wSplash::instance(), about.data());
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->pos(), placed);
    EXPECT_EQ(about->parentWidget(), window.get());
    EXPECT_FALSE(about->tmrSplash()->isActive());
    // A click puts it away and leaves the main window as it was.
    QTest::mouseClick(about.data(), Qt::LeftButton);
    // Posted deferred deletes are flushed before checking that the box is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(wSplash::exists());
    EXPECT_TRUE(window->isVisible());
}

// A plain test with no fixture: it needs no window at the start and resets the module state before
// and after. The first instance() call opens and shows the window. A second call must return the
// same object with CurveList unchanged, and deleting it leaves no window.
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
