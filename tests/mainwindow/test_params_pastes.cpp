// Pasting with Ctrl+V into the number fields of the Parameters page: a paste stands only when the
// text it leaves reads whole as one number of the field's kind (or a plain number written with
// blanks or thousands separators, taken as that number); any other paste is refused whole with a
// word to the user, and the field keeps its text. Keys typed are the key filter's to judge.
#include "ParamsFixture.h"

#include "RealDialogs.h"

#include "mainwindow/ParamsFields.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QToolTip>

namespace
{

class Pastes : public ParamsWindow
{
protected:
    QString shown(const char *name) const
    {
        QWidget *w = widget(name);
        if (auto *box = qobject_cast<QComboBox *>(w))
            return box->currentText();
        return static_cast<QLineEdit *>(w)->text();
    }
    // The project's value that a field of the Parameters page edits.
    static float recorded(const char *name)
    {
        for (const ParamsFields::Field &row : ParamsFields::fields())
            if (qstrcmp(row.control, name) == 0)
                return row.count ? float(Globals::SysVal.*row.count) : Globals::SysVal.*row.value;
        ADD_FAILURE() << name << " edits no value";
        return 0;
    }
    // Drags the text over the field and drops it at the end of the field's text (the fields
    // are right-aligned), as a drop from another program brings it.
    static void drop(QLineEdit *field, const QString &text)
    {
        QMimeData data;
        data.setText(text);
        const QPoint at(field->width() - 3, field->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &move);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &dropped);
    }
    // The text field a paste goes into: a combo box's own line.
    QWidget *target(const char *name) const
    {
        QWidget *w = widget(name);
        if (auto *box = qobject_cast<QComboBox *>(w))
            return box->lineEdit();
        return w;
    }
};

