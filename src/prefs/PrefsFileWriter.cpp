#include "prefs/PrefsFileWriter.h"

#include "model/AtomicTextFile.h"
#include "model/FileReadings.h"
#include "model/Globals.h"
#include "prefs/PrefFiles.h"
#include "prefs/PrefsFileFormat.h"

#include <stdexcept>

namespace PrefsFile
{

namespace
{

const PrefType &setAt(const std::vector<PrefType> &sets, std::size_t index)
{
    if (index >= sets.size())
        throw std::runtime_error("The preference set " + std::to_string(index) +
                                 " does not exist.");
    return sets[index];
}

// Writes the content to the preferences file. A file that was not read is left as it is
// (LeftAlone, FileReadings); one the writer could not write is Failed; `why` says why for both.
// Throws with the reason when there is nothing to write or nowhere to write it.
WriteResult writeContent(const Content &content, QString *why)
{
    QString unmade;
    QString path = PrefFiles::prefsFilePath(&unmade);
    if (path.isEmpty())
        throw std::runtime_error("The preferences folder is not available.");
    if (!unmade.isEmpty()) {
        *why = unmade;
        return WriteResult::Failed;
    }
    if (!FileReadings::mayReplace(path, why))
        return WriteResult::LeftAlone;
    QStringList text = lines(content);
    if (!AtomicTextFile::writeLines(path, text, why, AtomicTextFile::Naming::Program))
        return WriteResult::Failed;
    FileReadings::written(path);
    return WriteResult::Written;
}

// A reason as a sentence of its own: the system's own words end without a full stop.
QString sentence(const QString &reason)
{
    return reason.endsWith(QLatin1Char('.')) ? reason : reason + QLatin1Char('.');
}

Content baseContent(const std::vector<PrefType> &sets)
{
    Content c;
    c.us = &setAt(sets, 0);
    c.metric = &setAt(sets, 1);
    c.version = QStringLiteral(QV_SHORT_VERSION);
    c.appPath = applicationFolderText();
    return c;
}

} // namespace

WriteResult writeFromMainWindow(const std::vector<PrefType> &sets, QObject *parent)
{
    QString reason;
    try {
        Content c = baseContent(sets);
        c.currentCoeffName = c.us->PipeCoeff_CurrentName;
        c.currentCoeffValue = c.us->PipeCoeff_CurrentValue;
        c.coeffNames = c.us->PipeCoeff_Names;
        c.coeffValues = c.us->PipeCoeff_Values;
        c.orificeSizeAsNumber = false;
        QString why;
        const WriteResult result = writeContent(c, &why);
        // A file left alone was told of by its reader.
        if (result != WriteResult::Failed)
            return result;
        reason = why;
    } catch (const std::exception &e) {
        reason = QString::fromStdString(e.what());
    } catch (...) {
        reason = QStringLiteral("Unknown error.");
    }
    Globals::DisplayMessage(QStringLiteral("An error occured in section Prefs_WriteFile"), reason,
                            QStringLiteral("OK"), QString(), QString(), 2, parent);
    return WriteResult::Failed;
}

WriteResult writeFromPreferencesWindow(const std::vector<PrefType> &sets, const PrefType &working,
                                       const QStringList &catalogueNames,
                                       const QStringList &catalogueValues, int32_t maxDefaultCoeffs,
                                       QObject *parent)
{
    QString explanation = QStringLiteral("Your preferences have not been saved.");
    try {
        Content c = baseContent(sets);
        c.currentCoeffName = working.PipeCoeff_CurrentName;
        c.currentCoeffValue = working.PipeCoeff_CurrentValue;
        // Only the rows the user added are saved; the built-in ones come with the program.
        for (int i = std::max(0, maxDefaultCoeffs + 1); i < catalogueNames.size(); ++i) {
            if (i >= catalogueValues.size())
                throw std::runtime_error("A pipe coefficient has no value.");
            c.coeffNames.append(catalogueNames.at(i));
            c.coeffValues.append(catalogueValues.at(i));
        }
        c.orificeSizeAsNumber = true;
        QString why;
        const WriteResult result = writeContent(c, &why);
        if (result == WriteResult::Written)
            return result;
        // The window stays open: the user may move the file away, or have what stood in the
        // way removed, and press OK again.
        explanation += QLatin1Char(' ') + sentence(why);
        if (result == WriteResult::LeftAlone)
            explanation += QStringLiteral(" Move it away or delete it, then press OK again.");
    } catch (...) {
    }
    Globals::DisplayMessage(QStringLiteral("There was an error while writing the Prefs file."),
                            explanation, QStringLiteral("OK"), QString(), QString(), 0, parent);
    return WriteResult::Failed;
}

} // namespace PrefsFile
