// One keystroke as the user feels it: a digit typed into a real field of the Parameters page runs
// the key filter, stores the value, checks the inputs, calculates, hands the flow over to the tank
// package and writes the result fields; then the window repaints the result fields and the chart.
#include "../tests/common/HydraulicsFixtures.h"
#include "mainwindow/wMain.h"
#include "model/Globals.h"
#include "model/Paths.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{

struct OpenProject {
    QTemporaryDir program, prefs, desktop;
    std::unique_ptr<wMain> window;

    // The program's window opened on temporary folders with the shipped pump data, filled with
    // `project` and shown on its Parameters page.
    explicit OpenProject(const SystemType &project)
    {
        Paths::setProgramFolder(program.path());
        Paths::setPrefsFolder(prefs.path());
        Paths::setDesktopFolder(desktop.path());
        QFile::copy(QStringLiteral(QV_SOURCE_DIR "/resources/PumpData.xml"),
                    program.filePath(QStringLiteral("PumpData.xml")));
        window = std::make_unique<wMain>();
        window->show();
        window->Event_Open();
        Globals::SysVal = project;
        window->Params_Load();
        window->tabBar()->setCurrentIndex(1);
        QApplication::processEvents();
    }
};

struct Keystroke {
    QLineEdit *field;
    QWidget *results;
    QImage *resultsImage;
    QImage *chartImage;
    wMain *window;
};

// Kept out of line so that a profiler can measure the keystroke alone.
__attribute__((noinline)) void typeOneKey(const Keystroke &k, bool add)
{
    // A digit typed, then taken back: each keystroke is an accepted edit.
    QTest::keyClick(k.field, add ? Qt::Key_1 : Qt::Key_Backspace);
    k.results->render(k.resultsImage);
    QPainter g(k.chartImage);
    k.window->cvChart_Paint(&g);
}

void keystroke(benchmark::State &state, const SystemType &project)
{
    OpenProject open(project);
    wMain &w = *open.window;
    auto *field = w.control<QLineEdit>(QStringLiteral("efTransLenPreV"));
    QWidget *chart = w.control(QStringLiteral("cvChart"));
    QWidget *results = w.control(QStringLiteral("efTDH"))->parentWidget();
    field->setFocus();
    field->setCursorPosition(field->text().size());
    QImage chartImage(chart->size(), QImage::Format_ARGB32_Premultiplied);
    QImage resultsImage(results->size(), QImage::Format_ARGB32_Premultiplied);
    bool add = true;
    const Keystroke k{field, results, &resultsImage, &chartImage, &w};
    // Fonts and glyph caches are loaded by the first paints, not by a keystroke.
    typeOneKey(k, true);
    typeOneKey(k, false);
    for (auto _ : state) {
        typeOneKey(k, add);
        add = !add;
    }
    state.counters["TDH"] = Globals::SysVal.TDH;
    state.counters["orifices"] = Globals::SysVal.OrificesPerZone;
}

void BM_KeystrokeWorkedProject(benchmark::State &state)
{
    keystroke(state, workedProject());
}
BENCHMARK(BM_KeystrokeWorkedProject)->Unit(benchmark::kMicrosecond);

// Laterals of 120 ft with an orifice every foot.
void BM_KeystrokeLongLaterals(benchmark::State &state)
{
    SystemType project = workedProject();
    project.LateralLength = 120;
    project.OrificeSpacing = 1;
    keystroke(state, project);
}
BENCHMARK(BM_KeystrokeLongLaterals)->Unit(benchmark::kMicrosecond);

} // namespace