TEST_F(Pastes, APasteThatIsNoNumberOfTheFieldsKindIsRefusedWhole)
{
    const struct {
        const char *field;
        const char *pasted;
    } cases[] = {
        {"efLateralsPerCell", "12\n34\n56"},
        {"efTransLenPreV", "hello world 42"},
        {"efTransLenPreV", "12abc"},
        {"efManifoldLength", "1,2"},
        {"efLateralLength", "-5"},
        {"cboOrificeSpacing", "2 ft"},
        {"cboResidualHead", "1e3"},
        {"cboOrificeSize", "1/8\""},
        {"efAddon", "7\t8"},
        {"efLateralsPerCell", "7.5"},
        // Made of the field's characters, yet no one number.
        {"efTransLenPreV", "1.2.3"},
        {"efManifoldLift", "5-5"},
        {"efAddon", "."},
        {"cboOrificeSize", "1/8/3"},
        {"cboOrificeSpacing", "\x1f"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        const QString before = shown(c.field);
        const SystemType stored = Globals::SysVal;
        const qsizetype notices = presenter->notices.size();
        paste(target(c.field), QString::fromLatin1(c.pasted));
        EXPECT_EQ(shown(c.field), before);
        EXPECT_EQ(Globals::SysVal.TransLengthPreV, stored.TransLengthPreV);
        EXPECT_EQ(Globals::SysVal.LateralsPerCell, stored.LateralsPerCell);
        EXPECT_EQ(Globals::SysVal.ManifoldLength, stored.ManifoldLength);
        EXPECT_EQ(Globals::SysVal.LateralLength, stored.LateralLength);
        EXPECT_EQ(Globals::SysVal.OrificeSpacing, stored.OrificeSpacing);
        EXPECT_EQ(Globals::SysVal.ResidualHead, stored.ResidualHead);
        EXPECT_EQ(Globals::SysVal.OrificeSize, stored.OrificeSize);
        EXPECT_EQ(Globals::SysVal.Addon, stored.Addon);
        EXPECT_EQ(Globals::SysVal.ManifoldLift, stored.ManifoldLift);
        // A short word beside the field.
        ASSERT_EQ(presenter->notices.size(), notices + 1);
        EXPECT_TRUE(presenter->notices.last().startsWith(QLatin1String("Not pasted:")));
        EXPECT_EQ(presenter->noticeControls.last(), widget(c.field));
    }
    EXPECT_EQ(presenter->notices.first(), "Not pasted: this field takes only a whole number.");
    EXPECT_TRUE(window->CalculatingOK);
}

TEST_F(Pastes, APlainNumberIsTakenAsThatNumber)
{
    const struct {
        const char *field;
        const char *pasted;
        const char *taken;
    } cases[] = {
        {"efTransLenPreV", "1,200", "1200"},       {"efTransLenPreV", " 42\n", "42"},
        {"efManifoldLift", "-1,500.5", "-1500.5"}, {"efLateralsPerCell", "12", "12"},
        {"cboOrificeSize", "3/16", "3/16"},        {"cboOrificeSpacing", " 2.5 ", "2.5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted);
        paste(target(c.field), QString::fromLatin1(c.pasted));
        EXPECT_EQ(shown(c.field), QString::fromLatin1(c.taken));
    }
    EXPECT_FLOAT_EQ(Globals::SysVal.TransLengthPreV, 42);
    EXPECT_FLOAT_EQ(Globals::SysVal.ManifoldLift, -1500.5f);
    EXPECT_EQ(Globals::SysVal.LateralsPerCell, 12);
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSize, 0.1875f);
    EXPECT_FLOAT_EQ(Globals::SysVal.OrificeSpacing, 2.5f);
    EXPECT_TRUE(presenter->notices.isEmpty());

    // Pasted into the text, beside what is there, as typing it would be.
    QLineEdit *field = edit("efManifoldLength");
    typeInto(field, QStringLiteral("2"));
    QApplication::clipboard()->setText(QStringLiteral("5"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("25"));
    EXPECT_FLOAT_EQ(Globals::SysVal.ManifoldLength, 25);
}

// The same paste gives the same outcome whatever the field held and wherever the cursor stood:
// it is judged by the text it would leave.
TEST_F(Pastes, APasteIsJudgedByTheTextItWouldLeave)
{
    const struct {
        const char *field;
        const char *held;
        int at; // where the paste goes: the cursor's place; -1: over the whole text
        const char *pasted;
        const char *left; // nullptr: refused, the field keeps what it held
    } cases[] = {
        {"efTransLenPreV", "20", -1, "1,200", "1200"},
        {"efTransLenPreV", "6", -1, "1,200", "1200"},
        {"efTransLenPreV", "5", -1, " 5", "5"},
        {"efTransLenPreV", "5", -1, " 6", "6"},
        {"efAddon", "20.0", -1, "1,250", "1250"},
        {"efTransLenPreV", "20", 2, "1,200", "201200"},
        {"efTransLenPreV", "20", 2, " 5", nullptr},
        {"efLateralsPerCell", "1", 1, "2,000", "12000"},
        {"efManifoldLength", "3", 1, "-1", nullptr},
        // The lift takes a number below zero, but not a second one after the first.
        {"efManifoldLift", "5", 1, "-5", nullptr},
        {"efManifoldLift", "10", 2, "-5", nullptr},
        {"efManifoldLift", "5", -1, "-5", "-5"},
        {"efManifoldLift", "5", 0, "-", "-5"},
        // One character the keys take, pasted, is a paste all the same.
        {"efManifoldLift", "5", 1, "-", nullptr},
        {"efTransLenPreV", "5", 1, ".", "5."},
        {"efTransLenPreV", "", 0, ".", nullptr},
        {"efTransLenPreV", "20", -1, "1.2.3", nullptr},
        // A key code of the key handlers is no character of a number.
        {"efTransLenPreV", "250", 1, "\x1f", nullptr},
        {"efTransLenPreV", "250", 1, "\b", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.held + " + '" + c.pasted + "' at " +
                     std::to_string(c.at));
        QLineEdit *field = edit(c.field);
        typeInto(field, QString::fromLatin1(c.held));
        const qsizetype notices = presenter->notices.size();
        pasteAt(field, QString::fromLatin1(c.pasted), c.at);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.left ? c.left : c.held));
        EXPECT_EQ(presenter->notices.size(), notices + (c.left ? 0 : 1));
        // The project calculates and saves what the field shows.
        leave(field);
        EXPECT_FLOAT_EQ(recorded(c.field), float(Globals::Val(field->text())));
    }

    // Edit > Paste over a selected text, as the menu brings it.
    QLineEdit *addon = edit("efAddon");
    typeInto(addon, QStringLiteral("20.0"));
    addon->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("1,250"));
    window->EditPaste()->trigger();
    EXPECT_EQ(addon->text(), QStringLiteral("1250"));
    EXPECT_FLOAT_EQ(Globals::SysVal.Addon, 1250);
}

