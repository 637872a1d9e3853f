// The fuzz targets' own checks over every seed each target starts from (fuzz/seeds), in every
// build: a check that stops on the files it is seeded with (a comparison that takes no number
// as unequal to itself, a round trip that changes a value) fails here, not at the next fuzzing
// run, and a target added without seeds, or a seed pattern that no longer names a file, too.
#include "FuzzSupport.h"
#include "TestSupport.h"

#include "model/FileReadings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <exception>

#include <gtest/gtest.h>

namespace
{

struct TargetSeeds {
    QString target;
    QStringList files;
    QStringList unmatched; // patterns that name no file
};

// The seeds file's lines: a target's name, then its seeds' paths from the repository's root,
// each a file or a folder's files matching a pattern.
QList<TargetSeeds> listedSeeds()
{
    const QString root = QStringLiteral(QV_SOURCE_DIR);
    QFile list(root + QStringLiteral("/fuzz/seeds"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "fuzz/seeds cannot be read";
        return {};
    }
    QList<TargetSeeds> targets;
    for (const QString &line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'))) {
        const QStringList words =
            line.trimmed().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (words.isEmpty() || words.first().startsWith(QLatin1Char('#')))
            continue;
        TargetSeeds seeds{words.first(), {}, {}};
        for (const QString &pattern : words.mid(1)) {
            const QFileInfo where(root + QLatin1Char('/') + pattern);
            QStringList found;
            for (const QFileInfo &file :
                 QDir(where.path())
                     .entryInfoList({where.fileName()}, QDir::Files | QDir::Hidden, QDir::Name))
                found << file.filePath();
            if (found.isEmpty())
                seeds.unmatched << pattern;
            seeds.files << found;
        }
        targets << seeds;
    }
    return targets;
}

TEST(FuzzSeeds, EveryTargetsChecksHoldOnEverySeed)
{
    const QList<TargetSeeds> listed = listedSeeds();
    QStringList listedNames;
    for (const TargetSeeds &t : listed)
        listedNames << t.target;
    QStringList registeredNames;
    for (const auto &target : Fuzz::registered())
        registeredNames << target.first;
    listedNames.sort();
    registeredNames.sort();
    EXPECT_EQ(listedNames, registeredNames);
    EXPECT_EQ(registeredNames.size(), 7);

    for (const auto &[name, check] : Fuzz::registered()) {
        const auto seeds = std::find_if(listed.begin(), listed.end(),
                                        [&](const TargetSeeds &t) { return t.target == name; });
        if (seeds == listed.end())
            continue;
        EXPECT_TRUE(seeds->unmatched.isEmpty())
            << name.toStdString() << ": " << seeds->unmatched.join(' ').toStdString();
        EXPECT_FALSE(seeds->files.isEmpty()) << name.toStdString();
        for (const QString &path : seeds->files) {
            SCOPED_TRACE(name.toStdString() + " over " + path.toStdString());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            TempFolders folders;
            ScopedPresenter presenter;
            try {
                check(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
            } catch (const Fuzz::Finding &finding) {
                ADD_FAILURE() << finding.what.toStdString();
            } catch (const std::exception &e) {
                ADD_FAILURE() << "the checks ended with an exception: " << e.what();
            }
            FileReadings::forgetAll();
        }
    }
}

} // namespace
