#include "prefs/PrefsFileReader.h"

#include "model/FileReadings.h"
#include "model/Globals.h"
#include "model/InputLimits.h"
#include "model/Presenter.h"
#include "model/WholeFile.h"
#include "model/XmlText.h"
#include "prefs/PrefDefaults.h"
#include "prefs/PrefFiles.h"
#include "prefs/PrefsFileFormat.h"

#include <QFile>
#include <QHash>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace PrefsFile
{

namespace
{

const char kRoot[] = "/QuorvidRorizuPrefs";

PrefType &setAt(std::vector<PrefType> &sets, std::size_t index)
{
    if (index >= sets.size())
        throw std::out_of_range("Preference set " + std::to_string(index) + " does not exist");
    return sets[index];
}

QString key(const char *name, const QString &text)
{
    return XmlText::decode(Globals::ParseKey(QLatin1String(name), text, 1));
}

QString selectText(const pugi::xml_document &doc, const QString &query)
{
    return XmlText::nodeSetText(doc.select_nodes(query.toUtf8().constData()));
}

// The Row elements directly inside a PipeSizes element anywhere below `owner`, in document
// order. Walks without recursion.
std::vector<pugi::xml_node> sizeRows(const pugi::xml_node &owner)
{
    std::vector<pugi::xml_node> rows;
    std::vector<pugi::xml_node> pending;
    for (pugi::xml_node c = owner.last_child(); c; c = c.previous_sibling())
        pending.push_back(c);
    while (!pending.empty()) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        if (node.type() != pugi::node_element)
            continue;
        if (std::strcmp(node.name(), "Row") == 0 &&
            std::strcmp(node.parent().name(), "PipeSizes") == 0)
            rows.push_back(node);
        for (pugi::xml_node c = node.last_child(); c; c = c.previous_sibling())
            pending.push_back(c);
    }
    return rows;
}

void readSet(const pugi::xml_document &doc, PrefType &set, const QString &section, bool emptyLists)
{
    const QString base = QLatin1String(kRoot) + QLatin1Char('/') + section;
    const QString text = selectText(doc, base);
    for (const SetKey &k : kSetKeys)
        set.*k.field = key(k.element, text);

    if (emptyLists)
        set.PipeType.clear();
    pugi::xpath_node_set classes =
        doc.select_nodes((base + QStringLiteral("/PipeTypes/PipeType")).toUtf8().constData());
    // The rows belong to the class whose attribute names its position, as the writers number
    // them. Each class element is filed once under its attribute, so every class finds its rows
    // without searching the whole file again.
    QHash<QString, std::vector<pugi::xml_node>> byAttribute;
    for (const pugi::xpath_node &c : classes)
        byAttribute[QString::fromUtf8(c.node().attribute("name").value())].push_back(c.node());
    for (std::size_t j = 0; j < classes.size(); ++j) {
        const QString classText = XmlText::nodeText(classes[j].node());
        set.PipeType.append(::PipeType());
        ::PipeType &pipe = set.PipeType.last();
        pipe.Name = key("name", classText);
        const auto owners = byAttribute.constFind(QString::number(j));
        if (owners == byAttribute.constEnd())
            continue;
        for (const pugi::xml_node &owner : *owners) {
            for (const pugi::xml_node &row : sizeRows(owner)) {
                const QString rowText = XmlText::nodeText(row);
                pipe.Size.append(key("size", rowText));
                pipe.ID.append(key("id", rowText));
            }
        }
    }
}

// "0".."max" as a whole number; anything else that is not empty reads as "0".
QString indexInRange(const QString &text, int max)
{
    if (text.isEmpty())
        return text;
    double v = Globals::Val(text);
    if (v >= 0 && v <= max && v == std::floor(v))
        return QString::number(int(v));
    return QStringLiteral("0");
}

void takeFactoryDefaults(std::vector<PrefType> &sets)
{
    Globals::Setup_PrefDefaults(sets, Globals::PrefGroupAll, -1);
}

const QString kReadError = QStringLiteral("Error reading Preferences file, loading defaults.");
const QString kCorrupt =
    QStringLiteral("Your preference file was corrupt, any user changed defaults have been lost.");

enum class Reader { MainWindow, PreferencesWindow };

// Keeps a damaged file beside the preferences file before factory values replace it (see
// FileReadings::keepCopy). Answers the copy's full path, which the user is shown: the folder is
// hidden, and a bare name would not lead there. Empty when no copy could be made; the file is
// then never written over.
QString keepDamagedFile(const QString &path)
{
    return FileReadings::keepCopy(path, WholeFile::kLargestSettingsFile);
}

// What the user can do about a preferences file that is left as it is.
const QString kWayOut = QStringLiteral("Your preferences cannot be saved while it is there: move "
                                       "it away or delete it to save them again.");

// A file that could not be opened at all (a pipe, a device, a folder, one the user may not read)
// or one far larger than any preferences file (not read, nor copied) may still hold the user's
// settings, or be something else put in its place: it is left as it is, and the preferences are
// not saved over it.
QString notOpenedText(const QString &path, FileReadings::Outcome outcome, const QString &detail)
{
    return QStringLiteral("The preferences file \"%1\" was not read: %2. It is left as it is, "
                          "and the factory defaults are used. ")
               .arg(path, FileReadings::problem(outcome, detail)) +
           kWayOut;
}

QString corruptExplanation(const QString &path, const QString &backup)
{
    if (backup.isEmpty())
        return kCorrupt +
               QStringLiteral(" The damaged file \"%1\" could not be copied, so it is left as it "
                              "is. ")
                   .arg(path) +
               kWayOut;
    return kCorrupt + QStringLiteral(" A copy of the damaged file was kept as \"%1\".").arg(backup);
}

ReadResult readFile(std::vector<PrefType> &sets, Reader reader, QObject *parent)
{
    using FileReadings::Outcome;
    QString failure;
    QString path;
    try {
        path = PrefFiles::prefsFilePath();
        if (path.isEmpty())
            throw std::runtime_error("The preferences folder is not available.");
        pugi::xml_document doc;
        try {
            XmlText::loadFile(doc, path, WholeFile::kLargestSettingsFile);
        } catch (const XmlText::NotWellFormed &) {
            throw;
        } catch (const std::runtime_error &e) {
            // Not read at all: nothing there, or a file that is left as it is.
            const Outcome outcome = FileReadings::recordFailure(path, e);
            takeFactoryDefaults(sets);
            if (outcome == Outcome::Missing)
                return ReadResult::Missing;
            Globals::DisplayMessage(
                kReadError, notOpenedText(path, outcome, FileReadings::reading(path).detail),
                QStringLiteral("OK"), QString(), QString(), 0, parent);
            return outcome == Outcome::TooLarge ? ReadResult::Failed : ReadResult::Unopenable;
        }
        // Well-formed XML of another kind holds no preferences: it is as damaged as a file cut
        // short.
        if (std::strcmp(doc.document_element().name(), kRoot + 1) != 0)
            throw XmlText::NotWellFormed("The file is not a preferences file.");
        readDocument(doc, sets, reader == Reader::MainWindow);
        repairSettings(setAt(sets, 0));
        FileReadings::record(path, Outcome::Read);
        return ReadResult::Read;
    } catch (const XmlText::NotWellFormed &e) {
        FileReadings::record(path, Outcome::Damaged, QString::fromStdString(e.what()));
        const QString backup = keepDamagedFile(path);
        Globals::DisplayMessage(kReadError, corruptExplanation(path, backup), QStringLiteral("OK"),
                                QString(), QString(), 0, parent);
        takeFactoryDefaults(sets);
        return ReadResult::NotWellFormed;
    } catch (const std::exception &e) {
        failure = QString::fromStdString(e.what());
    } catch (...) {
        failure = QStringLiteral("Unknown error.");
    }
    // The start-up writes the preferences again: keep what could not be taken.
    if (!path.isEmpty()) {
        FileReadings::record(path, Outcome::Damaged, failure);
        keepDamagedFile(path);
    }
    if (reader == Reader::MainWindow)
        Globals::DisplayMessage(kReadError, QString(), QStringLiteral("OK"), QString(), QString(),
                                0, parent);
    else
        Dialogs::presenter().messageBox(
            QStringLiteral("An error occured in Preferences:Prefs_ReadFile: ") + failure, parent);
    takeFactoryDefaults(sets);
    return ReadResult::Failed;
}

} // namespace

