#pragma once

#include "mainwindow/ControlTable.h"

#include <QFont>

class QWidget;
class wMain;

// Makes the main window's frame and controls from the control tables.
class WindowBuilder
{
public:
    // The content area, the tab bar `tabMain` over the stack of four full-size pages, the panel
    // frame behind them.
    static void buildFrame(wMain *window);
    // Makes the controls of one page whose creation order lies in [from, to]; page 0 is the timer.
    static void buildRun(wMain *window, int page, int from, int to);
    // Chains the focus order: each container's children by their tab place, group boxes
    // standing for their contents, page after page.
    static void applyFocusOrder(wMain *window);

    // Makes one control from its row; an array element is made without its index.
    static QWidget *make(wMain *window, int page, const ControlTable::Row &row);

    // The system font, or the small system font, with a row's size and weight flags.
    static QFont font(unsigned flags);
    // The page (1 to 4) on which a control stands, 0 when none.
    static int pageOf(const QWidget *control);
    // Height of the tab strip of `tabMain`.
    static int tabStripHeight(const wMain *window);
    // Sets the height of the tab panel (its top stays at 15).
    static void setTabPanelHeight(wMain *window, int height);
};
