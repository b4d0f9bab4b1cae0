#include "instrument/demo/DemoRunPhysics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <span>
#include <vector>

#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/models/GasLaw.h"
#include "isotherm/models/PoLookups.h"
#include "isotherm/numeric/PsatVsT.h"
#include "operation/analysis/AnalysisTransducer.h"
#include "scripts/records/LittleEndianBytes.h"

namespace {

// The set-up block's fields the physics reads.
constexpr std::uint32_t kRunMassAt = 0;
constexpr std::uint32_t kRunMeasureFreeSpaceAt = 27;
constexpr std::uint32_t kRunWarmFreeSpaceAt = 28;
constexpr std::uint32_t kRunColdFreeSpaceAt = 32;
constexpr std::uint32_t kRunPoKindAt = 44;
constexpr std::uint32_t kRunPoAt = 48;
constexpr std::uint32_t kRunBathAt = 52;
constexpr std::uint32_t kRunPoGasTableAt = 60;
constexpr std::uint32_t kRunManifoldAt = 12260;
constexpr std::uint32_t kRunNonidealityFactorAt = 12264;
constexpr std::uint32_t kRunAdsorptiveTableAt = 12268;
constexpr std::uint32_t kRunKryptonMarkAt = 12356;
constexpr std::uint32_t kRunNonidealitySwitchAt = 12360;
constexpr std::uint32_t kRunGridAt = 12364;
constexpr std::uint32_t kRunTableRoom = 10;
// The block reaches to the end of the property grid.
constexpr std::size_t kRunBlockEnd = kRunGridAt + CGasCompressibilityTable::SetupImageSize;

// Po kinds of the block; kind 5 (from the bath temperature) and the measured kinds run
// over the adsorptive's saturation pressure at the bath.
constexpr std::uint8_t kRunPoMeasuredEach = 0;
constexpr std::uint8_t kRunPoEntered = 1;
constexpr std::uint8_t kRunPoFromPsatGas = 2;
constexpr std::uint8_t kRunPoOverSample = 3;
constexpr std::uint8_t kRunPoMeasuredAdjusted = 4;

// The Po a run takes without a saturation table to go by (mmHg).
constexpr double kRunDefaultPo = 760.0;
// An absolute pressure table's block: an entered Po of 1000 mmHg, each target over 1000.
constexpr float kRunAbsoluteTablePo = 1000.0f;
// The bath without an entered temperature: liquid nitrogen.
constexpr double kRunDefaultBath = 77.35;

// The simulated sample (a GAB isotherm, finite up to Po): monolayer capacity 25 cm3 STP/g
// (one more on each port), constant c and multilayer factor k below 1.
constexpr double kRunMonolayer = 25.0;
constexpr double kRunEnergyConstant = 100.0;
constexpr double kRunMultilayerFactor = 0.9;

// A saturation table of the block: count, then ten pressures and ten temperatures.
CPsatVsT SetupPsatTable(const std::uint8_t* table)
{
    CPsatVsT fit;
    const std::uint32_t count = std::min(LoadLE<std::uint32_t>(table), kRunTableRoom);
    for (std::uint32_t i = 0; i < count; ++i)
        fit.Add(LoadLE<float>(table + 8 + 4 * i), LoadLE<float>(table + 48 + 4 * i));
    return fit;
}

// The adsorptive's saturation pressure at a temperature as the program reduces the run with
// it: through the relation of the property grid the block carries, where that answers; else
// off the block's saturation table.
double AdsorptivePsatAt(const CGasCompressibilityTable& grid, const CPsatVsT& table, double temperature)
{
    const double fromGrid = grid.IsEmpty() ? 0.0 : NPoLookup::PsatAtTemperature(grid, temperature);
    return fromGrid > 0.0 ? fromGrid : NPoLookup::PsatAtTemperature(table, temperature);
}

// The block's property grid, its saturation relation open at every temperature and pressure
// the grid spans: the grid carries none of the gas's constants, and a critical point of 0
// would refuse every lookup.
CGasCompressibilityTable RunPropertyGrid(std::span<const std::uint8_t> image)
{
    CGasCompressibilityTable grid;
    if (!grid.ReadSetupImage(image))
        return grid;
    SGasPropertyData data = grid.GetData();
    data.criticalTemperature = std::numeric_limits<double>::max();
    data.criticalPressure = std::numeric_limits<double>::max();
    grid.SetData(std::move(data));
    return grid;
}

// Whether the relation is that of the gas whose saturation table the block carries: it
// answers at one of the table's temperatures at least, and at each where it answers within
// a part in a hundred of the table's pressure (another gas differs by far more).
bool RelationFitsTable(const CGasCompressibilityBase& relation, const CPsatVsT& table)
{
    constexpr double kAgreement = 0.01;
    bool answered = false;
    for (int i = 0; i < table.GetCount(); ++i) {
        const double psat = NPoLookup::PsatAtTemperature(relation, table.GetTemperature(i));
        if (!(psat > 0.0))
            continue;
        if (std::abs(psat - table.GetPsat(i)) > kAgreement * table.GetPsat(i))
            return false;
        answered = true;
    }
    return answered;
}

// The Po of a kind that takes it from the block or the Psat gas: entered, or, from the
// Psat gas's reading, the adsorptive's saturation pressure at the temperature where the Psat
// gas has that reading; 0 for the others. With the relation of the gas the Psat tube holds,
// the temperature is that relation's and the adsorptive's pressure its grid's, as the
// program reckons them through the two gases' property files. Without it, both go by their
// tables: the block carries no relation of the Psat gas, and the Psat gas's table with the
// adsorptive's grid would give another Po than the program's wherever the two are one gas.
double FixedPo(const std::uint8_t* block, std::uint8_t kind, double psatGasReading,
               const CGasCompressibilityBase* psatTubeGas, const CGasCompressibilityTable& grid)
{
    switch (kind) {
    case kRunPoEntered: {
        const float entered = LoadLE<float>(block + kRunPoAt);
        return entered > 0.0f ? entered : kRunDefaultPo;
    }
    case kRunPoFromPsatGas: {
        const CPsatVsT adsorptiveTable = SetupPsatTable(block + kRunAdsorptiveTableAt);
        const double po =
            psatTubeGas != nullptr
                ? AdsorptivePsatAt(grid, adsorptiveTable, NPoLookup::TemperatureAtPsat(*psatTubeGas, psatGasReading))
                : NPoLookup::PsatAtTemperature(
                      adsorptiveTable,
                      NPoLookup::TemperatureAtPsat(SetupPsatTable(block + kRunPoGasTableAt), psatGasReading));
        return po > 0.0 ? po : kRunDefaultPo;
    }
    default:
        return 0.0;
    }
}

}  // namespace

