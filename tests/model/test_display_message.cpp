/*
 * Checks Globals::DisplayMessage against scripted dialog presenters: which number it answers for
 * each button the dialog reports, that it hands every caption, the icon and the parent window to
 * the dialog as given, and that a dialog that throws is caught, reported through
 * ErrorReportingProperties and answered with 0.
 */
#include "TestSupport.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

#include <QObject>

#include <stdexcept>

#include <gtest/gtest.h>

namespace
{

struct MessageCase {
    const char *action;
    const char *cancel;
    const char *alternate;
    int pressed; // what the dialog reports
    // The number DisplayMessage should return for that press.
    int expected;
};

TEST(DisplayMessage, AnswersThePressedButton)
{
    // Presses 0 and 1 come back as they are; 2 only where an alternate caption is given ("Both"
    // gives 2, none gives 0); -1 and 7 give 0.
    const MessageCase cases[] = {
        {"OK", "", "", 1, 1},
        {"Yes", "No", "", 0, 0},
        {"Yes", "No", "", 1, 1},
        {"US", "Cancel", "Both", 2, 2},
        {"Save", "Cancel", "Don't Save", 0, 0},
        {"OK", "", "", 2, 0},  // no alternate button to press
        {"OK", "", "", -1, 0}, // closed some other way
        {"OK", "", "", 7, 0},
    };
    for (const MessageCase &c : cases) {
        // A fresh presenter each pass, so one case's scripted answer is never left for the next.
        ScopedPresenter presenter;
        presenter->messageAnswers = {c.pressed};
        EXPECT_EQ(Globals::DisplayMessage("m", "e", c.action, c.cancel, c.alternate, 0), c.expected)
            << c.action << "/" << c.cancel << "/" << c.alternate << " pressed " << c.pressed;
    }
}

TEST(DisplayMessage, HandsEverythingToTheDialog)
{
    ScopedPresenter presenter;
    QObject window;
    Globals::DisplayMessage("Do you want to save changes?", "Your changes will be lost.", "Save",
                            "Cancel", "Don't Save", 3, &window);
    // Called without a parent window, so this second request must record a null parent.
    Globals::DisplayMessage("Error reading PumpData file.", "", "OK", "", "", 0);
    ASSERT_EQ(presenter->messages.size(), 2);
    const Dialogs::MessageRequest &m = presenter->messages[0];
    EXPECT_EQ(m.message, "Do you want to save changes?");
    EXPECT_EQ(m.explanation, "Your changes will be lost.");
    EXPECT_EQ(m.actionCaption, "Save");
    EXPECT_EQ(m.cancelCaption, "Cancel");
    EXPECT_EQ(m.alternateCaption, "Don't Save");
    EXPECT_EQ(m.icon, 3);
    EXPECT_EQ(m.parent, &window);
    EXPECT_EQ(presenter->messages[1].parent, nullptr);
    EXPECT_TRUE(presenter->messages[1].cancelCaption.isEmpty());
}

class FailingPresenter : public ScriptedPresenter
{
public:
    int message(const Dialogs::MessageRequest &) override
    {
        throw std::runtime_error("no display");
    }
};

TEST(DisplayMessage, AFailingDialogIsReported)
{
    // Cleared before and after, so a report left by another test is not read here and this one is
    // not left behind.
    ErrorReportingProperties::reset();
    // The raw pointer is kept to read errorReportsShown; it stays valid only until the earlier
    // presenter is put back, which destroys this one.
    auto *failing = new FailingPresenter;
    auto previous = Dialogs::setPresenter(std::unique_ptr<Dialogs::Presenter>(failing));
    EXPECT_EQ(Globals::DisplayMessage("m", "", "OK", "", "", 0), 0);
    EXPECT_EQ(failing->errorReportsShown, 1);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "Global-DisplayMessage");
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_ErrMess(), "no display");
    EXPECT_GT(ErrorReportingProperties::ErrorReport_Spot, 0);
    Dialogs::setPresenter(std::move(previous));
    ErrorReportingProperties::reset();
}

} // namespace
