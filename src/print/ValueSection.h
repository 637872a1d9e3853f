#pragma once

#include <QString>
#include <QVector>

class Page;

// A titled table of label, value and unit rows, the building block of the reports' text
// sections. It is laid out as side-by-side text columns under one bold title and one unbroken
// rule; row n of every column stands on the same line, so a label always has its value and
// unit beside it.
struct ValueRow {
    QString label;
    QString value;
    QString unit;
};

struct ValueSectionStyle {
    int valueAlign = 0;    // 0 left, 2 right
    bool withUnits = true; // false: two columns, the value column as wide as value + unit
    QString font = QStringLiteral("Arial");
    int titleSize = 9; // bold
    int rowSize = 7;
};

// Places the section at (x, y), inches from the printable area's corner, each column `height`
// high; neighbouring columns overlap by 0.02 inch so their rules join. Answers the depth in
// inches below y: one row below the last row's baseline, measured on the last column made
// (the label column for a two-column section).
double drawValueSection(Page &page, const QString &title, double x, double y, double height,
                        double labelWidth, double valueWidth, double unitWidth,
                        const QVector<ValueRow> &rows, const ValueSectionStyle &style = {});
