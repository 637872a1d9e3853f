// Reading the update list, the rules its entries keep, versions, names and sizes.
#include "UpdateFixture.h"

#include "update/UpdateList.h"
#include "update/UpdateSignature.h"

#include <limits>
#include <stdexcept>

namespace
{

const QString kNames =
    QStringLiteral("QuorvidRorizu,QuorvidRorizu Data File,QuorvidRorizu Help Files");

class UpdateListRead : public UpdateFixture
{
protected:
    // Every test that goes through read gets the same asked names and a verifier that checks the
    // signature over the UTF-8 bytes of the signed text against the fixture's publicKey, so only
    // the list text changes from test to test.
    UpdateList::Reading read(const QByteArray &text)
    {
        return UpdateList::read(text, kNames, [this](const QString &t, const QString &sig) {
            return UpdateSignature::isValid(t.toUtf8(), sig, publicKey);
        });
    }
    // Only the name is set; every other field keeps the ListEntry default, which the tests treat
    // as a valid entry with version 9.0 and action 3.
    static ListEntry entry(const QString &name)
    {
        ListEntry e;
        e.name = name;
        return e;
    }
};

TEST_F(UpdateListRead, OnlyTheAskedEntriesInTheOrderOfTheNames)
{
    ListEntry help = entry(kHelp);
    ListEntry data = entry(kData);
    // This lower-case spelling matches none of the asked names, so names are matched
    // case-sensitively and this entry is dropped.
    ListEntry lowerCase = entry(QStringLiteral("quorvidrorizu"));
    // Same name as data but another version; only the first entry of a name is kept, so the 7.0
    // one never comes back.
    ListEntry second = entry(kData);
    second.version = QStringLiteral("7.0");
    // The list holds help before data, yet the result follows kNames, where the data name comes
    // before the help name.
    const UpdateList::Reading r = read(signedList({help, lowerCase, data, second}));
    EXPECT_EQ(r.status, UpdateList::Read);
    ASSERT_EQ(r.entries.size(), 2);
    EXPECT_EQ(r.entries[0].AppDisplayName, kData);
    EXPECT_EQ(r.entries[0].AppVersion, "9.0"); // the first of two with the same name
    EXPECT_EQ(r.entries[0].Action, 3);
    EXPECT_EQ(r.entries[1].AppDisplayName, kHelp);
}

TEST_F(UpdateListRead, ValuesAsTheListWritesThem)
{
    ListEntry e = entry(kData);
    // An empty act tag reads as action 0.
    e.act = QString();
    // The description comes back exactly as written: the spaces are not trimmed and the entity is
    // not decoded.
    e.description = QStringLiteral(" Faster &amp; better ");
    QByteArray list = signedList({e});
    const UpdateList::Reading r = read(list);
    ASSERT_EQ(r.entries.size(), 1);
    EXPECT_EQ(r.entries[0].Action, 0);
    EXPECT_EQ(r.entries[0].Description, " Faster &amp; better ");
    EXPECT_EQ(r.entries[0].FileLocation, "");
}

// An action number beyond any whole number the program holds reads as the nearest one it
// holds, an action the program does not know.
TEST_F(UpdateListRead, HugeActionNumbersAreHeldToTheirRange)
{
    // 1e20 is held to the int32 maximum and -1e20 to the minimum, while 2.9 drops its fraction to
    // become 2.
    const struct {
        QString act;
        int32_t action;
    } cases[] = {{"1e20", std::numeric_limits<int32_t>::max()},
                 {"-1e20", std::numeric_limits<int32_t>::min()},
                 {"2.9", 2}};
    for (const auto &c : cases) {
        ListEntry e = entry(kData);
        e.act = c.act;
        const UpdateList::Reading r = read(signedList({e}));
        ASSERT_EQ(r.entries.size(), 1) << c.act.toStdString();
        EXPECT_EQ(r.entries[0].Action, c.action) << c.act.toStdString();
    }
}

TEST_F(UpdateListRead, OneChangedCharacterFailsTheSignature)
{
    QByteArray list = signedList({entry(kData)});
    // Changing one character after signing fails the signature, and an unverified list gives no
    // entries at all, not even the unchanged ones.
    list.replace("<appversion>9.0", "<appversion>9.1");
    const UpdateList::Reading r = read(list);
    EXPECT_EQ(r.status, UpdateList::NotVerified);
    EXPECT_TRUE(r.entries.isEmpty());
}

TEST_F(UpdateListRead, ASecondProgramListOrSignatureMakesTheListUnreadable)
{
    ListEntry evil = entry(kProgram);
    // A kProgram entry wrapped in its own programlist and passed to signedList as extra text.
    const QString smuggled =
        QStringLiteral("<programlist>") + evil.xml() + QStringLiteral("</programlist>\n");
    const UpdateList::Reading appended = read(signedList({entry(kData)}, smuggled));
    // A second programlist does not let the reader pick one; the whole answer is Unreadable.
    EXPECT_EQ(appended.status, UpdateList::Unreadable);
    EXPECT_TRUE(appended.entries.isEmpty());

    // A second filesig likewise makes the list Unreadable.
    const UpdateList::Reading twoSigs =
        read(signedList({entry(kData)}, QStringLiteral("<filesig>00</filesig>\n")));
    EXPECT_EQ(twoSigs.status, UpdateList::Unreadable);

    // An entry elsewhere in the list is never read.
    const UpdateList::Reading outside = read(signedList({entry(kData)}, evil.xml()));
    // A bare entry outside any programlist is skipped, and the list still reads, giving only the
    // kData entry.
    EXPECT_EQ(outside.status, UpdateList::Read);
    ASSERT_EQ(outside.entries.size(), 1);
    EXPECT_EQ(outside.entries[0].AppDisplayName, kData);
}

TEST_F(UpdateListRead, AnswersThatAreNoListAreUnreadable)
{
    // This covers an empty answer, an HTML page, and a list whose tags never close.
    for (const QByteArray &text : {QByteArray(), QByteArray("<html>Not found</html>"),
                                   QByteArray("<updatelist><programlist>")})
        EXPECT_EQ(read(text).status, UpdateList::Unreadable) << text.constData();
}

TEST_F(UpdateListRead, AListThatCannotBeCheckedThroughOffersNothing)
{
    // A verifier that fails is a signature that does not verify.
    const UpdateList::Reading r =
        UpdateList::read(signedList({entry(kData)}), kNames,
                         [](const QString &, const QString &) -> bool { throw 1; });
    // Even a thrown int, not a std::exception, is caught and treated as a failed check, so nothing
    // is offered.
    EXPECT_EQ(r.status, UpdateList::NotVerified);
    EXPECT_TRUE(r.entries.isEmpty());
}

TEST_F(UpdateListRead, AnErrorPastTheSignatureKeepsTheEntriesReadBeforeIt)
{
    const QByteArray list = signedList({entry(kProgram), entry(kData), entry(kHelp)});
    // This is the same check that read uses; it is spelled out only because this test also passes
    // a fourth argument.
    auto verify = [this](const QString &t, const QString &sig) {
        return UpdateSignature::isValid(t.toUtf8(), sig, publicKey);
    };
    // The second entry asked for breaks the reading off.
    const UpdateList::Reading r =
        UpdateList::read(list, kNames, verify, [](const cUpdateInfo &e) -> QString {
            // An empty return lets the entry through; throwing here stops the reading after
            // kProgram was taken. The status stays Read, and refused stays empty because a throw
            // is not a refusal.
            if (e.AppDisplayName == kData)
                throw std::runtime_error("out of memory");
            return {};
        });
    EXPECT_EQ(r.status, UpdateList::Read);
    ASSERT_EQ(r.entries.size(), 1);
    EXPECT_EQ(r.entries[0].AppDisplayName, kProgram);
    EXPECT_TRUE(r.refused.isEmpty());
}

TEST_F(UpdateListRead, ASignatureTagWithAnAttributeReadsEmptyAndFails)
{
    QByteArray list = signedList({entry(kData)});
    // With an attribute, ParseKey finds no bare filesig tag, so the signature reads empty and
    // fails as NotVerified, not Unreadable.
    list.replace("<filesig>", "<filesig kind=\"rsa\">");
    EXPECT_EQ(read(list).status, UpdateList::NotVerified);
}

// Every name the list gives must stay inside the folder it is meant for.
TEST_F(UpdateListRead, UnsafeNamesRefuseTheirEntry)
{
    struct Case {
        const char *field;
        QString value;
    };
    // Each case changes one field of an otherwise valid entry and must produce exactly one refusal
    // whose text names that field.
    const QList<Case> refused = {
        {"appname", "../PumpData.xml"},
        {"appname", "/etc/passwd"},
        {"appname", "sub/PumpData.xml"},
        {"appname", "sub\\PumpData.xml"},
        {"appname", ".."},
        {"appname", "."},
        {"appname", ""}, // an install needs a name
        {"apppref", "../com.quorvid.rorizu.plist"},
        {"apppref", "/home/user/.config/x"},
        {"downloadfilename", "../../bin/quorvid-zidodu"},
        {"downloadfilename", ""},
        {"downloadfilename", "C:evil"},
        {"downloadloc", ".."},
        {"downloadloc", "Help/../../.."},
        {"downloadloc", "/usr/lib"},
        {"downloadloc", "Help//Pages"},
        {"downloadloc", "Help/"},
        {"downloadurl", "file:///etc/passwd"},
        {"downloadurl", "ftp://127.0.0.1/x"},
        {"downloadurl", "javascript:alert(1)"},
        {"downloadurl", ""},
    };
    for (const Case &c : refused) {
        ListEntry e = entry(kData);
        const QString field = QString::fromLatin1(c.field);
        // The field text picks the ListEntry member; anything not listed here goes to downloadurl.
        if (field == "appname")
            e.appname = c.value;
        else if (field == "apppref")
            e.apppref = c.value;
        else if (field == "downloadfilename")
            e.filename = c.value;
        else if (field == "downloadloc")
            e.loc = c.value;
        else
            e.downloadurl = c.value;
        const UpdateList::Reading r = read(signedList({e}));
        EXPECT_TRUE(r.entries.isEmpty()) << c.field << " " << c.value.toStdString();
        ASSERT_EQ(r.refused.size(), 1) << c.field << " " << c.value.toStdString();
        EXPECT_TRUE(r.refused[0].contains(field)) << r.refused[0].toStdString();
    }
    // Folders below the program's folder are fine, and an https address too.
    ListEntry fine = entry(kHelp);
    fine.loc = QStringLiteral("Help/Pages");
    fine.downloadurl = QStringLiteral("https://127.0.0.1/help.zip");
    // Compare with the refused cases Help//Pages and Help/, and with the file, ftp and javascript
    // schemes.
    EXPECT_EQ(read(signedList({fine})).entries.size(), 1);
}

TEST(UpdateRules, ParseKeyReadsTheFirstBareTag)
{
    using UpdateList::ParseKey;
    // When the tag appears twice, the first one wins.
    EXPECT_EQ(ParseKey("act", "<act>3</act><act>1</act>"), "3");
    // Tag names match regardless of case, in both the opening and the closing tag.
    EXPECT_EQ(ParseKey("appversion", "<APPVERSION>2.5</AppVersion>"), "2.5");
    EXPECT_EQ(ParseKey("appname", "<appname kind=\"x\">a</appname>"), "");
    EXPECT_EQ(ParseKey("downloadloc", "<downloadloc/>"), "");
    EXPECT_EQ(ParseKey("downloadloc", "<downloadloc></downloadloc>"), "");
    // An opening tag without its closing tag yields empty.
    EXPECT_EQ(ParseKey("version", "<version>2.1"), "");
    // A closing tag that comes before its opening tag also yields empty.
    EXPECT_EQ(ParseKey("version", "</version><version>2.1</version>"), "");
    // The name is matched without regard to case: "b" matches name1 B, so the url with the same
    // index, u1, is returned.
    EXPECT_EQ(UpdateList::ParseURL("b", "<program0>x</program0><name0>a</name0><url0>u0</url0>"
                                        "<program1>x</program1><name1>B</name1><url1>u1</url1>"),
              "u1");
    EXPECT_EQ(UpdateList::ParsePlist("CFBundleVersion",
                                     "<key>CFBundleVersion</key>\n<string>2.3</string>"),
              "2.3");
    // A missing key gives "999.99" rather than an empty string.
    EXPECT_EQ(UpdateList::ParsePlist("Missing", "<key>Other</key>"), "999.99");
}

TEST(UpdateRules, VersionsCompareByTheirLeadingNumber)
{
    // isNewer is true when the second version's value exceeds the first's: 2.9 is greater than
    // 2.1.
    EXPECT_TRUE(UpdateList::isNewer("2.10", "2.9")); // 2.10 reads as 2.1
    EXPECT_FALSE(UpdateList::isNewer("2.9", "2.10"));
    // 0.5 is greater than 0, but 0 is not greater than 0, so the next check is false.
    EXPECT_TRUE(UpdateList::isNewer("", "0.5")); // a missing tag reads as 0
    EXPECT_FALSE(UpdateList::isNewer("", "0"));
    EXPECT_FALSE(UpdateList::isNewer("9999", "9.0"));
    // Reading stops at the second dot, giving 1.2.
    EXPECT_DOUBLE_EQ(UpdateList::versionValue("1.2.3"), 1.2);
    // A leading letter gives 0.
    EXPECT_DOUBLE_EQ(UpdateList::versionValue("v2"), 0);
}

TEST(UpdateRules, FileNamesSplitAtTheirLastDot)
{
    // Part 0 is everything before the last dot, and part 1 is the last dot and what follows it.
    EXPECT_EQ(UpdateList::GetFileName("data.old.xml", 0), "data.old");
    EXPECT_EQ(UpdateList::GetFileName("data.old.xml", 1), ".xml");
    // A name that starts with its only dot has an empty part 0, and a name with no dot has an
    // empty part 1.
    EXPECT_EQ(UpdateList::GetFileName(".profile", 0), "");
    EXPECT_EQ(UpdateList::GetFileName("README", 0), "README");
    EXPECT_EQ(UpdateList::GetFileName("README", 1), "");
}

TEST(UpdateRules, SizesInMegabytes)
{
    // 1572864 bytes over 1048576 is 1.5, 10485760 bytes shows as 10 with no decimals, 262144 bytes
    // is 0.25, and 5000 bytes, about 0.005, shows as 0.
    EXPECT_EQ(UpdateList::megabytes(1048576 * 3 / 2), "1.5");
    EXPECT_EQ(UpdateList::megabytes(10 * 1048576), "10");
    EXPECT_EQ(UpdateList::megabytes(5000), "0");
    EXPECT_EQ(UpdateList::megabytes(262144), "0.25");
    // 104 has no name of its own and falls back to "Unknown Error".
    EXPECT_EQ(UpdateList::downloadErrorName(104), "Unknown Error");
    EXPECT_EQ(UpdateList::downloadErrorName(102), "The connection was lost.");
}

} // namespace
