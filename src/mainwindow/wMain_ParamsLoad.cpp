// Writing the whole project into the form, and the switch between the two system types.
#include "mainwindow/ParamsControls.h"
#include "mainwindow/ParamsFields.h"
#include "mainwindow/wMain.h"

#include "model/ErrorReportingProperties.h"
#include "model/FlagGuard.h"
#include "model/Globals.h"
#include "model/gui/PipeMenus.h"
#include "projectfiles/ProjectFile.h"
#include "tank/PackageSummary.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>
#include <optional>

namespace
{

void writeText(wMain &w, const char *name, const QString &text)
{
    ParamsControls::setText(w, name, text);
}

// The row of the record's text. A text no row holds shows the first row while the project
// keeps it where the calculation knows it (a model of the loss table the list does not offer);
// any other takes the row the list shows for it, so that the page, the calculation and the paper
// take one row. A size list first takes the sizes of the class its class list now shows.
void showChoice(wMain &w, const ParamsFields::Choice &row)
{
    auto *menu = w.control<QComboBox>(row.control);
    if (row.classControl)
        PipeMenus::SetSizeMenu(*Globals::PipeData, menu,
                               w.control<QComboBox>(row.classControl)->currentText(),
                               Globals::MetricFlag);
    QString &text = Globals::SysVal.*row.text;
    const int listed = Globals::FindPopIndex(text, menu, -1);
    if (listed >= 0) {
        menu->setCurrentIndex(listed);
        return;
    }
    // A pipe list's rows are the catalogue's: a class or size it lacks stays the project's, and
    // its error withholds every result until the user chooses a row.
    const bool kept = !row.known || row.known(text);
    const int shown = kept || !row.unknownRow
                          ? 0
                          : Globals::FindPopIndex(QString::fromLatin1(row.unknownRow), menu, 0);
    // A list without rows (a class without sizes) shows nothing to take.
    if (!kept && shown < menu->count())
        text = menu->itemText(shown);
    menu->setCurrentIndex(shown);
}

// A combo box shows the number; a row of the same text is selected when there is one.
void comboByText(wMain &w, const char *combo, const QString &text)
{
    auto *box = w.control<QComboBox>(combo);
    ParamsControls::setText(w, combo, text);
    const int row = Globals::FindPopIndex(text, box, -1);
    if (row >= 0)
        box->setCurrentIndex(row);
}

// The orifice size shows the stored size; a fraction the project names is selected from the
// list, whose rows write the fractions.
void orificeRule(wMain &w, const char *combo, const QString &text)
{
    const SystemType &sys = Globals::SysVal;
    auto *box = w.control<QComboBox>(combo);
    ParamsControls::setText(w, combo, text);
    if (sys.OrificeSizeStr.contains(QLatin1Char('/'))) {
        const int row = Globals::FindPopIndex(sys.OrificeSizeStr, box, -1);
        if (row >= 0)
            box->setCurrentIndex(row);
    }
}

// Every number input of the layout shown, each from the record field its row names.
void numberFields(wMain &w)
{
    const SystemType &sys = Globals::SysVal;
    for (const ParamsFields::Field &row : ParamsFields::fields()) {
        if (!ParamsFields::shown(row, w.PressurizedFlag))
            continue;
        const float SystemType::*value =
            row.gravityValue && !w.PressurizedFlag ? row.gravityValue : row.value;
        const QString text = row.count ? Globals::Str(sys.*row.count) : Globals::Str(sys.*value);
        if (!qobject_cast<QComboBox *>(w.control<QWidget>(row.control)))
            writeText(w, row.control, text);
        else if (value == &SystemType::OrificeSize)
            orificeRule(w, row.control, text);
        else
            comboByText(w, row.control, text);
    }
}

void check(wMain &w, const char *box, bool on)
{
    w.control<QAbstractButton>(box)->setChecked(on);
}

QAbstractButton *element(wMain &w, const char *array, int index)
{
    return w.control<QAbstractButton>(array, index);
}

// The project's tank in the tank list: the last entry of its name is shown (its handler makes
// the entry's values the project's); a tank the list lacks is added to the list, keeping the
// project's own values, while the list shows its first row, as when the program starts, never
// the tank an earlier project left shown (File > Open tells the user). A project that names no
// tank (preferences without a default tank) takes the list's first tank, name and values, so
// that the reports and the file name the tank the Tank page shows.
void showTank(wMain &w)
{
    SystemType &sys = Globals::SysVal;
    auto *tanks = w.control<QComboBox>("pmTanks");
    if (sys.QVTank.isEmpty() && tanks->count() > 0) {
        if (tanks->currentIndex() != 0)
            tanks->setCurrentIndex(0);
        else
            w.pmTanks_Change();
        return;
    }
    bool found = false;
    bool listed = false;
    for (int i = 0; i < w.Tanks.size(); ++i) {
        if (w.Tanks.at(i).Name.compare(Globals::SysVal.QVTank, Qt::CaseInsensitive) != 0)
            continue;
        found = true;
        // An entry added by an earlier filling has no row: nothing to show for it.
        if (i >= tanks->count())
            continue;
        listed = true;
        if (tanks->currentIndex() == i)
            w.pmTanks_Change(); // the entry's values, as choosing it gives
        else
            tanks->setCurrentIndex(i);
    }
    if (!found)
        w.QV_KeepProjectTank();
    if (!listed && tanks->count() > 0) {
        // Shown, not chosen: the project keeps its own tank.
        const QSignalBlocker block(tanks);
        tanks->setCurrentIndex(0);
    }
}

// The row of the project's doses per day. A number no row holds takes the list's first row, the
// one the window opens with, never the row an earlier project left: the timer is worked out and
// printed from the row shown, and the project holds what it shows.
void selectDoses(wMain &w)
{
    auto *doses = w.control<QComboBox>(ParamsFields::choiceOf(&SystemType::QVTimer).control);
    const int row = Globals::FindPopIndex(Globals::Str(Globals::SysVal.QVTimer), doses, 0);
    if (row >= doses->count())
        return;
    doses->setCurrentIndex(row);
    Globals::SysVal.QVTimer = Globals::Int32Val(doses->itemText(row));
}

} // namespace

