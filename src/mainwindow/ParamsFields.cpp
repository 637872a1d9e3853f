#include "mainwindow/ParamsFields.h"

#include "model/ErrorReportingProperties.h"
#include "model/InputKeys.h"

namespace ParamsFields
{

namespace
{

using InputKeys::Decimal;
using InputKeys::Digits;
using InputKeys::Fraction;
using InputKeys::SignedDecimal;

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
        {"efManifoldLift", SignedDecimal, &SystemType::ManifoldLift, &SystemType::DischargeLift},
        {"efManifoldLength", Decimal, &SystemType::ManifoldLength},
        {"efLateralsPerCell", Digits, nullptr, nullptr, &SystemType::LateralsPerCell, -1},
        {"efLateralLength", Decimal, &SystemType::LateralLength},
        // A fraction stays as typed; a decimal shows three places.
        {"cboOrificeSize", Fraction, &SystemType::OrificeSize, nullptr, nullptr, 3},
        {"cboOrificeSpacing", Decimal, &SystemType::OrificeSpacing},
        {"cboResidualHead", Decimal, &SystemType::ResidualHead},
        {"efDesignFlowRate", Decimal, &SystemType::DesignFlow},
        {"efAddon", Decimal, &SystemType::Addon},
    };
    return rows;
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
