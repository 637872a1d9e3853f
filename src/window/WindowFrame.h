#pragma once

#include "window/ControlTable.h"

#include <QList>
#include <QRect>
#include <QSize>

#include <stdexcept>

// What a window looks like around its controls: the content area, the tab panel over its pages,
// each page's caption and control table, the order in which the pages' controls are made, the
// window's timer and the controls beside the pages. The builder makes any window from one of these
// (see window/Window.h).
struct WindowFrame {
    struct Page {
        const char *caption;                       // the page's tab caption
        const QList<ControlTable::Row> &(*rows)(); // the page's control table
    };

    QSize content;                 // size of the content area
    const char *tabName = nullptr; // objectName of the tab bar; nullptr: no tab panel (one page)
    QRect tabPanel;                // the tab panel (strip and page frame), content coordinates
    QList<Page> pages;             // page 1, 2, ...
    // The window-wide order of creation: runs of a page's creation order (page 0 is the timer).
    // Empty: every page whole, page after page, then the timer. Every control of a page must lie
    // in exactly one run of its page; building the window refuses a frame where one does not.
    QList<ControlTable::Run> runs;
    const char *timerName = nullptr; // objectName of the window's WindowTimer; nullptr: none
    // Controls on the content area beside the tab panel, shown on every page (buttons under
    // the panel); made after the pages' controls. nullptr: none.
    const QList<ControlTable::Row> &(*fixed)() = nullptr;

    // The table of page `number` (from 1); an empty table for a page the frame does not have.
    const QList<ControlTable::Row> &page(int number) const
    {
        static const QList<ControlTable::Row> none;
        return number >= 1 && number <= pages.size() ? pages[number - 1].rows() : none;
    }
};

// A frame whose pages and creation runs do not agree: a control that no run of its page makes,
// one that two runs would make twice, or one whose run the window never built. Thrown while the
// window is built; it is a fault of the program, never of the user's data.
class FrameError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};
