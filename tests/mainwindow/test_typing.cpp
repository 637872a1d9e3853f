// Typing into the Parameters page by any means is typing: text an input method commits is judged
// one character at a time by the keys the field admits, never as a paste; an undo or a redo
// brings back what the field held, a text the program wrote included, without a word and
// without putting the paste guard out of step.
#include "ParamsFixture.h"

#include "mainwindow/ParamsFields.h"

#include <QClipboard>

namespace
{

using Typing = ParamsWindow;

TEST_F(Typing, AnInputMethodsTextIsTypedAsItsKeys)
{
    const struct {
        const char *field;
        QStringList committed; // each piece composed, then committed
        const char *left;
    } cases[] = {
        {"efManifoldLift", {"-", "5"}, "-5"},
        {"efTransLenPreV", {".", "5"}, ".5"},
        {"efTransLenPreV", {"1.2"}, "1.2"},
        // Each character as its key: the keys the field does not take are dropped, unsaid.
        {"efTransLenPreV", {"-5"}, "5"},
        {"efLateralsPerCell", {"1", "2a", "3"}, "123"},
        {"efAddon", {"1,250"}, "1250"},
        // A combo box's line, as its own.
        {"cboOrificeSize", {"1/", "8"}, "1/8"},
        {"cboResidualHead", {"x", "2.", "5"}, "2.5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.committed.join('|').toStdString());
        QWidget *field = widget(c.field);
        typeInto(field, QString());
        commitInput(field, c.committed);
        EXPECT_EQ(fieldText(field), QString::fromLatin1(c.left));
    }
    EXPECT_FLOAT_EQ(Globals::SysVal.ManifoldLift, -5);
    EXPECT_FLOAT_EQ(Globals::SysVal.TransLengthPreV, 5);
    EXPECT_EQ(Globals::SysVal.LateralsPerCell, 123);
    EXPECT_FLOAT_EQ(Globals::SysVal.Addon, 1250);
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSize, 0.125f);
    EXPECT_FLOAT_EQ(Globals::SysVal.ResidualHead, 2.5f);
    EXPECT_TRUE(presenter->notices.isEmpty());
}

// Text composed in the middle of a field goes where the cursor stands, and what the input method
// replaces goes first, as it would with no guard.
TEST_F(Typing, AnInputMethodsCommitGoesWhereItsTextWasComposed)
{
    QLineEdit *length = edit("efTransLenPreV");
    typeInto(length, QStringLiteral("125"));
    length->setCursorPosition(1);
    QInputMethodEvent composing(QStringLiteral("9"), {});
    QApplication::sendEvent(length, &composing);
    EXPECT_EQ(length->text(), QStringLiteral("125"));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("7"), -1, 1);
    QApplication::sendEvent(length, &commit);
    EXPECT_EQ(length->text(), QStringLiteral("725"));
    EXPECT_FLOAT_EQ(Globals::SysVal.TransLengthPreV, 725);
    EXPECT_TRUE(presenter->notices.isEmpty());
}

// A value below zero from a file in a field that takes no sign: the user types over it, undoes
// back to it and types on, and redoes what was typed, with no word and the guard in step.
TEST_F(Typing, UndoAndRedoBringBackWhatTheFieldHeldWithoutAWord)
{
    Globals::SysVal.TransLengthPreV = -5;
    window->Params_Load();
    QLineEdit *length = edit("efTransLenPreV");
    ASSERT_EQ(length->text(), QStringLiteral("-5"));

    typeInto(length, QStringLiteral("3"));
    QTest::keyClick(length, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(length->text(), QStringLiteral("-5"));
    QTest::keyClick(length, Qt::Key_End);
    QTest::keyClicks(length, QStringLiteral("7"));
    EXPECT_EQ(length->text(), QStringLiteral("-57"));
    EXPECT_FLOAT_EQ(Globals::SysVal.TransLengthPreV, -57);
    EXPECT_TRUE(presenter->notices.isEmpty());

    // A paste that is no number is still refused and leaves the field as it was.
    QApplication::clipboard()->setText(QStringLiteral("4a"));
    QTest::keyClick(length, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(length->text(), QStringLiteral("-57"));
    EXPECT_EQ(presenter->notices.size(), 1);

    // The field's own menu undoes and redoes the same way; so do the keys, back to a text the
    // keys typed that no paste could leave.
    typeInto(length, QStringLiteral("1.2.3"));
    chooseInFieldMenu(length, QStringLiteral("Undo"));
    EXPECT_NE(length->text(), QStringLiteral("1.2.3"));
    chooseInFieldMenu(length, QStringLiteral("Redo"));
    EXPECT_EQ(length->text(), QStringLiteral("1.2.3"));
    QTest::keyClick(length, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(length, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(length->text(), QStringLiteral("1.2.3"));
    QTest::keyClick(length, Qt::Key_Backspace);
    QTest::keyClicks(length, QStringLiteral("4"));
    EXPECT_EQ(length->text(), QStringLiteral("1.2.4"));
    leave(length);
    EXPECT_EQ(presenter->notices.size(), 1);
}

} // namespace
