// Pasting with Ctrl+V into the number fields of the Parameters page: a field takes only what its
// keys would let through, or a plain number written with blanks or thousands separators; any
// other paste is refused whole with a word to the user, and the field keeps its text.
#include "ParamsFixture.h"

#include "RealDialogs.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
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
    // The text field a paste goes into: a combo box's own line.
    QWidget *target(const char *name) const
    {
        QWidget *w = widget(name);
        if (auto *box = qobject_cast<QComboBox *>(w))
            return box->lineEdit();
        return w;
    }
};

TEST_F(Pastes, APasteTheKeysWouldNotLetThroughIsRefusedWhole)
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
        bool whole; // the paste replaces the whole text; else it goes after it
        const char *pasted;
        const char *left; // nullptr: refused, the field keeps what it held
    } cases[] = {
        {"efTransLenPreV", "20", true, "1,200", "1200"},
        {"efTransLenPreV", "6", true, "1,200", "1200"},
        {"efTransLenPreV", "5", true, " 5", "5"},
        {"efTransLenPreV", "5", true, " 6", "6"},
        {"efAddon", "20.0", true, "1,250", "1250"},
        {"efTransLenPreV", "20", false, "1,200", "201200"},
        {"efTransLenPreV", "20", false, " 5", nullptr},
        {"efLateralsPerCell", "1", false, "2,000", "12000"},
        {"efManifoldLength", "3", false, "-1", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.held + " + '" + c.pasted + "'");
        QLineEdit *field = edit(c.field);
        typeInto(field, QString::fromLatin1(c.held));
        const qsizetype notices = presenter->notices.size();
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        if (c.whole)
            field->selectAll();
        else
            field->end(false);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.left ? c.left : c.held));
        EXPECT_EQ(presenter->notices.size(), notices + (c.left ? 0 : 1));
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

// Once a popup menu is up, chooses its row whose text starts with `caption` with the keyboard.
void chooseInPopupWhenShown(const QString &caption)
{
    QTimer::singleShot(0, [caption] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            chooseInPopupWhenShown(caption);
            return;
        }
        for (QAction *a : menu->actions())
            if (a->text().remove(QLatin1Char('&')).startsWith(caption)) {
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        menu->close();
    });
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
