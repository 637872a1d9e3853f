// What File > Open tells the user of a file whose values the form could not take as they stand:
// each said over the filled form, in one message.
#include "mainwindow/ParamsFields.h"
#include "mainwindow/wMain.h"

#include "model/Globals.h"
#include "model/InputLimits.h"
#include "model/Orifice.h"
#include "projectfiles/ProjectFile.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>

#include <limits>

namespace
{

// A text of the file as a message quotes it: a long one is cut.
QString quoted(const QString &text)
{
    return text.size() > 40 ? text.left(40) + QStringLiteral("...") : text;
}

// The file's pipe coefficient could not be used: the user learns which one the project now has.
// What a number's text is that the project does not take as it stands, after "which is".
QString partNumberKind(ProjectFile::ReadResult::PartNumber::Kind kind)
{
    using Kind = ProjectFile::ReadResult::PartNumber::Kind;
    switch (kind) {
    case Kind::Fraction:
        return QStringLiteral("a number but not a whole one");
    case Kind::BeyondRange:
        return QStringLiteral("a whole number beyond those the program holds (%1 to %2)")
            .arg(std::numeric_limits<int32_t>::min())
            .arg(std::numeric_limits<int32_t>::max());
    default:
        return QStringLiteral("not a number as it stands");
    }
}

QString coefficientReplaced(const QString &saved, float used)
{
    return QStringLiteral("The project file gives the pipe coefficient as \"%1\"; a pipe "
                          "coefficient must be a number %2.  The coefficient of the preferences, "
                          "%3, is used instead.")
        .arg(quoted(saved),
             InputLimits::rangeText(InputLimits::Value::PipeCoefficient, Globals::MetricFlag),
             Globals::Str(used));
}

QString caption(const wMain &w, const char *label)
{
    return w.control<QLabel>(label)->text();
}

// Whether the user sees the control when its page is shown: a list its page hides (the doses per
// day of demand dosing) offers no choice to make.
bool shownOnItsPage(const QWidget *control)
{
    const QWidget *page = control;
    while (page->parentWidget() && !qobject_cast<const QStackedWidget *>(page->parentWidget()))
        page = page->parentWidget();
    return control->isVisibleTo(page);
}

// A text of the file that no row of its list holds, while the project keeps it.
QString keptUnlisted(const QString &caption, const QString &element, const QString &value,
                     const QString &shown)
{
    return QStringLiteral("The project file gives the %1 (<%2>) as \"%3\", which its list does not "
                          "hold.  The list shows \"%4\" instead; the project keeps \"%3\" until "
                          "you choose a row.")
        .arg(caption, element, quoted(value), shown);
}

// A value of the file that no row of its list holds, which gives way to the row the list shows.
QString takenShown(const QString &caption, const QString &element, const QString &value,
                   const QString &shown)
{
    return QStringLiteral("The project file gives the %1 (<%2>) as \"%3\", which its list does not "
                          "hold.  The list shows \"%4\" instead, which is the one used.")
        .arg(caption, element, quoted(value), shown);
}

// Every list of the layout shown whose row is not the file's value. A text the calculation knows
// though the list lacks it stays the project's while the list shows its first row; any other,
// and a number of doses no row holds, gives way to the row the list shows, which is worked out
// and printed. A list the form disables (the line after a valve the project has not) or hides
// offers no choice to make. The number of each list told is added to `toldChoices`.
QStringList choicesNotListed(const wMain &w, const ProjectFile::ReadResult &read,
                             QVector<int32_t SystemType::*> &toldChoices)
{
    QStringList told;
    const SystemType &sys = Globals::SysVal;
    for (const ParamsFields::Choice &row : ParamsFields::choices()) {
        const auto *list = w.control<QComboBox>(row.control);
        if (!ParamsFields::shown(row, w.PressurizedFlag) || !list->isEnabled() ||
            !shownOnItsPage(list))
            continue;
        const QString shown = list->currentText();
        const std::optional<QString> given =
            row.text ? read.given(row.text) : read.given(row.count);
        if (!given)
            continue;
        const QString element =
            row.text ? ProjectFile::elementOf(row.text) : ProjectFile::elementOf(row.count);
        if (row.text) {
            if (given->compare(shown, Qt::CaseInsensitive) == 0)
                continue;
            const bool kept = (sys.*row.text).compare(shown, Qt::CaseInsensitive) != 0;
            told << (kept ? keptUnlisted : takenShown)(caption(w, row.label), element, *given,
                                                       shown);
            continue;
        }
        if (given->trimmed().compare(shown, Qt::CaseInsensitive) != 0) {
            told << takenShown(caption(w, row.label), element, *given, shown);
            toldChoices << row.count;
        }
    }
    return told;
}

// The project's tank when no row of the tank list holds it: the list shows its first row, and
// the project keeps its own tank, name and dimensions.
QString tankNotListed(const wMain &w)
{
    const QString tank = Globals::SysVal.QVTank;
    const auto *tanks = w.control<QComboBox>("pmTanks");
    if (tank.isEmpty() || tanks->count() == 0 ||
        tanks->currentText().compare(tank, Qt::CaseInsensitive) == 0)
        return {};
    return keptUnlisted(w.control<QGroupBox>("GroupBox15")->title(),
                        ProjectFile::elementOf(&SystemType::QVTank), tank, tanks->currentText());
}

// The package's options that the file holds as whole numbers, each with what shows it: a check
// box, a pair of buttons, or both (the buttons then choose among the box's options).
struct Option {
    int32_t SystemType::*field;
    const char *box;
    const char *buttons;
    const char *group; // the group that names a pair of buttons without a box
};
const Option kOptions[] = {
    {&SystemType::QVDosing, nullptr, "rbDosing", "GroupBox2"},
    {&SystemType::qvWOOverride, "cbWOOverride", nullptr, nullptr},
    {&SystemType::QVAnalogTimer, "cbAnalogTimer", nullptr, nullptr},
    {&SystemType::QVColdWeather, "cbColdWeather", "rbColdWeather", nullptr},
};

QString optionCaption(const wMain &w, const Option &o)
{
    return o.box ? w.control<QCheckBox>(o.box)->text() + QStringLiteral(" option")
                 : w.control<QGroupBox>(o.group)->title();
}

// What the form shows of an option, as the user sees it.
QString optionShown(const wMain &w, const Option &o)
{
    if (o.box) {
        const auto *box = w.control<QCheckBox>(o.box);
        if (!box->isChecked())
            return QStringLiteral("\"%1\" not ticked").arg(box->text());
        if (!o.buttons)
            return QStringLiteral("\"%1\" ticked").arg(box->text());
    }
    for (int i = 0; i < 2; ++i)
        if (const auto *button = w.control<QAbstractButton>(o.buttons, i); button->isChecked())
            return QStringLiteral("\"%1\"").arg(button->text());
    return {};
}

// Each option the file gives as none of its choices. The cold-weather option given as a whole
// number none of the form's: the box shows none, the package is worked out with none, and the
// project keeps the number until the user chooses. Any other is held as the form shows it. Each
// option told is added to `toldChoices`.
QStringList optionsNotOffered(const wMain &w, const ProjectFile::ReadResult &read,
                              QVector<int32_t SystemType::*> &toldChoices)
{
    QStringList told;
    for (const Option &o : kOptions) {
        const int32_t value = Globals::SysVal.*o.field;
        const std::optional<QString> given = read.given(o.field);
        const QString element = ProjectFile::elementOf(o.field);
        if (o.field == &SystemType::QVColdWeather && (value < 0 || value > 2)) {
            told << QStringLiteral("The project file gives the %1 (<%2>) as \"%3\", which is none "
                                   "of its options.  The package is worked out with no "
                                   "cold-weather option; the project keeps \"%4\" until you "
                                   "choose one.")
                        .arg(optionCaption(w, o), element,
                             given ? quoted(*given) : Globals::Str(value), Globals::Str(value));
            toldChoices << o.field;
            continue;
        }
        if (!given || given->trimmed() == Globals::Str(value))
            continue;
        told << QStringLiteral("The project file gives the %1 (<%2>) as \"%3\", which is none of "
                               "its options.  The form shows %4, which is the one used.")
                    .arg(optionCaption(w, o), element, quoted(*given), optionShown(w, o));
        toldChoices << o.field;
    }
    return told;
}

// The timer options of a project with demand dosing, which has no timer. The form shows each box
// as the project holds it, ticked and disabled, and the package follows the analog timer's (its
// Pump Off float is neither shown nor printed); nothing on the page says why.
QStringList timerOptionsOfDemandDosing(const wMain &w)
{
    const SystemType &sys = Globals::SysVal;
    if (sys.QVDosing != 0)
        return {};
    const Option &dosing = kOptions[0];
    const QString demand = w.control<QAbstractButton>(dosing.buttons, 0)->text();
    const QString timed = w.control<QAbstractButton>(dosing.buttons, 1)->text();
    QStringList told;
    for (const Option &o : kOptions) {
        if (!o.box || o.buttons || sys.*o.field == 0)
            continue;
        const QString effect = o.field == &SystemType::QVAnalogTimer
                                   ? QStringLiteral("the package is shown and printed with it, "
                                                    "without the Pump Off float")
                                   : QStringLiteral("demand dosing makes no use of it");
        told << QStringLiteral("The project file gives %1 (<%2>) with the %3 (<%4>), an option of "
                               "timed dosing.  The form shows %5, disabled, and %6.  Choosing "
                               "%7 and then %1 again clears it.")
                    .arg(demand, ProjectFile::elementOf(dosing.field), optionCaption(w, o),
                         ProjectFile::elementOf(o.field), optionShown(w, o), effect, timed);
    }
    return told;
}

} // namespace