CDemoRunPhysics::CDemoRunPhysics(std::span<const std::uint8_t> setup, int port,
                                 const CGasCompressibilityBase* psatTubeGas)
    : m_port(port)
{
    // A short block reads as zero past its end.
    std::vector<std::uint8_t> padded;
    if (setup.size() < kRunBlockEnd) {
        padded.assign(kRunBlockEnd, 0);
        std::copy(setup.begin(), setup.end(), padded.begin());
        setup = padded;
    }
    const std::uint8_t* block = setup.data();
    m_kind = block[kRunPoKindAt];
    const float bath = LoadLE<float>(block + kRunBathAt);
    m_bath = bath > 0.0f ? bath : kRunDefaultBath;
    const float mass = LoadLE<float>(block + kRunMassAt);
    // A sample the block gives no mass is taken as one gram: the quantity per gram stands.
    m_mass = mass > 0.0f ? mass : 1.0;
    // The grid gives the free space's gas (by the block's switch) and, as the program reduces
    // the run through it, the adsorptive's saturation pressures.
    m_gas = RunPropertyGrid(setup.subspan(kRunGridAt, CGasCompressibilityTable::SetupImageSize));
    const double psat = AdsorptivePsatAt(m_gas, SetupPsatTable(block + kRunAdsorptiveTableAt), m_bath);
    m_psatAtBath = psat > 0.0 ? psat : kRunDefaultPo;
    m_psatKnown = psat > 0.0;
    // The Psat gas reads its saturation pressure at the bath: by the relation of the gas the
    // Psat tube holds where that gas is the block's Psat gas and the adsorptive's grid knows
    // its own saturation (the program then reckons through both relations), else by the
    // block's table; the block's Po without either.
    const CPsatVsT psatGasTable = SetupPsatTable(block + kRunPoGasTableAt);
    const bool gridKnowsSaturation = !m_gas.IsEmpty() && NPoLookup::PsatAtTemperature(m_gas, m_bath) > 0.0;
    if (psatTubeGas != nullptr && !(gridKnowsSaturation && RelationFitsTable(*psatTubeGas, psatGasTable)))
        psatTubeGas = nullptr;
    double psatGas = psatTubeGas != nullptr ? NPoLookup::PsatAtTemperature(*psatTubeGas, m_bath) : 0.0;
    if (!(psatGas > 0.0)) {
        psatTubeGas = nullptr;
        psatGas = NPoLookup::PsatAtTemperature(psatGasTable, m_bath);
    }
    if (!(psatGas > 0.0))
        psatGas = LoadLE<float>(block + kRunPoAt);
    m_psatGasReading = psatGas > 0.0 ? psatGas : kRunDefaultPo;
    // The p° transducer reads a pressure at or above its full scale as the scale's end: a
    // run that would read p° there reads none, and its points go by the block's p°, which
    // the program reduces them with when no reading comes (the Psat gas's reading standing
    // in for a p° calculated from it).
    const float blockPo = LoadLE<float>(block + kRunPoAt);
    const bool readsPo = m_kind == kRunPoMeasuredEach || m_kind == kRunPoMeasuredAdjusted ||
                         m_kind == kRunPoOverSample || m_kind == kRunPoFromPsatGas;
    m_tubePressure = m_kind == kRunPoFromPsatGas ? m_psatGasReading : m_psatAtBath;
    m_poBeyondScale = readsPo && AtTransducerEnd(m_tubePressure, kThousandTorrFullScale);
    if (m_poBeyondScale && m_kind == kRunPoFromPsatGas)
        m_psatGasReading = blockPo > 0.0f ? blockPo : kRunDefaultPo;
    m_fixedPo = FixedPo(block, m_kind, m_psatGasReading, psatTubeGas, m_gas);
    if (m_poBeyondScale && m_kind != kRunPoFromPsatGas)
        m_fixedPo = blockPo > 0.0f ? blockPo : kRunDefaultPo;
    m_absoluteTable = m_kind == kRunPoEntered && LoadLE<float>(block + kRunPoAt) == kRunAbsoluteTablePo;
    m_manifold = LoadLE<float>(block + kRunManifoldAt);
    // Only a krypton analysis runs the adsorptive with the krypton mark, and it reads its
    // points on the 10-Torr transducer.
    m_fullScale = LoadLE<std::uint32_t>(block + kRunKryptonMarkAt) == 1
                      ? AnalysisTransducerFullScale(EAnalysisKind::Krypton)
                      : 0.0;
    m_measuresFreeSpace = block[kRunMeasureFreeSpaceAt] != 0;
    m_enteredWarm = LoadLE<float>(block + kRunWarmFreeSpaceAt);
    m_enteredCold = LoadLE<float>(block + kRunColdFreeSpaceAt);
    m_usesNonidealityFactor = LoadLE<std::uint32_t>(block + kRunNonidealitySwitchAt) == 1;
    m_nonidealityFactor = LoadLE<float>(block + kRunNonidealityFactorAt);
    m_freeSpaceFactor = CGasAdsCollectedData::GetFreeSpaceFactorSetting();
    m_nonidealityCorrection = CGasAdsCollectedData::GetNonidealityCorrectionSetting();
}

