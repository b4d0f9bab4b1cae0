#pragma once
// The quantity types: each a value in base units bound to its own static
// formatter, which fixes its units, range, default and two formats (see
// QuantityTypes.cpp). A new value starts at its type's default. The
// formatters are function-local statics, made on first use or all at once by
// BuildQuantityFormatters (core/quantities/QuantityCatalogue.h).
//
// Assigning a number stores it as SetValue does; assigning a value of another
// quantity type takes its number only, never its formatter.
//
// DDispServoTarget and DRegParam belong to the servo-valve control and the DFT
// regularisation; those classes name them as their own with a using-declaration.

#include "core/quantities/FormattedNumeric.h"

#define VESTRA_DECLARE_QUANTITY(Name, T)               \
    class Name : public TFormattedNumeric<T> {         \
    public:                                            \
        Name();                                        \
        Name& operator=(T x)                           \
        {                                              \
            SetValue(x);                               \
            return *this;                              \
        }                                              \
        static TFormatter<T>& StaticFormatter();       \
    }

VESTRA_DECLARE_QUANTITY(DAbsPressTolerance, double);
VESTRA_DECLARE_QUANTITY(DActiveGasPctConc, double);
VESTRA_DECLARE_QUANTITY(DAdsorbateCSArea, double);
VESTRA_DECLARE_QUANTITY(DAdsorbateMolWeight, double);
VESTRA_DECLARE_QUANTITY(DAlphaS, double);
VESTRA_DECLARE_QUANTITY(DAmbientTemperature, double);
VESTRA_DECLARE_QUANTITY(DBETTransform, double);
VESTRA_DECLARE_QUANTITY(DBathTemp, double);
VESTRA_DECLARE_QUANTITY(DBitmapHeight, double);
VESTRA_DECLARE_QUANTITY(DBitmapWidth, double);
VESTRA_DECLARE_QUANTITY(DCalPressure0_1Scale, double);
VESTRA_DECLARE_QUANTITY(DCalPressure1000Scale, double);
VESTRA_DECLARE_QUANTITY(DCalPressure10Scale, double);
VESTRA_DECLARE_QUANTITY(DCalPressure1Scale, double);
VESTRA_DECLARE_QUANTITY(DCalVacuumGuage, double);
VESTRA_DECLARE_QUANTITY(DCelsius0, double);
VESTRA_DECLARE_QUANTITY(DDFTPoreVolume, double);
VESTRA_DECLARE_QUANTITY(DDFTSurfaceArea, double);
VESTRA_DECLARE_QUANTITY(DDFTVolRelError, double);
VESTRA_DECLARE_QUANTITY(DDegasHeaterTemp, double);
VESTRA_DECLARE_QUANTITY(DDispServoTarget, double);
VESTRA_DECLARE_QUANTITY(DDoseAmount, double);
VESTRA_DECLARE_QUANTITY(DDoseIncrement, double);
VESTRA_DECLARE_QUANTITY(DEquilibrationInterval, double);
VESTRA_DECLARE_QUANTITY(DEvacPress, double);
VESTRA_DECLARE_QUANTITY(DEvacRate, double);
VESTRA_DECLARE_QUANTITY(DEvacRateMin, double);
VESTRA_DECLARE_QUANTITY(DEvacuationTime, double);
VESTRA_DECLARE_QUANTITY(DFreespaceVolume, double);
VESTRA_DECLARE_QUANTITY(DGasMixturePercent, double);
VESTRA_DECLARE_QUANTITY(DGeneric, double);
VESTRA_DECLARE_QUANTITY(DGeneric0, double);
VESTRA_DECLARE_QUANTITY(DGeneric1, double);
VESTRA_DECLARE_QUANTITY(DGeneric4, double);
VESTRA_DECLARE_QUANTITY(DGeneric6, double);
VESTRA_DECLARE_QUANTITY(DHKEnteredIP, double);
VESTRA_DECLARE_QUANTITY(DHKParamDensity, double);
VESTRA_DECLARE_QUANTITY(DHKParamMagSuscept, double);
VESTRA_DECLARE_QUANTITY(DHKParamPolar, double);
VESTRA_DECLARE_QUANTITY(DHardSphereDiameter, double);
VESTRA_DECLARE_QUANTITY(DHeatOfAdsorption, double);
VESTRA_DECLARE_QUANTITY(DHeaterRate, double);
VESTRA_DECLARE_QUANTITY(DHeatingMantleRampRate, double);
VESTRA_DECLARE_QUANTITY(DHighPressureEquilDelay, double);
VESTRA_DECLARE_QUANTITY(DInversePressure, double);
VESTRA_DECLARE_QUANTITY(DInverseVolume, double);
VESTRA_DECLARE_QUANTITY(DKTCalVac, double);
VESTRA_DECLARE_QUANTITY(DKTEvacRate, double);
VESTRA_DECLARE_QUANTITY(DKTEvacTime, double);
VESTRA_DECLARE_QUANTITY(DKTHoldPress, double);
VESTRA_DECLARE_QUANTITY(DKTRampRate, double);
VESTRA_DECLARE_QUANTITY(DKTTempTarget, double);
VESTRA_DECLARE_QUANTITY(DKTUnresEvac, double);
VESTRA_DECLARE_QUANTITY(DKTVCalVacuum, double);
VESTRA_DECLARE_QUANTITY(DKTVHeaterTemp, double);
VESTRA_DECLARE_QUANTITY(DKTVacSet, double);
VESTRA_DECLARE_QUANTITY(DKelvin3, double);
VESTRA_DECLARE_QUANTITY(DLangmuirTransform, double);
VESTRA_DECLARE_QUANTITY(DLength, double);
VESTRA_DECLARE_QUANTITY(DLnPressureAbs, double);
VESTRA_DECLARE_QUANTITY(DLogPressureAbs, double);
VESTRA_DECLARE_QUANTITY(DLogVolumeAds, double);
VESTRA_DECLARE_QUANTITY(DLowPressDose, double);
VESTRA_DECLARE_QUANTITY(DMC1000Torr, double);
VESTRA_DECLARE_QUANTITY(DMC100mTorr, double);
VESTRA_DECLARE_QUANTITY(DMC10Torr, double);
VESTRA_DECLARE_QUANTITY(DMC1Torr, double);
VESTRA_DECLARE_QUANTITY(DMCManTemp, double);
VESTRA_DECLARE_QUANTITY(DMCServoTarget, double);
VESTRA_DECLARE_QUANTITY(DMCServoTarget0, double);
VESTRA_DECLARE_QUANTITY(DMCVacLevel, double);
VESTRA_DECLARE_QUANTITY(DMCVacLevel1, double);
VESTRA_DECLARE_QUANTITY(DMFCGasConstant, double);
VESTRA_DECLARE_QUANTITY(DManifoldPress, double);
VESTRA_DECLARE_QUANTITY(DManifoldTemperature, double);
VESTRA_DECLARE_QUANTITY(DMaxDecants, double);
VESTRA_DECLARE_QUANTITY(DMaxVolumeInc, double);
VESTRA_DECLARE_QUANTITY(DMolecularDiameter, double);
VESTRA_DECLARE_QUANTITY(DMonolayerCapacity, double);
VESTRA_DECLARE_QUANTITY(DNSigma, double);
VESTRA_DECLARE_QUANTITY(DNanoparticleSize, double);
VESTRA_DECLARE_QUANTITY(DNonIdeality, double);
VESTRA_DECLARE_QUANTITY(DOBRampRate, double);
VESTRA_DECLARE_QUANTITY(DOutgasDuration, double);
VESTRA_DECLARE_QUANTITY(DPoMeasurementInterval, double);
VESTRA_DECLARE_QUANTITY(DPoPress, double);
VESTRA_DECLARE_QUANTITY(DPoreSize, double);
VESTRA_DECLARE_QUANTITY(DPoreVolume, double);
VESTRA_DECLARE_QUANTITY(DPoreWidth, double);
VESTRA_DECLARE_QUANTITY(DPoreWidth3, double);
VESTRA_DECLARE_QUANTITY(DPortVolume, double);
VESTRA_DECLARE_QUANTITY(DPrepRampRate, double);
VESTRA_DECLARE_QUANTITY(DPressure0, double);
VESTRA_DECLARE_QUANTITY(DPressure1, double);
VESTRA_DECLARE_QUANTITY(DPressure2, double);
VESTRA_DECLARE_QUANTITY(DPressure3, double);
VESTRA_DECLARE_QUANTITY(DPressure4, double);
VESTRA_DECLARE_QUANTITY(DPressure5, double);
// An absolute pressure; also an inclusive upper bound of absolute pressures.
class DPressureAbs : public TFormattedNumeric<double> {
public:
    DPressureAbs();
    DPressureAbs& operator=(double x)
    {
        SetValue(x);
        return *this;
    }
    static TFormatter<double>& StaticFormatter();
    // Whether this pressure lies at or below the other one: the other is larger, or
    // both show the same text in the report format, so a bound the user reads as equal
    // to a pressure includes it.
    bool IsAtMost(const DPressureAbs& other) const;
};
VESTRA_DECLARE_QUANTITY(DPressureAbsFull, double);
VESTRA_DECLARE_QUANTITY(DPressureAbsHigh, double);
VESTRA_DECLARE_QUANTITY(DPressureAlphaS, double);
VESTRA_DECLARE_QUANTITY(DPressureRel, double);
VESTRA_DECLARE_QUANTITY(DPsatTemperature, double);
VESTRA_DECLARE_QUANTITY(DQuantityDosed, double);
VESTRA_DECLARE_QUANTITY(DRefTemp, double);
VESTRA_DECLARE_QUANTITY(DRefVolume, double);
VESTRA_DECLARE_QUANTITY(DRegParam, double);
VESTRA_DECLARE_QUANTITY(DRelTemp2, double);
VESTRA_DECLARE_QUANTITY(DRepeatInt, double);
VESTRA_DECLARE_QUANTITY(DSampleDensity, double);
VESTRA_DECLARE_QUANTITY(DSampleMass, double);
VESTRA_DECLARE_QUANTITY(DSampleTubeVolume, double);
VESTRA_DECLARE_QUANTITY(DScr4810HeaterTarget, double);
VESTRA_DECLARE_QUANTITY(DScr4810PressSlope, double);
VESTRA_DECLARE_QUANTITY(DScr4810TempSlope, double);
VESTRA_DECLARE_QUANTITY(DScr4810VacSlope, double);
VESTRA_DECLARE_QUANTITY(DScr4810WaitPressure, double);
VESTRA_DECLARE_QUANTITY(DScrKTVInterval, double);
VESTRA_DECLARE_QUANTITY(DScrKTVMantleNum, double);
VESTRA_DECLARE_QUANTITY(DScrKTVPressSlope, double);
VESTRA_DECLARE_QUANTITY(DScrKTVStablePoints, double);
VESTRA_DECLARE_QUANTITY(DScrKTVTempSlope, double);
VESTRA_DECLARE_QUANTITY(DScrKTVTimeMin, double);
VESTRA_DECLARE_QUANTITY(DScrKTVTimeSec, double);
VESTRA_DECLARE_QUANTITY(DScrMaxServoRate, double);
VESTRA_DECLARE_QUANTITY(DScrServoTarget, double);
VESTRA_DECLARE_QUANTITY(DServoTarget, double);
VESTRA_DECLARE_QUANTITY(DServoTarget3, double);
VESTRA_DECLARE_QUANTITY(DSoakTemp, double);
VESTRA_DECLARE_QUANTITY(DSurfaceArea, double);
VESTRA_DECLARE_QUANTITY(DSurfaceArea0, double);
VESTRA_DECLARE_QUANTITY(DSurfaceEnergy, double);
VESTRA_DECLARE_QUANTITY(DSysVolume, double);
VESTRA_DECLARE_QUANTITY(DTargetPress1, double);
VESTRA_DECLARE_QUANTITY(DTempCHeaterDegas, double);
VESTRA_DECLARE_QUANTITY(DTemperature, double);
VESTRA_DECLARE_QUANTITY(DThermalConductivity, double);
VESTRA_DECLARE_QUANTITY(DThickness, double);
VESTRA_DECLARE_QUANTITY(DVacLevelStd, double);
VESTRA_DECLARE_QUANTITY(DVacSet, double);
VESTRA_DECLARE_QUANTITY(DVacuumLevel, double);
VESTRA_DECLARE_QUANTITY(DVaporParamA, double);
VESTRA_DECLARE_QUANTITY(DVaporParamB, double);
VESTRA_DECLARE_QUANTITY(DVaporParamC, double);
VESTRA_DECLARE_QUANTITY(DVaporTemperature, double);
VESTRA_DECLARE_QUANTITY(DVolAds1, double);
VESTRA_DECLARE_QUANTITY(DVolAdsSpec2, double);
VESTRA_DECLARE_QUANTITY(DVolumeAds, double);
VESTRA_DECLARE_QUANTITY(DVolumeAdsErr, double);

