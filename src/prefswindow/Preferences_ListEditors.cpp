// Joins the cell editors of the Pipes tab to its three pipe lists.
#include "prefswindow/Preferences.h"

#include "prefs/PrefListEdits.h"
#include "prefswindow/PrefsListCells.h"

#include <QTreeWidget>

// Runs once from buildWindow, after the controls are built and before any list is filled; each
// list gets its own PrefsListCells, and the handlers set on it decide which cell events the list
// answers.
void Preferences::installListEditors()
{
    PrefsListCells::Handlers coeff;
    // lbPipeCoeff_CellClick answers false on every path; on a row within both name and value
    // lists, that row becomes the coefficient in use.
    coeff.cellClick = [this](int r, int c, int x, int y) {
        return lbPipeCoeff_CellClick(r, c, x, y);
    };
    coeff.cellTextChange = [this](int r, int c) { lbPipeCoeff_CellTextChange(r, c); };
    coeff.cellKeyDown = [this](int r, int c, const QString &k) {
        return lbPipeCoeff_CellKeyDown(r, c, k);
    };
    // Only the fill matters here: the coefficient handler paints the value column with
    // coeffCellColour.
    coeff.cellBackgroundPaint = [this](QPainter *g, const QRect &cell, int r, int c) {
        lbPipeCoeff_CellBackgroundPaint(g, cell, r, c);
    };
    // The rows keep the catalogue's order: a heading sorts nothing.
    coeff.sortColumn = [](int) { return true; };
    new PrefsListCells(control<QTreeWidget>("lbPipeCoeff"), coeff);

    // The class list has no click, key or paint handler: it is renamed in place, dragged and never
    // sorted, since lbPipeType_SortColumn always answers true.
    PrefsListCells::Handlers types;
    types.cellTextChange = [this](int r, int c) { lbPipeType_CellTextChange(r, c); };
    types.sortColumn = [this](int c) { return lbPipeType_SortColumn(c); };
    // dragRow stores the row in OldPosition, which dragReorderRows then moves from, so a drag must
    // pass through dragRow first.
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

    // The lists are set up as they are created, before the window fills them.
    lbPipeCoeff_Open();
    // lbPipeType_Open, like lbPipeCoeff_Open, allows one selected row and turns sorting and its
    // indicator off.
    lbPipeType_Open();
    lbPipeSize_Open();
}
