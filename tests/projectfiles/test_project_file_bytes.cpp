// The project file is written byte for byte as earlier versions of the program wrote it, so
// that files saved again compare equal and other readers of them keep working.
#include "HydraulicsFixtures.h"
#include "ProjectSamples.h"
#include "TestSupport.h"

#include "model/PipeClassType.h"
#include "projectfiles/ProjectFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The worked project as a user saves it: US units, pressurized, one pump chosen.
ProjectFile::Project workedFile()
{
    ProjectFile::Project p;
    p.sys = workedProject();
    p.sys.ProjectName = QStringLiteral("Worked example");
    p.sys.DesignFlow = 12.5f;
    p.currentCoeff = 150;
    p.curveList = QStringLiteral("QP-A");
    return p;
}

TEST(ProjectFileBytes, SavedProjectsMatchTheFilesEarlierVersionsWrote)
{
    struct Case {
        const char *golden;
        ProjectFile::Project project;
    };
    const Case cases[] = {
        {"worked.qvk", workedFile()},
        {"sample_us_pressurized.qvk", sampleProject(0, true)},
        {"sample_us_gravity.qvk", sampleProject(0, false)},
        {"sample_metric_pressurized.qvk", sampleProject(1, true)},
        {"sample_metric_gravity.qvk", sampleProject(1, false)},
    };
    QTemporaryDir dir;
    const PipeClassType catalogue;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        const QString written = QDir(dir.path()).filePath(QLatin1String(c.golden));
        QString error;
        ASSERT_TRUE(
            ProjectFile::write(written, c.project, catalogue, QStringLiteral("2.1"), &error))
            << error.toStdString();
        const QByteArray expected =
            bytesOf(testDataPath(QStringLiteral("projectfiles/saved/%1").arg(c.golden)));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(bytesOf(written), expected);
    }
}

} // namespace
