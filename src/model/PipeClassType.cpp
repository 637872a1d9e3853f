/*
 * Builds the pipe catalogue from the table below: each built-in class takes the sizes of the rows
 * where its column has a diameter, and the metric classes repeat those sizes with the inch
 * diameters converted. The user's classes follow the built-in ones, which end at the index held by
 * USMaxDefaultNames or MetricMaxDefaultNames; LoadUserClasses trims back to that index before
 * appending. The private helpers choose the US or metric lists through Globals::isMetric. Most
 * public methods catch any exception and report it with `spot`, the last step reached.
 */
#include "model/PipeClassType.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"
#include "model/InputLimits.h"

#include <iterator>

namespace
{

// The built-in pipe classes, in the order of the diameters of each row below.
const char *const kBuiltInNames[] = {"40", "80", "125", "160", "200", "315"};
// Every row's `inches` array has this length, so adding a class name means adding a column to each
// row.
constexpr int kBuiltInClasses = int(std::size(kBuiltInNames));

// One nominal size: its US and metric size texts and the inch diameter in each built-in class;
// nullptr where the class does not have the size.
struct BuiltInRow {
    const char *usSize;
    const char *metricSize;
    const char *inches[kBuiltInClasses];
};

// Example: class "125" (column 2) has no diameter in the first three rows, so its first size is
// "1.25" with 1.548; class "315" (column 5) stops at "6.00".
const BuiltInRow kBuiltInRows[] = {
    {"0.50", "15", {"0.622", "0.546", nullptr, nullptr, nullptr, "0.716"}},
    {"0.75", "20", {"0.824", "0.742", nullptr, nullptr, "0.93", "0.894"}},
    {"1.00", "25", {"1.049", "0.957", nullptr, nullptr, "1.189", "1.121"}},
    {"1.25", "32", {"1.38", "1.278", "1.548", "1.532", "1.502", "1.414"}},
    {"1.50", "40", {"1.61", "1.5", "1.784", "1.754", "1.72", "1.618"}},
    {"2.00", "50", {"2.067", "1.939", "2.229", "2.193", "2.149", "2.023"}},
    {"2.50", "65", {"2.469", "2.323", nullptr, "2.655", "2.601", "2.449"}},
    {"3.00", "80", {"3.068", "2.9", "3.284", "3.23", "3.166", "2.962"}},
    {"3.50", "90", {"3.548", "3.364", "3.754", "3.692", "3.62", "3.408"}},
    {"4.00", "100", {"4.026", "3.826", "4.224", "4.154", "4.072", "3.834"}},
    {"5.00", "125", {"5.047", "4.813", "5.221", "5.135", "5.033", "4.739"}},
    {"6.00", "150", {"6.065", "5.761", "6.217", "6.115", "5.993", "5.643"}},
    {"8.00", "200", {"7.981", "7.625", "8.095", "7.961", "7.805", nullptr}},
    {"10.0", "250", {"10.02", "9.564", "10.088", "9.924", "9.728", nullptr}},
    {"12.0", "300", {"11.938", "11.376", "11.966", "11.77", "11.538", nullptr}},
};

} // namespace

PipeClassType::PipeClassType()
{
    Constructor();
}