// A key typed is the key filter's to judge, and stands; the same character arriving any other way
// is judged by the text it would leave. A text the program wrote that no paste could leave (a
// value below zero read from a file) stays editable with the keys.
TEST_F(Pastes, AKeyTypedStandsWhereThePasteOfItsCharacterIsRefused)
{
    QLineEdit *lift = edit("efManifoldLift");
    typeInto(lift, QStringLiteral("5"));
    QTest::keyClick(lift, Qt::Key_Minus);
    EXPECT_EQ(lift->text(), QStringLiteral("5-"));
    QTest::keyClick(lift, Qt::Key_Backspace);
    QApplication::clipboard()->setText(QStringLiteral("-"));
    QTest::keyClick(lift, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(lift->text(), QStringLiteral("5"));
    ASSERT_EQ(presenter->notices.size(), 1);

    // Just after the key that typed it, Edit > Paste of the same character is still a paste.
    typeInto(lift, QStringLiteral("-"));
    EXPECT_EQ(lift->text(), QStringLiteral("-"));
    window->EditPaste()->trigger();
    EXPECT_EQ(lift->text(), QStringLiteral("-"));
    EXPECT_EQ(presenter->notices.size(), 2);

    // Dropped, the same.
    drop(lift, QStringLiteral("-"));
    EXPECT_EQ(lift->text(), QStringLiteral("-"));
    EXPECT_EQ(presenter->notices.size(), 3);
    drop(lift, QStringLiteral("5"));
    EXPECT_EQ(lift->text(), QStringLiteral("-5"));

    Globals::SysVal.TransLengthPreV = -5;
    window->Params_Load();
    QLineEdit *length = edit("efTransLenPreV");
    ASSERT_EQ(length->text(), QStringLiteral("-5"));
    length->setFocus(Qt::MouseFocusReason);
    length->end(false);
    QApplication::clipboard()->setText(QStringLiteral("0"));
    QTest::keyClick(length, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(length->text(), QStringLiteral("-5"));
    EXPECT_EQ(presenter->notices.size(), 4);
    QTest::keyClicks(length, QStringLiteral("0"));
    EXPECT_EQ(length->text(), QStringLiteral("-50"));
    QTest::keyClick(length, Qt::Key_Home);
    QTest::keyClick(length, Qt::Key_Delete);
    EXPECT_EQ(length->text(), QStringLiteral("50"));
    EXPECT_FLOAT_EQ(Globals::SysVal.TransLengthPreV, 50);
    EXPECT_EQ(presenter->notices.size(), 4);
}

// The word beside a field the user can see now: a small window showing the text, whichever kind
// the program uses.
QString wordShown()
{
    QApplication::processEvents();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *label = qobject_cast<QLabel *>(w); label && label->isVisible())
            return label->text();
    for (QWidget *w : QApplication::allWidgets())
        if (auto *label = qobject_cast<QLabel *>(w);
            label && label->isVisible() && label->isWindow() && label->windowType() == Qt::ToolTip)
            return label->text();
    return {};
}

// However a refused paste came in, the user is told, and the word stays up once the menu that
// brought it has closed and the focus has come back.
TEST_F(Pastes, ARefusedPasteIsToldWhicheverWayItCame)
{
    RealDialogs dialogs;
    QLineEdit *field = edit("efLateralsPerCell");
    const QString before = field->text();
    const QString told = QStringLiteral("Not pasted: this field takes only a whole number.");
    auto ready = [&] {
        for (QWidget *w : QApplication::allWidgets())
            if (qobject_cast<QLabel *>(w) && w->isWindow() && w->windowType() == Qt::ToolTip)
                w->hide();
        QToolTip::hideText();
        QApplication::clipboard()->setText(QStringLiteral("twelve"));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QApplication::processEvents();
        ASSERT_EQ(wordShown(), QString());
    };
    // What a menu closing brings the field: its window active again and the focus back.
    auto menuClosed = [&] {
        QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(field, &out);
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(window.get(), &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window.get(), &activate);
        QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
        QApplication::sendEvent(field, &in);
    };

    ready();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(wordShown(), told) << "Ctrl+V";

    ready();
    chooseInPopupWhenShown(QStringLiteral("Paste"));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(4, 4),
                                field->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(field, &menuEvent);
    menuClosed();
    EXPECT_EQ(wordShown(), told) << "the field's own menu";

    ready();
    window->EditPaste()->trigger();
    menuClosed();
    EXPECT_EQ(wordShown(), told) << "Edit > Paste";

    EXPECT_EQ(field->text(), before);
}

} // namespace