void wMain::File_TellUntaken(const ProjectFile::ReadResult &read)
{
    QStringList told;
    if (read.coefficientReplaced)
        told << coefficientReplaced(*read.coefficientReplaced, CurrentCoeff);
    if (read.orificeTyped || read.orificeNumber)
        told << QStringLiteral("The project file gives the orifice size twice, as \"%1\" and as "
                               "\"%2\", which are not the same size.  The size the %3 field "
                               "shows, %4, is the one used.")
                    .arg(quoted(read.orificeTyped.value_or(QString())),
                         quoted(read.orificeNumber.value_or(QString())),
                         caption(*this, "stOrificeSize"),
                         Orifice::shown(Globals::SysVal.OrificeSizeStr, Globals::SysVal.OrificeSize,
                                        Globals::MetricFlag));
    // The choices of the form told of, whose numbers need no other word.
    QVector<int32_t SystemType::*> toldChoices;
    told << choicesNotListed(*this, read, toldChoices);
    if (const QString tank = tankNotListed(*this); !tank.isEmpty())
        told << tank;
    if (read.namesNoTank && !Globals::SysVal.QVTank.isEmpty())
        told << QStringLiteral("The project file names no tank (<%1>).  The project takes the "
                               "first tank of the list, \"%2\", with its dimensions.")
                    .arg(ProjectFile::elementOf(&SystemType::QVTank),
                         quoted(Globals::SysVal.QVTank));
    told << optionsNotOffered(*this, read, toldChoices);
    told << timerOptionsOfDemandDosing(*this);
    // Read as every number of a file is, up to its first stray character, a whole number without
    // its fraction. A choice the form told of is not told again; one it shows nothing of (the
    // doses per day of demand dosing, whose list is hidden) is told with what the project holds,
    // the row its list shows.
    for (const ProjectFile::ReadResult::PartNumber &part : read.partNumbers) {
        if (part.choice && toldChoices.contains(part.choice))
            continue;
        const QString taken = part.choice ? Globals::Str(Globals::SysVal.*part.choice) : part.taken;
        told << QStringLiteral("The project file gives <%1> as \"%2\", which is %3.  The project "
                               "takes it as %4.")
                    .arg(part.element, quoted(part.text), partNumberKind(part.kind), taken);
    }
    if (told.isEmpty())
        return;
    const bool coefficientAlone = told.size() == 1 && read.coefficientReplaced.has_value();
    Globals::DisplayMessage(
        coefficientAlone
            ? QStringLiteral("The project's pipe coefficient cannot be used.")
            : QStringLiteral("Some values of the project file could not be taken as they stand."),
        told.join(QStringLiteral("\n\n")), QStringLiteral("OK"), QString(), QString(), 1, this);
}
