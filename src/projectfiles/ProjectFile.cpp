#include "projectfiles/ProjectFile.h"

#include "model/AtomicTextFile.h"
#include "model/Globals.h"
#include "model/XmlText.h"

#include <QFile>
#include <QFileInfo>

namespace ProjectFile
{
namespace
{

// A number beyond a Single's range reads as 0, as in the program's other files: a value read
// must save and read again unchanged.
float single(const QString &text)
{
    return Globals::SingleVal(text);
}

QString element(const char *name, const QString &value)
{
    const QString tag = QString::fromLatin1(name);
    return QStringLiteral("\t<%1>%2</%1>").arg(tag, value);
}

QString text(const char *name, const QString &value)
{
    return element(name, XmlText::escape(value));
}

QString number(const char *name, float value)
{
    return element(name, Globals::Str(value));
}

QString integer(const char *name, int32_t value)
{
    return element(name, Globals::Str(value));
}

// Reads the values of one text: each key's first occurrence, entities decoded, and no longer
// than a text of the data files may be: a name of megabytes is no name anybody typed.
class Keys
{
public:
    explicit Keys(const QString &body, bool decode) : m_body(body), m_decode(decode) {}
    QString text(const char *key) const
    {
        const QString raw = Globals::ParseKey(QString::fromLatin1(key), m_body, 1);
        return XmlText::readable(m_decode ? XmlText::decode(raw) : raw);
    }
    float number(const char *key) const { return single(text(key)); }
    int32_t integer(const char *key) const { return Globals::Int32Val(text(key)); }
    bool has(const char *key) const
    {
        return m_body.contains(QStringLiteral("<%1>").arg(QLatin1String(key)), Qt::CaseInsensitive);
    }

private:
    QString m_body;
    bool m_decode;
};

bool readWholeText(const QString &path, QString &whole)
{
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    whole = QString::fromUtf8(bytes);
    return true;
}

} // namespace

QStringList lines(const Project &p, const PipeClassType &catalogue, const QString &version)
{
    const SystemType &s = p.sys;
    const int32_t units = p.metricFlag;
    auto diameter = [&](const char *name, const QString &pc, const QString &size) {
        return number(name, catalogue.PipeID(pc, size, units));
    };
    QStringList out;
    out << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    out << QStringLiteral("<%1>").arg(QLatin1String(RootName));
    out << text("version", version);
    out << integer("metricflag", p.metricFlag);
    out << text("projectname1", s.ProjectName);
    out << text("projectname2", s.ProjectName2);
    out << integer("pressurizedflag", p.pressurized ? 0 : 1);
    out << text("dischsize", s.DischSize);
    out << number("translenprev", s.TransLengthPreV);
    out << text("transpcprev", s.TransPCPreV);
    out << text("transsizeprev", s.TransSizePreV);
    out << diameter("transprevid", s.TransPCPreV, s.TransSizePreV);
    out << text("valve", s.ValveModel);
    out << number("translenpostv", s.TransLengthPostV);
    out << text("transpcpostv", s.TransPCPostV);
    out << text("transsizepostv", s.TransSizePostV);
    out << diameter("transpostvid", s.TransPCPostV, s.TransSizePostV);
    out << number("manlift", s.ManifoldLift);
    out << number("manlen", s.ManifoldLength);
    out << text("manpc", s.ManifoldPC);
    out << text("mansize", s.ManifoldSize);
    out << diameter("manid", s.ManifoldPC, s.ManifoldSize);
    out << integer("latspercell", s.LateralsPerCell);
    out << number("latlen", s.LateralLength);
    out << text("latpc", s.LateralPC);
    out << text("latsize", s.LateralSize);
    out << diameter("latid", s.LateralPC, s.LateralSize);
    out << number("osize", s.OrificeSize);
    out << text("osizestr", s.OrificeSizeStr);
    out << number("ospace", s.OrificeSpacing);
    out << number("rhead", s.ResidualHead);
    out << text("flowmeter", s.Flowmeter);
    out << number("addon", s.Addon);
    out << text("addonlbl", s.AddonLbl);
    out << number("designflow", s.DesignFlow);
    // The lift of a non-pressurized system, under the name the older files gave it.
    out << number("dischlift", s.DischargeLift);
    out << number("currentcoeffvalue", p.currentCoeff);
    out << text("pumpselections", p.curveList);
    out << integer("qvdosing", s.QVDosing);
    out << integer("qvwooverride", s.qvWOOverride);
    out << integer("qvanalogtimer", s.QVAnalogTimer);
    out << integer("qvcoldweather", s.QVColdWeather);
    out << text("qvtankname", s.QVTank);
    out << text("qvtankmanuf", s.QVTankManuf);
    out << number("qvtanksize", s.QVTankSize);
    out << text("qvtanktype", s.QVTankType);
    out << number("qvtankheight", s.QVTankHeight);
    out << number("qvtankinvert", s.QVTankInvertHeight);
    out << number("qvtankgpi", s.QVTankGalPerInch);
    out << number("qvfloathwa", s.QVFloatHWA);
    out << number("qvfloaton", s.QVFloatOn);
    out << number("qvfloatoff", s.QVFloatOff);
    out << number("qvgpd", s.QVGalsPerDay);
    out << integer("qvtimer", s.QVTimer);
    out << number("qvtankdepth", s.QVTankDepth);
    out << QStringLiteral("</%1>").arg(QLatin1String(RootName));
    return out;
}

bool write(const QString &path, const Project &project, const PipeClassType &catalogue,
           const QString &version, QString *error)
{
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("No file was given.");
        return false;
    }
    return AtomicTextFile::writeLines(path, lines(project, catalogue, version), error);
}

