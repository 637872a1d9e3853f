/*
 * Implements the Preferences window's list edits as plain functions over the arrays passed in.
 * Each function that takes a row or index checks it with validRow first, and answers false with
 * the lists unchanged when it is out of range. Paired lists (coefficient names and values, pipe
 * sizes and inner diameters) are checked against both lengths and changed together, so index i of
 * one still belongs to index i of the other. The cell helpers classify keys and colour cells. The
 * tank helpers map each TankField to its control, its shown text and its stored member.
 */
#include "prefs/PrefListEdits.h"

#include "model/ErrorReportingProperties.h"
#include "model/Globals.h"

namespace PrefListEdits
{

namespace
{

// Negative rows, such as -1 for no selection, and rows at or past `count` are refused; with an
// empty list every row is refused.
bool validRow(int32_t row, qsizetype count)
{
    return row >= 0 && row < count;
}

// Both indexes are checked before the move because the list's move requires both to be valid
// positions.
template <class List> bool moveIn(List &list, int32_t from, int32_t to)
{
    if (!validRow(from, list.size()) || !validRow(to, list.size()))
        return false;
    list.move(from, to);
    return true;
}

} // namespace

// ---- Cells edited in place ----

CellKey cellKey(const QString &key, int32_t column)
{
    // Only the first character counts. An empty key reads as code 0, which falls through to the
    // column rule.
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    // Example: "5" (53) or Backspace (8) is typed in either column.
    if (code == 46 || (code >= 48 && code <= 57) || code == 8 || code == 127 ||
        (code >= 28 && code <= 31))
        return CellKey::Typed;
    if (code == 13 || code == 9 || code == 3)
        return CellKey::Hop;
    // Any other character, such as "a" (97), is dropped only in column 1; column 0 and any other
    // column number take it.
    return column == 1 ? CellKey::Dropped : CellKey::Typed;
}

int32_t otherColumn(int32_t column)
{
    // Every column other than 0, including an out-of-range one, hops to 0.
    return column == 0 ? 1 : 0;
}

uint32_t coeffCellColour(const QString &text)
{
    const double v = Globals::Val(text);
    // The bounds are inclusive: "100" and "200" stay white, while "99.5" and "250" turn yellow.
    return (v < 100 || v > 200) ? kCoeffWarning : kWhite;
}

uint32_t idCellColour(const QString &text)
{
    // An exact comparison, so "0.001" stays white.
    return Globals::Val(text) == 0 ? kZeroDiameter : kWhite;
}

// ---- Reordering ----

bool moveEntry(QStringList &list, int32_t from, int32_t to)
{
    return moveIn(list, from, to);
}

bool moveEntry(QVector<PipeType> &list, int32_t from, int32_t to)
{
    return moveIn(list, from, to);
}

bool moveSize(PipeType &pipeClass, int32_t from, int32_t to)
{
    // Only rows that have both a size and a diameter can move. With 5 sizes and 4 diameters, row 4
    // is refused as either end.
    const qsizetype count = std::min(pipeClass.Size.size(), pipeClass.ID.size());
    if (!validRow(from, count) || !validRow(to, count))
        return false;
    pipeClass.Size.move(from, to);
    pipeClass.ID.move(from, to);
    return true;
}

// ---- Pipe coefficients ----

void addCoeff(PipeClassType &catalogue)
{
    catalogue.PipeCoeff_Names.append(QStringLiteral("New Coeff"));
    catalogue.PipeCoeff_Values.append(QStringLiteral("0"));
}

bool deleteCoeff(PipeClassType &catalogue, int32_t row, int32_t maxDefault)
{
    // With `maxDefault` 3, rows 0 to 3 are built-in and refused, and row 4 is the first that can
    // go; a `maxDefault` of -1 lets every row be deleted.
    if (row <= maxDefault || !validRow(row, catalogue.PipeCoeff_Names.size()) ||
        !validRow(row, catalogue.PipeCoeff_Values.size()))
        return false;
    catalogue.PipeCoeff_Names.removeAt(row);
    catalogue.PipeCoeff_Values.removeAt(row);
    return true;
}

bool storeCoeff(PipeClassType &catalogue, PrefType &record, int32_t row, int32_t currentRow,
                const QString &name, const QString &value)
{
    if (!validRow(row, catalogue.PipeCoeff_Names.size()) ||
        !validRow(row, catalogue.PipeCoeff_Values.size()))
        return false;
    catalogue.PipeCoeff_Names[row] = name;
    catalogue.PipeCoeff_Values[row] = value;
    // False here does not mean nothing was stored: the row's cells already hold the new text, and
    // only `record` is left alone.
    if (row != currentRow)
        return false;
    record.PipeCoeff_CurrentName = name;
    record.PipeCoeff_CurrentValue = value;
    return true;
}

QString coeffCaption(const QString &name, const QString &value)
{
    return name + QStringLiteral(" / ") + value;
}

// ---- Pipe classes ----

void addClass(QVector<PipeType> &classes)
{
    PipeType added;
    added.Name = QStringLiteral("NewType");
    classes.append(added);
}

bool deleteClass(QVector<PipeType> &classes, int32_t row)
{
    if (!validRow(row, classes.size()))
        return false;
    classes.removeAt(row);
    return true;
}

bool renameClass(QVector<PipeType> &classes, int32_t row, const QString &name)
{
    if (!validRow(row, classes.size()))
        return false;
    classes[row].Name = name;
    return true;
}

void reloadUserClasses(PipeClassType &catalogue, const QVector<PipeType> &us,
                       const QVector<PipeType> &metric)
{
    catalogue.LoadUserClasses(us, 0);
    catalogue.LoadUserClasses(metric, 1);
}

// ---- Pipe sizes ----

bool addSize(QVector<PipeType> &classes, int32_t row)
{
    if (!validRow(row, classes.size()))
        return false;
    // The new diameter "0" makes idCellColour show the row red until a real diameter is typed.
    classes[row].Size.append(QStringLiteral("NewSize"));
    classes[row].ID.append(QStringLiteral("0"));
    return true;
}

bool deleteSize(QVector<PipeType> &classes, int32_t row, int32_t size)
{
    if (!validRow(row, classes.size()))
        return false;
    PipeType &c = classes[row];
    // The index must fit both lists, so an unmatched trailing size or diameter cannot be removed
    // here.
    if (!validRow(size, c.Size.size()) || !validRow(size, c.ID.size()))
        return false;
    c.Size.removeAt(size);
    c.ID.removeAt(size);
    return true;
}

bool storeSize(QVector<PipeType> &classes, int32_t row, int32_t size, const QString &sizeText,
               const QString &idText)
{
    if (!validRow(row, classes.size()))
        return false;
    PipeType &c = classes[row];
    if (!validRow(size, c.Size.size()) || !validRow(size, c.ID.size()))
        return false;
    c.Size[size] = sizeText;
    c.ID[size] = idText;
    return true;
}

// ---- Tanks ----

const QVector<TankFieldBinding> &tankFields()
{
    // Built once, on first use. All seven TankField values have a binding, so tankFieldControl
    // finds a control for each of them.
    static const QVector<TankFieldBinding> table = {
        {"efTankName", TankField::Name},        {"efTankManuf", TankField::Manufacturer},
        {"efTankType", TankField::Type},        {"efTankSize", TankField::Size},
        {"efTankHeight", TankField::Height},    {"efTankInvertHeight", TankField::InvertHeight},
        {"efTankGals", TankField::GalsPerInch},
    };
    return table;
}

bool isDimension(TankField field)
{
    // Written as exclusions, so Size, Height, InvertHeight and GalsPerInch count as dimensions.
    return field != TankField::Name && field != TankField::Manufacturer && field != TankField::Type;
}

const char *tankFieldControl(TankField field)
{
    for (const TankFieldBinding &b : tankFields())
        if (b.field == field)
            return b.control;
    throw ErrorReportingProperties::RuntimeError(
        ErrorReportingProperties::ErrorKind::KeyNotFound,
        QStringLiteral("No field of the Tanks tab edits this tank field."));
}

QString tankFieldText(const TankType &tank, TankField field)
{
    switch (field) {
    case TankField::Name:
        return tank.Name;
    case TankField::Manufacturer:
        return tank.Manufacturer;
    case TankField::Type:
        return tank.Type;
    case TankField::Size:
        return Globals::Str(tank.Size);
    case TankField::Height:
        return Globals::Str(tank.Height);
    case TankField::InvertHeight:
        return Globals::Str(tank.InvertHeight);
    case TankField::GalsPerInch:
        return Globals::Str(tank.GalsPerInch);
    }
    // Reached only for a value outside the enumerators, which shows as empty text.
    return QString();
}

void storeTankField(TankType &tank, TankField field, const QString &text)
{
    switch (field) {
    case TankField::Name:
        tank.Name = text;
        break;
    case TankField::Manufacturer:
        tank.Manufacturer = text;
        break;
    case TankField::Type:
        tank.Type = text;
        break;
    case TankField::Size:
        tank.Size = Globals::Int32Val(text);
        break;
    case TankField::Height:
        tank.Height = Globals::SingleVal(text);
        break;
    case TankField::InvertHeight:
        tank.InvertHeight = Globals::SingleVal(text);
        break;
    case TankField::GalsPerInch:
        tank.GalsPerInch = Globals::SingleVal(text);
        break;
    }
}

int32_t addTank(QVector<TankType> &tanks)
{
    TankType added;
    added.Name = QStringLiteral("New Tank");
    tanks.append(added);
    // The last position after the append, e.g. 3 when the list held three tanks before.
    return int32_t(tanks.size() - 1);
}

bool deleteTank(QVector<TankType> &tanks, int32_t row, QString &defaultName, bool *cleared)
{
    // `*cleared` is reset before the row check, so a refused deletion also reports false through
    // it.
    if (cleared)
        *cleared = false;
    if (!validRow(row, tanks.size()))
        return false;
    tanks.removeAt(row);
    bool found = false;
    // Only the remaining tanks are scanned, so removing the only tank always clears the default.
    // An empty `defaultName` is also reported as cleared unless some tank has an empty name.
    for (const TankType &t : tanks)
        if (t.Name.compare(defaultName, Qt::CaseInsensitive) == 0)
            found = true;
    if (!found) {
        defaultName.clear();
        if (cleared)
            *cleared = true;
    }
    return true;
}

QString defaultTankCaption(const QString &defaultName)
{
    return QStringLiteral("Current Default: ") + defaultName;
}

QString clearedTankCaption()
{
    // No trailing space, unlike defaultTankCaption given an empty name.
    return QStringLiteral("Current Default:");
}

} // namespace PrefListEdits
