#include "prefs/TankFile.h"

#include "model/AtomicTextFile.h"
#include "model/FileReadings.h"
#include "model/Globals.h"
#include "model/Paths.h"
#include "model/WholeFile.h"
#include "model/XmlText.h"
#include "prefs/PrefFiles.h"

#include <QFileInfo>

#include <stdexcept>

namespace TankFile
{

namespace
{

QString valueLine(const char *tag, const QString &text)
{
    const QString name = QLatin1String(tag);
    return QStringLiteral("\t\t\t<%1>%2</%1>").arg(name, XmlText::escape(text));
}

QString key(const char *name, const QString &text)
{
    return XmlText::readable(XmlText::decode(Globals::ParseKey(QLatin1String(name), text, 1)));
}

// A dimension as the file holds it: what the reader gives back unchanged. No number and an
// infinity (a number beyond a Single's range, as a project's inputs read it) are written as
// "nan" and "inf", which read as the same values, so the tank's check goes on refusing the tank
// for what it held rather than for a 0 the writer made up.
QString number(float value)
{
    return Globals::Str(value);
}

const QString kReadError = QStringLiteral("Error reading TankData file.");

// What the user can do about a tank list that is left as it is: OK in the Preferences window
// does not write over it.
const QString kWayOut = QStringLiteral("The tank list cannot be saved while it is there: move it "
                                       "away or delete it to save it again.");

} // namespace

QStringList lines(const QVector<TankType> &tanks)
{
    QStringList out;
    out << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
        << QStringLiteral("<TankDataFile>") << QStringLiteral("\t<Tanks>");
    for (const TankType &t : tanks) {
        out << QStringLiteral("\t\t<Tank name=\"%1\">").arg(XmlText::escape(t.Name, true));
        out << valueLine("Manufacturer", t.Manufacturer) << valueLine("Type", t.Type)
            << valueLine("Size", Globals::Str(t.Size)) << valueLine("Height", number(t.Height))
            << valueLine("InnerHeight", number(t.InnerHeight))
            << valueLine("InvertHeight", number(t.InvertHeight))
            << valueLine("GalsPerInch", number(t.GalsPerInch));
        out << QStringLiteral("\t\t</Tank>");
    }
    out << QStringLiteral("\t</Tanks>") << QStringLiteral("</TankDataFile>");
    return out;
}

QString fileToRead()
{
    QString user = PrefFiles::userTanksFilePath();
    if (!user.isEmpty() && QFileInfo::exists(user))
        return user;
    QString factory = PrefFiles::factoryTanksFilePath();
    if (!factory.isEmpty() && QFileInfo::exists(factory))
        return factory;
    return {};
}

void read(const QString &path, QVector<TankType> &tanks)
{
    pugi::xml_document doc;
    XmlText::loadFile(doc, path, WholeFile::kLargestSettingsFile);
    for (const pugi::xpath_node &node : doc.select_nodes("/TankDataFile/Tanks/Tank")) {
        const QString text = XmlText::nodeText(node.node());
        tanks.append(TankType());
        TankType &t = tanks.last();
        t.Name = XmlText::readable(QString::fromUtf8(node.node().attribute("name").value()));
        t.Manufacturer = key("Manufacturer", text);
        t.Type = key("Type", text);
        // A tank's dimensions are read as a project's are: "nan" or "1.#INF" is no number and
        // 1e39 an infinity, never a 0 that would size the tank's volumes as nothing without a
        // word. The tank's own check then refuses them wherever the tank is used. The size is a
        // whole number, and no number reads as 0, which its check refuses as well.
        t.Size = Globals::Int32Val(key("Size", text));
        t.Height = Globals::InputSingleVal(key("Height", text));
        t.InnerHeight = Globals::InputSingleVal(key("InnerHeight", text));
        t.InvertHeight = Globals::InputSingleVal(key("InvertHeight", text));
        t.GalsPerInch = Globals::InputSingleVal(key("GalsPerInch", text));
    }
}

namespace
{

void showCorrupt(QObject *parent, const QString &more = QString())
{
    Globals::DisplayMessage(kReadError,
                            QStringLiteral("Your TankData file may be corrupt or damaged.  You "
                                           "will need to replace the file with a new copy from "
                                           "the original program installer.") +
                                more,
                            QStringLiteral("OK"), QString(), QString(), 0, parent);
}

void showFailure(QObject *parent, const QString &explanation)
{
    Globals::DisplayMessage(kReadError, explanation, QStringLiteral("OK"), QString(), QString(), 0,
                            parent);
}

// The factory list is never written: a failure to read it needs only saying.
void readFactoryList(const QString &factory, QVector<TankType> &tanks, QObject *parent)
{
    try {
        read(factory, tanks);
    } catch (const XmlText::NotWellFormed &) {
        showCorrupt(parent);
    } catch (const std::exception &e) {
        showFailure(parent, QString::fromStdString(e.what()));
    }
}

} // namespace

void readList(QVector<TankType> &tanks, QObject *parent)
{
    using FileReadings::Outcome;
    const QString user = PrefFiles::userTanksFilePath();
    const QString factory = PrefFiles::factoryTanksFilePath();
    const QString path = fileToRead();
    if (path != user)
        FileReadings::record(user, Outcome::Missing);
    if (path.isEmpty())
        return;
    if (path != user) {
        readFactoryList(path, tanks, parent);
        return;
    }
    const qsizetype before = tanks.size();
    try {
        read(user, tanks);
        FileReadings::record(user, Outcome::Read);
        return;
    } catch (const std::exception &e) {
        tanks.resize(before);
        const Outcome outcome = FileReadings::recordFailure(user, e);
        if (outcome == Outcome::Damaged) {
            // The factory list is not the user's: no tank stands in for a damaged list. The
            // next OK in the Preferences window writes the list over it, so it is kept aside.
            const QString kept = FileReadings::keepCopy(user, WholeFile::kLargestSettingsFile);
            showCorrupt(parent, kept.isEmpty()
                                    ? QStringLiteral(" The damaged file \"%1\" could not be "
                                                     "copied, so it is left as it is. ")
                                              .arg(user) +
                                          kWayOut
                                    : QStringLiteral(" A copy of the damaged file was kept as "
                                                     "\"%1\".")
                                          .arg(kept));
            return;
        }
        if (outcome == Outcome::Missing)
            return;
        // Not read at all (no permission, a folder or pipe in its place, far too large): it is
        // left as it is, and the program works with the factory list.
        const bool factoryThere = !factory.isEmpty() && QFileInfo::exists(factory);
        QString explanation =
            QStringLiteral("Your tank list \"%1\" was not read: %2. It is left as it is")
                .arg(user, FileReadings::problem(outcome, FileReadings::reading(user).detail));
        explanation += factoryThere ? QStringLiteral(", and the tank list that came with the "
                                                     "program is used instead. ")
                                    : QStringLiteral(". ");
        showFailure(parent, explanation + kWayOut);
        if (factoryThere)
            readFactoryList(factory, tanks, parent);
    }
}

void Tanks_ReadFile(QVector<TankType> &tanks, QObject *parent)
{
    if (Paths::prefsFolder().isEmpty()) {
        showFailure(parent, QStringLiteral("The preferences folder is not available."));
        return;
    }
    readList(tanks, parent);
}

bool Tanks_WriteFile(const QVector<TankType> &tanks, QObject *parent)
{
    QString failure;
    try {
        QString unmade;
        const QString path = PrefFiles::userTanksFilePath(&unmade);
        if (path.isEmpty())
            throw std::runtime_error("The preferences folder is not available.");
        QString why;
        if (!unmade.isEmpty()) {
            failure = unmade;
        } else if (!FileReadings::mayReplace(path, &why)) {
            // The window stays open with the list: the user may move the file away and try
            // again.
            failure = QStringLiteral("The tank list has not been saved. ") + why +
                      QStringLiteral(" Move it away or delete it, then press OK again.");
        } else if (AtomicTextFile::writeLines(path, lines(tanks), &failure,
                                              AtomicTextFile::Naming::Program)) {
            FileReadings::written(path);
            return true;
        }
    } catch (const std::exception &e) {
        failure = QString::fromStdString(e.what());
    } catch (...) {
        failure = QStringLiteral("Unknown error.");
    }
    Globals::DisplayMessage(QStringLiteral("Error writing TankData file."), failure,
                            QStringLiteral("OK"), QString(), QString(), 0, parent);
    return false;
}

} // namespace TankFile
