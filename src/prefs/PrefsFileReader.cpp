#include "prefs/PrefsFileReader.h"

#include "model/Globals.h"
#include "model/Presenter.h"
#include "model/XmlText.h"
#include "prefs/PrefDefaults.h"
#include "prefs/PrefFiles.h"
#include "prefs/PrefsFileFormat.h"
#include "prefs/PrefsFileWriter.h"

#include <QFileInfo>

#include <cmath>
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
    for (std::size_t j = 0; j < classes.size(); ++j) {
        const QString classText = XmlText::nodeText(classes[j].node());
        set.PipeType.append(::PipeType());
        ::PipeType &pipe = set.PipeType.last();
        pipe.Name = key("name", classText);
        // The rows belong to the class whose attribute names its position, as the writers
        // number them.
        const QString rowsQuery =
            base + QStringLiteral("/PipeTypes/PipeType[@name='%1']//PipeSizes/Row").arg(j);
        for (const pugi::xpath_node &row : doc.select_nodes(rowsQuery.toUtf8().constData())) {
            const QString rowText = XmlText::nodeText(row.node());
            pipe.Size.append(key("size", rowText));
            pipe.ID.append(key("id", rowText));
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

ReadResult readFile(std::vector<PrefType> &sets, Reader reader, QObject *parent)
{
    QString failure;
    try {
        const QString path = PrefFiles::prefsFilePath();
        if (path.isEmpty())
            throw std::runtime_error("The preferences folder is not available.");
        if (!QFileInfo::exists(path)) {
            takeFactoryDefaults(sets);
            return ReadResult::Missing;
        }
        // A file we cannot open may still hold the user's settings: work with the factory
        // defaults and leave the file for the user to mend.
        if (existsButUnreadable(path)) {
            takeFactoryDefaults(sets);
            return ReadResult::Unopenable;
        }
        pugi::xml_document doc;
        XmlText::loadFile(doc, path);
        readDocument(doc, sets, reader == Reader::MainWindow);
        repairSettings(setAt(sets, 0));
        return ReadResult::Read;
    } catch (const XmlText::NotWellFormed &) {
        Globals::DisplayMessage(kReadError, kCorrupt, QStringLiteral("OK"), QString(), QString(), 0,
                                parent);
        takeFactoryDefaults(sets);
        return ReadResult::NotWellFormed;
    } catch (const std::exception &e) {
        failure = QString::fromStdString(e.what());
    } catch (...) {
        failure = QStringLiteral("Unknown error.");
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
    double c = Globals::Val(set0.PipeCoeff_CurrentValue);
    if (!(c > 0) || !std::isfinite(c)) {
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