void wMain::Params_Load()
{
    int32_t step = 0;
    try {
        // However the filling ends, the fields take the user's typing again.
        std::optional<FlagGuard> filling(std::in_place, LoadFlag);
        Setup_USMetric();
        // A project in the other unit system gets the help and warning wording of its units
        // too, not only the captions.
        if (m_helpMetric != Globals::isMetric(Globals::MetricFlag))
            Setup_Help();
        const SystemType &sys = Globals::SysVal;
        if (!Globals::PipeData)
            throw ErrorReportingProperties::RuntimeError(
                ErrorReportingProperties::ErrorKind::NilObject,
                QStringLiteral("The pipe catalogue is missing."));

        writeText(*this, "efProjectName1", sys.ProjectName);
        writeText(*this, "efProjectName2", sys.ProjectName2);
        setWindowTitle(ParamsControls::plainTitle(
            ProjectFile::windowTitle(sys.ProjectName, sys.ProjectName2)));

        // The package's options as the project holds them, taken before the dosing button is
        // chosen: choosing demand dosing clears both timer boxes, and the analog timer's box
        // stores what it shows even while the form is filled, so reading the project after it
        // would give what an earlier project left in the boxes.
        const int32_t withoutOverride = sys.qvWOOverride;
        const int32_t analogTimer = sys.QVAnalogTimer;
        const int32_t coldWeather = sys.QVColdWeather;
        {
            // Selecting the dosing button that is already selected counts as choosing it again:
            // its handler sizes the tank from the project's float heights, so the volumes shown
            // never lag behind the floats that are loaded.
            const int dosing = sys.QVDosing == 0 ? 0 : 1;
            auto *button = element(*this, "rbDosing", dosing);
            const bool alreadySelected = button->isChecked();
            button->setChecked(true);
            if (alreadySelected)
                rbDosing_Action(dosing);
        }
        // A cold-weather option none of the form's is no option: the box shows none, as the
        // package is worked out, and the buttons show the first option rather than the one an
        // earlier project chose, so ticking the box gives the same option after any project.
        const bool coldWeatherOffered = coldWeather == 1 || coldWeather == 2;
        check(*this, "cbColdWeather", coldWeatherOffered);
        element(*this, "rbColdWeather", coldWeather == 2 ? 1 : 0)->setChecked(true);
        check(*this, "cbWOOverride", withoutOverride != 0);
        check(*this, "cbAnalogTimer", analogTimer != 0);

        showTank(*this);

        writeText(*this, "efHWA", Tank::inputText(sys.QVFloatHWA));
        writeText(*this, "efPumpOn", Tank::inputText(sys.QVFloatOn));
        writeText(*this, "efPumpOff", Tank::inputText(sys.QVFloatOff));
        writeText(*this, "efGalsPerDay", Tank::inputText(sys.QVGalsPerDay));
        writeText(*this, "efTankDepth", Tank::inputText(sys.QVTankDepth));
        selectDoses(*this);
        // Whatever brought these values (a file, the preferences), one that is no number is
        // the input error of its field; the plausibility colours stay until a field is left,
        // while the Tank Volumes page shows this project's own.
        QV_CheckNumbers();
        QV_TakeProjectFloatMarks();

        if (!PressurizedFlag)
            step = 1;
        // The lists first: choosing the valve "None" writes 0 as the length after it, which the
        // project's own length then replaces.
        for (const ParamsFields::Choice &row : ParamsFields::choices())
            if (row.text && ParamsFields::shown(row, PressurizedFlag))
                showChoice(*this, row);
        // The rows after the valve follow the project's valve, also where the valve list kept
        // the row it showed for the project before (both texts it lacks show "None").
        pmValveModel_Change();
        numberFields(*this);
        writeText(*this, "efAddonLbl", sys.AddonLbl);

        // The form shows the whole project: the fill ends here. The checks that follow are not
        // part of it but the check cycle every stored edit ends in: the results, the pump list
        // and the package summary they write, and any handler those writes raise, work as
        // after the user's own edit, so the flag is down (put back as the guard found it).
        filling.reset();
        Check_Parameters();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(step, QStringLiteral("Params_Load"));
    }
}

void wMain::Setup_Pressurized()
{
    try {
        Setup_Locations();
        Setup_Help();
        Params_Load();
        Check_Parameters();
    } catch (...) {
        ErrorReportingProperties::reportCurrent(0, QStringLiteral("Setup_Pressurized"));
    }
}
