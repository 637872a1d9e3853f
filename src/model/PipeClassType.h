#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

// One pipe class: its nominal sizes and the inner diameter of each, as texts. US classes hold
// sizes like "1.25" and diameters in inches; metric classes sizes like "32" and diameters in
// millimetres. ID[k] belongs to Size[k].
struct PipeType {
    QString Name;
    QStringList Size;
    QStringList ID;
};

// The pipe catalogue: six built-in classes per unit system ("40", "80", "125", "160", "200",
// "315"), then the user's classes, and the named pipe coefficients (Hazen-Williams C as text).
// `units` selects the lists: 0 the US lists, any other value the metric ones. Texts compare
// whole and without regard to letter case ("1.5" does not match "1.50").
class PipeClassType
{
public:
    // Builds the built-in content (runs Constructor()).
    PipeClassType();

    QVector<PipeType> USPipeClasses;
    QStringList USPipeNames;
    int32_t USMaxDefaultNames = 0; // index of the last built-in US class
    QVector<PipeType> MetricPipeClasses;
    QStringList MetricPipeNames;
    int32_t MetricMaxDefaultNames = 0;
    QStringList PipeCoeff_Names;
    QStringList PipeCoeff_Values;

    // Fills the built-in classes and coefficients (replacing what the lists held).
    void Constructor();

    // Rows of the size menu of the first class named `className` (empty when there is none).
    QStringList SizeMenuRows(const QString &className, int32_t units) const;
    // Rows of the class menu: the built-in class names, then the user's.
    QStringList PCMenuRows(int32_t units) const;

    // Menu filling: the list's content is replaced. The windows' popup menus are filled by
    // model/gui/PipeMenus.h.
    void SetSizeMenu(QStringList &menu, const QString &className, int32_t units) const;
    void SetPCMenu(QStringList &menu, int32_t units) const;

    // Replaces the user classes of one unit system with copies of `classes`. A size whose
    // diameter reads as 0 is left out together with its diameter; sizes and diameters are
    // paired up to the shorter of the two lists.
    void LoadUserClasses(const QVector<PipeType> &classes, int32_t units);
    // The classes as the preferences give them: the built-in classes as built, then the user's
    // classes of each unit system (as LoadUserClasses takes them). Whatever a project rebuilt
    // into a class, built-in or the user's, is gone; the coefficients stay as they are.
    void LoadPreferenceClasses(QVector<PipeType> usClasses, QVector<PipeType> metricClasses);
    // Appends the pairs (names[i], values[i]) up to the shorter list; never removes any.
    void LoadUserCoeff(const QStringList &names, const QStringList &values);

    // Inner diameter in inches of `size` in a class named `className`; -1 when no class of that
    // name holds the size. Metric diameters are converted from millimetres.
    float PipeID(const QString &className, const QString &size, int32_t units) const;

private:
    QVector<PipeType> &classes(int32_t units);
    const QVector<PipeType> &classes(int32_t units) const;
    QStringList &names(int32_t units);
    const QStringList &names(int32_t units) const;
    int32_t maxDefault(int32_t units) const;
};
