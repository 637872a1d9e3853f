#pragma once

#include <QPageLayout>
#include <QString>

// The page setup as one line of text ("paper=Letter;orientation=portrait;margins=18,18,18,18"),
// so that a setup can be kept and restored. Only what the program's pages depend on is written:
// the paper, the orientation and the unprintable margins in points.
namespace PageLayoutText
{

QString toText(const QPageLayout &layout);
// False, leaving `layout` as it was, when the text is not such a line.
bool fromText(const QString &text, QPageLayout &layout);

} // namespace PageLayoutText
