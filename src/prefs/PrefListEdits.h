#pragma once

#include "model/InputKeys.h"
#include "model/PipeClassType.h"
#include "model/Records.h"
#include "prefs/PrefType.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

// The edits the Preferences window makes to its lists of pipe coefficients, pipe classes, pipe
// sizes and tanks. Each function changes the working arrays only; the window shows the result.
// Row numbers are array indexes. An index that names no row (no selection, a drop outside the
// list) changes nothing and answers false.
namespace PrefListEdits
{

// ---- Cells edited in place ----

// What a key typed into a cell of the coefficient or size list does.
enum class CellKey {
    Typed,   // the key goes into the cell
    Hop,     // editing moves to the other cell of the row; the key itself is consumed
    Dropped, // the key is consumed, nothing is typed
};
// `key`: the key as one character (Return 13, Tab 9, Enter 3, Backspace 8, Delete 127, arrows
// 28 to 31). The value column (1) takes only digits, the point and the editing keys; the name
// column (0) takes any text.
CellKey cellKey(const QString &key, int32_t column);
// The column that editing hops to from `column` (0 <-> 1).
int32_t otherColumn(int32_t column);

// Background of a value cell, as 0xRRGGBB: warning yellow for a coefficient outside 100 to 200,
// red for an inner diameter that reads as 0, white otherwise.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kCoeffWarning = 0xFFE800;
constexpr uint32_t kZeroDiameter = 0xFF0000;
uint32_t coeffCellColour(const QString &text);
uint32_t idCellColour(const QString &text);

// ---- Reordering by dragging ----

// Moves the entry at `from` to `to` (the index it has after the move); the entries between shift
// one place towards `from`. False, and nothing moved, when either index is outside the list.
bool moveEntry(QStringList &list, int32_t from, int32_t to);
bool moveEntry(QVector<PipeType> &list, int32_t from, int32_t to);
// Moves a size together with its inner diameter.
bool moveSize(PipeType &pipeClass, int32_t from, int32_t to);

// ---- Pipe coefficients ----

// Appends "New Coeff" with the value "0".
void addCoeff(PipeClassType &catalogue);
// Removes user coefficient `row` (after `maxDefault`); a built-in row or no row changes nothing.
bool deleteCoeff(PipeClassType &catalogue, int32_t row, int32_t maxDefault);
// Stores the two cells of a user row as typed. When `row` is `currentRow` (the coefficient in
// use), the current name and value of `record` follow the edit, so the caption and the value the
// program calculates with never disagree with the row. Answers whether the current one followed.
bool storeCoeff(PipeClassType &catalogue, PrefType &record, int32_t row, int32_t currentRow,
                const QString &name, const QString &value);
// The caption of the current coefficient: "Default / 150".
QString coeffCaption(const QString &name, const QString &value);

// ---- Pipe classes ----

// Appends a class "NewType" without sizes.
void addClass(QVector<PipeType> &classes);
bool deleteClass(QVector<PipeType> &classes, int32_t row);
bool renameClass(QVector<PipeType> &classes, int32_t row, const QString &name);
// Rebuilds the user classes of the catalogue from both unit sets' working lists, US first.
void reloadUserClasses(PipeClassType &catalogue, const QVector<PipeType> &us,
                       const QVector<PipeType> &metric);

// ---- Pipe sizes ----

// Appends "NewSize" with the inner diameter "0" to class `row`.
bool addSize(QVector<PipeType> &classes, int32_t row);
bool deleteSize(QVector<PipeType> &classes, int32_t row, int32_t size);
// Stores size and inner diameter of one row as typed.
bool storeSize(QVector<PipeType> &classes, int32_t row, int32_t size, const QString &sizeText,
               const QString &idText);

// ---- Tanks ----

enum class TankField { Name, Manufacturer, Type, Size, Height, InvertHeight, GalsPerInch };
// The edit field of the Tanks tab that edits each field.
struct TankFieldBinding {
    const char *control;
    TankField field;
};
const QVector<TankFieldBinding> &tankFields();
// Whether a field holds one of the tank's dimensions, a number (the name, maker and type are
// texts).
bool isDimension(TankField field);
// The kind of number every dimension is as typed; the Preferences' OK takes those above 0.
inline constexpr InputKeys::Kind kDimensionKind = InputKeys::Kind::Decimal;
// The control that edits a field. Throws ErrorReportingProperties::RuntimeError when no row of
// tankFields() edits it.
const char *tankFieldControl(TankField field);
// The text a field shows: texts as stored, numbers as the tank file writes them.
QString tankFieldText(const TankType &tank, TankField field);
// Stores a field's text: the whole text, or the number it begins with (0 when none); the size
// rounded to a whole number.
void storeTankField(TankType &tank, TankField field, const QString &text);
// Appends "New Tank" with every number 0; answers its index.
int32_t addTank(QVector<TankType> &tanks);
// Removes tank `row`. When afterwards no tank bears `defaultName` (letters compared without
// regard to case), the default is cleared and `*cleared` set. Answers whether a tank was removed.
bool deleteTank(QVector<TankType> &tanks, int32_t row, QString &defaultName,
                bool *cleared = nullptr);
// "Current Default: " and the name, as Set as Default and the window's fill write it.
QString defaultTankCaption(const QString &defaultName);
// The caption after a deletion has cleared the default.
QString clearedTankCaption();

} // namespace PrefListEdits
