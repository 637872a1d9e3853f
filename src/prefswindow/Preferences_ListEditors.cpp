// Joins the list editors of the Pipes and Tanks tabs to their controls: the cell events of the
// three pipe lists, the "+", "-" and "Set as Default" buttons and the tank fields.
#include "prefswindow/Preferences.h"

#include "prefs/PrefListEdits.h"
#include "prefswindow/PrefsListCells.h"
#include "window/WindowEvents.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTreeWidget>

namespace
{

// A control whose table row already binds the event keeps that binding only.
bool alreadyWired(const QWidget *control, const char *event)
{
    return WindowEvents::eventsOf(control).contains(QLatin1String(event));
}

} // namespace

void Preferences::installListEditors()
{
    PrefsListCells::Handlers coeff;
    coeff.cellClick = [this](int r, int c, int x, int y) {
        return lbPipeCoeff_CellClick(r, c, x, y);
    };
    coeff.cellTextChange = [this](int r, int c) { lbPipeCoeff_CellTextChange(r, c); };
    coeff.cellKeyDown = [this](int r, int c, const QString &k) {
        return lbPipeCoeff_CellKeyDown(r, c, k);
    };
    coeff.cellBackgroundPaint = [this](QPainter *g, const QRect &cell, int r, int c) {
        lbPipeCoeff_CellBackgroundPaint(g, cell, r, c);
    };
    // The rows keep the catalogue's order: a heading sorts nothing.
    coeff.sortColumn = [](int) { return true; };
    new PrefsListCells(control<QTreeWidget>("lbPipeCoeff"), coeff);

    PrefsListCells::Handlers types;
    types.cellTextChange = [this](int r, int c) { lbPipeType_CellTextChange(r, c); };
    types.sortColumn = [this](int c) { return lbPipeType_SortColumn(c); };
    types.dragRow = [this](int r) { return lbPipeType_DragRow(r); };
    types.dragReorderRows = [this](int p, int parent) {
        return lbPipeType_DragReorderRows(p, parent);
    };
    new PrefsListCells(control<QTreeWidget>("lbPipeType"), types);

    PrefsListCells::Handlers sizes;
    sizes.cellClick = [this](int r, int c, int x, int y) {
        return lbPipeSize_CellClick(r, c, x, y);
    };
    sizes.cellTextChange = [this](int r, int c) { lbPipeSize_CellTextChange(r, c); };
    sizes.cellKeyDown = [this](int r, int c, const QString &k) {
        return lbPipeSize_CellKeyDown(r, c, k);
    };
    sizes.cellBackgroundPaint = [this](QPainter *g, const QRect &cell, int r, int c) {
        lbPipeSize_CellBackgroundPaint(g, cell, r, c);
    };
    sizes.sortColumn = [this](int c) { return lbPipeSize_SortColumn(c); };
    sizes.dragRow = [this](int r) { return lbPipeSize_DragRow(r); };
    sizes.dragReorderRows = [this](int p, int parent) {
        return lbPipeSize_DragReorderRows(p, parent);
    };
    new PrefsListCells(control<QTreeWidget>("lbPipeSize"), sizes);

    const std::pair<const char *, void (Preferences::*)()> buttons[] = {
        {"bbPipeCoeffAdd", &Preferences::bbPipeCoeffAdd_Action},
        {"bbPipeCoeffDel", &Preferences::bbPipeCoeffDel_Action},
        {"bbPipeTypeAdd", &Preferences::bbPipeTypeAdd_Action},
        {"bbPipeTypeDel", &Preferences::bbPipeTypeDel_Action},
        {"bbPipeSizeAdd", &Preferences::bbPipeSizeAdd_Action},
        {"bbPipeSizeDel", &Preferences::bbPipeSizeDel_Action},
        {"bbTankAdd", &Preferences::bbTankAdd_Action},
        {"bbTankDel", &Preferences::bbTankDel_Action},
        {"bbSetDefaultTank", &Preferences::bbSetDefaultTank_Action},
    };
    for (const auto &[name, handler] : buttons) {
        auto *button = control<QAbstractButton>(name);
        if (!alreadyWired(button, "Action"))
            connect(button, &QAbstractButton::clicked, this, handler);
    }

    const std::pair<const char *, void (Preferences::*)()> fields[] = {
        {"efTankName", &Preferences::efTankName_TextChange},
        {"efTankManuf", &Preferences::efTankManuf_TextChange},
        {"efTankType", &Preferences::efTankType_TextChange},
        {"efTankSize", &Preferences::efTankSize_TextChange},
        {"efTankHeight", &Preferences::efTankHeight_TextChange},
        {"efTankInvertHeight", &Preferences::efTankInvertHeight_TextChange},
        {"efTankGals", &Preferences::efTankGals_TextChange},
    };
    for (const auto &[name, handler] : fields) {
        auto *field = control<QLineEdit>(name);
        if (!alreadyWired(field, "TextChange"))
            connect(field, &QLineEdit::textChanged, this, handler);
    }

    const std::pair<const char *, void (Preferences::*)()> lists[] = {
        {"lbPipeSize", &Preferences::lbPipeSize_Change},
        {"lbTanks", &Preferences::lbTanks_Change},
    };
    for (const auto &[name, handler] : lists) {
        auto *list = control<QTreeWidget>(name);
        if (!alreadyWired(list, "Change"))
            connect(list, &QTreeWidget::itemSelectionChanged, this, handler);
    }

    // The lists are set up as they are created, before the window fills them.
    lbPipeCoeff_Open();
    lbPipeType_Open();
    lbPipeSize_Open();
}