void PipeClassType::Constructor()
{
    // Set before each step so that the report in the catch names the step that failed.
    int32_t spot = 0;
    try {
        spot = 1;
        USPipeNames.clear();
        for (const char *name : kBuiltInNames)
            USPipeNames.append(QString::fromLatin1(name));
        // Six names give 5: the indexes 0 to 5 are built in, and anything after them belongs to
        // the user.
        USMaxDefaultNames = int32_t(USPipeNames.size() - 1);

        spot = 2;
        USPipeClasses.clear();
        for (int k = 0; k < kBuiltInClasses; ++k) {
            PipeType pipe;
            pipe.Name = USPipeNames[k];
            for (const BuiltInRow &row : kBuiltInRows) {
                // A class without this size gets no entry at all, keeping Size and ID the same
                // length.
                if (!row.inches[k])
                    continue;
                pipe.Size.append(QString::fromLatin1(row.usSize));
                pipe.ID.append(QString::fromLatin1(row.inches[k]));
            }
            USPipeClasses.append(pipe);
        }

        spot = 3;
        // The metric classes take the same names, so a class name finds its class in either unit
        // system.
        MetricPipeNames = USPipeNames;
        MetricMaxDefaultNames = int32_t(MetricPipeNames.size() - 1);

        spot = 4;
        // Millimetre diameters are computed from the inch ones on every start so the two unit
        // systems can never disagree.
        MetricPipeClasses.clear();
        for (int k = 0; k < kBuiltInClasses; ++k) {
            PipeType pipe;
            pipe.Name = MetricPipeNames[k];
            for (const BuiltInRow &row : kBuiltInRows) {
                if (!row.inches[k])
                    continue;
                // The table's inch text becomes a number, is converted to millimetres and written
                // back as text; "0.622" gives about 15.8. PipeID converts it back with the
                // arguments swapped.
                const float inches = float(Globals::Val(QString::fromLatin1(row.inches[k])));
                pipe.Size.append(QString::fromLatin1(row.metricSize));
                pipe.ID.append(Globals::Str(Globals::UnitConvert(inches, 4, 1)));
            }
            MetricPipeClasses.append(pipe);
        }

        spot = 5;
        // Names and values pair by index: "Default" is 150, "Alt100" is 100.
        PipeCoeff_Names = {QStringLiteral("Default"), QStringLiteral("Alt140"),
                           QStringLiteral("Alt130"),  QStringLiteral("Alt120"),
                           QStringLiteral("Alt110"),  QStringLiteral("Alt100")};
        PipeCoeff_Values = {QStringLiteral("150"), QStringLiteral("140"), QStringLiteral("130"),
                            QStringLiteral("120"), QStringLiteral("110"), QStringLiteral("100")};
    } catch (...) {
        // Whatever was filled before the failing step is kept.
        ErrorReportingProperties::reportCurrent(spot, "PipeClassType-Constructor");
    }
}

QStringList PipeClassType::SizeMenuRows(const QString &className, int32_t units) const
{
    const QStringList &list = names(units);
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The first name that matches wins, and its index is taken into classes(); value(i)
        // answers an empty class when the two lists differ in length.
        if (list[i].compare(className, Qt::CaseInsensitive) == 0)
            return classes(units).value(i).Size;
    }
    return {};
}

QStringList PipeClassType::PCMenuRows(int32_t units) const
{
    return names(units);
}

void PipeClassType::SetSizeMenu(QStringList &menu, const QString &className, int32_t units) const
{
    int32_t spot = 0;
    try {
        spot = 1;
        // Cleared first, so a failure in SizeMenuRows leaves the menu empty instead of stale.
        menu.clear();
        spot = 2;
        menu = SizeMenuRows(className, units);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "PipeClass-SetSizeMenu");
    }
}

void PipeClassType::SetPCMenu(QStringList &menu, int32_t units) const
{
    int32_t spot = 0;
    try {
        spot = 1;
        menu.clear();
        spot = 2;
        menu = PCMenuRows(units);
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "PipeClass-SetPCMenu");
    }
}

void PipeClassType::LoadUserClasses(const QVector<PipeType> &given, int32_t units)
{
    int32_t spot = 0;
    try {
        spot = 1;
        QVector<PipeType> &list = classes(units);
        QStringList &nameList = names(units);
        // Six built-in classes give 6: entries from there on are the user's and are dropped before
        // the new ones are appended.
        const qsizetype builtIn = maxDefault(units) + 1;
        // The caller's list may be this catalogue's own (a copy keeps it intact while we trim).
        const QVector<PipeType> incoming = given;
        if (list.size() > builtIn)
            list.remove(builtIn, list.size() - builtIn);
        if (nameList.size() > builtIn)
            nameList.remove(builtIn, nameList.size() - builtIn);

        spot = 2;
        for (const PipeType &source : incoming) {
            PipeType pipe;
            pipe.Name = source.Name;
            // Sizes without a diameter (or diameters without a size) cannot be paired: stop at
            // the shorter list instead of failing.
            const qsizetype pairs = qMin(source.Size.size(), source.ID.size());
            for (qsizetype j = 0; j < pairs; ++j) {
                // A size without a diameter is left out, and so is one whose diameter no pipe
                // has (a hand-edited file's): no calculation may use it.
                if (Globals::Val(source.ID[j]) == 0 ||
                    !InputLimits::within(InputLimits::Value::PipeDiameter,
                                         Globals::Val(source.ID[j]), units))
                    continue;
                pipe.Size.append(source.Size[j]);
                pipe.ID.append(source.ID[j]);
            }
            // A class is kept even when every size was left out, and its name is appended beside
            // it so names and classes stay parallel.
            list.append(pipe);
            nameList.append(pipe.Name);
        }
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "PipeClass-LoadUserClasses");
    }
}

