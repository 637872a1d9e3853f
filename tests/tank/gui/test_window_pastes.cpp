// Pasting into the package's number fields on the Start tab: a paste stands only as one number,
// below zero too, and is sized as that number; any other paste is refused with the word the
// Parameters page gives. A text typed into these fields reads as the same text pasted.
#include "PackageWindowFixture.h"

#include "mainwindow/wMain.h"
#include "model/Globals.h"
#include "tank/PackageChecks.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using PackagePastes = PackageWindow;

// A dose volume pasted with thousands separators is that many gallons, and leaving the field
// sizes the On float from it.
TEST_F(PackagePastes, APlainNumberPastedIsSizedAsThatNumber)
{
    ASSERT_EQ(p.QVDosing, 0);
    enter("efPumpOff", QStringLiteral("10"));
    enter("efSurge", QStringLiteral("142"));
    const float off = p.QVFloatOff;
    ASSERT_FLOAT_EQ(p.QVFloatOn, off + 14.2f);

    paste(edit("efSurge"), QStringLiteral("1,200"));
    EXPECT_EQ(edit("efSurge")->text(), QStringLiteral("1200"));
    leave(edit("efSurge"));
    EXPECT_FLOAT_EQ(p.QVTankSurge, 1200);
    EXPECT_FLOAT_EQ(p.QVFloatOn, off + 120);
    EXPECT_FLOAT_EQ(p.QVFloatOff, off);
    EXPECT_TRUE(presenter->notices.isEmpty());
}

TEST_F(PackagePastes, APasteThatIsNoOneNumberIsRefusedAndTold)
{
    const struct {
        const char *field;
        const char *held;
        int at; // where the paste goes: the cursor's place; -1: over the whole text
        const char *pasted;
        const char *left; // nullptr: refused, the field keeps what it held
        float SystemType::*value;
    } cases[] = {
        {"efGalsPerDay", "500", -1, "abc", nullptr, &SystemType::QVGalsPerDay},
        {"efGalsPerDay", "500", -1, " 1,500 ", "1500", &SystemType::QVGalsPerDay},
        {"efPumpOff", "30", -1, "-5", "-5", &SystemType::QVFloatOff},
        {"efPumpOff", "30", 2, "-5", nullptr, &SystemType::QVFloatOff},
        {"efHWA", "50", 2, "-", nullptr, &SystemType::QVFloatHWA},
        {"efPumpOn", "40", -1, "1.2.3", nullptr, &SystemType::QVFloatOn},
        {"efReserve", "50", 1, "\x1f", nullptr, &SystemType::QVTankReserve},
        {"efSurge", "100", -1, "1e3", nullptr, &SystemType::QVTankSurge},
        {"efTankDepth", "18", 2, ".5", "18.5", &SystemType::QVTankDepth},
        {"efTankDepth", "18", -1, "2 ft", nullptr, &SystemType::QVTankDepth},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.held + " + '" + c.pasted + "'");
        QLineEdit *field = edit(c.field);
        typeInto(field, QString::fromLatin1(c.held));
        const qsizetype notices = presenter->notices.size();
        pasteAt(field, QString::fromLatin1(c.pasted), c.at);
        const QString left = QString::fromLatin1(c.left ? c.left : c.held);
        EXPECT_EQ(field->text(), left);
        EXPECT_FLOAT_EQ(p.*c.value, float(Globals::Val(left)));
        if (c.left) {
            EXPECT_EQ(presenter->notices.size(), notices);
        } else {
            ASSERT_EQ(presenter->notices.size(), notices + 1);
            EXPECT_EQ(presenter->notices.last(),
                      QStringLiteral("Not pasted: this field takes only a number."));
            EXPECT_EQ(presenter->noticeControls.last(), field);
        }
    }
}

// These fields have no key filter: what is typed stands as typed, and reads as the same text
// pasted reads, so "1,200" typed is 1200 gallons, as pasted, never 1. A text no paste would
// take is no number.
TEST_F(PackagePastes, ATypedTextReadsAsTheSameTextPasted)
{
    QLineEdit *flow = edit("efGalsPerDay");
    typeInto(flow, QStringLiteral("1,200"));
    EXPECT_EQ(flow->text(), QStringLiteral("1,200"));
    EXPECT_FLOAT_EQ(p.QVGalsPerDay, 1200);
    for (const char *text :
         {"1,200", " 42 ", "-1,500.5", "18.", "", "5-5a", "1e3", "-", "1,2", "12 gallons", "+5"}) {
        SCOPED_TRACE(text);
        typeInto(flow, QString::fromLatin1(text));
        EXPECT_EQ(flow->text(), QString::fromLatin1(text));
        const float typed = p.QVGalsPerDay;
        typeInto(flow, QStringLiteral("7"));
        const qsizetype notices = presenter->notices.size();
        paste(flow, QString::fromLatin1(text));
        if (presenter->notices.size() == notices)
            EXPECT_FLOAT_EQ(typed, p.QVGalsPerDay);
        else
            EXPECT_TRUE(std::isnan(typed));
    }
    typeInto(edit("efPumpOff"), QStringLiteral("-5"));
    EXPECT_EQ(edit("efPumpOff")->text(), QStringLiteral("-5"));
    EXPECT_FLOAT_EQ(p.QVFloatOff, -5);

    // A dose volume typed with a thousands separator is sized as that many gallons.
    enter("efSurge", QStringLiteral("1,200"));
    EXPECT_FLOAT_EQ(p.QVTankSurge, 1200);
    EXPECT_EQ(edit("efSurge")->text(), QStringLiteral("1200"));
    EXPECT_FLOAT_EQ(p.QVFloatOn, 17 + 120);
}

// A typed text that is no number is the error of its field, marked and shown as a file's "nan"
// in that field is: nothing is worked out from it, and a number typed over it mends it.
TEST_F(PackagePastes, ATypedTextThatIsNoNumberIsItsFieldsError)
{
    const QColor yellow(0xFF, 0xE8, 0x00);
    for (const QString &name : Tank::inputFields()) {
        SCOPED_TRACE(name.toStdString());
        QLineEdit *field = edit(name.toLatin1().constData());
        typeInto(field, QStringLiteral("12 gallons"));
        leave(field);
        EXPECT_EQ(field->palette().color(QPalette::Base), yellow);
        EXPECT_TRUE(field->toolTip().endsWith(QLatin1String(" is not a number.")))
            << field->toolTip().toStdString();
        typeInto(field, QStringLiteral("20"));
        leave(field);
        EXPECT_FALSE(field->toolTip().endsWith(QLatin1String(" is not a number.")));
    }
    EXPECT_EQ(presenter->errorReportsShown, 0);
}

} // namespace