// 16-bit counts and whole-number settings.
VESTRA_DECLARE_QUANTITY(UCalRepeatCount, unsigned short);
VESTRA_DECLARE_QUANTITY(UIEquilibrationInterval, unsigned short);
VESTRA_DECLARE_QUANTITY(UINVolumePoints, unsigned short);
VESTRA_DECLARE_QUANTITY(UIRampRate, unsigned short);
VESTRA_DECLARE_QUANTITY(UISoakTime, unsigned short);

#undef VESTRA_DECLARE_QUANTITY

// The stoichiometry values of user-defined reports. They have no formatter of
// their own in use: the report's stoichiometry control makes them with the
// formatters it keeps, and every other value of these types is a copy of one
// of those, carrying the same formatter. So they cannot be default-made.
#define VESTRA_DECLARE_BOUND_QUANTITY(Name, T)                                             \
    class Name : public TFormattedNumeric<T> {                                             \
    public:                                                                                \
        explicit Name(TFormatter<T>& formatter) : TFormattedNumeric<T>(formatter) {}       \
        Name(TFormatter<T>& formatter, T value) : TFormattedNumeric<T>(formatter, value) {} \
        Name& operator=(T x)                                                               \
        {                                                                                  \
            SetValue(x);                                                                   \
            return *this;                                                                  \
        }                                                                                  \
    }

