/*
 * Gives each unit type its own C++ class on top of CUnitsType, so code can name a type by class
 * while the behaviour stays in the base. The classes declare no data and no conversion methods: an
 * instance holds just the inherited index into the control table, and calls such as
 * ConvertToDisplay() find the entry through it. Slicing an instance into a plain CUnitsType
 * therefore loses nothing. Table positions follow the order in which instances are first asked
 * for, so they can differ between runs, while type ids stay put.
 */
#pragma once
// The unit types of the program. Each is a class of its own with exactly one
// instance, made and registered by its Instance() on first use (a function-local
// static) and destroyed at exit. Their choices, keys and flags are in
// UnitTypes.cpp; the active choices are kept by CBaseUnits.

#include <span>

#include "core/units/UnitsType.h"

// Declares one unit type; the closing semicolon comes from the place of use. The private
// constructor leaves Instance() to make the first object, while copies remain possible and share
// its table entry. Name() has to pass its type id and choices to the protected five-argument base
// constructor: without that initialiser the default CUnitsType() would run, and the new class
// would be a handle on the invalid type.
#define VESTRA_DECLARE_UNIT_TYPE(Name)     \
    class Name : public CUnitsType {       \
    public:                                \
        static const Name& Instance();     \
        ~Name() override;                  \
                                           \
    private:                               \
        Name();                            \
    }

