#include "projectfiles/ProjectFile.h"

#include "model/AtomicTextFile.h"
#include "model/Globals.h"
#include "model/InputKeys.h"
#include "model/InputLimits.h"
#include "model/Orifice.h"
#include "model/WholeFile.h"
#include "model/XmlText.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <limits>

#include <optional>
#include <variant>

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

// An input of the project: a number beyond a Single's range stays the infinity it is, and a
// text that spells no number or an infinity (the writer's own "nan" and "inf", or a hand-edited
// "NaN" or "-Infinity") reads as that value, so that a project holding one opens with it, saved
// or not, and its checks refuse it rather than calculating with 0.
float input(const QString &text)
{
    return Globals::InputSingleVal(text);
}

QString element(const char *name, const QString &value)
{
    const QString tag = QString::fromLatin1(name);
    return QStringLiteral("\t<%1>%2</%1>").arg(tag, value);
}

// A plain decimal number with blanks about it: a sign, digits with a point among them or not, an
// exponent. Its parts: the sign, the digits before the point, those after it (either place) and
// the exponent.
const QRegularExpression &plainNumber()
{
    static const QRegularExpression plain(QStringLiteral(
        "^[ \\t]*([+-]?)(?:([0-9]+)\\.?([0-9]*)|\\.([0-9]+))(?:[eE]([+-]?[0-9]+))?\\s*$"));
    return plain;
}

// Whether a number's text is the number it is read as, whole: a plain decimal number with blanks
// about it, or nothing at all, which reads as 0 as a missing element does. A spelling of no
// number or an infinity stands for that value and is no part of a number; the checks judge such
// a value.
bool readsWhole(const QString &text)
{
    return text.trimmed().isEmpty() || !std::isfinite(input(text)) ||
           plainNumber().match(text).hasMatch();
}

// How a whole number's text stands to the whole number taken, `taken`. It is that number where
// it is a plain decimal number that spells it ("6", " 6 ", "6.0", "60e-1"), or nothing at all,
// read as 0. A fraction is not ("6.9", dropped; "65e-1"), nor a number beyond the Int32 range
// ("1e12", held to its end), nor a spelling of no number or an infinity, which a whole number
// reads as 0. Decided on the decimal digits themselves, not on the double they read as, which
// may round a fraction away.
ReadResult::PartNumber::Kind wholeSpelling(const QString &text, int32_t taken)
{
    using Kind = ReadResult::PartNumber::Kind;
    if (text.trimmed().isEmpty())
        return taken == 0 ? Kind::AsItStands : Kind::NoNumber;
    const QRegularExpressionMatch number = plainNumber().match(text);
    if (!number.hasMatch())
        return Kind::NoNumber;
    // The number is `digits` times ten to the power `power`, with no 0 at either end of `digits`.
    const QString fraction = number.captured(3) + number.captured(4);
    QString digits = number.captured(2) + fraction;
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0')
        ++first;
    digits.remove(0, first);
    if (digits.isEmpty())
        return taken == 0 ? Kind::AsItStands : Kind::NoNumber;
    qint64 power = -qint64(fraction.size());
    while (digits.endsWith(u'0')) {
        digits.chop(1);
        ++power;
    }
    QString exponent = number.captured(5);
    const bool negativeExponent = exponent.startsWith(u'-');
    if (exponent.startsWith(u'-') || exponent.startsWith(u'+'))
        exponent.remove(0, 1);
    while (exponent.startsWith(u'0'))
        exponent.remove(0, 1);
    // An exponent of this many digits leaves a fraction or goes far beyond the Int32 range.
    if (exponent.size() > 12)
        return negativeExponent ? Kind::Fraction : Kind::BeyondRange;
    power += negativeExponent ? -exponent.toLongLong() : exponent.toLongLong();
    if (power < 0)
        return Kind::Fraction;
    // More digits than any Int32 has.
    if (digits.size() + power > 10)
        return Kind::BeyondRange;
    qint64 value = digits.toLongLong();
    for (qint64 k = 0; k < power; ++k)
        value *= 10;
    if (number.captured(1) == QLatin1String("-"))
        value = -value;
    if (value == taken)
        return Kind::AsItStands;
    const bool beyond =
        value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max();
    return beyond ? Kind::BeyondRange : Kind::NoNumber;
}

