// The static formatter of every quantity type: units (in the order their
// labels are joined), minimum, maximum and default in base units, then the
// field format and the report format. Temperatures in kelvin carry the
// single-precision offset of the Celsius conversion (293.1499938964844 is
// 20 degrees Celsius). A report format of width 0 sets no minimum width. The
// few scientific formats with a bound keep it only as data: scientific
// notation never consults it.

#include "core/quantities/QuantityTypes.h"

#include "core/quantities/NoUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"

namespace {

// Builds the one formatter that the default-made values of a quantity type share, and the
// constructors that bind those values to it. Each row further down is a macro call that expands to
// a StaticFormatter function and, for the double and unsigned types, a default constructor. The
// helpers here only shorten the rows: Units wraps one or two unit types into a list, Fix and Sci
// describe number formats. The units, range and formats of a row are evaluated inside
// StaticFormatter on its first call; later calls return the same object without looking at them
// again.
CUnitsTypeList Units(const CUnitsType& type)
{
    // Makes a list of a single unit type. Rows for plain numbers pass NoUnits() instead, and rows
    // whose unit has two parts use the overload below.
    return CUnitsTypeList(type);
}

// A compound unit iterating first, then second.
CUnitsTypeList Units(const CUnitsType& first, const CUnitsType& second)
{
    // The arguments are swapped so that a row can name its units in the order their labels are
    // joined. DPoreSize writes BJHPoreDim_T and then SmallLength_T, and this passes SmallLength_T
    // first and BJHPoreDim_T second. Passing them straight through would turn the two parts round
    // in DPoreSize and DLangmuirTransform, the two rows that use this overload.
    return MakeUnitsTypeList(second, first);
}

// The width counts the whole text, with sign and decimal point. DPressureAbs has Fix(11, 6): its
// maximum, 1000.000000, is four digits, a point and six decimals, exactly 11 characters. DGeneric
// also has 11, for the minus sign, five digits, point and four decimals of -10000.0000. When a
// range or a number of decimals changes, work the width out again so that the field's texts still
// line up. The ranges are in base units, so a value shown in another unit can need more or fewer
// digits than this count.
constexpr SNumberFormat Fix(int width, int decimals)
{
    // Both numbers pass through in the same order; fixed formats have no counterpart to the bound
    // that Sci takes.
    return FixedFormat(width, decimals);
}

// DVacLevelStd leaves the bound out and so carries 0.0. Where a row gives one, it is the power of
// ten of that row's minimum: DVacuumLevel starts at 1e-08 and passes -8, DHKParamDensity starts at
// 1e+13 and passes 13. Keep the two in step when a minimum changes, even though the written text
// does not depend on it. The width has to cover mantissa and exponent together: 1.000e-46 takes 9
// of the 10 places in DHKEnteredIP.
constexpr SNumberFormat Sci(int width, int decimals, double bound = 0.0)
{
    // The decimals are those of the mantissa, not of the number itself. Sci(9, 2) gives 1.00e-02
    // for 0.01, eight characters, so a field of 9 has one place to spare. With the single decimal
    // of DVacuumLevel, its default of 0.05 reads 5.0e-02 in base units.
    return ScientificFormat(width, decimals, bound);
}

}  // namespace

// The language constructs a function-local static once, on the first call, and lets other threads
// that arrive meanwhile wait until it is ready. Callers get a reference to that one object, not a
// copy. Rows name the units ahead of the range, while the constructor takes them last, so the
// order changes here; minimum, maximum and default keep theirs. A UnitList with two types passes
// as one macro argument because its comma stands inside the parentheses of Units. IMetalAtoms and
// IOxygenAtoms use this macro directly, since they have no default constructor to define.
#define QUANTITY_FORMATTER(Name, T, UnitList, Minimum, Maximum, Default, First, Second)        \
    TFormatter<T>& Name::StaticFormatter()                                                     \
    {                                                                                          \
        static TFormatter<T> formatter(Minimum, Maximum, Default, First, Second, UnitList);    \
        return formatter;                                                                      \
    }
