// One keystroke as the user feels it: a digit typed into a real field of the Parameters page runs
// the key filter, stores the value, checks the inputs, calculates, hands the flow over to the tank
// package and writes the result fields; then the window repaints what changed on the page, and
// the chart is painted as it is when its tab shows. The baseline types into a plain field in an
// otherwise empty window of the same size: the keystroke's cost is read as a multiple of it.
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
    QImage *chartImage;
    wMain *window;
};

// Kept out of line so that a profiler can measure the keystroke alone.
__attribute__((noinline)) void typeOneKey(const Keystroke &k, bool add)
{
    // A digit typed, then taken back: each keystroke is an accepted edit.
    QTest::keyClick(k.field, add ? Qt::Key_1 : Qt::Key_Backspace);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QPainter g(k.chartImage);
    k.window->cvChart_Paint(&g);
}

// Every run starts from the field's text as the project fills it and ends there again, so no
// run leaves a typed digit behind for the counters or the next run.
void keystroke(benchmark::State &state, const SystemType &project)
{
    OpenProject open(project);
    wMain &w = *open.window;
    auto *field = w.control<QLineEdit>(QStringLiteral("efTransLenPreV"));
    QWidget *chart = w.control(QStringLiteral("cvChart"));
    const QString startText = field->text();
    field->setFocus();
    field->setCursorPosition(startText.size());
    QImage chartImage(chart->size(), QImage::Format_ARGB32_Premultiplied);
    bool add = true;
    const Keystroke k{field, &chartImage, &w};
    // Fonts and glyph caches are loaded by the first paints, not by a keystroke.
    typeOneKey(k, true);
    typeOneKey(k, false);
    for (auto _ : state) {
        typeOneKey(k, add);
        add = !add;
    }
    if (!add)
        typeOneKey(k, false);
    if (field->text() != startText)
        state.SkipWithError("the field did not return to its starting text");
    state.counters["TDH"] = Globals::SysVal.TDH;
    state.counters["orifices"] = Globals::SysVal.OrificesPerZone;
}

// The size of the program's window on its Parameters page, measured once.
QSize mainWindowSize()
{
    static const QSize size = OpenProject(workedProject()).window->size();
    return size;
}

// What Qt itself costs a keystroke: a plain field with the same place and text as the one typed
// into above, alone in a window of the main window's size, with the same repaint step.
void BM_KeystrokeBaseline(benchmark::State &state)
{
    QWidget window;
    window.resize(mainWindowSize());
    QLineEdit field(&window);
    field.setGeometry(262, 97, 65, 19);
    field.setText(QStringLiteral("100"));
    const QString startText = field.text();
    window.show();
    QApplication::processEvents();
    field.setFocus();
    field.setCursorPosition(startText.size());
    bool add = true;
    auto type = [&](bool digit) {
        QTest::keyClick(&field, digit ? Qt::Key_1 : Qt::Key_Backspace);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    };
    type(true);
    type(false);
    for (auto _ : state) {
        type(add);
        add = !add;
    }
    if (!add)
        type(false);
    if (field.text() != startText)
        state.SkipWithError("the field did not return to its starting text");
}
BENCHMARK(BM_KeystrokeBaseline)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeWorkedProject(benchmark::State &state)
{
    keystroke(state, workedProject());
}
BENCHMARK(BM_KeystrokeWorkedProject)->Unit(benchmark::kMicrosecond);

// Laterals of 120 ft with a 1/8 in orifice every foot, two to a cell, on 2 in laterals and a
// 3 in manifold and transport line.
void BM_KeystrokeLongLaterals(benchmark::State &state)
{
    SystemType project = workedProject();
    project.LateralLength = 120;
    project.OrificeSpacing = 1;
    project.OrificeSize = 0.125f;
    project.OrificeSizeStr = "1/8";
    project.LateralsPerCell = 2;
    project.LateralSize = "2.00";
    project.ManifoldSize = "3.00";
    project.TransSizePreV = "3.00";
    project.TransSizePostV = "3.00";
    keystroke(state, project);
}
BENCHMARK(BM_KeystrokeLongLaterals)->Unit(benchmark::kMicrosecond);

} // namespace
