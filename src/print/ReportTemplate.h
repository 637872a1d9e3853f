#pragma once

#include "print/Page.h"

#include <memory>

class QObject;

// The base of the printed reports. Run takes a page from the shared printer (behind the print
// dialog or without it) and raises the layout events in a fixed order: DefineMargins,
// DefineHeaders, DefineFooters, DefineColumns, DrawTitle, DrawBody. A report overrides the
// events it needs; the others do nothing. The sheet is printed when the report object, and
// with it its page, is released (or when the same object runs again).
//
//     class MyReport : public ReportTemplate {
//         void DefineMargins() override { myPage->TopMargin = 0.5; ... }
//         void DrawBody() override {
//             auto title = myPage->AddText("Title", 0.5, 0.5);   // inches; y is the baseline
//             title->TextFont = "Arial"; title->TextSize = 12; title->Draw();
//             drawValueSection(*myPage, "Flows", 0.5, 1.0, 1.5, {1.6, 0.4, 0.4}, rows);
//             auto canvas = myPage->AddCanvas(1.0, 3.0, 6.5, 5.0);
//             ...draw into canvas->g..., canvas->Draw();
//         }
//     };
//     { MyReport report; report.Run(true, nullptr); } // printed here
class ReportTemplate
{
public:
    virtual ~ReportTemplate();

    void Run(bool showDialog, QObject *parent);

    // The page of the last run; null before a run, after a cancelled dialog or a failed start.
    Page *page() const { return myPage.get(); }

protected:
    virtual void DefineMargins() {}
    virtual void DefineHeaders() {}
    virtual void DefineFooters() {}
    virtual void DrawTitle() {}
    virtual void DefineColumns() {}
    virtual void DrawBody() {}

    std::unique_ptr<Page> myPage;
};