bool CDemoRunPhysics::MeasuresPoReadings() const
{
    return (m_kind == kRunPoMeasuredEach || m_kind == kRunPoMeasuredAdjusted || m_kind == kRunPoFromPsatGas) &&
           !m_poBeyondScale;
}

bool CDemoRunPhysics::ReadsPsatGas() const
{
    return m_kind == kRunPoFromPsatGas;
}

double CDemoRunPhysics::PoReading() const
{
    return AtTransducerEnd(m_tubePressure, kThousandTorrFullScale) ? kThousandTorrFullScale : m_tubePressure;
}

bool CDemoRunPhysics::MeasuresPoOverSample() const
{
    return m_kind == kRunPoOverSample && !m_poBeyondScale;
}

double CDemoRunPhysics::PoAt() const
{
    // The kinds that measure Po read the adsorptive's saturation pressure at the bath, as
    // the kind that calculates it from the bath temperature does.
    return m_fixedPo > 0.0 ? m_fixedPo : m_psatAtBath;
}

double CDemoRunPhysics::SamplePoAt() const
{
    return m_absoluteTable ? m_psatAtBath : PoAt();
}

float CDemoRunPhysics::PressureAt(float target) const
{
    const double pressure = std::clamp(target, 0.0f, kHighestRatio) * PoAt();
    return static_cast<float>(std::min(pressure, HighestPressure()));
}