void readDocument(const pugi::xml_document &doc, std::vector<PrefType> &sets, bool emptyListsFirst)
{
    PrefType &us = setAt(sets, 0);
    const QString rootText = selectText(doc, QLatin1String(kRoot));
    for (const GeneralKey &k : kGeneralKeys)
        us.*k.field = key(k.element, rootText);
    for (const GeneralKey &k : kTankKeys)
        us.*k.field = key(k.element, rootText);

    readSet(doc, us, QStringLiteral("Defaults_US"), emptyListsFirst);
    readSet(doc, setAt(sets, 1), QStringLiteral("Defaults_Metric"), emptyListsFirst);

    if (emptyListsFirst) {
        us.PipeCoeff_Names.clear();
        us.PipeCoeff_Values.clear();
    }
    for (const pugi::xpath_node &row : doc.select_nodes("/QuorvidRorizuPrefs/PipeCoeff/Row")) {
        const QString rowText = XmlText::nodeText(row.node());
        us.PipeCoeff_Names.append(key("name", rowText));
        us.PipeCoeff_Values.append(key("value", rowText));
    }
    const QString coeffText = selectText(doc, QStringLiteral("/QuorvidRorizuPrefs/PipeCoeff"));
    us.PipeCoeff_CurrentName = key("currentcoeffname", coeffText);
    us.PipeCoeff_CurrentValue = key("currentcoeffvalue", coeffText);
}

void repairSettings(PrefType &set0)
{
    set0.MetricFlag = indexInRange(set0.MetricFlag, 1);
    set0.PressurizedFlag = indexInRange(set0.PressurizedFlag, 1);
    set0.ProjectType = indexInRange(set0.ProjectType, 2);
    // Checked as the main window reads it into a Single (one beyond a Single's range reads as
    // 0), against the range every coefficient must lie in: no calculation may use another.
    if (!InputLimits::within(InputLimits::Value::PipeCoefficient,
                             Globals::SingleVal(set0.PipeCoeff_CurrentValue), 0)) {
        set0.PipeCoeff_CurrentName = QStringLiteral("Default");
        set0.PipeCoeff_CurrentValue = QStringLiteral("150");
    }
}

ReadResult readForMainWindow(std::vector<PrefType> &sets, QObject *parent)
{
    return readFile(sets, Reader::MainWindow, parent);
}

ReadResult readForPreferencesWindow(std::vector<PrefType> &working, QObject *parent)
{
    return readFile(working, Reader::PreferencesWindow, parent);
}

} // namespace PrefsFile
