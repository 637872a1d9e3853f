#include "mainwindow/ResultFields.h"

#include "hydraulics/ResultFormat.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>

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

// The last fitting of each control: measuring a number in a font costs more than the rest of
// showing it, and a keystroke asks most controls for the text they were given last time. The
// fitting depends on nothing but the text, the font and the room, all three part of the key.
struct Fitting {
    QString text;
    QFont font;
    int room = 0;
    QString shown;
};

QHash<const QObject *, Fitting> &lastFittings()
{
    static QHash<const QObject *, Fitting> fittings;
    return fittings;
}

template <class Control> QString fitted(const Control *control, const QString &text)
{
    const QFont font = control->font();
    const int room = textRoom(control);
    QHash<const QObject *, Fitting> &fittings = lastFittings();
    auto last = fittings.find(control);
    if (last != fittings.end() && last->room == room && last->text == text && last->font == font)
        return last->shown;

    const QFontMetrics metrics(font);
    const QString shown = ResultFormat::fitNumber(
        text, [&](const QString &t) { return metrics.horizontalAdvance(t) <= room; });
    if (last == fittings.end()) {
        QObject::connect(control, &QObject::destroyed,
                         [control] { lastFittings().remove(control); });
        last = fittings.insert(control, Fitting());
    }
    *last = Fitting{text, font, room, shown};
    return shown;
}

} // namespace

void showNumber(QLineEdit *field, const QString &text)
{
    if (!field)
        return;
    // An unchanged field is left alone: writing it again would repaint it.
    const QString shown = fitted(field, text);
    if (field->text() != shown)
        field->setText(shown);
    if (field->cursorPosition() != 0)
        field->setCursorPosition(0);
}

void showWhole(QLineEdit *field)
{
    if (!field)
        return;
    // The field's own type, kept the first time its type is made smaller.
    static const char *const kOwnFont = "qvOwnFont";
    const QVariant own = field->property(kOwnFont);
    QFont font = own.isValid() ? own.value<QFont>() : field->font();
    const int room = textRoom(field);
    const QString text = field->text();
    auto fits = [&](const QFont &f) { return QFontMetrics(f).horizontalAdvance(text) <= room; };
    if (!fits(font) && font.pixelSize() <= 0)
        font.setPixelSize(QFontInfo(font).pixelSize());
    while (!fits(font) && font.pixelSize() > kSmallestWholePixels)
        font.setPixelSize(font.pixelSize() - 1);
    if (font != field->font()) {
        if (!own.isValid())
            field->setProperty(kOwnFont, field->font());
        field->setFont(font);
    }
    if (!fits(font) && !field->hasFocus() && field->cursorPosition() != 0)
        field->setCursorPosition(0);
}

void showNumber(QLabel *label, const QString &text)
{
    if (!label)
        return;
    const QString shown = fitted(label, text);
    if (label->text() != shown)
        label->setText(shown);
}

} // namespace ResultFields
