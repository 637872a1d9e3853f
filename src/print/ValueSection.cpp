/*
 * Lays out a value table as two or three pColumns side by side on a Page. fillColumn makes one
 * column, draws its title and rule in the title style, then draws one cell per row in the row
 * style. drawValueSection places the columns left to right, each overlapping its neighbour by 0.02
 * inch.
 */
#include "print/ValueSection.h"

#include "print/Page.h"
#include "print/pColumn.h"

#include <functional>

namespace
{

// One column: title style, title and rule, then the rows one body line apart.
double fillColumn(Page &page, const QString &title, double x, double y, double width, double height,
                  const ValueSectionStyle &style, int align, const QVector<ValueRow> &rows,
                  const std::function<QString(const ValueRow &)> &cell)
{
    // Arguments go as x, y, width, height, pad 0. If no column is made, the depth answered is 0.
    auto column = page.AddColumn(title, x, y, width, height, 0);
    if (!column)
        return 0;
    column->TextFont = style.font;
    column->TextSize = style.titleSize;
    column->TextBold = true;
    column->TitleLineSize = 1;
    // The title is drawn bold at titleSize before the style switches to rows, so the title and
    // rule use the title font.
    column->DrawTitle();
    column->TextSize = style.rowSize;
    column->TextBold = false;
    column->TextAlign = align;
    for (const ValueRow &row : rows) {
        column->DrawText(cell(row));
        // Advancing after every row leaves CurrentDepth one line below the last baseline.
        column->NextLine(1.0);
    }
    return column->CurrentDepth();
}

} // namespace

double drawValueSection(Page &page, const QString &title, double x, double y, double height,
                        double labelWidth, double valueWidth, double unitWidth,
                        const QVector<ValueRow> &rows, const ValueSectionStyle &style)
{
    const double labelDepth = fillColumn(page, title, x, y, labelWidth, height, style, 0, rows,
                                         [](const ValueRow &r) { return r.label; });
    // For example, with x = 0.5 and labelWidth = 1.6, the value column starts at 2.08, overlapping
    // the label column by 0.02.
    const double valueX = x + labelWidth - 0.02;
    if (!style.withUnits) {
        // A single-space title is not empty, so this column gets the same title height and rule as
        // the label column and its rows line up.
        fillColumn(page, QStringLiteral(" "), valueX, y, valueWidth + unitWidth, height, style,
                   style.valueAlign, rows, [](const ValueRow &r) { return r.value; });
        // In the two-column case the depth is measured on the label column.
        return labelDepth;
    }
    fillColumn(page, QStringLiteral(" "), valueX, y, valueWidth, height, style, style.valueAlign,
               rows, [](const ValueRow &r) { return r.value; });
    // For example, with valueX 2.08 and valueWidth 0.4, the unit column starts at 2.46.
    return fillColumn(page, QStringLiteral(" "), valueX + valueWidth - 0.02, y, unitWidth, height,
                      style, 0, rows, [](const ValueRow &r) { return r.unit; });
}
