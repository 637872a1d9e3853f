/*
 * Turns the two preference sets and the coefficient list into the lines of the preferences XML
 * file. The key tables map each element name to the PrefType member it holds, and `lines` walks
 * them in a fixed order: version and folder, general settings, the US and metric sets with their
 * pipe classes, the coefficients, then the tank package settings. LineWriter indents each line
 * with one tab per depth and escapes element text. A paired list that runs short throws
 * std::runtime_error, and no lines are returned.
 */
#include "prefs/PrefsFileFormat.h"

#include "model/Globals.h"
#include "model/Paths.h"
#include "model/XmlText.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace PrefsFile
{

// Why an element holds no number with a range of its own (one with a range is a default that a
// number field of the Preferences window edits, PrefsEntryRules::numberFields).
const char kText[] = "a text";
const char kChoice[] = "a choice of the form's options";
const char kRepaired[] = "a setting the reader puts back to 0 when it lies outside its choices";
const char kDosesPerDay[] = "doses per day, a row of the list";

// Each row pairs an element name with the member written under it, once for each set. A row
// without a third entry is the default of a number field.
const SetKey kSetKeyRows[] = {
    {"osize", &PrefType::OrificeSize},
    {"osizestr", &PrefType::OrificeSizeStr, kText},
    {"rhead", &PrefType::ResidualHead},
    {"ospace", &PrefType::OrificeSpacing},
    {"latspercell", &PrefType::LateralsPerCell},
    {"latlen", &PrefType::LateralLength},
    {"latpc", &PrefType::LateralPC, kText},
    {"latsize", &PrefType::LateralSize, kText},
    {"valve", &PrefType::ValveModel, kText},
    {"manlen", &PrefType::ManifoldLength},
    {"manpc", &PrefType::ManifoldPC, kText},
    {"mansize", &PrefType::ManifoldSize, kText},
    {"manlift", &PrefType::ManifoldLift},
    {"translenprev", &PrefType::TransLenPreV},
    {"transpcprev", &PrefType::TransPCPreV, kText},
    {"transsizeprev", &PrefType::TransSizePreV, kText},
    {"translenpostv", &PrefType::TransLenPostV},
    {"transpcpostv", &PrefType::TransPCPostV, kText},
    {"transsizepostv", &PrefType::TransSizePostV, kText},
    {"dischsize", &PrefType::DischSize, kText},
    {"flowmeter", &PrefType::Flowmeter, kText},
    {"addon", &PrefType::Addon},
    {"addonlbl", &PrefType::AddonLbl, kText},
    {"npdflow", &PrefType::NPDesignFlow},
    {"npdischlift", &PrefType::NPDischargeLift},
    {"npdischsize", &PrefType::NPDischSize, kText},
    {"npflowmeter", &PrefType::NPFlowmeter, kText},
    {"nptranslenprev", &PrefType::NPTransLenPreV},
    {"nptranspcprev", &PrefType::NPTransPCPreV, kText},
    {"nptranssizeprev", &PrefType::NPTransSizePreV, kText},
    {"nptranslenpostv", &PrefType::NPTransLenPostV},
    {"nptranspcpostv", &PrefType::NPTransPCPostV, kText},
    {"nptranssizepostv", &PrefType::NPTransSizePostV, kText},
    {"npvalve", &PrefType::NPValveModel, kText},
    {"npaddon", &PrefType::NPAddon},
    {"npaddonlbl", &PrefType::NPAddonLbl, kText},
};
const CountedTable<SetKey> kSetKeys(kSetKeyRows);

// Written once at the top level, from the US set.
const GeneralKey kGeneralKeyRows[] = {
    {"updatecheck", &PrefType::Update, kChoice},
    {"metricflag", &PrefType::MetricFlag, kRepaired},
    {"pressurizedflag", &PrefType::PressurizedFlag, kRepaired},
    {"projecttype", &PrefType::ProjectType, kRepaired},
};
const CountedTable<GeneralKey> kGeneralKeys(kGeneralKeyRows);

// Also read from the US set only, and written after the coefficients.
const GeneralKey kTankKeyRows[] = {
    {"qvdosing", &PrefType::QVDosing, kChoice},
    {"qvwooverride", &PrefType::QVWOOverride, kChoice},
    {"qvanalogtimer", &PrefType::QVAnalogTimer, kChoice},
    {"qvcoldweather", &PrefType::QVColdWeather, kChoice},
    {"qvdefaulttank", &PrefType::QVDefaultTank, kText},
    {"qvfloathwa", &PrefType::QVFloatHWA},
    {"qvfloaton", &PrefType::QVFloatOn},
    {"qvfloatoff", &PrefType::QVFloatOff},
    {"qvgpd", &PrefType::QVGalsPerDay},
    {"qvtimer", &PrefType::QVTimer, kDosesPerDay},
    {"qvtankdepth", &PrefType::QVTankDepth},
};
const CountedTable<GeneralKey> kTankKeys(kTankKeyRows);

namespace
{

class LineWriter
{
public:
    void open(int depth, const QString &tag)
    {
        add(depth, QLatin1Char('<') + tag + QLatin1Char('>'));
    }
    void close(int depth, const QString &tag)
    {
        add(depth, QStringLiteral("</") + tag + QLatin1Char('>'));
    }
    void value(int depth, const QString &tag, const QString &text)
    {
        // Only the text is escaped; tags come from the tables and from fixed literals in this
        // file.
        add(depth, QLatin1Char('<') + tag + QLatin1Char('>') + XmlText::escape(text) +
                       QStringLiteral("</") + tag + QLatin1Char('>'));
    }
    void add(int depth, const QString &line)
    {
        // Depth 2 gives two leading tabs, e.g. a line of two tabs followed by
        // "<osize>0.125</osize>".
        m_lines.append(QString(depth, QLatin1Char('\t')) + line);
    }
    // Moves the lines out rather than copying them.
    QStringList take() { return std::move(m_lines); }

private:
    QStringList m_lines;
};

void writeSet(LineWriter &w, const PrefType &set, const QString &section, bool orificeAsNumber)
{
    w.open(1, section);
    for (const SetKey &key : kSetKeys) {
        QString text = set.*key.field;
        // Only OrificeSize is converted: a fraction such as "1/8" goes through StringDivision and
        // is written as the number Str makes of it. OrificeSizeStr keeps the fraction text.
        if (orificeAsNumber && key.field == &PrefType::OrificeSize)
            text = Globals::Str(Globals::StringDivision(text));
        w.value(2, QLatin1String(key.element), text);
    }
    // A set without pipe classes writes no PipeTypes element at all, rather than an empty one.
    if (!set.PipeType.isEmpty()) {
        w.open(2, QStringLiteral("PipeTypes"));
        for (int j = 0; j < set.PipeType.size(); ++j) {
            const ::PipeType &pipe = set.PipeType.at(j);
            // The name attribute carries the class's index (0, 1, ...), not its name, which
            // follows as its own element.
            w.add(3, QStringLiteral("<PipeType name=\"%1\">").arg(j));
            w.value(4, QStringLiteral("name"), pipe.Name);
            w.open(4, QStringLiteral("PipeSizes"));
            for (int k = 0; k < pipe.Size.size(); ++k) {
                // Diameters beyond the last size are not written. A size without a diameter throws
                // partway through, and because the writer is local to `lines`, the lines built so
                // far are lost with it.
                if (k >= pipe.ID.size())
                    throw std::runtime_error(
                        QStringLiteral(
                            "The pipe class \"%1\" has fewer inner diameters than sizes.")
                            .arg(pipe.Name)
                            .toStdString());
                w.open(5, QStringLiteral("Row"));
                w.value(6, QStringLiteral("size"), pipe.Size.at(k));
                w.value(6, QStringLiteral("id"), pipe.ID.at(k));
                w.close(5, QStringLiteral("Row"));
            }
            w.close(4, QStringLiteral("PipeSizes"));
            w.close(3, QStringLiteral("PipeType"));
        }
        w.close(2, QStringLiteral("PipeTypes"));
    }
    w.close(1, section);
}

} // namespace

QStringList lines(const Content &c)
{
    // Both sets are dereferenced below, so a null pointer is refused before any line is made.
    if (!c.us || !c.metric)
        throw std::runtime_error("A preference set is missing.");
    LineWriter w;
    w.add(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    w.open(0, QStringLiteral("QuorvidRorizuPrefs"));
    w.value(1, QStringLiteral("version"), c.version);
    // An unknown folder is written as a single blank, which readers of the path expect.
    w.value(1, QStringLiteral("app_path"), c.appPath.isEmpty() ? QStringLiteral(" ") : c.appPath);
    // Only `us` is read for these members; the metric set's copies are not written.
    for (const GeneralKey &key : kGeneralKeys)
        w.value(1, QLatin1String(key.element), c.us->*key.field);
    writeSet(w, *c.us, QStringLiteral("Defaults_US"), c.orificeSizeAsNumber);
    writeSet(w, *c.metric, QStringLiteral("Defaults_Metric"), c.orificeSizeAsNumber);
    w.open(1, QStringLiteral("PipeCoeff"));
    // The coefficient in use comes from `c`'s own fields, not from either set's PipeCoeff members.
    w.value(2, QStringLiteral("currentcoeffname"), c.currentCoeffName);
    w.value(2, QStringLiteral("currentcoeffvalue"), c.currentCoeffValue);
    for (int i = 0; i < c.coeffNames.size(); ++i) {
        // Values past the last name are dropped; a name without a value throws.
        if (i >= c.coeffValues.size())
            throw std::runtime_error(QStringLiteral("The pipe coefficient \"%1\" has no value.")
                                         .arg(c.coeffNames.at(i))
                                         .toStdString());
        w.open(2, QStringLiteral("Row"));
        w.value(3, QStringLiteral("name"), c.coeffNames.at(i));
        w.value(3, QStringLiteral("value"), c.coeffValues.at(i));
        w.close(2, QStringLiteral("Row"));
    }
    w.close(1, QStringLiteral("PipeCoeff"));
    for (const GeneralKey &key : kTankKeys)
        w.value(1, QLatin1String(key.element), c.us->*key.field);
    w.close(0, QStringLiteral("QuorvidRorizuPrefs"));
    return w.take();
}

QString applicationFolderText()
{
    QString folder = Paths::programFolder();
    // A folder that is empty or not an existing directory yields empty text. Otherwise the result
    // is absolute and uses the platform's separators, backslashes on Windows.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    return QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath());
}

} // namespace PrefsFile
