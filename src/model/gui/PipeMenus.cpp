// Popup-menu forms of the catalogue's menu filling and of the row search, for the windows.

#include "model/gui/PipeMenus.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/PipeClassType.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace
{

// Refilling must not look like a user's choice: the menu's handlers stay quiet and no row is
// selected afterwards.
void refill(QComboBox *menu, const QStringList &rows)
{
    // The blocker restores the menu's signals when refill returns. Clearing the menu, adding items
    // and deselecting therefore reach no handler.
    const QSignalBlocker blocker(menu);
    menu->clear();
    menu->addItems(rows);
    menu->setCurrentIndex(-1);
}

ErrorReportingProperties::RuntimeError noMenu()
{
    return ErrorReportingProperties::RuntimeError(ErrorReportingProperties::ErrorKind::NilObject,
                                                  QStringLiteral("No popup menu was given."));
}

} // namespace

void PipeMenus::SetSizeMenu(const PipeClassType &catalogue, QComboBox *menu,
                            const QString &className, int32_t units)
{
    // spot records the last step reached, so the error report shows where the failure happened: 1
    // for a missing menu, 2 for filling.
    int32_t spot = 0;
    try {
        spot = 1;
        if (!menu)
            throw noMenu();
        spot = 2;
        refill(menu, catalogue.SizeMenuRows(className, units));
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "PipeClass-SetSizeMenu");
    }
}

void PipeMenus::SetPCMenu(const PipeClassType &catalogue, QComboBox *menu, int32_t units)
{
    int32_t spot = 0;
    try {
        spot = 1;
        if (!menu)
            throw noMenu();
        spot = 2;
        refill(menu, catalogue.PCMenuRows(units));
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "PipeClass-SetPCMenu");
    }
}

int32_t Globals::FindPopIndex(const QString &text, const QComboBox *menu, int32_t defaultRow)
{
    int32_t spot = 0;
    try {
        spot = 1;
        if (!menu)
            throw noMenu();
        spot = 2;
        // The first row that matches wins, so a later duplicate is never found.
        for (int r = 0; r < menu->count(); ++r) {
            if (menu->itemText(r).compare(text, Qt::CaseInsensitive) == 0)
                return r;
        }
        // defaultRow is returned as given, without checking it against the menu's row count.
        return defaultRow;
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "Global-FindPopIndex");
    }
    // Reached only after an exception has been reported, so the answer is 0 whatever defaultRow
    // was.
    return 0;
}
