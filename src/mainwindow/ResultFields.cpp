#include "mainwindow/ResultFields.h"

#include "hydraulics/ResultFormat.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ResultFields
{

namespace
{

// The room a line edit has for its text: its contents less the frame, the text margins and the
// two pixels the edit keeps free on each side.
int textRoom(const QLineEdit *field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, field)
                                         : 0;
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins margins = field->textMargins();
    return contents.width() - margins.left() - margins.right() - 4;
}

int textRoom(const QLabel *label)
{
    const int indent = label->indent() > 0 ? label->indent() : 0;
    return label->contentsRect().width() - 2 * label->margin() - indent;
}

template <class Control> QString fitted(const Control *control, const QString &text)
{
    const QFontMetrics metrics(control->font());
    const int room = textRoom(control);
    return ResultFormat::fitNumber(
        text, [&](const QString &t) { return metrics.horizontalAdvance(t) <= room; });
}

} // namespace

void showNumber(QLineEdit *field, const QString &text)
{
    if (!field)
        return;
    field->setText(fitted(field, text));
    field->setCursorPosition(0);
}

void showNumber(QLabel *label, const QString &text)
{
    if (label)
        label->setText(fitted(label, text));
}

} // namespace ResultFields