double CDemoRunPhysics::TargetPressure(float target) const
{
    return static_cast<double>(target) * PoAt();
}

bool CDemoRunPhysics::Reaches(float target) const
{
    // A target at the highest pressure itself is reached: its float may lie a rounding above.
    constexpr double kRounding = 1e-6;
    return TargetPressure(target) <= HighestPressure() * (1.0 + kRounding) &&
           target <= kHighestRatio * (1.0 + kRounding) && ReadsPressure(TargetPressure(target));
}

bool CDemoRunPhysics::ReadsPressure(double pressure) const
{
    return !AtTransducerEnd(pressure, m_fullScale);
}

double CDemoRunPhysics::HighestPressure() const
{
    double belowPo = kHighestRatio * SamplePoAt();
    // An entered p° above the adsorptive's saturation pressure at the bath does not move
    // where the gas condenses. One within the agreement of the gas's relations is the bath's
    // own (a bath found from the p° through the program's relation, read through the block's).
    constexpr double kRelationsAgreement = 1e-3;
    if (m_kind == kRunPoEntered && !m_absoluteTable && m_psatKnown &&
        PoAt() > m_psatAtBath * (1.0 + kRelationsAgreement))
        belowPo = std::min(belowPo, kHighestRatio * m_psatAtBath);
    // The 1000-Torr transducers (the manifold's and each port's) read a pressure up to their
    // full scale: the run stays just below it, as it stays below p°, whatever maximum the
    // adsorptive names above it.
    const double belowScale = std::min(belowPo, kHighestRatio * kThousandTorrFullScale);
    return m_manifold > 0.0 ? std::min(belowScale, m_manifold) : belowScale;
}

bool CDemoRunPhysics::MeasuresFreeSpace() const
{
    return m_measuresFreeSpace;
}

float CDemoRunPhysics::MeasuredWarmFreeSpace(int port)
{
    return 40.0f + port;
}

float CDemoRunPhysics::MeasuredColdFreeSpace(int port)
{
    return 60.0f + port;
}

double CDemoRunPhysics::AdsorbedPerGram(double x, int port)
{
    x = std::clamp(x, 0.0, 1.0);
    const double kx = kRunMultilayerFactor * x;
    return (kRunMonolayer + port) * kRunEnergyConstant * kx / ((1.0 - kx) * (1.0 - kx + kRunEnergyConstant * kx));
}

double CDemoRunPhysics::FreeSpaceGas(double pressure) const
{
    const double warm = m_measuresFreeSpace ? MeasuredWarmFreeSpace(m_port) : m_enteredWarm;
    const double cold = m_measuresFreeSpace ? MeasuredColdFreeSpace(m_port) : m_enteredCold;
    // The adsorptive's nonideality factor where the block asks for it, else the
    // compressibility of its property grid (none: an ideal gas).
    if (m_usesNonidealityFactor)
        return FreeSpaceGasAmount(warm, cold, pressure, m_bath, m_nonidealityFactor, m_nonidealityCorrection,
                                  m_freeSpaceFactor);
    return FreeSpaceGasCompressible(warm, cold, pressure, kAmbientTemperature, m_bath, m_gas);
}

double CDemoRunPhysics::QuantityDosed(double pressure, double x) const
{
    return AdsorbedPerGram(x, m_port) * m_mass + FreeSpaceGas(pressure);
}
