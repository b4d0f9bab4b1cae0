/*
 * Supplies the fixed rows of the unit selection dialog, each tying a unit type's single instance
 * to numbers for its buttons and to the choice ids offered, in the order written.
 */
#include "core/units/UnitsDialogRows.h"

#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"

// In each row the third value equals the number of real choice ids at the front of the eight
// slots, and kNoUnitsChoice fills the rest: 3 goes with 26, 27, 28 and five fillers. Change both
// together.
std::span<const SUnitsDialogRow> GetStandardUnitsDialogRows()
{
    // Made on first use: the rows point at the unit types' single instances.
    // The analysis-temperature buttons start at 661, not 660.
    static const SUnitsDialogRow rows[] = {
        {&GasAmountAdsorbed_T::Instance(), 600, 3, {26, 27, 28, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice}},
        {&SmallLength_T::Instance(), 610, 2, {0, 1, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice}},
        {&BJHPoreDim_T::Instance(), 620, 3, {29, 31, 30, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice}},
        {&GasPressure_T::Instance(), 630, 3, {32, 33, 34, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice}},
        {&GasPressureSym_T::Instance(), 640, 2, {38, 39, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice}},
        {&AbsTemp_T::Instance(), 650, 2, {54, 53, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice}},
        {&AbsAnlTemp_T::Instance(), 661, 2, {57, 56, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice, kNoUnitsChoice}},
    };
    return rows;
}
