// What became of reading a file, and whether a write may then replace it.
#include "AnotherUser.h"
#include "TestSupport.h"

#include "model/FileReadings.h"
#include "model/XmlText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

using FileReadings::IfDamaged;
using FileReadings::Outcome;

class FileReadingsTest : public ::testing::Test
{
protected:
    void SetUp() override { FileReadings::forgetAll(); }
    void TearDown() override { FileReadings::forgetAll(); }
    QString path(const char *name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

// Each kind of file met the way the readers meet it: through the XML loader.
TEST_F(FileReadingsTest, WhatTheLoaderThrowsTellsWhatBecameOfTheFile)
{
    writeText(path("broken.xml"), "<a><b></a>");
    writeText(path("large.xml"), "<a>0123456789abcdef</a>");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(path("folder")));
    const struct {
        QString file;
        Outcome outcome;
        const char *problem;
    } cases[] = {
        {path("none.xml"), Outcome::Missing, ""},
        {path("broken.xml"), Outcome::Damaged, "it is damaged"},
        {path("large.xml"), Outcome::TooLarge,
         "it is larger than 16 bytes, far larger than any file of its kind"},
        {path("pipe"), Outcome::NotRegular, "it is not a regular file"},
        {path("folder"), Outcome::NotRegular, "it is not a regular file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        pugi::xml_document doc;
        try {
            XmlText::loadFile(doc, c.file, 16);
            FAIL() << "read";
        } catch (const std::exception &e) {
            bool news = false;
            EXPECT_EQ(FileReadings::recordFailure(c.file, e, IfDamaged::KeepCopy, &news),
                      c.outcome);
            EXPECT_TRUE(news);
            const FileReadings::Reading r = FileReadings::reading(c.file);
            EXPECT_EQ(r.outcome, c.outcome);
            EXPECT_EQ(FileReadings::problem(r.outcome, r.detail).toStdString(), c.problem);
            // Found so again, it is no news.
            EXPECT_EQ(FileReadings::recordFailure(c.file, e, IfDamaged::KeepCopy, &news),
                      c.outcome);
            EXPECT_FALSE(news);
        }
    }
    EXPECT_EQ(FileReadings::recordedFiles().size(), 5);
}

TEST_F(FileReadingsTest, OnlyAFileReadOrKeptAsideMayBeReplaced)
{
    const QString file = path("list.xml");
    writeText(file, "<list>");
    const struct {
        Outcome outcome;
        IfDamaged ifDamaged;
        bool replaced;
        const char *clause;
    } cases[] = {
        {Outcome::Read, IfDamaged::KeepCopy, true, ""},
        {Outcome::Missing, IfDamaged::KeepCopy, true, ""},
        {Outcome::Damaged, IfDamaged::Replace, true, ""},
        {Outcome::Damaged, IfDamaged::KeepCopy, false,
         "it is damaged, and no copy of it could be kept"},
        {Outcome::TooLarge, IfDamaged::Replace, false,
         "it is larger than 4 MB, far larger than any file of its kind"},
        {Outcome::NotRegular, IfDamaged::KeepCopy, false, "it is not a regular file"},
        {Outcome::Unopenable, IfDamaged::KeepCopy, false,
         "it cannot be opened (Permission denied)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.outcome));
        FileReadings::record(file, c.outcome,
                             c.outcome == Outcome::TooLarge ? "4 MB" : "Permission denied",
                             c.ifDamaged);
        QString why;
        bool toldBefore = true;
        EXPECT_EQ(FileReadings::mayReplace(file, &why, &toldBefore), c.replaced);
        EXPECT_FALSE(toldBefore);
        if (!c.replaced) {
            EXPECT_EQ(why.toStdString(),
                      QStringLiteral("The file \"%1\" was not read: %2. It is left as it is.")
                          .arg(file, QLatin1String(c.clause))
                          .toStdString());
            // A writer that runs at every change tells the user once.
            EXPECT_FALSE(FileReadings::mayReplace(file, nullptr, &toldBefore));
            EXPECT_TRUE(toldBefore);
        }
    }
    // Once written, the file is the program's own.
    FileReadings::written(file);
    EXPECT_TRUE(FileReadings::mayReplace(file));
}

TEST_F(FileReadingsTest, ACopyKeptOrTheFileGoneLetsTheWriteThrough)
{
    const QString file = path("prefs.plist");
    writeText(file, "<cut");
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    FileReadings::record(file, Outcome::Damaged, "cut short");
    EXPECT_FALSE(FileReadings::mayReplace(file));
    // A copy no larger than the bound is kept, as closed as the file; an identical one counts.
    EXPECT_TRUE(FileReadings::keepCopy(file, 3).isEmpty());
    EXPECT_FALSE(QFile::exists(file + ".damaged"));
    EXPECT_EQ(FileReadings::keepCopy(file, 4), file + ".damaged");
    EXPECT_EQ(readText(file + ".damaged"), "<cut");
    EXPECT_EQ(QFile::permissions(file + ".damaged") & 0x0777, QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(FileReadings::keepCopy(file, 4), file + ".damaged");
    EXPECT_TRUE(FileReadings::mayReplace(file));
    writeText(file, "<other");
    FileReadings::record(file, Outcome::Damaged, "cut elsewhere");
    EXPECT_EQ(FileReadings::keepCopy(file, 100), file + ".damaged-2");

    // A file too large to copy may be replaced once the user has moved it away; a link to
    // nothing counts as nothing there.
    const QString large = path("large.xml");
    writeText(large, "0123456789");
    FileReadings::record(large, Outcome::TooLarge, "8 bytes");
    EXPECT_FALSE(FileReadings::mayReplace(large));
    ASSERT_TRUE(QFile::remove(large));
    ASSERT_TRUE(QFile::link(path("nowhere"), large));
    EXPECT_TRUE(FileReadings::mayReplace(large));

    // Never read in this run: a regular file may be replaced, a pipe may not.
    const QString pipe = path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    writeText(path("plain"), "x");
    EXPECT_TRUE(FileReadings::mayReplace(path("plain")));
    EXPECT_FALSE(FileReadings::mayReplace(pipe));
    EXPECT_EQ(FileReadings::reading(pipe).outcome, Outcome::NotRegular);
}

// A file never read in this run that this user may not even open (another user's, closed to
// them) is not the program's to replace: it is recorded so, and the refusal says why. The
// superuser opens anything, so the test plays another user.
TEST_F(FileReadingsTest, AFileThisUserMayNotOpenIsNeverReplaced)
{
    const QString why = AnotherUser::whyNot("nobody", "users");
    if (!why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    SharedFolder shared;
    const QString file = shared.filePath("prefs.plist");
    writeText(file, "<theirs/>");
    const QByteArray name = QFile::encodeName(file);
    ASSERT_EQ(::chown(name.constData(), AnotherUser::uidOf("daemon"), AnotherUser::gidOf("daemon")),
              0);
    ASSERT_EQ(::chmod(name.constData(), 0600), 0);
    QString refusal;
    bool replaced = true;
    {
        AnotherUser user("nobody", "users");
        replaced = FileReadings::mayReplace(file, &refusal);
    }
    EXPECT_FALSE(replaced);
    EXPECT_EQ(refusal.toStdString(),
              QStringLiteral("The file \"%1\" was not read: it cannot be opened (Permission "
                             "denied). It is left as it is.")
                  .arg(file)
                  .toStdString());
    EXPECT_EQ(FileReadings::reading(file).outcome, Outcome::Unopenable);
    EXPECT_EQ(readText(file), "<theirs/>");
}

} // namespace
