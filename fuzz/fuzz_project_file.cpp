// The project file, in the current XML format and the older text format: whatever a file holds,
// reading ends, and the project read, written (always in the current format) and read again is
// the same project.
#include "FuzzSupport.h"

#include "model/PipeClassType.h"
#include "projectfiles/ProjectFile.h"

#include <cmath>

namespace
{

// A NaN read back as NaN counts as the same number.
void sameNumber(const char *what, float first, float again)
{
    if (!Fuzz::sameValue(first, again))
        Fuzz::fail(QStringLiteral("Round trip changed %1: %2 / %3")
                       .arg(QLatin1String(what))
                       .arg(double(first), 0, 'g', 9)
                       .arg(double(again), 0, 'g', 9));
}

void sameText(const char *what, const QString &first, const QString &again)
{
    Fuzz::same(QString::fromLatin1(what), first, again);
}

// The catalogue of pipe classes as the program starts with it.
const PipeClassType &catalogue()
{
    static const PipeClassType c;
    return c;
}

// A project as the program holds one before a file is opened; the coefficient is that of the
// preferences.
constexpr float kPrefsCoeff = 150;
ProjectFile::Project startingProject()
{
    ProjectFile::Project p;
    p.currentCoeff = kPrefsCoeff;
    return p;
}

void check(const uint8_t *data, size_t size)
{
    Fuzz::presenter();
    const QString in = Fuzz::put(QStringLiteral("in.qvk"), data, size);
    ProjectFile::Project first = startingProject();
    const ProjectFile::ReadResult firstRead =
        ProjectFile::read(in, first, catalogue(), {kPrefsCoeff});
    if (firstRead.status != ProjectFile::Status::Read)
        return;

    // Classes rebuilt from the file join a copy of the catalogue without trouble.
    PipeClassType joined = catalogue();
    ProjectFile::joinRebuiltClasses(joined, firstRead.missingClasses, first.metricFlag);

    const QString out = Fuzz::folder() + QStringLiteral("/out.qvk");
    QString error;
    if (!ProjectFile::write(out, first, catalogue(), QStringLiteral("2.1"), &error))
        Fuzz::fail(QStringLiteral("A project just read could not be written: ") + error);
    ProjectFile::Project again = startingProject();
    const ProjectFile::ReadResult secondRead =
        ProjectFile::read(out, again, catalogue(), {kPrefsCoeff});
    if (secondRead.status != ProjectFile::Status::Read || secondRead.older)
        Fuzz::fail(QStringLiteral("A project written could not be read as a current one"));

    Fuzz::same(QStringLiteral("unit system"), first.metricFlag, again.metricFlag);
    Fuzz::same(QStringLiteral("pressurized"), first.pressurized, again.pressurized);
    sameNumber("coefficient", first.currentCoeff, again.currentCoeff);
    sameText("pump selections", first.curveList, again.curveList);

    const SystemType &a = first.sys;
    const SystemType &b = again.sys;
    sameText("project name 1", a.ProjectName, b.ProjectName);
    sameText("project name 2", a.ProjectName2, b.ProjectName2);
    sameText("discharge size", a.DischSize, b.DischSize);
    sameNumber("transport length before valve", a.TransLengthPreV, b.TransLengthPreV);
    sameText("transport class before valve", a.TransPCPreV, b.TransPCPreV);
    sameText("transport size before valve", a.TransSizePreV, b.TransSizePreV);
    sameText("valve", a.ValveModel, b.ValveModel);
    sameNumber("transport length after valve", a.TransLengthPostV, b.TransLengthPostV);
    sameText("transport class after valve", a.TransPCPostV, b.TransPCPostV);
    sameText("transport size after valve", a.TransSizePostV, b.TransSizePostV);
    sameNumber("manifold lift", a.ManifoldLift, b.ManifoldLift);
    sameNumber("manifold length", a.ManifoldLength, b.ManifoldLength);
    sameText("manifold class", a.ManifoldPC, b.ManifoldPC);
    sameText("manifold size", a.ManifoldSize, b.ManifoldSize);
    Fuzz::same(QStringLiteral("laterals per cell"), a.LateralsPerCell, b.LateralsPerCell);
    sameNumber("lateral length", a.LateralLength, b.LateralLength);
    sameText("lateral class", a.LateralPC, b.LateralPC);
    sameText("lateral size", a.LateralSize, b.LateralSize);
    sameNumber("orifice size", a.OrificeSize, b.OrificeSize);
    sameText("orifice size text", a.OrificeSizeStr, b.OrificeSizeStr);
    sameNumber("orifice spacing", a.OrificeSpacing, b.OrificeSpacing);
    sameNumber("residual head", a.ResidualHead, b.ResidualHead);
    sameText("flowmeter", a.Flowmeter, b.Flowmeter);
    sameNumber("addon", a.Addon, b.Addon);
    sameText("addon label", a.AddonLbl, b.AddonLbl);
    sameNumber("design flow", a.DesignFlow, b.DesignFlow);
    sameNumber("discharge lift", a.DischargeLift, b.DischargeLift);
    Fuzz::same(QStringLiteral("dosing"), a.QVDosing, b.QVDosing);
    Fuzz::same(QStringLiteral("override"), a.qvWOOverride, b.qvWOOverride);
    Fuzz::same(QStringLiteral("analog timer"), a.QVAnalogTimer, b.QVAnalogTimer);
    Fuzz::same(QStringLiteral("cold weather"), a.QVColdWeather, b.QVColdWeather);
    sameText("tank", a.QVTank, b.QVTank);
    sameText("tank maker", a.QVTankManuf, b.QVTankManuf);
    sameNumber("tank size", a.QVTankSize, b.QVTankSize);
    sameText("tank type", a.QVTankType, b.QVTankType);
    sameNumber("tank height", a.QVTankHeight, b.QVTankHeight);
    sameNumber("tank invert", a.QVTankInvertHeight, b.QVTankInvertHeight);
    sameNumber("tank gallons per inch", a.QVTankGalPerInch, b.QVTankGalPerInch);
    sameNumber("float high water alarm", a.QVFloatHWA, b.QVFloatHWA);
    sameNumber("float on", a.QVFloatOn, b.QVFloatOn);
    sameNumber("float off", a.QVFloatOff, b.QVFloatOff);
    sameNumber("gallons per day", a.QVGalsPerDay, b.QVGalsPerDay);
    Fuzz::same(QStringLiteral("timer"), a.QVTimer, b.QVTimer);
    sameNumber("tank depth", a.QVTankDepth, b.QVTankDepth);

    // Runs the catalogue lacks are missed alike (their diameters are written as the catalogue
    // has them, so only names and sizes compare). Older files carry no diameters.
    if (!firstRead.older) {
        Fuzz::same(QStringLiteral("missing class count"), firstRead.missingClasses.size(),
                   secondRead.missingClasses.size());
        for (qsizetype i = 0; i < firstRead.missingClasses.size(); ++i) {
            sameText("missing class", firstRead.missingClasses[i].Name,
                     secondRead.missingClasses[i].Name);
            Fuzz::same(QStringLiteral("missing sizes"), firstRead.missingClasses[i].Size,
                       secondRead.missingClasses[i].Size);
        }
    }
}

} // namespace

QV_FUZZ_TARGET("fuzz_project_file", check)
