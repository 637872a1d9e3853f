// Every number a project file fills meets a range: walked over the file's own element table, so
// an element added without a range (or a word why it has none) fails here, and so does a range
// that no check of the project holds its value to.
#include "TestSupport.h"

#include "hydraulics/InputChecks.h"
#include "hydraulics/WarningTable.h"
#include "model/Globals.h"
#include "model/InputLimits.h"
#include "model/PipeClassType.h"
#include "projectfiles/ProjectFile.h"
#include "tank/PackageChecks.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using InputLimits::Value;

QRegularExpression elementPattern(const QString &element)
{
    return QRegularExpression(QStringLiteral("<%1>[^<]*</%1>").arg(element));
}

// Whether the sample holds the element. One it lacks cannot be changed: a probe of it would
// find the sound project refused by nothing and blame the range.
bool sampleHas(const QString &text, const QString &element)
{
    if (text.contains(elementPattern(element)))
        return true;
    ADD_FAILURE() << "the sample project has no <" << element.toStdString()
                  << "> element to change";
    return false;
}

// The project text with one element's value changed.
QString withValue(QString text, const QString &element, const QString &value)
{
    if (sampleHas(text, element))
        text.replace(elementPattern(element), QStringLiteral("<%1>%2</%1>").arg(element, value));
    return text;
}

// A sound project in either unit system whose four pipe runs are all of classes the catalogue
// lacks, so that every run's stored diameter is read to rebuild its class.
QString soundProject(int32_t units)
{
    QString text = readText(testDataPath(QStringLiteral("projectfiles/written.qvk")));
    text = withValue(text, QStringLiteral("metricflag"), QString::number(units));
    const struct {
        const char *pipeClass, *size, *diameter, *value;
    } runs[] = {
        {"transpcprev", "transsizeprev", "transprevid", "2.067"},
        {"transpcpostv", "transsizepostv", "transpostvid", "1.61"},
        {"manpc", "mansize", "manid", "1.5"},
        {"latpc", "latsize", "latid", "1.049"},
    };
    int n = 0;
    for (const auto &run : runs) {
        text = withValue(text, QLatin1String(run.pipeClass), QStringLiteral("Rebuilt %1").arg(++n));
        text = withValue(text, QLatin1String(run.size), QStringLiteral("1.00"));
        text = withValue(text, QLatin1String(run.diameter), QLatin1String(run.value));
    }
    return text;
}

// Why the project as read would be refused: the input checks of either system type, the
// package's own checks, the file's coefficient (`coefficient`) put aside, the orifice size's
// number put aside for the size as typed, or a pipe run whose rebuilt class lacks its size.
// Empty when nothing refuses it. `saysNotANumber` tells whether an input error said that its
// value is no number.
struct Refusal {
    QStringList reasons;
    bool saysNotANumber = false;
};

Refusal judge(const ProjectFile::Project &p, const ProjectFile::ReadResult &read,
              const PipeClassType &catalogue, int32_t units, const QString &coefficient)
{
    Refusal r;
    for (bool pressurized : {true, false}) {
        Warnings::Table table(Warnings::Count, {0, 0, 0, 0});
        if (!InputChecks::checkInputs(InputChecks::inputsOf(p.sys, pressurized, units, 1), table)) {
            r.reasons << QStringLiteral("input checks");
            for (int id = 0; id < Warnings::Count; ++id)
                if (table[size_t(id)][Warnings::RaisedLevel] == Warnings::Error &&
                    Warnings::text(id, units).contains(QLatin1String("is not a number")))
                    r.saysNotANumber = true;
        }
    }
    if (!Tank::numberMarks(p.sys).isEmpty())
        r.reasons << QStringLiteral("package marks");
    if (!Tank::tankProblem(p.sys).isEmpty())
        r.reasons << QStringLiteral("tank");
    // Whatever the file says, the coefficient in use lies within its range.
    EXPECT_TRUE(InputLimits::within(Value::PipeCoefficient, p.currentCoeff, units));
    if (!(Globals::InputSingleVal(coefficient) == p.currentCoeff))
        r.reasons << QStringLiteral("coefficient put aside");
    // Beside a fraction of the list, the number is not the size: the fraction the field shows is.
    if (read.orificeNumber)
        r.reasons << QStringLiteral("orifice size as typed");
    PipeClassType rebuilt = catalogue;
    ProjectFile::joinRebuiltClasses(rebuilt, read.missingClasses, units);
    const SystemType &s = p.sys;
    for (const auto &run :
         {std::make_pair(s.TransPCPreV, s.TransSizePreV),
          std::make_pair(s.TransPCPostV, s.TransSizePostV),
          std::make_pair(s.ManifoldPC, s.ManifoldSize), std::make_pair(s.LateralPC, s.LateralSize)})
        if (rebuilt.PipeID(run.first, run.second, units) == -1)
            r.reasons << QStringLiteral("no diameter for %1").arg(run.first);
    return r;
}

} // namespace

