// The list of quantity types with a static formatter, for start-up and for
// checks that run over the whole catalogue.

#include "core/quantities/QuantityCatalogue.h"

#include "core/quantities/QuantityTypes.h"

namespace {

// Lists the quantity types by name and formatter function, so that start-up code and checks can go
// through them without naming each class. There is one table per number type, handed out by the
// span getters, and BuildQuantityFormatters walks all three. The tables hold only names and
// function pointers, so no formatter exists on their account until one of those functions is
// called.
#define ENTRY(Name) {#Name, &Name::StaticFormatter}
// ENTRY turns DLength into the text "DLength" and the address of DLength::StaticFormatter, so the
// text cannot drift from the class name. The rows are kept by hand: a double type left out here
// still works, but its formatter is made on first use and checks over the catalogue skip it.
const TQuantityTypeInfo<double> kDoubleTypes[] = {
    ENTRY(DAbsPressTolerance),
    ENTRY(DActiveGasPctConc),
    ENTRY(DAdsorbateCSArea),
    ENTRY(DAdsorbateMolWeight),
    ENTRY(DAlphaS),
    ENTRY(DAmbientTemperature),
    ENTRY(DBETTransform),
    ENTRY(DBathTemp),
    ENTRY(DBitmapHeight),
    ENTRY(DBitmapWidth),
    ENTRY(DCalPressure0_1Scale),
    ENTRY(DCalPressure1000Scale),
    ENTRY(DCalPressure10Scale),
    ENTRY(DCalPressure1Scale),
    ENTRY(DCalVacuumGuage),
    ENTRY(DCelsius0),
    ENTRY(DDFTPoreVolume),
    ENTRY(DDFTSurfaceArea),
    ENTRY(DDFTVolRelError),
    ENTRY(DDegasHeaterTemp),
    ENTRY(DDispServoTarget),
    ENTRY(DDoseAmount),
    ENTRY(DDoseIncrement),
    ENTRY(DEquilibrationInterval),
    ENTRY(DEvacPress),
    ENTRY(DEvacRate),
    ENTRY(DEvacRateMin),
    ENTRY(DEvacuationTime),
    ENTRY(DFreespaceVolume),
    ENTRY(DGasMixturePercent),
    ENTRY(DGeneric),
    ENTRY(DGeneric0),
    ENTRY(DGeneric1),
    ENTRY(DGeneric4),
    ENTRY(DGeneric6),
    ENTRY(DHKEnteredIP),
    ENTRY(DHKParamDensity),
    ENTRY(DHKParamMagSuscept),
    ENTRY(DHKParamPolar),
    ENTRY(DHardSphereDiameter),
    ENTRY(DHeatOfAdsorption),
    ENTRY(DHeaterRate),
    ENTRY(DHeatingMantleRampRate),
    ENTRY(DHighPressureEquilDelay),
    ENTRY(DInversePressure),
    ENTRY(DInverseVolume),
    ENTRY(DKTCalVac),
    ENTRY(DKTEvacRate),
    ENTRY(DKTEvacTime),
    ENTRY(DKTHoldPress),
    ENTRY(DKTRampRate),
    ENTRY(DKTTempTarget),
    ENTRY(DKTUnresEvac),
    ENTRY(DKTVCalVacuum),
    ENTRY(DKTVHeaterTemp),
    ENTRY(DKTVacSet),
    ENTRY(DKelvin3),
    ENTRY(DLangmuirTransform),
    ENTRY(DLength),
    ENTRY(DLnPressureAbs),
    ENTRY(DLogPressureAbs),
    ENTRY(DLogVolumeAds),
    ENTRY(DLowPressDose),
    ENTRY(DMC1000Torr),
    ENTRY(DMC100mTorr),
    ENTRY(DMC10Torr),
    ENTRY(DMC1Torr),
    ENTRY(DMCManTemp),
    ENTRY(DMCServoTarget),
    ENTRY(DMCServoTarget0),
    ENTRY(DMCVacLevel),
    ENTRY(DMCVacLevel1),
    ENTRY(DMFCGasConstant),
    ENTRY(DManifoldPress),
    ENTRY(DManifoldTemperature),
    ENTRY(DMaxDecants),
    ENTRY(DMaxVolumeInc),
    ENTRY(DMolecularDiameter),
    ENTRY(DMonolayerCapacity),
    ENTRY(DNSigma),
    ENTRY(DNanoparticleSize),
    ENTRY(DNonIdeality),
    ENTRY(DOBRampRate),
    ENTRY(DOutgasDuration),
    ENTRY(DPoMeasurementInterval),
    ENTRY(DPoPress),
    ENTRY(DPoreSize),
    ENTRY(DPoreVolume),
    ENTRY(DPoreWidth),
    ENTRY(DPoreWidth3),
    ENTRY(DPortVolume),
    ENTRY(DPrepRampRate),
    ENTRY(DPressure0),
    ENTRY(DPressure1),
    ENTRY(DPressure2),
    ENTRY(DPressure3),
    ENTRY(DPressure4),
    ENTRY(DPressure5),
    ENTRY(DPressureAbs),
    ENTRY(DPressureAbsFull),
    ENTRY(DPressureAbsHigh),
    ENTRY(DPressureAlphaS),
    ENTRY(DPressureRel),
    ENTRY(DPsatTemperature),
    ENTRY(DQuantityDosed),
    ENTRY(DRefTemp),
    ENTRY(DRefVolume),
    ENTRY(DRegParam),
    ENTRY(DRelTemp2),
    ENTRY(DRepeatInt),
    ENTRY(DSampleDensity),
    ENTRY(DSampleMass),
    ENTRY(DSampleTubeVolume),
    ENTRY(DScr4810HeaterTarget),
    ENTRY(DScr4810PressSlope),
    ENTRY(DScr4810TempSlope),
    ENTRY(DScr4810VacSlope),
    ENTRY(DScr4810WaitPressure),
    ENTRY(DScrKTVInterval),
    ENTRY(DScrKTVMantleNum),
    ENTRY(DScrKTVPressSlope),
    ENTRY(DScrKTVStablePoints),
    ENTRY(DScrKTVTempSlope),
    ENTRY(DScrKTVTimeMin),
    ENTRY(DScrKTVTimeSec),
    ENTRY(DScrMaxServoRate),
    ENTRY(DScrServoTarget),
    ENTRY(DServoTarget),
    ENTRY(DServoTarget3),
    ENTRY(DSoakTemp),
    ENTRY(DSurfaceArea),
    ENTRY(DSurfaceArea0),
    ENTRY(DSurfaceEnergy),
    ENTRY(DSysVolume),
    ENTRY(DTargetPress1),
    ENTRY(DTempCHeaterDegas),
    ENTRY(DTemperature),
    ENTRY(DThermalConductivity),
    ENTRY(DThickness),
    ENTRY(DVacLevelStd),
    ENTRY(DVacSet),
    ENTRY(DVacuumLevel),
    ENTRY(DVaporParamA),
    ENTRY(DVaporParamB),
    ENTRY(DVaporParamC),
    ENTRY(DVaporTemperature),
    ENTRY(DVolAds1),
    ENTRY(DVolAdsSpec2),
    ENTRY(DVolumeAds),
    ENTRY(DVolumeAdsErr),
};

// A separate table, because these functions return TFormatter<unsigned short>&, which the pointer
// type of the double table does not accept.
const TQuantityTypeInfo<unsigned short> kUnsignedTypes[] = {
    ENTRY(UCalRepeatCount),
    ENTRY(UIEquilibrationInterval),
    ENTRY(UINVolumePoints),
    ENTRY(UIRampRate),
    ENTRY(UISoakTime),
};

// Only types with a StaticFormatter can be listed; the atom counts have one although they cannot
// be default-made.
const TQuantityTypeInfo<short> kShortTypes[] = {
    ENTRY(IMetalAtoms),
    ENTRY(IOxygenAtoms),
};
#undef ENTRY

}  // namespace

// The span refers to the table itself, not to a copy; the table has static storage, so the result
// stays valid after the call.
std::span<const TQuantityTypeInfo<double>> GetDoubleQuantityTypes()
{
    // The length comes from the array type, so a new row needs no count to be updated.
    return kDoubleTypes;
}

// Can be called before BuildQuantityFormatters: handing out the list makes no formatter.
std::span<const TQuantityTypeInfo<unsigned short>> GetUnsignedQuantityTypes()
{
    return kUnsignedTypes;
}

std::span<const TQuantityTypeInfo<short>> GetShortQuantityTypes()
{
    return kShortTypes;
}

// Each formatter is a function-local static, so the first run makes it and a second run only finds
// it again.
void BuildQuantityFormatters()
{
    // The returned reference is dropped; the call matters only for constructing the static inside
    // it.
    for (const auto& type : kDoubleTypes)
        type.formatter();
    for (const auto& type : kUnsignedTypes)
        type.formatter();
    // These are made too, although no value is bound to them by default, so that a later use does
    // not make them lazily.
    for (const auto& type : kShortTypes)
        type.formatter();
}
