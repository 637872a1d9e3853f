#pragma once

#include "window/ControlTable.h"
#include "window/WindowHost.h"

#include <QFont>

class QWidget;

// Makes any window's frame and controls from its frame description into its host.
class WindowBuilder
{
public:
    // Everything: the frame, every creation run in order, the controls beside the pages, then
    // finish(). Answers the content widget (a child of the window; a main window makes it its
    // central widget). Throws a BindingError when the controls and the bindings do not match.
    static QWidget *build(WindowHost &host);

    // The steps of build(), for windows that make their controls in parts.
    // The content area and, when the frame has one, the tab bar over the stack of full-size
    // pages with the panel frame behind them; without a tab panel the stack has one page.
    // Throws a FrameError, naming the control, when a control of a page lies in none of its
    // page's creation runs or in two of them.
    static QWidget *buildFrame(WindowHost &host);
    // Makes the controls of one page whose creation order lies in [from, to]; page 0 is the timer.
    static void buildRun(WindowHost &host, int page, int from, int to);
    // Makes the frame's creation runs [first, last] (all runs of the frame, see WindowFrame::runs).
    static void buildRuns(WindowHost &host, int first, int last);
    // Makes the frame's controls beside the pages (WindowFrame::fixed).
    static void buildFixed(WindowHost &host);
    // The last step once every control is made: applies the focus order, throws a FrameError
    // when a control of a page was never made (its run was not built), and a BindingError when
    // a binding of the window's table served no control's event (its control is missing or does
    // not wire that event).
    static void finish(WindowHost &host);
    // Chains the focus order: each container's children by their tab place, group boxes
    // standing for their contents, page after page.
    static void applyFocusOrder(WindowHost &host);

    // Makes one control from its row on a page (0: on the content area, beside the pages) and
    // wires its events; an array element is made without its index. Throws a BindingError when
    // the row wires an event its binding does not serve.
    static QWidget *make(WindowHost &host, int page, const ControlTable::Row &row);

    // The system font, or the small system font, with a row's size and weight flags.
    static QFont font(unsigned flags);
    // The page (from 1) on which a control stands, 0 when none.
    static int pageOf(const QWidget *control);
    // Height of the tab strip.
    static int tabStripHeight(const WindowHost &host);
    // The height of the tab panel (its top stays where the frame puts it).
    static int tabPanelHeight(const WindowHost &host);
    static void setTabPanelHeight(WindowHost &host, int height);
    // Sets the height of the content area and of every page.
    static void setContentHeight(WindowHost &host, int height);

    // The runs of a frame: its own, or every page whole followed by the timer.
    static QList<ControlTable::Run> runsOf(const WindowFrame &frame);
};
