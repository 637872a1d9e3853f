/*
 * Gives tests a table of every QString field of PrefType, with its name and a member pointer, plus
 * predicates that sort fields into single-valued ones and ones not stored in the preferences file.
 * Tests walk allTextFields and reach each field through its pointer, as countFilled does to count
 * the non-empty texts of a record. The tables are function-local statics, built on first use and
 * shared by every later call.
 */
#pragma once

#include "prefs/PrefType.h"

#include <algorithm>
#include <vector>

// Every text field of a preference record with its name, for tests that check whole records.
struct PrefTextField {
    const char *name;
    // Applied to a record with .* to reach that one field.
    QString PrefType::*field;
};

inline const std::vector<PrefTextField> &allTextFields()
{
// #f turns the field's name into the text stored in name, so a failing check can print which field
// it was.
#define QV_FIELD(f)                                                                                \
    PrefTextField                                                                                  \
    {                                                                                              \
#f, &PrefType::f                                                                           \
    }
    // Holds 56 entries, a count a test asserts. A text field added to PrefType but not here
    // escapes every whole-record check.
    static const std::vector<PrefTextField> fields = {
        QV_FIELD(OrificeSize),
        QV_FIELD(OrificeSpacing),
        QV_FIELD(ResidualHead),
        QV_FIELD(LateralsPerCell),
        QV_FIELD(LateralLength),
        QV_FIELD(LateralPC),
        QV_FIELD(LateralSize),
        QV_FIELD(ValveModel),
        QV_FIELD(ManifoldLength),
        QV_FIELD(ManifoldLift),
        QV_FIELD(DischSize),
        QV_FIELD(Flowmeter),
        QV_FIELD(Addon),
        QV_FIELD(ManifoldPC),
        QV_FIELD(ManifoldSize),
        QV_FIELD(Update),
        QV_FIELD(NPDesignFlow),
        QV_FIELD(NPDischargeLift),
        QV_FIELD(NPTransLenPreV),
        QV_FIELD(NPTransPCPreV),
        QV_FIELD(NPTransSizePreV),
        QV_FIELD(NPDischSize),
        QV_FIELD(NPFlowmeter),
        QV_FIELD(NPAddon),
        QV_FIELD(TransLenPostV),
        QV_FIELD(TransLenPreV),
        QV_FIELD(TransPCPostV),
        QV_FIELD(TransPCPreV),
        QV_FIELD(TransSizePostV),
        QV_FIELD(TransSizePreV),
        QV_FIELD(NPTransLenPostV),
        QV_FIELD(NPTransPCPostV),
        QV_FIELD(NPTransSizePostV),
        QV_FIELD(NPValveModel),
        QV_FIELD(MetricFlag),
        QV_FIELD(NPManifoldLength),
        QV_FIELD(PipeCoeff_CurrentName),
        QV_FIELD(PipeCoeff_CurrentValue),
        QV_FIELD(PressurizedFlag),
        QV_FIELD(ProjectType),
        QV_FIELD(AddonLbl),
        QV_FIELD(NPAddonLbl),
        QV_FIELD(OrificeSizeStr),
        QV_FIELD(QVColdWeather),
        QV_FIELD(QVAnalogTimer),
        QV_FIELD(QVWOOverride),
        QV_FIELD(QVDosing),
        QV_FIELD(QVFloatHWA),
        QV_FIELD(QVFloatOn),
        QV_FIELD(QVFloatOff),
        QV_FIELD(QVTankSurge),
        QV_FIELD(QVTankReserve),
        QV_FIELD(QVGalsPerDay),
        QV_FIELD(QVTimer),
        QV_FIELD(QVDefaultTank),
        QV_FIELD(QVTankDepth),
    };
#undef QV_FIELD
    return fields;
}

// The single-valued settings, kept in set 0 only.
inline bool isSingleValued(QString PrefType::*f)
{
    // 19 fields; lookups compare member pointers, so their order does not matter.
    static const std::vector<QString PrefType::*> single = {
        &PrefType::Update,
        &PrefType::MetricFlag,
        &PrefType::PressurizedFlag,
        &PrefType::ProjectType,
        &PrefType::PipeCoeff_CurrentName,
        &PrefType::PipeCoeff_CurrentValue,
        &PrefType::QVColdWeather,
        &PrefType::QVAnalogTimer,
        &PrefType::QVWOOverride,
        &PrefType::QVDosing,
        &PrefType::QVFloatHWA,
        &PrefType::QVFloatOn,
        &PrefType::QVFloatOff,
        &PrefType::QVTankSurge,
        &PrefType::QVTankReserve,
        &PrefType::QVGalsPerDay,
        &PrefType::QVTimer,
        &PrefType::QVDefaultTank,
        &PrefType::QVTankDepth,
    };
    return std::find(single.begin(), single.end(), f) != single.end();
}

// Fields with no place in the preferences file.
inline bool isNotStored(QString PrefType::*f)
{
    // NPManifoldLength is not single-valued, while the other two are.
    return f == &PrefType::NPManifoldLength || f == &PrefType::QVTankSurge ||
           f == &PrefType::QVTankReserve;
}

// A field counts as filled when it holds any text at all; the record's lists are not looked at.
inline int countFilled(const PrefType &p)
{
    int n = 0;
    for (const PrefTextField &f : allTextFields())
        n += (p.*f.field).isEmpty() ? 0 : 1;
    return n;
}