// Reads the values of one text: each key's first occurrence, entities decoded, and no longer
// than a text of the data files may be: a name of megabytes is no name anybody typed. A number
// given as a text that is no number as it stands, and a whole number given as a text that is not
// the whole number taken, is noted in `parts`, with what it was read as.
class Keys
{
public:
    explicit Keys(const QString &body, bool decode,
                  QVector<ReadResult::PartNumber> *parts = nullptr)
        : m_body(body), m_decode(decode), m_parts(parts)
    {
    }
    QString text(const char *key) const
    {
        const QString raw = Globals::ParseKey(QString::fromLatin1(key), m_body, 1);
        return XmlText::readable(m_decode ? XmlText::decode(raw) : raw);
    }
    float number(const char *key) const
    {
        const QString given = text(key);
        const float value = input(given);
        noteIfPart(key, given, value);
        return value;
    }
    // A whole number: `choice`, where given, is the choice of the form it stands for.
    int32_t integer(const char *key, int32_t SystemType::*choice = nullptr) const
    {
        const QString given = text(key);
        const int32_t value = Globals::Int32Val(given);
        noteIfPart(key, given, value, choice);
        return value;
    }
    bool has(const char *key) const
    {
        return m_body.contains(QStringLiteral("<%1>").arg(QLatin1String(key)), Qt::CaseInsensitive);
    }

private:
    using Kind = ReadResult::PartNumber::Kind;
    static Kind spelling(const QString &given, float)
    {
        return readsWhole(given) ? Kind::AsItStands : Kind::NoNumber;
    }
    static Kind spelling(const QString &given, int32_t taken)
    {
        return wholeSpelling(given, taken);
    }
    template <typename Number>
    void noteIfPart(const char *key, const QString &given, Number taken,
                    int32_t SystemType::*choice = nullptr) const
    {
        if (!m_parts)
            return;
        if (const Kind kind = spelling(given, taken); kind != Kind::AsItStands)
            m_parts->append({QString::fromLatin1(key), given, Globals::Str(taken), choice, kind});
    }

    QString m_body;
    bool m_decode;
    QVector<ReadResult::PartNumber> *m_parts;
};

// The inner diameter (inches) of a pipe run, looked up by its class and size.
struct RunDiameter {
    QString SystemType::*pipeClass;
    QString SystemType::*size;
};
// The version of the program that wrote the file: written, never read into the project.
struct WriterVersion {
};

using Field = std::variant<QString SystemType::*, float SystemType::*, int32_t SystemType::*,
                           QString Project::*, float Project::*, int32_t Project::*,
                           bool Project::*, RunDiameter, WriterVersion>;

enum class Use {
    Both,     // written and read
    ReadOnly, // read like the others; never written
};

// What a new project holds in a single-precision field, for a file that lacks its element.
using Fresh = float (*)(const NewProject &fresh, int32_t metricFlag);

// The range a number element's value must lie in, or why it has none; nothing for a text.
struct Bounds {
    Bounds() = default;
    Bounds(InputLimits::Value value) : range(value) {}
    Bounds(const char *why) : unranged(why) {}
    std::optional<InputLimits::Value> range;
    const char *unranged = nullptr;
};

// How a whole number that stands for a choice of the form is taken.
enum class Choice {
    None, // a number, no choice
    // One of two: 0 is one, any other value the other. The project holds 0 or 1, as the form
    // shows it, so that the form, the package and the printed report read it alike.
    OfTwo,
    // As the file gives it: what the form shows for a value that is none of its choices is the
    // window's to say.
    AsGiven,
};

struct Key {
    const char *element;
    Field field;
    Bounds bounds = {};
    Use use = Use::Both;
    Fresh whenMissing = nullptr; // none: a missing element reads as an empty text or 0
    Choice choice = Choice::None;
};

float freshDischargeLift(const NewProject &fresh, int32_t metricFlag)
{
    return fresh.dischargeLift[Globals::isMetric(metricFlag) ? 1 : 0];
}

using V = InputLimits::Value;
// Why a choice between two has no range: 0 is one, any other value the other.
const char kOption[] = "a choice of two: 0 is one, any other value the other, held as 1";