bool isOlderFormat(const QString &wholeText)
{
    return Globals::Val(Globals::ParseKey(QStringLiteral("Version"), wholeText, 1)) < 2.0;
}

ReadResult read(const QString &path, Project &project, const PipeClassType &catalogue,
                float prefsCoeff)
{
    QString whole;
    if (!readWholeText(path, whole))
        return {};
    if (isOlderFormat(whole))
        return readOlder(whole, project);
    return readCurrent(path, project, catalogue, prefsCoeff);
}

ReadResult readCurrent(const QString &path, Project &project, const PipeClassType &catalogue,
                       float prefsCoeff)
{
    ReadResult result;
    QString body;
    try {
        pugi::xml_document doc;
        XmlText::loadFile(doc, path);
        const pugi::xpath_node_set root = doc.select_nodes(("/" + std::string(RootName)).c_str());
        if (root.empty()) {
            result.status = Status::Corrupt;
            return result;
        }
        body = XmlText::nodeSetText(root);
    } catch (const XmlText::NotWellFormed &) {
        result.status = Status::Corrupt;
        return result;
    } catch (const std::exception &e) {
        result.status = Status::Failed;
        result.error = QString::fromStdString(e.what());
        return result;
    }

    // Into a copy: the project takes the values only once the whole file was read.
    Project p = project;
    SystemType &s = p.sys;
    const Keys k(body, true);
    // A unit system other than US (0) or metric (1) is no project of ours: the file is damaged,
    // and nothing of it is taken.
    const double units = Globals::Val(k.text("metricflag"));
    if (units != 0 && units != 1) {
        result.status = Status::Corrupt;
        return result;
    }
    p.metricFlag = int32_t(units);
    p.pressurized = k.text("pressurizedflag") == QLatin1String("0");
    s.ProjectName = k.text("projectname1");
    s.ProjectName2 = k.text("projectname2");
    s.ProjectType = k.integer("projecttype");

    auto runCheck = [&](const QString &pc, const QString &size, const char *idKey) {
        if (catalogue.PipeID(pc, size, p.metricFlag) == -1)
            addMissingRun(result.missingClasses, pc, size, k.text(idKey));
    };
    s.DischSize = k.text("dischsize");
    s.TransLengthPreV = k.number("translenprev");
    s.TransPCPreV = k.text("transpcprev");
    s.TransSizePreV = k.text("transsizeprev");
    runCheck(s.TransPCPreV, s.TransSizePreV, "transprevid");
    s.ValveModel = k.text("valve");
    s.TransLengthPostV = k.number("translenpostv");
    s.TransPCPostV = k.text("transpcpostv");
    s.TransSizePostV = k.text("transsizepostv");
    runCheck(s.TransPCPostV, s.TransSizePostV, "transpostvid");
    s.ManifoldLift = k.number("manlift");
    s.ManifoldLength = k.number("manlen");
    s.ManifoldPC = k.text("manpc");
    s.ManifoldSize = k.text("mansize");
    runCheck(s.ManifoldPC, s.ManifoldSize, "manid");
    s.LateralsPerCell = k.integer("latspercell");
    s.LateralLength = k.number("latlen");
    s.LateralPC = k.text("latpc");
    s.LateralSize = k.text("latsize");
    runCheck(s.LateralPC, s.LateralSize, "latid");
    s.OrificeSize = k.number("osize");
    s.OrificeSizeStr = k.text("osizestr");
    s.OrificeSpacing = k.number("ospace");
    s.ResidualHead = k.number("rhead");
    s.Flowmeter = k.text("flowmeter");
    s.Addon = k.number("addon");
    s.AddonLbl = k.text("addonlbl");
    s.DesignFlow = k.number("designflow");
    // Files written before the lift was saved keep the lift the project had.
    if (k.has("dischlift"))
        s.DischargeLift = k.number("dischlift");
    p.currentCoeff = k.number("currentcoeffvalue");
    if (p.currentCoeff == 0)
        p.currentCoeff = prefsCoeff;
    p.curveList = k.text("pumpselections");
    s.QVDosing = k.integer("qvdosing");
    s.qvWOOverride = k.integer("qvwooverride");
    s.QVAnalogTimer = k.integer("qvanalogtimer");
    s.QVColdWeather = k.integer("qvcoldweather");
    s.QVTank = k.text("qvtankname");
    s.QVTankManuf = k.text("qvtankmanuf");
    s.QVTankSize = k.number("qvtanksize");
    s.QVTankType = k.text("qvtanktype");
    s.QVTankHeight = k.number("qvtankheight");
    s.QVTankInvertHeight = k.number("qvtankinvert");
    s.QVTankGalPerInch = k.number("qvtankgpi");
    s.QVFloatHWA = k.number("qvfloathwa");
    s.QVFloatOn = k.number("qvfloaton");
    s.QVFloatOff = k.number("qvfloatoff");
    s.QVGalsPerDay = k.number("qvgpd");
    s.QVTimer = k.integer("qvtimer");
    s.QVTankDepth = k.number("qvtankdepth");

    project = p;
    result.status = Status::Read;
    return result;
}