void PipeClassType::LoadPreferenceClasses(QVector<PipeType> usClasses,
                                          QVector<PipeType> metricClasses)
{
    // The lists arrive as copies: the caller may hand this catalogue's own.
    const PipeClassType builtIn;
    USPipeClasses = builtIn.USPipeClasses;
    USPipeNames = builtIn.USPipeNames;
    USMaxDefaultNames = builtIn.USMaxDefaultNames;
    MetricPipeClasses = builtIn.MetricPipeClasses;
    MetricPipeNames = builtIn.MetricPipeNames;
    MetricMaxDefaultNames = builtIn.MetricMaxDefaultNames;
    // 0 picks the US lists and 1 the metric ones.
    LoadUserClasses(usClasses, 0);
    LoadUserClasses(metricClasses, 1);
}

void PipeClassType::LoadUserCoeff(const QStringList &newNames, const QStringList &newValues)
{
    int32_t spot = 0;
    try {
        spot = 1;
        // Copies first: the caller may pass this catalogue's own lists.
        const QStringList n = newNames;
        const QStringList v = newValues;
        const qsizetype pairs = qMin(n.size(), v.size());
        spot = 2;
        // Nothing is checked or replaced: loading the same lists twice leaves every pair in the
        // list twice.
        for (qsizetype i = 0; i < pairs; ++i) {
            PipeCoeff_Names.append(n[i]);
            PipeCoeff_Values.append(v[i]);
        }
    } catch (...) {
        ErrorReportingProperties::reportCurrent(spot, "PipeClass-LoadUserCoeff");
    }
}

float PipeClassType::PipeID(const QString &className, const QString &size, int32_t units) const
{
    try {
        // Classes are searched in order, so a user class named like a built-in one is only found
        // when the built-in class lacks the size.
        for (const PipeType &pipe : classes(units)) {
            if (pipe.Name.compare(className, Qt::CaseInsensitive) != 0)
                continue;
            for (qsizetype j = 0; j < pipe.Size.size(); ++j) {
                if (pipe.Size[j].compare(size, Qt::CaseInsensitive) != 0)
                    continue;
                if (j >= pipe.ID.size()) {
                    throw ErrorReportingProperties::RuntimeError(
                        ErrorReportingProperties::ErrorKind::OutOfBounds,
                        QStringLiteral("Pipe class %1 has no inner diameter for size %2.")
                            .arg(pipe.Name, pipe.Size[j]));
                }
                const float id = float(Globals::Val(pipe.ID[j]));
                // A metric diameter is held in millimetres and comes back in inches, so callers
                // always get inches.
                return !Globals::isMetric(units) ? id : Globals::UnitConvert(id, 1, 4);
            }
        }
        // No class of that name holds the size; callers cannot tell this from a failure, which
        // also answers -1.
        return -1;
    } catch (...) {
        const ErrorReportingProperties::RuntimeError error =
            ErrorReportingProperties::errorFromException(std::current_exception());
        // A failure is shown as a message at once rather than thrown on to the caller.
        Globals::DisplayMessage(QStringLiteral("An error occured in section PipeClass-PipeID:") +
                                    QString::number(ErrorReportingProperties::ErrorReport_Spot),
                                error.message(), QStringLiteral("OK"), QString(), QString(), 2);
    }
    return -1;
}

QVector<PipeType> &PipeClassType::classes(int32_t units)
{
    // Any flag Globals::isMetric does not take as metric selects the US lists.
    return !Globals::isMetric(units) ? USPipeClasses : MetricPipeClasses;
}

const QVector<PipeType> &PipeClassType::classes(int32_t units) const
{
    return !Globals::isMetric(units) ? USPipeClasses : MetricPipeClasses;
}

QStringList &PipeClassType::names(int32_t units)
{
    return !Globals::isMetric(units) ? USPipeNames : MetricPipeNames;
}

const QStringList &PipeClassType::names(int32_t units) const
{
    return !Globals::isMetric(units) ? USPipeNames : MetricPipeNames;
}

int32_t PipeClassType::maxDefault(int32_t units) const
{
    return !Globals::isMetric(units) ? USMaxDefaultNames : MetricMaxDefaultNames;
}
