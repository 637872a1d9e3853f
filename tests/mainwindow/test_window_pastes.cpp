// Every field of the main window that takes a number takes a paste only as one number, whichever
// page it stands on; the free-text fields (project names, the add-on label) take any text. The
// fields are found by walking the window's own control tables, so a new number field without
// the guard fails here.
#include "WindowFixture.h"

#include "mainwindow/MainWindowTables.h"
#include "mainwindow/ParamsFields.h"
#include "mainwindow/wMain.h"
#include "tank/PackageChecks.h"
#include "window/FieldGuard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

#include <map>

namespace
{

using namespace ControlTable;

class WindowPastes : public FreshMainWindow
{
protected:
    void SetUp() override
    {
        FreshMainWindow::SetUp();
        openAsProgram();
    }

    // The fields a user can type into, by the control tables: name and flags.
    static std::map<QString, unsigned> typedFields()
    {
        std::map<QString, unsigned> fields;
        for (const QList<Row> *page :
             {&MainWindowTables::startPage(), &MainWindowTables::parametersPage(),
              &MainWindowTables::chartPage(), &MainWindowTables::tankPage()})
            for (const Row &row : *page)
                if ((row.kind == Kind::Edit && !(row.flags & ReadOnly)) || row.kind == Kind::Combo)
                    fields[QString::fromLatin1(row.name)] = row.flags;
        return fields;
    }

    // The text field of a control: a combo box's own line.
    static QLineEdit *textOf(QWidget *field)
    {
        if (auto *box = qobject_cast<QComboBox *>(field))
            return box->lineEdit();
        return qobject_cast<QLineEdit *>(field);
    }
};

TEST_F(WindowPastes, EveryNumberFieldTakesAPasteOnlyAsOneNumber)
{
    const std::map<QString, unsigned> fields = typedFields();
    // The tables name every text field of the window a user can type into.
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        if (edit->isReadOnly())
            continue;
        auto *box = qobject_cast<QComboBox *>(edit->parentWidget());
        const QString name =
            box && box->lineEdit() == edit ? box->objectName() : edit->objectName();
        EXPECT_EQ(fields.count(name), 1u) << name.toStdString() << " is in no control table";
    }

    // Each field, in the layout of each system type, with a valve chosen (the rows after the
    // valve take input only then).
    std::map<QString, int> pasted;
    for (int type : {0, 1}) {
        window->control<QAbstractButton>("rbPressurized", type)->click();
        auto *valves = window->control<QComboBox>("pmValveModel");
        ASSERT_GT(valves->count(), 1);
        valves->setCurrentIndex(1);
        emit valves->activated(1);
        for (const auto &[name, flags] : fields) {
            SCOPED_TRACE(name.toStdString());
            QWidget *field = window->control<QWidget>(name);
            QLineEdit *text = textOf(field);
            ASSERT_NE(text, nullptr);
            if (flags & FileText) {
                EXPECT_EQ(FieldGuard::of(field), nullptr);
                paste(text, QStringLiteral("5-5 Smith"));
                EXPECT_EQ(text->text(), QStringLiteral("5-5 Smith"));
                continue;
            }
            ASSERT_NE(FieldGuard::of(field), nullptr) << "a number field without the guard";
            if (!field->isEnabled())
                continue;
            ++pasted[name];
            paste(text, QStringLiteral("12"));
            EXPECT_EQ(text->text(), QStringLiteral("12"));
            const qsizetype notices = presenter->notices.size();
            QApplication::clipboard()->setText(QStringLiteral("-5"));
            text->end(false);
            QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(text->text(), QStringLiteral("12"));
            ASSERT_EQ(presenter->notices.size(), notices + 1);
            EXPECT_TRUE(presenter->notices.last().startsWith(QLatin1String("Not pasted:")));
            EXPECT_EQ(presenter->noticeControls.last(), field);
        }
    }
    for (const auto &[name, flags] : fields) {
        if (!(flags & FileText)) {
            EXPECT_GT(pasted[name], 0) << name.toStdString() << " could be typed into nowhere";
        }
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

// Every number field of the main window's tables holds the kind of number its row names; the
// Parameters page's key filters take the keys of that kind alone, the package's fields every key.
TEST_F(WindowPastes, EveryFieldTakesTheKindItsTableNames)
{
    for (int type : {0, 1}) {
        window->control<QAbstractButton>("rbPressurized", type)->click();
        auto *valves = window->control<QComboBox>("pmValveModel");
        valves->setCurrentIndex(1);
        emit valves->activated(1);
        window->tabBar()->setCurrentIndex(1);
        for (const ParamsFields::Field &row : ParamsFields::fields()) {
            if (!ParamsFields::shown(row, window->PressurizedFlag))
                continue;
            SCOPED_TRACE(row.control);
            expectTakesItsKind(window->control<QWidget>(row.control), row.kind, true);
        }
    }
    window->tabBar()->setCurrentIndex(0);
    for (const QString &name : Tank::inputFields()) {
        SCOPED_TRACE(name.toStdString());
        expectTakesItsKind(window->control<QWidget>(name), Tank::kInputKind, false);
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

} // namespace