ReadResult readOlder(const QString &whole, Project &project)
{
    ReadResult result;
    result.older = true;
    // A NUL has no place in a project and no XML file can hold one: values drop it, so that what
    // is read saves unchanged in the current format.
    QString text = whole;
    text.remove(QChar(0));
    const Keys k(text, false);
    if (k.text("appname").compare(QLatin1String(RootName), Qt::CaseInsensitive) != 0) {
        result.status = Status::NotOurs;
        return result;
    }
    Project p = project;
    SystemType &s = p.sys;
    s.QVDosing = k.integer("dose");
    s.QVColdWeather = k.integer("coldw");
    s.QVFloatHWA = k.number("floathwa");
    s.QVFloatOn = k.number("floaton");
    s.QVFloatOff = k.number("floatoff");
    p.pressurized = k.number("pressure") == 0;
    s.qvWOOverride = k.integer("wooverride");
    s.QVGalsPerDay = k.number("galsperday");
    s.QVAnalogTimer = k.integer("analogtimer");
    s.QVTimer = 4;
    s.DesignFlow = k.number("dflow");
    s.DischargeLift = k.number("dischlift");
    s.OrificeSize = k.number("osize");
    s.ResidualHead = k.number("rhead");
    s.OrificeSpacing = k.number("ospace");
    s.LateralsPerCell = k.integer("latspercell");
    s.LateralLength = k.number("latlen");
    s.LateralPC = k.text("latpc");
    s.LateralSize = k.text("latsize");
    s.ValveModel = k.text("valve");
    s.ManifoldLength = k.number("manlen");
    s.ManifoldPC = k.text("manpc");
    s.ManifoldSize = k.text("mansize");
    s.ManifoldLift = k.number("manlift");
    s.TransLengthPreV = k.number("translen");
    s.TransPCPreV = k.text("transpc");
    s.TransSizePreV = k.text("transsize");
    s.TransLengthPostV = 0;
    s.DischSize = k.text("dischsize");
    s.Flowmeter = k.text("flowmeter");
    s.Addon = k.number("addon");
    s.AddonLbl = k.text("addonlbl");
    s.ProjectName = k.text("projectname1");
    s.ProjectName2 = k.text("projectname2");
    s.SavedName = k.text("savedname");
    s.Version = k.text("version");
    project = p;
    result.status = Status::Read;
    return result;
}

void addMissingRun(QVector<PipeType> &classes, const QString &className, const QString &size,
                   const QString &diameter)
{
    PipeType *entry = nullptr;
    for (PipeType &c : classes)
        if (c.Name.compare(className, Qt::CaseInsensitive) == 0) {
            entry = &c;
            break;
        }
    if (!entry) {
        PipeType fresh;
        fresh.Name = className;
        classes.append(fresh);
        entry = &classes.last();
    }
    entry->Size.append(size);
    entry->ID.append(diameter);
}

