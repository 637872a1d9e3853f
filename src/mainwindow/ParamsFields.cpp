#include "mainwindow/ParamsFields.h"

#include "model/ErrorReportingProperties.h"
#include "model/InputKeys.h"

namespace ParamsFields
{

namespace
{

using Kind = InputKeys::Kind;
constexpr Kind Decimal = Kind::Decimal;
constexpr Kind Fraction = Kind::Fraction;
constexpr Kind Signed = Kind::Signed;
constexpr Kind Whole = Kind::Whole;

[[noreturn]] void noRow()
{
    throw ErrorReportingProperties::RuntimeError(
        ErrorReportingProperties::ErrorKind::KeyNotFound,
        QStringLiteral("No input of the Parameters page edits this field of the project."));
}

} // namespace

const QVector<Field> &fields()
{
    static const QVector<Field> rows = {
        {"efTransLenPreV", Decimal, &SystemType::TransLengthPreV},
        {"efTransLenPostV", Decimal, &SystemType::TransLengthPostV},
        // One field holds the lift of either system type.
        {"efManifoldLift", Signed, &SystemType::ManifoldLift, &SystemType::DischargeLift},
        {"efManifoldLength", Decimal, &SystemType::ManifoldLength, nullptr, nullptr, 1,
         Layout::Pressurized},
        {"efLateralsPerCell", Whole, nullptr, nullptr, &SystemType::LateralsPerCell, -1,
         Layout::Pressurized},
        {"efLateralLength", Decimal, &SystemType::LateralLength, nullptr, nullptr, 1,
         Layout::Pressurized},
        // A fraction stays as typed; a decimal shows three places.
        {"cboOrificeSize", Fraction, &SystemType::OrificeSize, nullptr, nullptr, 3,
         Layout::Pressurized},
        {"cboOrificeSpacing", Decimal, &SystemType::OrificeSpacing, nullptr, nullptr, 1,
         Layout::Pressurized},
        {"cboResidualHead", Decimal, &SystemType::ResidualHead, nullptr, nullptr, 1,
         Layout::Pressurized},
        {"efDesignFlowRate", Decimal, &SystemType::DesignFlow, nullptr, nullptr, 1,
         Layout::NonPressurized},
        {"efAddon", Decimal, &SystemType::Addon},
    };
    return rows;
}

bool shown(const Field &row, bool pressurized)
{
    switch (row.layout) {
    case Layout::Pressurized:
        return pressurized;
    case Layout::NonPressurized:
        return !pressurized;
    case Layout::Both:
        break;
    }
    return true;
}

const Field &of(float SystemType::*value)
{
    for (const Field &f : fields())
        if (f.value && f.value == value)
            return f;
    noRow();
}

const Field &of(int32_t SystemType::*count)
{
    for (const Field &f : fields())
        if (f.count && f.count == count)
            return f;
    noRow();
}

} // namespace ParamsFields