VESTRA_DECLARE_BOUND_QUANTITY(DAtomicWeight, double);
VESTRA_DECLARE_BOUND_QUANTITY(DMetalCrossSectArea, double);
VESTRA_DECLARE_BOUND_QUANTITY(DMetalDensity, double);
VESTRA_DECLARE_BOUND_QUANTITY(DPercentOfSample, double);
VESTRA_DECLARE_BOUND_QUANTITY(DPercentReduced, double);

// Atom counts: these two have static formatters (0 to 99, width 2), which the
// stoichiometry control may use; no value is bound to them by default.
class IMetalAtoms : public TFormattedNumeric<short> {
public:
    explicit IMetalAtoms(TFormatter<short>& formatter) : TFormattedNumeric<short>(formatter) {}
    IMetalAtoms(TFormatter<short>& formatter, short value) : TFormattedNumeric<short>(formatter, value) {}
    IMetalAtoms& operator=(short x)
    {
        SetValue(x);
        return *this;
    }
    static TFormatter<short>& StaticFormatter();
};

class IOxygenAtoms : public TFormattedNumeric<short> {
public:
    explicit IOxygenAtoms(TFormatter<short>& formatter) : TFormattedNumeric<short>(formatter) {}
    IOxygenAtoms(TFormatter<short>& formatter, short value) : TFormattedNumeric<short>(formatter, value) {}
    IOxygenAtoms& operator=(short x)
    {
        SetValue(x);
        return *this;
    }
    static TFormatter<short>& StaticFormatter();
};

#undef VESTRA_DECLARE_BOUND_QUANTITY
