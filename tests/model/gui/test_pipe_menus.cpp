// The pipe menus and the row lookup on the window's combo boxes.
#include "TestSupport.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/PipeClassType.h"
#include "model/gui/PipeMenus.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

// Builds a user pipe class from its name and its size and ID lists, set as given.
PipeType pipe(const QString &name, const QStringList &sizes, const QStringList &ids)
{
    PipeType p;
    p.Name = name;
    p.Size = sizes;
    p.ID = ids;
    return p;
}

} // namespace

TEST(PipeCatalogue, ComboMenusRefillQuietlyWithoutSelection)
{
    PipeClassType c;
    c.LoadUserClasses({pipe("Poly", {"1"}, {"0.9"})}, 0);
    QComboBox menu;
    menu.addItems({"old", "rows"});
    menu.setCurrentIndex(1);
    // The spy starts after the old selection is made, so only signals sent by the refills are
    // counted.
    QSignalSpy changed(&menu, &QComboBox::currentIndexChanged);
    PipeMenus::SetPCMenu(c, &menu, 0);
    // With one user class, the menu holds seven rows and the user's class is the last, at row 6.
    ASSERT_EQ(menu.count(), 7);
    EXPECT_EQ(menu.itemText(6), "Poly");
    EXPECT_EQ(menu.currentIndex(), -1);
    PipeMenus::SetSizeMenu(c, &menu, "315", 1);
    EXPECT_EQ(menu.count(), 12);
    EXPECT_EQ(menu.itemText(0), "15");
    // An unknown class name empties the menu rather than keeping the earlier sizes.
    PipeMenus::SetSizeMenu(c, &menu, "unknown", 1);
    EXPECT_EQ(menu.count(), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST(PipeCatalogue, ComboMenusWithoutAMenuAreReported)
{
    ScopedPresenter presenter;
    // Resetting before and after keeps the reported module from leaking between tests.
    ErrorReportingProperties::reset();
    PipeClassType c;
    PipeMenus::SetSizeMenu(c, nullptr, "40", 0);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "PipeClass-SetSizeMenu");
    PipeMenus::SetPCMenu(c, nullptr, 0);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "PipeClass-SetPCMenu");
    // Each call without a menu sets the module and shows one report, so two calls give two.
    EXPECT_EQ(presenter->errorReportsShown, 2);
    ErrorReportingProperties::reset();
}

TEST(FindPopIndex, FindsTheRowOfAMenuIgnoringLetterCase)
{
    QComboBox menu;
    menu.addItems({QStringLiteral("None"), QStringLiteral("Sch 40"), QStringLiteral("1/8")});
    EXPECT_EQ(Globals::FindPopIndex(QStringLiteral("NONE"), &menu, -1), 0);
    EXPECT_EQ(Globals::FindPopIndex(QStringLiteral("sch 40"), &menu, 0), 1);
    // Text matching no row, with -1 passed, gives -1.
    EXPECT_EQ(Globals::FindPopIndex(QStringLiteral("none of these"), &menu, -1), -1);
}

TEST(FindPopIndex, NoMenuIsReportedAsAnError)
{
    ScopedPresenter presenter;
    ErrorReportingProperties::reset();
    // The cast gives nullptr the combo box type; a missing menu gives 0, not the no-match -1.
    EXPECT_EQ(
        Globals::FindPopIndex(QStringLiteral("x"), static_cast<const QComboBox *>(nullptr), -1), 0);
    EXPECT_EQ(presenter->errorReportsShown, 1);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "Global-FindPopIndex");
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_ErrorType(), "NilObjectException");
    ErrorReportingProperties::reset();
}