// Adds the default constructor. It calls StaticFormatter itself, so making the first value also
// makes the formatter, whether or not BuildQuantityFormatters has run. For a default-made value
// with static storage this also settles the end of the program: the formatter is finished before
// the value is, so it is destroyed after it. The class must declare both functions in
// QuantityTypes.h; DPressureAbs, written out there by hand, fits because it declares the same two.
// Rows need no semicolon, as each expands to complete function definitions.
#define DOUBLE_QUANTITY(Name, UnitList, Minimum, Maximum, Default, First, Second)               \
    QUANTITY_FORMATTER(Name, double, UnitList, Minimum, Maximum, Default, First, Second)        \
    Name::Name() : TFormattedNumeric<double>(StaticFormatter()) {}
// Differs from the double form only in the number type, which must match the declaration in
// QuantityTypes.h, where the base class and the return type of StaticFormatter both name it.
// Ranges must be whole numbers that fit 16 unsigned bits, 0 to 65535; the largest used is 10000. A
// negative limit cannot be held: -10000, as in DVolumeAdsErr, would become 55536 in this type. The
// formats therefore have no decimals. UIEquilibrationInterval repeats the units, range, default
// and formats of DEquilibrationInterval, as UIRampRate does those of DOBRampRate.
#define UNSIGNED_QUANTITY(Name, UnitList, Minimum, Maximum, Default, First, Second)             \
    QUANTITY_FORMATTER(Name, unsigned short, UnitList, Minimum, Maximum, Default, First, Second) \
    Name::Name() : TFormattedNumeric<unsigned short>(StaticFormatter()) {}

