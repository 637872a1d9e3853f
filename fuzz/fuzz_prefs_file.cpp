// The preferences file: whatever it holds, reading ends with usable settings, and the settings
// read, written and read again are the same.
#include "FuzzSupport.h"
#include "PrefFields.h"

#include "prefs/PrefFiles.h"
#include "prefs/PrefsFileReader.h"
#include "prefs/PrefsFileWriter.h"

namespace
{

void check(const uint8_t *data, size_t size)
{
    Fuzz::presenter();
    Fuzz::folder();
    // Removed before each input, so a file of that name from an earlier input cannot carry over.
    QFile::remove(PrefFiles::prefsFilePath() + QStringLiteral(".damaged"));
    Fuzz::put(QLatin1String(PrefFiles::PrefsFileName), data, size);
    // Two sets of settings, sized as the reader fills them.
    std::vector<PrefType> first(2);
    const PrefsFile::ReadResult result = PrefsFile::readForMainWindow(first);
    // Only settings fully read are round-tripped; for any other result it is enough that reading
    // ended.
    if (result != PrefsFile::ReadResult::Read)
        return;
    if (PrefsFile::writeFromMainWindow(first) != PrefsFile::WriteResult::Written)
        Fuzz::fail(QStringLiteral("Settings just read could not be written"));
    std::vector<PrefType> again(2);
    if (PrefsFile::readForMainWindow(again) != PrefsFile::ReadResult::Read)
        Fuzz::fail(QStringLiteral("Settings written could not be read"));
    // Both sets are compared: every text field through the member pointers allTextFields lists,
    // then each pipe class by name, sizes and bores.
    for (int s = 0; s < 2; ++s) {
        for (const PrefTextField &f : allTextFields()) {
            Fuzz::same(QString::fromLatin1(f.name), first[s].*f.field, again[s].*f.field);
        }
        // The counts are compared first, so the loop below never indexes past the end of again.
        Fuzz::same(QStringLiteral("pipe classes"), first[s].PipeType.size(),
                   again[s].PipeType.size());
        for (int j = 0; j < first[s].PipeType.size(); ++j) {
            Fuzz::same(QStringLiteral("class name"), first[s].PipeType[j].Name,
                       again[s].PipeType[j].Name);
            Fuzz::same(QStringLiteral("class sizes"), first[s].PipeType[j].Size,
                       again[s].PipeType[j].Size);
            Fuzz::same(QStringLiteral("class bores"), first[s].PipeType[j].ID,
                       again[s].PipeType[j].ID);
        }
    }
    // The coefficient names and values are compared in the first set only.
    Fuzz::same(QStringLiteral("coefficient names"), first[0].PipeCoeff_Names,
               again[0].PipeCoeff_Names);
    Fuzz::same(QStringLiteral("coefficient values"), first[0].PipeCoeff_Values,
               again[0].PipeCoeff_Values);
}

} // namespace

// Registers check for the test suite's replay of seeds, or makes the libFuzzer entry points when
// built for fuzzing.
QV_FUZZ_TARGET("fuzz_prefs_file", check)