// A range taken away from an element, with a word why it has none, would drop it from the
// walk below: the ranged elements are counted, so that takes a change here too.
TEST(ProjectFileRanges, EveryNumberElementHasARangeOrIsNamedAsHavingNone)
{
    const QVector<ProjectFile::NumberElement> elements = ProjectFile::numberElements();
    ASSERT_GE(elements.size(), 30);
    int ranged = 0;
    for (const ProjectFile::NumberElement &e : elements) {
        EXPECT_NE(e.range.has_value(), !e.unranged.isEmpty()) << e.element.toStdString();
        ranged += e.range ? 1 : 0;
    }
    EXPECT_EQ(ranged, 26);
}

// Each ranged element, one step beyond each end of its range, on a lowest end the range leaves
// out, and as no number or an infinity: the project never uses such a value. Inside its range
// the same project is refused by nothing.
TEST(ProjectFileRanges, AValueOutsideItsRangeIsNeverUsed)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("probe.qvk"));
    const PipeClassType catalogue;
    const ProjectFile::NewProject fresh{150, {5, 1.5f}};
    auto readText = [&](const QString &text, ProjectFile::Project &p) {
        writeText(file, text);
        p = ProjectFile::Project();
        return ProjectFile::read(file, p, catalogue, fresh);
    };
    for (int32_t units : {0, 1}) {
        const QString sound = soundProject(units);
        ProjectFile::Project p;
        const ProjectFile::ReadResult soundRead = readText(sound, p);
        ASSERT_EQ(soundRead.status, ProjectFile::Status::Read);
        const QString soundCoefficient = QStringLiteral("150");
        ASSERT_EQ(judge(p, soundRead, catalogue, units, soundCoefficient).reasons, QStringList())
            << units;

        for (const ProjectFile::NumberElement &e : ProjectFile::numberElements()) {
            if (!e.range || !sampleHas(sound, e.element))
                continue;
            const InputLimits::Range range = InputLimits::range(*e.range);
            const double largest = InputLimits::largest(*e.range, units);
            const bool whole = *e.range == Value::LateralsPerCell;
            auto beyond = [&](double end, double direction) {
                return whole ? end + direction
                             : end + direction * std::max(std::fabs(end) * 1e-3, 1e-3);
            };
            // No number as this program and as other platforms spell it, and infinities.
            const QStringList noNumber = {QStringLiteral("nan"),       QStringLiteral("NaN"),
                                          QStringLiteral("1.#INF"),    QStringLiteral("-1.#INF"),
                                          QStringLiteral("1.#QNAN"),   QStringLiteral("-1.#IND"),
                                          QStringLiteral("1.#SNAN"),   QStringLiteral("nan(ind)"),
                                          QStringLiteral("-nan(ind)"), QStringLiteral("nan(snan)"),
                                          QStringLiteral("inf(ind)")};
            QStringList probes = noNumber;
            probes << QStringLiteral("inf") << QStringLiteral("-Infinity");
            if (std::isfinite(largest))
                probes << Globals::Str(beyond(largest, +1));
            if (std::isfinite(range.lowest))
                probes << Globals::Str(beyond(range.lowest, -1));
            if (range.aboveLowest)
                probes << Globals::Str(range.lowest);
            for (const QString &probe : probes) {
                SCOPED_TRACE(QStringLiteral("%1 = %2 in units %3")
                                 .arg(e.element, probe)
                                 .arg(units)
                                 .toStdString());
                const ProjectFile::ReadResult read =
                    readText(withValue(sound, e.element, probe), p);
                ASSERT_EQ(read.status, ProjectFile::Status::Read);
                const Refusal refusal = judge(
                    p, read, catalogue, units,
                    e.element == QLatin1String("currentcoeffvalue") ? probe : soundCoefficient);
                EXPECT_FALSE(refusal.reasons.isEmpty());
                // An input error names a value that is no number as none, never as too large.
                if (noNumber.contains(probe) &&
                    refusal.reasons.contains(QLatin1String("input checks")) && !whole) {
                    EXPECT_TRUE(refusal.saysNotANumber);
                }
            }
        }
    }
}
