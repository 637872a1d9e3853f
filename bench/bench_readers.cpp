// Reading the files the program takes from outside, at growing sizes: every reader takes one
// pass, so the time per element stays flat as the file grows.
#include "hydraulics/PumpDataReader.h"
#include "model/Paths.h"
#include "prefs/PrefFiles.h"
#include "prefs/PrefsFileReader.h"
#include "prefs/PrefsFileWriter.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace
{

void writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
}

// One chart holding `n` curves that all share one name, each with three points.
void BM_PumpDataCurvesSharingAName(benchmark::State &state)
{
    const int n = int(state.range(0));
    QString xml = QStringLiteral("<PumpDataFile><Charts><Chart name=\"C\"><Name>C</Name>"
                                 "<NumCurves>%1</NumCurves>")
                      .arg(n);
    for (int i = 0; i < n; ++i)
        xml += QStringLiteral("<Curve name=\"twin\"><Name>twin</Name><Data><DataPoint>0,90"
                              "</DataPoint><DataPoint>50,60</DataPoint><DataPoint>90,10"
                              "</DataPoint></Data></Curve>");
    xml += QStringLiteral("</Chart></Charts></PumpDataFile>");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PumpData.xml"));
    writeFile(path, xml);
    for (auto _ : state) {
        pugi::xml_document document;
        PumpDataReader::Result result;
        PumpDataReader::read(path, document, result);
        benchmark::DoNotOptimize(result.charts);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PumpDataCurvesSharingAName)->Arg(250)->Arg(1000)->Arg(4000);

// A preferences file with `n` pipe classes of the user's, each with two sizes.
void BM_PrefsManyPipeClasses(benchmark::State &state)
{
    const int n = int(state.range(0));
    QTemporaryDir dir;
    Paths::setPrefsFolder(dir.path());
    std::vector<PrefType> sets(2);
    for (int i = 0; i < n; ++i)
        sets[0].PipeType << PipeType{QString::number(i), {"1", "2"}, {"1.1", "2.2"}};
    PrefsFile::writeFromMainWindow(sets);
    for (auto _ : state) {
        std::vector<PrefType> read(2);
        PrefsFile::readForMainWindow(read);
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(state.iterations() * n);
    Paths::setPrefsFolder(QString());
}
BENCHMARK(BM_PrefsManyPipeClasses)->Arg(250)->Arg(1000)->Arg(4000);

} // namespace
