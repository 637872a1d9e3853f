// A failed comparison of Qt values prints the values as a reader writes them, whichever test it
// is in: the printers reach every test without an include of their own.
#include <QColor>
#include <QRect>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{
// Held in a named pointer, so the failure text shows the name kDefault followed by the pointed-to
// text, which the first two checks match.
const char *const kDefault = "Default";
} // namespace

TEST(QtPrinting, AFailedComparisonShowsTheTexts)
{
    // A C string beside a Qt text is shown as text, never as where it lies.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringLiteral("Lined"), kDefault),
                            "kDefault\n    Which is: \"Default\"");
    // A QByteArray beside a C string is printed the same way as a QString.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QByteArray("Lined"), kDefault),
                            "kDefault\n    Which is: \"Default\"");
    // A tab is printed as an escape, while the accented letter is printed as itself.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringLiteral("\tosize é"), QStringLiteral("ospace")),
                            "Which is: \"\\tosize é\"");
    // A list prints its items in braces, each item quoted.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ((QStringList{QStringLiteral("a"), QStringLiteral("b")}),
                                      QStringList{QStringLiteral("a")}),
                            "Which is: { \"a\", \"b\" }");
    // A rectangle prints its position, then its width x height.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QRect(1, 2, 30, 40), QRect(1, 2, 30, 41)),
                            "Which is: QRect(1, 2, 30 x 40)");
}

TEST(QtPrinting, EachKindOfValueReads)
{
    using testing::PrintToString;
    // Each value is printed when the table is built, so a wrong printer shows both texts in one
    // failed comparison. The byte array is given length 4 so that 0xff and 0x01 are kept; they
    // print as upper-case hex escapes. An invalid QColor or an empty QVariant prints as invalid
    // instead of as a value.
    const struct {
        std::string printed, expected;
    } cases[] = {
        {PrintToString(QString()), "QString()"},
        {PrintToString(QString(QStringLiteral("say \"1/8\"\n"))), "\"say \\\"1/8\\\"\\n\""},
        {PrintToString(QStringList()), "{}"},
        {PrintToString(QByteArray("ok\xff\x01", 4)), "\"ok\\xFF\\x01\""},
        {PrintToString(QChar(u'x')), "\"x\""},
        {PrintToString(QRectF(0.5, 1, 2, 3)), "QRectF(0.5, 1, 2 x 3)"},
        {PrintToString(QPoint(3, -4)), "QPoint(3, -4)"},
        {PrintToString(QPointF(0.25, 2)), "QPointF(0.25, 2)"},
        {PrintToString(QSize(65, 19)), "QSize(65 x 19)"},
        {PrintToString(QSizeF(1.5, 2)), "QSizeF(1.5 x 2)"},
        {PrintToString(QColor(255, 0, 0)), "QColor(#ffff0000)"},
        {PrintToString(QColor()), "QColor(invalid)"},
        {PrintToString(QUrl(QStringLiteral("http://127.0.0.1:8080/list.xml"))),
         "QUrl(\"http://127.0.0.1:8080/list.xml\")"},
        {PrintToString(QVariant(42)), "QVariant(int, \"42\")"},
        {PrintToString(QVariant(QStringLiteral("Lined"))), "QVariant(QString, \"Lined\")"},
        {PrintToString(QVariant()), "QVariant(invalid)"},
        {PrintToString(QList<QPoint>{QPoint(1, 2)}), "{ QPoint(1, 2) }"},
    };
    // Each case is compared on its own, so every printer that fails is reported, not only the
    // first.
    for (const auto &c : cases)
        EXPECT_EQ(c.printed, c.expected);
}
