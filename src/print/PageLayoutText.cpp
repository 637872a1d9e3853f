/*
 * Writes a page layout as one line of semicolon-separated key=value fields and reads such a line
 * back. The paper is kept by its QPageSize key and the margins in points, in the order left, top,
 * right, bottom both ways.
 */
#include "print/PageLayoutText.h"

#include <QMap>
#include <QPageSize>
#include <QStringList>

namespace PageLayoutText
{

QString toText(const QPageLayout &layout)
{
    const QMarginsF m = layout.margins(QPageLayout::Point);
    return QStringLiteral("paper=%1;orientation=%2;margins=%3,%4,%5,%6")
        .arg(layout.pageSize().key(), layout.orientation() == QPageLayout::Landscape
                                          ? QStringLiteral("landscape")
                                          : QStringLiteral("portrait"))
        .arg(m.left())
        .arg(m.top())
        .arg(m.right())
        .arg(m.bottom());
}

bool fromText(const QString &text, QPageLayout &layout)
{
    QMap<QString, QString> fields;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // A part with no '=' or an empty name is skipped, and a later field of the same name
        // replaces an earlier one.
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq > 0)
            fields.insert(part.left(eq).trimmed(), part.mid(eq + 1).trimmed());
    }
    if (!fields.contains(QStringLiteral("paper")))
        return false;
    QPageSize size;
    // Searches every standard size for the stored key; a key that no size has leaves the size
    // invalid, and the text is refused.
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto candidate = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(candidate) == fields.value(QStringLiteral("paper"))) {
            size = QPageSize(candidate);
            break;
        }
    }
    if (!size.isValid())
        return false;
    QMarginsF margins;
    const QStringList m = fields.value(QStringLiteral("margins")).split(QLatin1Char(','));
    // Anything but four values gives zero margins, and an unreadable number reads as 0; any
    // orientation but "landscape" is portrait.
    if (m.size() == 4)
        margins = QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble());
    const auto orientation =
        fields.value(QStringLiteral("orientation")) == QLatin1String("landscape")
            ? QPageLayout::Landscape
            : QPageLayout::Portrait;
    QPageLayout result(size, orientation, QMarginsF(), QPageLayout::Point);
    // Minimum margins of zero keep any minimum from rejecting the stored margins.
    result.setMinimumMargins(QMarginsF());
    result.setMargins(margins);
    layout = result;
    return true;
}

} // namespace PageLayoutText