// The number after each class is its type id. It has to be unique, because the base constructor
// searches the table by id: another class registering 128 after GasPressure_T would get a handle
// on that entry, with its key and choices, and its own arguments would be ignored.
VESTRA_DECLARE_UNIT_TYPE(InvalidUnits_T);             // 100
VESTRA_DECLARE_UNIT_TYPE(SmallLength_T);              // 101
VESTRA_DECLARE_UNIT_TYPE(SmallLength_Sqr_T);          // 102
VESTRA_DECLARE_UNIT_TYPE(SmallLength_Inv_T);          // 103
VESTRA_DECLARE_UNIT_TYPE(CircleArea_T);               // 104
VESTRA_DECLARE_UNIT_TYPE(CircleArea_Inv_T);           // 105
VESTRA_DECLARE_UNIT_TYPE(RelationValue_T);            // 106
VESTRA_DECLARE_UNIT_TYPE(Cumulative_T);               // 107
VESTRA_DECLARE_UNIT_TYPE(Cumulative_Std_T);           // 108
VESTRA_DECLARE_UNIT_TYPE(Cumulative_Sieve_T);         // 109
VESTRA_DECLARE_UNIT_TYPE(Volume_T);                   // 110
VESTRA_DECLARE_UNIT_TYPE(Volume_STP_T);               // 111
VESTRA_DECLARE_UNIT_TYPE(Energy_T);                   // 112
VESTRA_DECLARE_UNIT_TYPE(SurfaceArea_T);              // 113
VESTRA_DECLARE_UNIT_TYPE(Pressure_T);                 // 114
VESTRA_DECLARE_UNIT_TYPE(Weight_T);                   // 115
VESTRA_DECLARE_UNIT_TYPE(Temperature_T);              // 116
VESTRA_DECLARE_UNIT_TYPE(Time_Minutes_T);             // 117
VESTRA_DECLARE_UNIT_TYPE(Time_Seconds_T);             // 118
VESTRA_DECLARE_UNIT_TYPE(Time_MicroSeconds_T);        // 119
VESTRA_DECLARE_UNIT_TYPE(Viscosity_T);                // 120
VESTRA_DECLARE_UNIT_TYPE(PressureRate_T);             // 121
VESTRA_DECLARE_UNIT_TYPE(Pressure_Inv_T);             // 122
VESTRA_DECLARE_UNIT_TYPE(Pressure_Inv_Sqr_T);         // 123
VESTRA_DECLARE_UNIT_TYPE(Mass_T);                     // 124
VESTRA_DECLARE_UNIT_TYPE(GasAmountAdsorbed_T);        // 125
VESTRA_DECLARE_UNIT_TYPE(GasAmountAdsorbedAbs_T);     // 126
VESTRA_DECLARE_UNIT_TYPE(BJHPoreDim_T);               // 127
VESTRA_DECLARE_UNIT_TYPE(GasPressure_T);              // 128
VESTRA_DECLARE_UNIT_TYPE(GasPressureRate_T);          // 129
VESTRA_DECLARE_UNIT_TYPE(GasVacLevel_T);              // 130
VESTRA_DECLARE_UNIT_TYPE(GasPressureSym_T);           // 131
VESTRA_DECLARE_UNIT_TYPE(AbsTemp_T);                  // 132
VESTRA_DECLARE_UNIT_TYPE(AbsTempRate_T);              // 133
VESTRA_DECLARE_UNIT_TYPE(AbsTempInternalC_T);         // 134
VESTRA_DECLARE_UNIT_TYPE(GasLogAmountAdsorbed_T);     // 135
VESTRA_DECLARE_UNIT_TYPE(GasLogPressure_T);           // 136
VESTRA_DECLARE_UNIT_TYPE(GasLnPressure_T);            // 137
VESTRA_DECLARE_UNIT_TYPE(GasRelativePressure_T);      // 138
VESTRA_DECLARE_UNIT_TYPE(GasAmountAdsorbedInv_T);     // 139
VESTRA_DECLARE_UNIT_TYPE(BJHPoreDim_Inv_T);           // 140
VESTRA_DECLARE_UNIT_TYPE(DifferentialVolume_T);       // 141
VESTRA_DECLARE_UNIT_TYPE(DifferentialArea_T);         // 142
VESTRA_DECLARE_UNIT_TYPE(GasOutgasRate_T);            // 143
VESTRA_DECLARE_UNIT_TYPE(GasPo_T);                    // 144
VESTRA_DECLARE_UNIT_TYPE(freeSpaceVolume_T);          // 145
VESTRA_DECLARE_UNIT_TYPE(Density_T);                  // 146
VESTRA_DECLARE_UNIT_TYPE(GasPressureRateMin_T);       // 147
VESTRA_DECLARE_UNIT_TYPE(GasPressureInv_T);           // 148
// Separate from AbsTemp_T: the two compare unequal, and the standard dialog rows list choices 57
// and 56 for this type against 54 and 53 for the other.
VESTRA_DECLARE_UNIT_TYPE(AbsAnlTemp_T);               // 149
VESTRA_DECLARE_UNIT_TYPE(LengthVolume_T);             // 150
VESTRA_DECLARE_UNIT_TYPE(VolumeAbsolute_T);           // 151
VESTRA_DECLARE_UNIT_TYPE(VolumeSpecific_T);           // 152
// Id 153 has no class here, nor have 160, 167 and 173, so 83 classes span ids 100 to 186. An id
// can't be turned into a table index by subtracting 100: the index is the number of types
// registered earlier.
VESTRA_DECLARE_UNIT_TYPE(Area_T);                     // 154
VESTRA_DECLARE_UNIT_TYPE(Conductivity_T);             // 155
VESTRA_DECLARE_UNIT_TYPE(GaugePressure_T);            // 156
VESTRA_DECLARE_UNIT_TYPE(Length_cm_T);                // 157
VESTRA_DECLARE_UNIT_TYPE(Area_cm_T);                  // 158
VESTRA_DECLARE_UNIT_TYPE(Volume_cm_T);                // 159
VESTRA_DECLARE_UNIT_TYPE(GaugePressureRate_T);        // 161
VESTRA_DECLARE_UNIT_TYPE(Force_T);                    // 162
VESTRA_DECLARE_UNIT_TYPE(Height_T);                   // 163
VESTRA_DECLARE_UNIT_TYPE(Height_Sqr_T);               // 164
VESTRA_DECLARE_UNIT_TYPE(Percentage_T);               // 165
VESTRA_DECLARE_UNIT_TYPE(GasSqrtPressure_T);          // 166
VESTRA_DECLARE_UNIT_TYPE(MolarEnergy_T);              // 168
VESTRA_DECLARE_UNIT_TYPE(GasFlowRate_T);              // 169
VESTRA_DECLARE_UNIT_TYPE(TubeDiameter_T);             // 170
VESTRA_DECLARE_UNIT_TYPE(AtomicArea_T);               // 171
VESTRA_DECLARE_UNIT_TYPE(Time_Hours_T);               // 172
VESTRA_DECLARE_UNIT_TYPE(RelTemp_T);                  // 174
VESTRA_DECLARE_UNIT_TYPE(GasInvRelativePressure_T);   // 175
VESTRA_DECLARE_UNIT_TYPE(GasPressureInvSym_T);        // 176
VESTRA_DECLARE_UNIT_TYPE(Intrusion_T);                // 177
VESTRA_DECLARE_UNIT_TYPE(IntrusionSpecific_T);        // 178
VESTRA_DECLARE_UNIT_TYPE(IntrusionEquil_T);           // 179
VESTRA_DECLARE_UNIT_TYPE(GraphicSize_T);              // 180
VESTRA_DECLARE_UNIT_TYPE(GasAmountPerMin_T);          // 181
VESTRA_DECLARE_UNIT_TYPE(PercentPerMin_T);            // 182
VESTRA_DECLARE_UNIT_TYPE(PercentPerMinSquared_T);     // 183
VESTRA_DECLARE_UNIT_TYPE(PercentFullScale_T);         // 184
VESTRA_DECLARE_UNIT_TYPE(PercentFullScalePerMin_T);   // 185
// The list rises by id, the same order GetAllUnitTypes() promises, so the last class carries the
// highest id.
VESTRA_DECLARE_UNIT_TYPE(Current_T);                  // 186

#undef VESTRA_DECLARE_UNIT_TYPE

// Every unit type of the program in type-id order, each made on this first
// call if it was not yet (for start-up checks, settings and tests).
std::span<const CUnitsType* const> GetAllUnitTypes();