// The elements of the file in the order they are written, each with the value it holds and,
// for a number, the range the project's checks hold it to. The writer and the reader both walk
// this one table, so an element can be neither misnamed on one side only nor left out of one of
// them.
const Key kKeys[] = {
    {"version", WriterVersion{}},
    {"metricflag", &Project::metricFlag,
     "the unit system: a file with one other than 0 or 1 is "
     "refused whole"},
    {"projectname1", &SystemType::ProjectName},
    {"projectname2", &SystemType::ProjectName2},
    // 0 for a pressurized system.
    {"pressurizedflag", &Project::pressurized,
     "the system type: 0 is pressurized, anything "
     "else is not"},
    {"projecttype", &SystemType::ProjectType,
     "kept as the file gives it; nothing is worked out "
     "from it",
     Use::ReadOnly},
    {"dischsize", &SystemType::DischSize},
    {"translenprev", &SystemType::TransLengthPreV, V::TransportLength},
    {"transpcprev", &SystemType::TransPCPreV},
    {"transsizeprev", &SystemType::TransSizePreV},
    {"transprevid", RunDiameter{&SystemType::TransPCPreV, &SystemType::TransSizePreV},
     V::PipeDiameter},
    {"valve", &SystemType::ValveModel},
    {"translenpostv", &SystemType::TransLengthPostV, V::TransportLength},
    {"transpcpostv", &SystemType::TransPCPostV},
    {"transsizepostv", &SystemType::TransSizePostV},
    {"transpostvid", RunDiameter{&SystemType::TransPCPostV, &SystemType::TransSizePostV},
     V::PipeDiameter},
    {"manlift", &SystemType::ManifoldLift, V::Lift},
    {"manlen", &SystemType::ManifoldLength, V::ManifoldLength},
    {"manpc", &SystemType::ManifoldPC},
    {"mansize", &SystemType::ManifoldSize},
    {"manid", RunDiameter{&SystemType::ManifoldPC, &SystemType::ManifoldSize}, V::PipeDiameter},
    {"latspercell", &SystemType::LateralsPerCell, V::LateralsPerCell},
    {"latlen", &SystemType::LateralLength, V::LateralLength},
    {"latpc", &SystemType::LateralPC},
    {"latsize", &SystemType::LateralSize},
    {"latid", RunDiameter{&SystemType::LateralPC, &SystemType::LateralSize}, V::PipeDiameter},
    {"osize", &SystemType::OrificeSize, V::OrificeSize},
    {"osizestr", &SystemType::OrificeSizeStr},
    {"ospace", &SystemType::OrificeSpacing, V::OrificeSpacing},
    {"rhead", &SystemType::ResidualHead, V::ResidualHead},
    {"flowmeter", &SystemType::Flowmeter},
    {"addon", &SystemType::Addon, V::Addon},
    {"addonlbl", &SystemType::AddonLbl},
    {"designflow", &SystemType::DesignFlow, V::DesignFlow},
    // The lift of a non-pressurized system, under the name the older files gave it. A file
    // written before the lift was saved gives the lift a new project has in its units.
    {"dischlift", &SystemType::DischargeLift, V::Lift, Use::Both, freshDischargeLift},
    {"currentcoeffvalue", &Project::currentCoeff, V::PipeCoefficient},
    {"pumpselections", &Project::curveList},
    {"qvdosing", &SystemType::QVDosing, kOption, Use::Both, nullptr, Choice::OfTwo},
    {"qvwooverride", &SystemType::qvWOOverride, kOption, Use::Both, nullptr, Choice::OfTwo},
    {"qvanalogtimer", &SystemType::QVAnalogTimer, kOption, Use::Both, nullptr, Choice::OfTwo},
    {"qvcoldweather", &SystemType::QVColdWeather,
     "a choice among the form's options, kept as "
     "the file gives it",
     Use::Both, nullptr, Choice::AsGiven},
    {"qvtankname", &SystemType::QVTank},
    {"qvtankmanuf", &SystemType::QVTankManuf},
    {"qvtanksize", &SystemType::QVTankSize, V::TankDimension},
    {"qvtanktype", &SystemType::QVTankType},
    {"qvtankheight", &SystemType::QVTankHeight, V::TankDimension},
    {"qvtankinvert", &SystemType::QVTankInvertHeight, V::TankDimension},
    {"qvtankgpi", &SystemType::QVTankGalPerInch, V::TankDimension},
    {"qvfloathwa", &SystemType::QVFloatHWA, V::FloatHeight},
    {"qvfloaton", &SystemType::QVFloatOn, V::FloatHeight},
    {"qvfloatoff", &SystemType::QVFloatOff, V::FloatHeight},
    {"qvgpd", &SystemType::QVGalsPerDay, V::DailyFlow},
    {"qvtimer", &SystemType::QVTimer,
     "doses per day: a number no row of the list offers "
     "gives way to the list's first row",
     Use::Both, nullptr, Choice::AsGiven},
    {"qvtankdepth", &SystemType::QVTankDepth, V::BurialDepth},
};