void joinRebuiltClasses(PipeClassType &catalogue, const QVector<PipeType> &rebuilt, int32_t units)
{
    QVector<PipeType> &all =
        Globals::isMetric(units) ? catalogue.MetricPipeClasses : catalogue.USPipeClasses;
    const int32_t builtIn =
        (Globals::isMetric(units) ? catalogue.MetricMaxDefaultNames : catalogue.USMaxDefaultNames) +
        1;
    QVector<PipeType> user = all.mid(builtIn);
    // The first class of the name among the first `count` of the list.
    auto named = [](QVector<PipeType> &classes, qsizetype count, const QString &name) {
        for (qsizetype k = 0; k < count && k < classes.size(); ++k)
            if (classes[k].Name.compare(name, Qt::CaseInsensitive) == 0)
                return &classes[k];
        return static_cast<PipeType *>(nullptr);
    };
    for (const PipeType &pipe : rebuilt) {
        if (pipe.Name.trimmed().isEmpty())
            continue;
        // The sizes this file can give, with diameters in the catalogue's unit.
        QStringList sizes, diameters;
        const qsizetype pairs = qMin(pipe.Size.size(), pipe.ID.size());
        for (qsizetype j = 0; j < pairs; ++j) {
            const float inches = single(pipe.ID[j]);
            if (!(inches > 0) || pipe.Size[j].trimmed().isEmpty() ||
                sizes.contains(pipe.Size[j], Qt::CaseInsensitive))
                continue;
            sizes.append(pipe.Size[j]);
            diameters.append(Globals::isMetric(units)
                                 ? Globals::Str(Globals::UnitConvert(inches, 4, 1))
                                 : Globals::Str(inches));
        }
        if (sizes.isEmpty())
            continue;
        PipeType *target = named(all, builtIn, pipe.Name);
        if (!target)
            target = named(user, user.size(), pipe.Name);
        if (!target) {
            PipeType fresh;
            fresh.Name = pipe.Name;
            fresh.Size = sizes;
            fresh.ID = diameters;
            user.append(fresh);
            continue;
        }
        for (qsizetype j = 0; j < sizes.size(); ++j) {
            if (target->Size.contains(sizes[j], Qt::CaseInsensitive))
                continue;
            const double number = Globals::Val(sizes[j]);
            qsizetype at = 0;
            while (at < target->Size.size() && Globals::Val(target->Size[at]) <= number)
                ++at;
            target->Size.insert(at, sizes[j]);
            target->ID.insert(at, diameters[j]);
        }
    }
    catalogue.LoadUserClasses(user, units);
}

QString defaultFileName(const QString &projectName)
{
    // Well below the 255 bytes a file name may have, in any encoding, with the extension.
    constexpr int kLongest = 60;
    static const QString special = QStringLiteral("/\\:*?\"<>|");
    QString name;
    for (const QChar c : projectName)
        name += (special.contains(c) || c.category() == QChar::Other_Control ||
                 c.category() == QChar::Other_Format)
                    ? QChar(u'-')
                    : c;
    auto trimEnds = [](QString &text) {
        while (!text.isEmpty() && (text.front().isSpace() || text.front() == u'.'))
            text.remove(0, 1);
        while (!text.isEmpty() && (text.back().isSpace() || text.back() == u'.'))
            text.chop(1);
    };
    trimEnds(name);
    if (name.size() > kLongest) {
        // Never half of a character written as two.
        name.truncate(name.at(kLongest - 1).isHighSurrogate() ? kLongest - 1 : kLongest);
        trimEnds(name);
    }
    if (name.isEmpty())
        return QString::fromLatin1(UntitledName);
    return name + QLatin1String(Extension);
}

QString withExtension(const QString &fileName)
{
    if (fileName.contains(QLatin1String(Extension), Qt::CaseInsensitive))
        return fileName;
    return fileName + QLatin1String(Extension);
}

bool isUntitled(const QString &fileName)
{
    return fileName.isEmpty() ||
           fileName.compare(QLatin1String(UntitledName), Qt::CaseInsensitive) == 0;
}

bool isReadOnly(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return false;
    const QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !info.isWritable() || !(info.permissions() & anyWrite);
}

QString windowTitle(const QString &name1, const QString &name2)
{
    QString title = QStringLiteral("Quorvid Zidodu");
    if (!name1.isEmpty() || !name2.isEmpty())
        title += QStringLiteral(" - ");
    title += name1;
    if (!name1.isEmpty() && !name2.isEmpty())
        title += QStringLiteral(" / ");
    title += name2;
    return title;
}

} // namespace ProjectFile