// Reads as a gas pressure from 0 to 760, starting at 5, with three decimals in both formats, in a
// field 7 wide and with no minimum width in reports. The field just holds 760.000. Limits and
// defaults stay in base units whatever unit is shown, so never enter a converted number. In
// DAmbientTemperature the kelvin values 283.1499938964844, 323.1499938964844 and 295.1499938964844
// are 10, 50 and 22 degrees Celsius; a rounded 283.15 would lie about 0.000006 above the 10 degree
// limit. Changing a default changes the starting value of each default-made value of that type.
DOUBLE_QUANTITY(DAbsPressTolerance, Units(GasPressure_T::Instance()), 0, 760, 5, Fix(7, 3), Fix(0, 3))
DOUBLE_QUANTITY(DActiveGasPctConc, NoUnits(), 0, 100, 0, Fix(7, 3), Fix(0, 3))
DOUBLE_QUANTITY(DAdsorbateCSArea, Units(AtomicArea_T::Instance()), 0.001, 99.999, 0.162, Fix(6, 3), Fix(0, 3))
DOUBLE_QUANTITY(DAdsorbateMolWeight, NoUnits(), 2, 1000, 28.01, Fix(7, 2), Fix(0, 2))
DOUBLE_QUANTITY(DAlphaS, NoUnits(), 0, 1000, 1, Fix(9, 4), Fix(0, 4))
DOUBLE_QUANTITY(DAmbientTemperature, Units(AbsTemp_T::Instance()), 283.1499938964844, 323.1499938964844, 295.1499938964844, Fix(6, 2), Fix(0, 2))
DOUBLE_QUANTITY(DBETTransform, Units(GasAmountAdsorbedInv_T::Instance()), 0, 99.999999, 1, Fix(9, 6), Fix(0, 6))
DOUBLE_QUANTITY(DBathTemp, Units(AbsAnlTemp_T::Instance()), 0, 999, 77.3, Fix(7, 3), Fix(0, 3))
DOUBLE_QUANTITY(DBitmapHeight, Units(GraphicSize_T::Instance()), 0.1, 7.5, 0.25, Fix(5, 3), Fix(0, 3))
DOUBLE_QUANTITY(DBitmapWidth, Units(GraphicSize_T::Instance()), 0.1, 7.5, 2, Fix(5, 3), Fix(0, 3))
DOUBLE_QUANTITY(DCalPressure0_1Scale, Units(GasPressure_T::Instance()), 0.05, 0.1, 0.076, Fix(8, 6), Fix(0, 6))
DOUBLE_QUANTITY(DCalPressure1000Scale, Units(GasPressure_T::Instance()), 500, 1000, 760, Fix(7, 2), Fix(0, 2))
DOUBLE_QUANTITY(DCalPressure10Scale, Units(GasPressure_T::Instance()), 5, 10, 7.6, Fix(7, 4), Fix(0, 4))
DOUBLE_QUANTITY(DCalPressure1Scale, Units(GasPressure_T::Instance()), 0.5, 1, 0.76, Fix(7, 5), Fix(0, 5))
DOUBLE_QUANTITY(DCalVacuumGuage, Units(GasVacLevel_T::Instance()), 1, 30, 1, Fix(6, 0), Fix(0, 0))
DOUBLE_QUANTITY(DCelsius0, Units(AbsTempInternalC_T::Instance()), 0, 1000, 0, Fix(4, 0), Fix(0, 0))
DOUBLE_QUANTITY(DDFTPoreVolume, Units(Volume_T::Instance()), 0, 10, 0, Fix(8, 5), Fix(8, 5))
DOUBLE_QUANTITY(DDFTSurfaceArea, Units(SurfaceArea_T::Instance()), 0, 2000, 0, Fix(8, 3), Fix(8, 3))
DOUBLE_QUANTITY(DDFTVolRelError, NoUnits(), -9.999999, 9.999999, 0, Fix(10, 6), Fix(10, 6))
DOUBLE_QUANTITY(DDegasHeaterTemp, Units(AbsTempInternalC_T::Instance()), 20, 999.9, 30, Fix(3, 0), Fix(0, 0))
DOUBLE_QUANTITY(DDispServoTarget, Units(GasPressure_T::Instance()), 0, 1000, 760, Fix(7, 3), Fix(0, 3))
DOUBLE_QUANTITY(DDoseAmount, Units(GasAmountAdsorbed_T::Instance()), 0.001, 10, 0.001, Fix(6, 3), Fix(6, 3))
DOUBLE_QUANTITY(DDoseIncrement, Units(GasAmountAdsorbed_T::Instance()), 0, 999, 1, Fix(8, 4), Fix(0, 4))
DOUBLE_QUANTITY(DEquilibrationInterval, Units(Time_Seconds_T::Instance()), 1, 10000, 5, Fix(5, 0), Fix(5, 0))
DOUBLE_QUANTITY(DEvacPress, Units(GasPressure_T::Instance()), 0.5, 30, 5, Fix(4, 1), Fix(0, 1))
DOUBLE_QUANTITY(DEvacRate, Units(GasPressureRate_T::Instance()), 1, 50, 5, Fix(5, 1), Fix(0, 1))
DOUBLE_QUANTITY(DEvacRateMin, Units(GasPressureRateMin_T::Instance()), 1, 50, 5, Fix(5, 1), Fix(0, 1))
DOUBLE_QUANTITY(DEvacuationTime, Units(Time_Hours_T::Instance()), 0, 999.99, 0.1, Fix(6, 2), Fix(0, 2))
DOUBLE_QUANTITY(DFreespaceVolume, Units(freeSpaceVolume_T::Instance()), 0, 9999, 1, Fix(9, 4), Fix(0, 4))
DOUBLE_QUANTITY(DGasMixturePercent, Units(Percentage_T::Instance()), 0, 100, 0, Fix(8, 4), Fix(0, 4))
DOUBLE_QUANTITY(DGeneric, NoUnits(), -10000, 10000, 0, Fix(11, 4), Fix(0, 4))
DOUBLE_QUANTITY(DGeneric0, NoUnits(), 2.2250738585072014e-308, 1.7976931348623157e+308, 0, Fix(12, 0), Fix(0, 0))
DOUBLE_QUANTITY(DGeneric1, NoUnits(), 2.2250738585072014e-308, 1.7976931348623157e+308, 0, Fix(12, 1), Fix(0, 1))
DOUBLE_QUANTITY(DGeneric4, NoUnits(), 2.2250738585072014e-308, 1.7976931348623157e+308, 0, Fix(12, 4), Fix(0, 4))
DOUBLE_QUANTITY(DGeneric6, NoUnits(), 2.2250738585072014e-308, 1.7976931348623157e+308, 0, Fix(12, 6), Fix(0, 6))
DOUBLE_QUANTITY(DHKEnteredIP, NoUnits(), 1e-46, 9.99e-40, 1e-43, Sci(10, 3, -46), Sci(10, 3, -46))
DOUBLE_QUANTITY(DHKParamDensity, NoUnits(), 1e+13, 9.99e+15, 1e+14, Sci(10, 3, 13), Sci(10, 3, 13))
DOUBLE_QUANTITY(DHKParamMagSuscept, NoUnits(), 1e-30, 9.99e-28, 1e-29, Sci(10, 3, -30), Sci(10, 3, -30))
DOUBLE_QUANTITY(DHKParamPolar, NoUnits(), 1e-25, 9.99e-23, 1e-24, Sci(10, 3, -25), Sci(10, 3, -25))
DOUBLE_QUANTITY(DHardSphereDiameter, Units(SmallLength_T::Instance()), 1, 10, 3.86, Fix(4, 1), Fix(0, 1))
DOUBLE_QUANTITY(DHeatOfAdsorption, Units(MolarEnergy_T::Instance()), 0.001, 1000, 1, Fix(8, 3), Fix(0, 3))
DOUBLE_QUANTITY(DHeaterRate, Units(AbsTempRate_T::Instance()), 0.1, 10, 5, Fix(4, 1), Fix(0, 1))
DOUBLE_QUANTITY(DHeatingMantleRampRate, Units(AbsTempRate_T::Instance()), 0.1, 20, 10, Fix(4, 1), Fix(0, 1))
DOUBLE_QUANTITY(DHighPressureEquilDelay, Units(Time_Seconds_T::Instance()), 1, 10000, 600, Fix(5, 0), Fix(0, 0))
DOUBLE_QUANTITY(DInversePressure, Units(GasPressureInv_T::Instance()), 0, 99.999999, 1, Fix(9, 6), Fix(0, 6))
DOUBLE_QUANTITY(DInverseVolume, Units(GasAmountAdsorbedInv_T::Instance()), 0, 99.999999, 1, Fix(9, 6), Fix(0, 6))
DOUBLE_QUANTITY(DKTCalVac, Units(GasVacLevel_T::Instance()), 1, 30, 1, Fix(2, 0), Fix(0, 0))
DOUBLE_QUANTITY(DKTEvacRate, Units(GasPressureRate_T::Instance()), 1, 50, 5, Fix(4, 1), Fix(0, 1))
DOUBLE_QUANTITY(DKTEvacTime, Units(Time_Minutes_T::Instance()), 0, 99999, 10, Fix(5, 0), Fix(0, 0))
DOUBLE_QUANTITY(DKTHoldPress, Units(GasPressure_T::Instance()), 1, 1000, 100, Fix(4, 0), Fix(0, 0))
DOUBLE_QUANTITY(DKTRampRate, Units(AbsTempRate_T::Instance()), 0.1, 10, 10, Fix(4, 1), Fix(0, 1))
DOUBLE_QUANTITY(DKTTempTarget, Units(AbsTempInternalC_T::Instance()), 20, 450, 30, Fix(3, 0), Fix(0, 0))
DOUBLE_QUANTITY(DKTUnresEvac, Units(GasPressure_T::Instance()), 0.5, 30, 5, Fix(4, 1), Fix(0, 1))
DOUBLE_QUANTITY(DKTVCalVacuum, Units(GasPressure_T::Instance()), 0.0001, 999.9999, 0.01, Fix(9, 4), Fix(0, 4))
DOUBLE_QUANTITY(DKTVHeaterTemp, Units(AbsTempInternalC_T::Instance()), 20, 999.9, 30, Fix(3, 0), Fix(0, 0))
DOUBLE_QUANTITY(DKTVacSet, Units(GasVacLevel_T::Instance()), 1, 500, 10, Fix(3, 0), Fix(0, 0))
DOUBLE_QUANTITY(DKelvin3, Units(AbsTemp_T::Instance()), 0, 1000, 0, Fix(8, 3), Fix(0, 3))
DOUBLE_QUANTITY(DLangmuirTransform, Units(GasAmountAdsorbedInv_T::Instance(), GasPressure_T::Instance()), 0, 99999.999, 1, Fix(9, 3), Fix(0, 3))
DOUBLE_QUANTITY(DLength, Units(SmallLength_T::Instance()), 0, 100, 1, Fix(8, 4), Fix(0, 4))
DOUBLE_QUANTITY(DLnPressureAbs, Units(GasLnPressure_T::Instance()), -12, 7, 0, Fix(8, 5), Fix(0, 5))
DOUBLE_QUANTITY(DLogPressureAbs, Units(GasLogPressure_T::Instance()), -5, 3, 0, Fix(7, 5), Fix(7, 5))
DOUBLE_QUANTITY(DLogVolumeAds, Units(GasLogAmountAdsorbed_T::Instance()), -4, 4, -4, Fix(6, 4), Fix(0, 4))
DOUBLE_QUANTITY(DLowPressDose, Units(GasAmountAdsorbed_T::Instance()), 0.01, 50, 0.01, Fix(7, 4), Fix(0, 4))
DOUBLE_QUANTITY(DMC1000Torr, Units(GasPressure_T::Instance()), 0, 1000, 0, Fix(7, 2), Fix(0, 2))
DOUBLE_QUANTITY(DMC100mTorr, Units(GasPressure_T::Instance()), 0, 0.1, 0, Fix(8, 6), Fix(0, 6))
DOUBLE_QUANTITY(DMC10Torr, Units(GasPressure_T::Instance()), 0, 10, 0, Fix(7, 4), Fix(0, 4))
DOUBLE_QUANTITY(DMC1Torr, Units(GasPressure_T::Instance()), 0, 1, 0, Fix(7, 5), Fix(0, 5))
DOUBLE_QUANTITY(DMCManTemp, Units(AbsTemp_T::Instance()), 0, 50, 25, Fix(5, 2), Fix(0, 2))
DOUBLE_QUANTITY(DMCServoTarget, Units(GasPressure_T::Instance()), 0, 925, 760, Fix(5, 1), Fix(0, 1))
DOUBLE_QUANTITY(DMCServoTarget0, Units(GasPressure_T::Instance()), 0, 925, 760, Fix(3, 0), Fix(0, 0))
DOUBLE_QUANTITY(DMCVacLevel, Units(GasVacLevel_T::Instance()), 1, 1000, 3, Fix(4, 0), Fix(0, 0))
DOUBLE_QUANTITY(DMCVacLevel1, Units(GasVacLevel_T::Instance()), 1, 1000, 3, Fix(6, 1), Fix(0, 1))
DOUBLE_QUANTITY(DMFCGasConstant, NoUnits(), 0.01, 2, 1, Fix(5, 3), Fix(0, 3))
DOUBLE_QUANTITY(DManifoldPress, Units(GasPressure_T::Instance()), 0.01, 7650, 925, Fix(7, 2), Fix(0, 2))
DOUBLE_QUANTITY(DManifoldTemperature, Units(AbsTemp_T::Instance()), 273.1499938964844, 1273.1499938964844, 293.1499938964844, Fix(7, 2), Fix(0, 2))
DOUBLE_QUANTITY(DMaxDecants, NoUnits(), 0, 6, 6, Fix(2, 0), Fix(0, 0))
DOUBLE_QUANTITY(DMaxVolumeInc, Units(GasAmountAdsorbed_T::Instance()), 0.001, 999, 25, Fix(9, 5), Fix(0, 5))
DOUBLE_QUANTITY(DMolecularDiameter, Units(SmallLength_T::Instance()), 1, 99999.999, 1, Fix(9, 3), Fix(0, 3))
DOUBLE_QUANTITY(DMonolayerCapacity, Units(GasAmountAdsorbed_T::Instance()), 0.0001, 999.9999, 1, Fix(8, 4), Fix(0, 4))
DOUBLE_QUANTITY(DNSigma, NoUnits(), 0, 9, 3, Fix(3, 1), Fix(0, 1))
DOUBLE_QUANTITY(DNanoparticleSize, Units(SmallLength_T::Instance()), 0, 9999.999, 10, Fix(8, 3), Fix(0, 3))
DOUBLE_QUANTITY(DNonIdeality, NoUnits(), -1, 1, 6.2e-05, Fix(10, 7), Fix(0, 7))
DOUBLE_QUANTITY(DOBRampRate, Units(AbsTempRate_T::Instance()), 5, 20, 10, Fix(2, 0), Fix(2, 0))
DOUBLE_QUANTITY(DOutgasDuration, Units(Time_Seconds_T::Instance()), 60, 99999, 180, Fix(5, 0), Fix(5, 0))
DOUBLE_QUANTITY(DPoMeasurementInterval, Units(Time_Minutes_T::Instance()), 1, 30000, 120, Fix(5, 0), Fix(5, 0))
DOUBLE_QUANTITY(DPoPress, Units(GasPressure_T::Instance()), 0.1, 999999, 760, Fix(10, 3), Fix(0, 3))
DOUBLE_QUANTITY(DPoreSize, Units(BJHPoreDim_T::Instance(), SmallLength_T::Instance()), 1, 99999.999, 1, Fix(9, 3), Fix(0, 3))
DOUBLE_QUANTITY(DPoreVolume, Units(Volume_T::Instance()), 0, 99.999999, 1, Fix(9, 6), Fix(0, 6))
DOUBLE_QUANTITY(DPoreWidth, Units(SmallLength_T::Instance()), 0.01, 10000, 0.01, Fix(8, 2), Fix(8, 2))
DOUBLE_QUANTITY(DPoreWidth3, Units(SmallLength_T::Instance()), 1, 99999.999, 1, Fix(9, 3), Fix(0, 3))
DOUBLE_QUANTITY(DPortVolume, Units(freeSpaceVolume_T::Instance()), 0, 9.9999, 0, Fix(6, 4), Fix(0, 4))
DOUBLE_QUANTITY(DPrepRampRate, Units(AbsTempRate_T::Instance()), 0.1, 20, 10, Fix(4, 1), Fix(0, 1))
DOUBLE_QUANTITY(DPressure0, Units(GasPressure_T::Instance()), 0, 1000, 0, Fix(4, 0), Fix(0, 0))
DOUBLE_QUANTITY(DPressure1, Units(GasPressure_T::Instance()), 0, 1000, 0, Fix(6, 1), Fix(0, 1))
DOUBLE_QUANTITY(DPressure2, Units(GasPressure_T::Instance()), 0, 1000, 0, Fix(7, 2), Fix(0, 2))
DOUBLE_QUANTITY(DPressure3, Units(GasPressure_T::Instance()), 0, 1000, 0, Fix(8, 3), Fix(0, 3))
DOUBLE_QUANTITY(DPressure4, Units(GasPressure_T::Instance()), 0, 1000, 0, Fix(9, 4), Fix(0, 4))
DOUBLE_QUANTITY(DPressure5, Units(GasPressure_T::Instance()), 0, 1000, 0, Fix(10, 5), Fix(0, 5))
DOUBLE_QUANTITY(DPressureAbs, Units(GasPressure_T::Instance()), 0, 1000, 760, Fix(11, 6), Fix(0, 6))
DOUBLE_QUANTITY(DPressureAbsFull, Units(GasPressure_T::Instance()), 0, 380000, 760, Fix(6, 0), Fix(0, 0))
DOUBLE_QUANTITY(DPressureAbsHigh, Units(GasPressure_T::Instance()), 0, 7500, 760, Fix(11, 6), Fix(0, 6))
DOUBLE_QUANTITY(DPressureAlphaS, Units(GasRelativePressure_T::Instance()), 1e-09, 1, 1, Fix(11, 9), Fix(0, 9))
DOUBLE_QUANTITY(DPressureRel, Units(GasRelativePressure_T::Instance()), 0, 1, 1, Fix(11, 9), Fix(0, 9))
DOUBLE_QUANTITY(DPsatTemperature, Units(AbsAnlTemp_T::Instance()), 0, 999, 0, Fix(6, 2), Fix(0, 2))
DOUBLE_QUANTITY(DQuantityDosed, Units(GasAmountAdsorbedAbs_T::Instance()), 0, 10000, 0.0001, Fix(10, 4), Fix(0, 4))
DOUBLE_QUANTITY(DRefTemp, Units(AbsTemp_T::Instance()), 263.1499938964844, 323.1499938964844, 273.1499938964844, Fix(6, 2), Fix(0, 2))
DOUBLE_QUANTITY(DRefVolume, NoUnits(), 0.001, 1000, 400, Fix(9, 4), Fix(0, 4))
DOUBLE_QUANTITY(DRegParam, NoUnits(), 0, 10, 0, Fix(8, 5), Fix(8, 5))
DOUBLE_QUANTITY(DRelTemp2, Units(RelTemp_T::Instance()), 0, 1000, 0, Fix(7, 2), Fix(0, 2))
DOUBLE_QUANTITY(DRepeatInt, NoUnits(), 1, 50, 1, Fix(3, 0), Fix(0, 0))
DOUBLE_QUANTITY(DSampleDensity, Units(Density_T::Instance()), 0, 99.999, 1, Fix(6, 3), Fix(0, 3))
DOUBLE_QUANTITY(DSampleMass, Units(Mass_T::Instance()), 0.0001, 999.9999, 1, Fix(8, 4), Fix(0, 4))
DOUBLE_QUANTITY(DSampleTubeVolume, Units(freeSpaceVolume_T::Instance()), 0, 9999, 1, Fix(9, 4), Fix(0, 4))
DOUBLE_QUANTITY(DScr4810HeaterTarget, Units(AbsTemp_T::Instance()), 293, 723, 373, Fix(4, 0), Fix(0, 0))
DOUBLE_QUANTITY(DScr4810PressSlope, NoUnits(), 1e-06, 500, 100, Fix(10, 6), Fix(10, 6))
DOUBLE_QUANTITY(DScr4810TempSlope, Units(AbsTempRate_T::Instance()), 1e-06, 500, 100, Fix(10, 6), Fix(10, 6))
DOUBLE_QUANTITY(DScr4810VacSlope, Units(GasOutgasRate_T::Instance()), 1e-06, 500, 100, Fix(10, 6), Fix(10, 6))
DOUBLE_QUANTITY(DScr4810WaitPressure, NoUnits(), 1, 900, 760, Fix(10, 6), Fix(10, 6))
DOUBLE_QUANTITY(DScrKTVInterval, NoUnits(), 1, 1000, 1, Fix(8, 2), Fix(0, 2))
DOUBLE_QUANTITY(DScrKTVMantleNum, NoUnits(), 1, 6, 1, Fix(1, 0), Fix(0, 0))
DOUBLE_QUANTITY(DScrKTVPressSlope, NoUnits(), 1e-06, 500, 1, Fix(10, 6), Fix(0, 6))
DOUBLE_QUANTITY(DScrKTVStablePoints, NoUnits(), 11, 99, 11, Fix(4, 0), Fix(0, 0))
DOUBLE_QUANTITY(DScrKTVTempSlope, NoUnits(), 0.1, 50, 1, Fix(4, 1), Fix(0, 1))
DOUBLE_QUANTITY(DScrKTVTimeMin, Units(Time_Minutes_T::Instance()), 0.01, 99999.99, 1, Fix(8, 2), Fix(0, 2))
DOUBLE_QUANTITY(DScrKTVTimeSec, Units(Time_Seconds_T::Instance()), 0.01, 99999.99, 1, Fix(8, 2), Fix(0, 2))
DOUBLE_QUANTITY(DScrMaxServoRate, NoUnits(), 0.001, 50, 10, Fix(6, 3), Fix(6, 3))
DOUBLE_QUANTITY(DScrServoTarget, NoUnits(), 0, 1100, 760, Fix(6, 1), Fix(0, 1))
DOUBLE_QUANTITY(DServoTarget, Units(GasPressure_T::Instance()), 0, 1000, 760, Fix(6, 1), Fix(0, 1))
DOUBLE_QUANTITY(DServoTarget3, Units(GasPressure_T::Instance()), 0, 1000, 760, Fix(8, 3), Fix(0, 3))
DOUBLE_QUANTITY(DSoakTemp, Units(AbsTempInternalC_T::Instance()), 20, 450, 30, Fix(3, 0), Fix(3, 0))
DOUBLE_QUANTITY(DSurfaceArea, Units(SurfaceArea_T::Instance()), 0.0001, 9999.9999, 1, Fix(9, 4), Fix(0, 4))
DOUBLE_QUANTITY(DSurfaceArea0, Units(SurfaceArea_T::Instance()), 0, 9999.9999, 0, Fix(9, 4), Fix(0, 4))
DOUBLE_QUANTITY(DSurfaceEnergy, Units(Energy_T::Instance()), 0, 1000, 0, Fix(7, 2), Fix(7, 2))
DOUBLE_QUANTITY(DSysVolume, NoUnits(), 0.001, 1000, 50, Fix(9, 4), Fix(0, 4))
DOUBLE_QUANTITY(DTargetPress1, Units(GasPressure_T::Instance()), 0, 1050, 925, Fix(7, 1), Fix(0, 1))
DOUBLE_QUANTITY(DTempCHeaterDegas, Units(AbsTempInternalC_T::Instance()), 20, 400, 20, Fix(4, 0), Fix(0, 0))
DOUBLE_QUANTITY(DTemperature, Units(AbsTemp_T::Instance()), 10, 50, 25, Fix(5, 2), Fix(0, 2))
DOUBLE_QUANTITY(DThermalConductivity, NoUnits(), 0.01, 100, 1, Fix(6, 2), Fix(0, 2))
DOUBLE_QUANTITY(DThickness, Units(SmallLength_T::Instance()), 0, 100, 1, Fix(8, 4), Fix(0, 4))
// Reports write the first format's two decimals: with none, 0.01 mmHg read "1e-03" in kPa.
DOUBLE_QUANTITY(DVacLevelStd, Units(GasPressure_T::Instance()), 1e-07, 1000, 0.01, Sci(9, 2), Sci(0, 2))
DOUBLE_QUANTITY(DVacSet, Units(GasVacLevel_T::Instance()), 1, 500, 10, Fix(3, 0), Fix(0, 0))
DOUBLE_QUANTITY(DVacuumLevel, Units(GasPressure_T::Instance()), 1e-08, 1, 0.05, Sci(8, 1, -8), Sci(0, 1, -8))
DOUBLE_QUANTITY(DVaporParamA, NoUnits(), 0, 9999.9999, 0, Fix(9, 4), Fix(0, 4))
DOUBLE_QUANTITY(DVaporParamB, NoUnits(), 0, 9999.9999, 0, Fix(9, 4), Fix(0, 4))
DOUBLE_QUANTITY(DVaporParamC, NoUnits(), -400, 0, 0, Fix(9, 4), Fix(0, 4))
DOUBLE_QUANTITY(DVaporTemperature, Units(AbsTempInternalC_T::Instance()), 20, 43, 43, Fix(4, 1), Fix(0, 1))
DOUBLE_QUANTITY(DVolAds1, Units(GasAmountAdsorbedAbs_T::Instance()), 0, 1000, 0, Fix(6, 1), Fix(0, 1))
DOUBLE_QUANTITY(DVolAdsSpec2, Units(GasAmountAdsorbed_T::Instance()), 0, 1000, 0, Fix(9, 2), Fix(0, 2))
DOUBLE_QUANTITY(DVolumeAds, Units(GasAmountAdsorbed_T::Instance()), 0, 10000, 0.0001, Fix(10, 4), Fix(0, 4))
DOUBLE_QUANTITY(DVolumeAdsErr, Units(GasAmountAdsorbed_T::Instance()), -10000, 10000, 0, Fix(10, 5), Fix(0, 5))
UNSIGNED_QUANTITY(UCalRepeatCount, NoUnits(), 1, 9, 3, Fix(1, 0), Fix(1, 0))
UNSIGNED_QUANTITY(UIEquilibrationInterval, Units(Time_Seconds_T::Instance()), 1, 10000, 5, Fix(5, 0), Fix(5, 0))
UNSIGNED_QUANTITY(UINVolumePoints, NoUnits(), 2, 1000, 10, Fix(4, 0), Fix(4, 0))
UNSIGNED_QUANTITY(UIRampRate, Units(AbsTempRate_T::Instance()), 5, 20, 10, Fix(2, 0), Fix(2, 0))
UNSIGNED_QUANTITY(UISoakTime, Units(Time_Minutes_T::Instance()), 0, 10000, 10, Fix(5, 0), Fix(5, 0))

QUANTITY_FORMATTER(IMetalAtoms, short, NoUnits(), 0, 99, 0, Fix(2, 0), Fix(0, 0))
QUANTITY_FORMATTER(IOxygenAtoms, short, NoUnits(), 0, 99, 0, Fix(2, 0), Fix(0, 0))

#undef DOUBLE_QUANTITY
#undef UNSIGNED_QUANTITY
#undef QUANTITY_FORMATTER
