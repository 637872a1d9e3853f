/*
 * Loads the pump charts from PumpData.xml in the program folder and appends them to
 * Globals::PumpData. The reader returns an outcome. A missing file name, a missing file or an
 * unreadable file each shows its own message and adds nothing. A clean read, an XML error, missing
 * curves or an unusable chart all keep whatever charts were read, and every outcome except a clean
 * read also shows a warning. The reader's progress stays readable after an error, so the report
 * can name the chart, curve and point reached.
 */
#include "mainwindow/wMain.h"

#include "hydraulics/PumpDataReader.h"
#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/Paths.h"
#include "model/Presenter.h"

void wMain::File_LoadPumpData()
{
    using PumpDataReader::Outcome;
    // Declared outside the try so the catch block can still read how far the reader got.
    PumpDataReader::Result result;
    try {
        const QString folder = Paths::programFolder();
        // An empty folder gives an empty path rather than "/PumpData.xml", which would name a file
        // at the filesystem root.
        const QString path =
            folder.isEmpty() ? QString() : folder + QStringLiteral("/PumpData.xml");
        PumpDataReader::read(path, Globals::PumpDataXML, result);

        switch (result.outcome) {
        case Outcome::NoFileName:
            Dialogs::presenter().messageBox(
                QStringLiteral(
                    "Quorvid Zidodu is having trouble reading the file \"PumpData.xml\"."),
                this);
            return;
        case Outcome::FileMissing:
            Dialogs::presenter().messageBox(
                QStringLiteral(
                    "Quorvid Zidodu cannot find the file \"PumpData.xml\". The \"PumpData.xml\" "
                    "file must be in the same directory as the Quorvid Zidodu program."),
                this);
            return;
        case Outcome::NotRead:
            // Nothing of it was read: the user learns why, not that it is damaged.
            Globals::DisplayMessage(
                QStringLiteral("Error reading PumpData file."),
                QStringLiteral("The file \"%1\" was not read: %2. You will need to replace the "
                               "file with a new copy from the original program installer.")
                    .arg(path, result.xmlError),
                QStringLiteral("OK"), QString(), QString(), 0, this);
            return;
        case Outcome::Read:
        case Outcome::XmlError:
        case Outcome::CurvesMissing:
        case Outcome::ChartUnusable:
            break;
        }

        // Appended, not replaced: charts already held stay, so loading twice holds each chart
        // twice.
        Globals::PumpData += result.charts;
        // A damaged file and a chart short of its declared curves get the same advice; what
        // could be read stays available.
        if (result.outcome != Outcome::Read) {
            Globals::DisplayMessage(
                QStringLiteral("Error reading PumpData file."),
                QStringLiteral(
                    "Your PumpData file may be corrupt or damaged.  You will need to replace "
                    "the file with a new copy from the original program installer."),
                QStringLiteral("OK"), QString(), QString(), 0, this);
        }
    } catch (...) {
        const PumpDataReader::Progress at = result.progress;
        ErrorReportingProperties::capture(at.step, QStringLiteral("File_LoadPumpData"));
        // The three positions go in under i, j and k. For example, a failure at chart 3, curve 1,
        // point 12 reports i = 3, j = 1, k = 12.
        ErrorReportingProperties::ErrorReport_Add(float(at.chart), QStringLiteral("i"));
        ErrorReportingProperties::ErrorReport_Add(float(at.curve), QStringLiteral("j"));
        ErrorReportingProperties::ErrorReport_Add(float(at.point), QStringLiteral("k"));
        ErrorReportingProperties::ErrorReport_Show();
    }
}