template <class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// The text of one element's value.
QString valueText(const Key &key, const Project &p, const PipeClassType &catalogue,
                  const QString &version)
{
    const SystemType &s = p.sys;
    return std::visit(Overloaded{
                          [&](QString SystemType::*f) { return XmlText::escape(s.*f); },
                          [&](float SystemType::*f) { return Globals::Str(s.*f); },
                          [&](int32_t SystemType::*f) { return Globals::Str(s.*f); },
                          [&](QString Project::*f) { return XmlText::escape(p.*f); },
                          [&](float Project::*f) { return Globals::Str(p.*f); },
                          [&](int32_t Project::*f) { return Globals::Str(p.*f); },
                          [&](bool Project::*f) { return Globals::Str(int32_t(p.*f ? 0 : 1)); },
                          [&](RunDiameter run) {
                              return Globals::Str(
                                  catalogue.PipeID(s.*run.pipeClass, s.*run.size, p.metricFlag));
                          },
                          [&](WriterVersion) { return XmlText::escape(version); },
                      },
                      key.field);
}

// A whole number of the file, taken as its choice says; the text of a choice the file gives is
// kept for File > Open to tell of.
int32_t wholeNumber(const Keys &k, const char *element, Choice choice, int32_t SystemType::*field,
                    ReadResult &result)
{
    if (choice == Choice::None)
        return k.integer(element);
    const int32_t value = k.integer(element, field);
    if (k.has(element))
        result.givenChoices.append({field, k.text(element)});
    return choice == Choice::OfTwo ? (value != 0 ? 1 : 0) : value;
}

} // namespace

std::optional<QString> ReadResult::given(int32_t SystemType::*field) const
{
    for (const GivenChoice &choice : givenChoices)
        if (choice.field == field)
            return choice.text;
    return std::nullopt;
}

std::optional<QString> ReadResult::given(QString SystemType::*field) const
{
    for (const GivenText &text : givenTexts)
        if (text.field == field)
            return text.text;
    return std::nullopt;
}

QVector<NumberElement> numberElements()
{
    QVector<NumberElement> numbers;
    for (const Key &key : kKeys) {
        const bool number = std::visit(Overloaded{
                                           [](QString SystemType::*) { return false; },
                                           [](QString Project::*) { return false; },
                                           [](WriterVersion) { return false; },
                                           [](auto) { return true; },
                                       },
                                       key.field);
        if (number)
            numbers.append({QString::fromLatin1(key.element), key.bounds.range,
                            QString::fromLatin1(key.bounds.unranged)});
    }
    return numbers;
}

namespace
{

template <class Member> QString elementHolding(Member field)
{
    for (const Key &key : kKeys)
        if (const Member *held = std::get_if<Member>(&key.field); held && *held == field)
            return QString::fromLatin1(key.element);
    return {};
}

} // namespace

QString elementOf(QString SystemType::*field)
{
    return elementHolding(field);
}

QString elementOf(int32_t SystemType::*field)
{
    return elementHolding(field);
}

QStringList lines(const Project &p, const PipeClassType &catalogue, const QString &version)
{
    QStringList out;
    out << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    out << QStringLiteral("<%1>").arg(QLatin1String(RootName));
    for (const Key &key : kKeys)
        if (key.use != Use::ReadOnly)
            out << element(key.element, valueText(key, p, catalogue, version));
    out << QStringLiteral("</%1>").arg(QLatin1String(RootName));
    return out;
}

bool write(const QString &path, const Project &project, const PipeClassType &catalogue,
           const QString &version, QString *error, QString *remark)
{
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("No file was given.");
        return false;
    }
    return AtomicTextFile::writeLines(path, lines(project, catalogue, version), error,
                                      AtomicTextFile::Naming::User, remark);
}

bool isOlderFormat(const QString &wholeText)
{
    return Globals::Val(Globals::ParseKey(QStringLiteral("Version"), wholeText, 1)) < 2.0;
}

ReadResult read(const QString &path, Project &project, const PipeClassType &catalogue,
                const NewProject &fresh)
{
    QByteArray bytes;
    QString error;
    switch (WholeFile::readBytes(path, bytes, &error, kLargestFile)) {
    case WholeFile::Status::Read:
        break;
    case WholeFile::Status::TooLarge: {
        ReadResult result;
        result.status = Status::TooLarge;
        return result;
    }
    case WholeFile::Status::Missing:
    case WholeFile::Status::Unreadable:
    case WholeFile::Status::NotRegular:
        return {};
    }
    const QString whole = QString::fromUtf8(bytes);
    if (isOlderFormat(whole))
        return readOlder(whole, project, fresh);
    return readCurrent(bytes, project, catalogue, fresh);
}

ReadResult readCurrent(const QByteArray &bytes, Project &project, const PipeClassType &catalogue,
                       const NewProject &fresh)
{
    ReadResult result;
    QString body;
    try {
        pugi::xml_document doc;
        XmlText::loadBytes(doc, bytes);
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
    const Keys k(body, true, &result.partNumbers);
    // A unit system other than US (0) or metric (1) is no project of ours: the file is damaged,
    // and nothing of it is taken.
    const double units = Globals::Val(k.text("metricflag"));
    if (units != 0 && units != 1) {
        result.status = Status::Corrupt;
        return result;
    }
    p.metricFlag = int32_t(units);
    for (const Key &key : kKeys) {
        // Never the value of the project open before, which may even be in other units.
        if (key.whenMissing && !k.has(key.element)) {
            s.*std::get<float SystemType::*>(key.field) = key.whenMissing(fresh, p.metricFlag);
            continue;
        }
        std::visit(Overloaded{
                       [&](QString SystemType::*f) {
                           s.*f = k.text(key.element);
                           if (k.has(key.element))
                               result.givenTexts.append({f, s.*f});
                       },
                       [&](float SystemType::*f) { s.*f = k.number(key.element); },
                       [&](int32_t SystemType::*f) {
                           s.*f = wholeNumber(k, key.element, key.choice, f, result);
                       },
                       [&](QString Project::*f) { p.*f = k.text(key.element); },
                       [&](float Project::*f) { p.*f = input(k.text(key.element)); },
                       // The unit system was taken above, once it was known to be 0 or 1.
                       [&](int32_t Project::*) {},
                       [&](bool Project::*f) { p.*f = k.text(key.element) == QLatin1String("0"); },
                       // A run whose class or size the catalogue lacks is rebuilt from the diameter
                       // the file stored for it.
                       [&](RunDiameter run) {
                           if (catalogue.PipeID(s.*run.pipeClass, s.*run.size, p.metricFlag) == -1)
                               addMissingRun(result.missingClasses, s.*run.pipeClass, s.*run.size,
                                             k.text(key.element));
                       },
                       [&](WriterVersion) {},
                   },
                   key.field);
    }
    // A file without the number (or with an empty one) gives the size once, as typed: that is
    // the size, never a second one that disagrees.
    if (k.text("osize").trimmed().isEmpty())
        s.OrificeSize = float(Orifice::typedValue(s.OrificeSizeStr));
    // The size the orifice field shows is the size checked, worked out and printed; a file
    // whose two sizes disagree is told which one that is.
    if (Orifice::agree(s.OrificeSizeStr, s.OrificeSize, p.metricFlag)) {
        result.orificeTyped = k.text("osizestr");
        result.orificeNumber = k.text("osize");
    }
    // No coefficient (none saved, or 0 written as a number) is the preferences' coefficient.
    // Neither is one outside the coefficients' range, nor a text that is no number (an empty
    // one among them), which no calculation may use: the caller tells the user so.
    const QString coefficient = k.text("currentcoeffvalue");
    const bool noneSaved =
        !k.has("currentcoeffvalue") ||
        (InputKeys::readsAsNumber(coefficient.trimmed(), InputKeys::Kind::Signed) &&
         Globals::Val(coefficient) == 0);
    if (p.currentCoeff == 0 && noneSaved) {
        p.currentCoeff = fresh.coefficient;
    } else if (!InputLimits::within(InputLimits::Value::PipeCoefficient, p.currentCoeff, 0)) {
        result.coefficientReplaced = coefficient;
        p.currentCoeff = fresh.coefficient;
    }

    result.namesNoTank = s.QVTank.isEmpty();

    project = p;
    result.status = Status::Read;
    return result;
}

ReadResult readOlder(const QString &whole, Project &project, const NewProject &fresh)
{
    ReadResult result;
    result.older = true;
    // A NUL has no place in a project and no XML file can hold one: values drop it, so that what
    // is read saves unchanged in the current format.
    QString text = whole;
    text.remove(QChar(0));
    const Keys k(text, false, &result.partNumbers);
    if (k.text("appname").compare(QLatin1String(RootName), Qt::CaseInsensitive) != 0) {
        result.status = Status::NotOurs;
        return result;
    }
    Project p = project;
    SystemType &s = p.sys;
    // A text of the file that a list of the form shows, kept as the file gives it.
    auto listed = [&](QString SystemType::*field, const char *element) {
        s.*field = k.text(element);
        if (k.has(element))
            result.givenTexts.append({field, s.*field});
    };
    // Nothing of the project open before: its unit system would read these numbers in other
    // units, and its coefficient and pump would work out another project's results.
    p.metricFlag = fresh.metricFlag;
    p.currentCoeff = fresh.coefficient;
    p.curveList.clear();
    s.ProjectType = 0;
    s.QVTankDepth = fresh.tankDepth;
    s.QVDosing = wholeNumber(k, "dose", Choice::OfTwo, &SystemType::QVDosing, result);
    s.QVColdWeather = wholeNumber(k, "coldw", Choice::AsGiven, &SystemType::QVColdWeather, result);
    s.QVFloatHWA = k.number("floathwa");
    s.QVFloatOn = k.number("floaton");
    s.QVFloatOff = k.number("floatoff");
    p.pressurized = k.number("pressure") == 0;
    s.qvWOOverride = wholeNumber(k, "wooverride", Choice::OfTwo, &SystemType::qvWOOverride, result);
    s.QVGalsPerDay = k.number("galsperday");
    s.QVAnalogTimer =
        wholeNumber(k, "analogtimer", Choice::OfTwo, &SystemType::QVAnalogTimer, result);
    s.QVTimer = 4;
    s.DesignFlow = k.number("dflow");
    s.DischargeLift = k.number("dischlift");
    s.OrificeSize = k.number("osize");
    s.OrificeSizeStr.clear();
    Orifice::agree(s.OrificeSizeStr, s.OrificeSize, p.metricFlag);
    s.ResidualHead = k.number("rhead");
    s.OrificeSpacing = k.number("ospace");
    s.LateralsPerCell = k.integer("latspercell");
    s.LateralLength = k.number("latlen");
    listed(&SystemType::LateralPC, "latpc");
    listed(&SystemType::LateralSize, "latsize");
    listed(&SystemType::ValveModel, "valve");
    s.ManifoldLength = k.number("manlen");
    listed(&SystemType::ManifoldPC, "manpc");
    listed(&SystemType::ManifoldSize, "mansize");
    s.ManifoldLift = k.number("manlift");
    s.TransLengthPreV = k.number("translen");
    listed(&SystemType::TransPCPreV, "transpc");
    listed(&SystemType::TransSizePreV, "transsize");
    s.TransLengthPostV = 0;
    s.TransPCPostV = fresh.afterValveClass[p.pressurized ? 0 : 1];
    s.TransSizePostV = fresh.afterValveSize[p.pressurized ? 0 : 1];
    listed(&SystemType::DischSize, "dischsize");
    listed(&SystemType::Flowmeter, "flowmeter");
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
            if (!InputLimits::within(InputLimits::Value::PipeDiameter, inches, 0) ||
                pipe.Size[j].trimmed().isEmpty() ||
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
