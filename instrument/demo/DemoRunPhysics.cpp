#include "instrument/demo/DemoRunPhysics.h"

#include <algorithm>
#include <memory>
#include <span>

#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/models/GasLaw.h"
#include "isotherm/models/PoLookups.h"
#include "isotherm/numeric/PsatVsT.h"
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
constexpr std::uint32_t kRunNonidealityFactorAt = 12264;
constexpr std::uint32_t kRunAdsorptiveTableAt = 12268;
constexpr std::uint32_t kRunNonidealitySwitchAt = 12360;
constexpr std::uint32_t kRunGridAt = 12364;
constexpr std::uint32_t kRunTableRoom = 10;

// Po kinds of the block.
constexpr std::uint8_t kRunPoMeasuredEach = 0;
constexpr std::uint8_t kRunPoEntered = 1;
constexpr std::uint8_t kRunPoFromPsatGas = 2;
constexpr std::uint8_t kRunPoOverSample = 3;
constexpr std::uint8_t kRunPoMeasuredAdjusted = 4;
constexpr std::uint8_t kRunPoFromTemperature = 5;

// The Po a run takes without a saturation table to go by (mmHg); the Po tube's reading j
// on port p is 750 + j + p mmHg, the atmosphere's over a run.
constexpr double kRunDefaultPo = 760.0;
constexpr double kRunFirstReading = 750.0;
// An absolute pressure table's block: an entered Po of 1000 mmHg, each target over 1000.
constexpr float kRunAbsoluteTablePo = 1000.0f;
// The bath without an entered temperature: liquid nitrogen.
constexpr double kRunDefaultBath = 77.35;
constexpr double kRunAmbient = 298.0;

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

}  // namespace

CDemoRunPhysics::CDemoRunPhysics(const std::uint8_t* setup, int port)
    : m_setup(setup), m_port(port), m_kind(setup[kRunPoKindAt])
{
    const float bath = LoadLE<float>(setup + kRunBathAt);
    m_bath = bath > 0.0f ? bath : kRunDefaultBath;
    const float mass = LoadLE<float>(setup + kRunMassAt);
    // A sample the block gives no mass is taken as one gram: the quantity per gram stands.
    m_mass = mass > 0.0f ? mass : 1.0;
}

bool CDemoRunPhysics::MeasuresPoReadings() const
{
    return m_kind == kRunPoMeasuredEach || m_kind == kRunPoMeasuredAdjusted || m_kind == kRunPoFromPsatGas;
}

bool CDemoRunPhysics::ReadsPsatGas() const
{
    return m_kind == kRunPoFromPsatGas;
}

bool CDemoRunPhysics::MeasuresPoOverSample() const
{
    return m_kind == kRunPoOverSample;
}

// The saturation pressure of the adsorptive at the bath: 760 mmHg without a table to go by.
double CDemoRunPhysics::PsatAtBath() const
{
    const double psat = NPoLookup::PsatAtTemperature(SetupPsatTable(m_setup + kRunAdsorptiveTableAt), m_bath);
    return psat > 0.0 ? psat : kRunDefaultPo;
}

double CDemoRunPhysics::PoReading(int j) const
{
    if (m_kind != kRunPoFromPsatGas)
        return kRunFirstReading + j + m_port;
    double psatGas = NPoLookup::PsatAtTemperature(SetupPsatTable(m_setup + kRunPoGasTableAt), m_bath);
    if (!(psatGas > 0.0))
        psatGas = LoadLE<float>(m_setup + kRunPoAt);
    return (psatGas > 0.0 ? psatGas : kRunDefaultPo) + j + m_port;
}

std::uint16_t CDemoRunPhysics::PoReadingMinutes(int port, int j)
{
    return static_cast<std::uint16_t>(60 * j + port + 30);
}

double CDemoRunPhysics::PoAt(std::uint16_t minutes) const
{
    switch (m_kind) {
    case kRunPoEntered: {
        const float entered = LoadLE<float>(m_setup + kRunPoAt);
        return entered > 0.0f ? entered : kRunDefaultPo;
    }
    case kRunPoFromPsatGas: {
        // The adsorptive's saturation pressure at the bath temperature where the Psat gas
        // has the reading of the minute.
        const double temperature =
            NPoLookup::TemperatureAtPsat(SetupPsatTable(m_setup + kRunPoGasTableAt), ReadingAt(minutes));
        const double po = NPoLookup::PsatAtTemperature(SetupPsatTable(m_setup + kRunAdsorptiveTableAt), temperature);
        return po > 0.0 ? po : kRunDefaultPo;
    }
    case kRunPoFromTemperature:
        return PsatAtBath();
    case kRunPoOverSample:
        return PoReading(0);
    default:
        break;
    }
    return ReadingAt(minutes);
}

double CDemoRunPhysics::ReadingAt(std::uint16_t minutes) const
{
    if (minutes <= PoReadingMinutes(m_port, 0))
        return PoReading(0);
    for (int j = 1; j < kPoReadings; ++j) {
        const std::uint16_t after = PoReadingMinutes(m_port, j);
        if (minutes < after) {
            const std::uint16_t before = PoReadingMinutes(m_port, j - 1);
            return PoReading(j) + (static_cast<double>(minutes) - after) * (PoReading(j) - PoReading(j - 1)) /
                                      static_cast<double>(after - before);
        }
    }
    return PoReading(kPoReadings - 1);
}

bool CDemoRunPhysics::HasAbsoluteTable() const
{
    return m_kind == kRunPoEntered && LoadLE<float>(m_setup + kRunPoAt) == kRunAbsoluteTablePo;
}

double CDemoRunPhysics::SamplePoAt(std::uint16_t minutes) const
{
    return HasAbsoluteTable() ? PsatAtBath() : PoAt(minutes);
}

float CDemoRunPhysics::PressureAt(float target, std::uint16_t minutes) const
{
    const double pressure = std::clamp(target, 0.0f, kHighestRatio) * PoAt(minutes);
    return static_cast<float>(std::min(pressure, kHighestRatio * SamplePoAt(minutes)));
}

bool CDemoRunPhysics::MeasuresFreeSpace() const
{
    return m_setup[kRunMeasureFreeSpaceAt] != 0;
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
    return FreeSpaceGasAt()(pressure);
}

std::function<double(double)> CDemoRunPhysics::FreeSpaceGasAt() const
{
    const bool measured = MeasuresFreeSpace();
    const double warm = measured ? MeasuredWarmFreeSpace(m_port) : LoadLE<float>(m_setup + kRunWarmFreeSpaceAt);
    const double cold = measured ? MeasuredColdFreeSpace(m_port) : LoadLE<float>(m_setup + kRunColdFreeSpaceAt);
    const double bath = m_bath;
    // The adsorptive's nonideality factor where the block asks for it, else the
    // compressibility of its property grid (none: an ideal gas).
    if (LoadLE<std::uint32_t>(m_setup + kRunNonidealitySwitchAt) == 1) {
        const double factor = LoadLE<float>(m_setup + kRunNonidealityFactorAt);
        return [=](double pressure) { return FreeSpaceGasAmount(warm, cold, pressure, bath, factor, 0.0, 0.0); };
    }
    auto gas = std::make_shared<CGasCompressibilityTable>();
    (void)gas->ReadSetupImage(std::span<const std::uint8_t>(m_setup + kRunGridAt, CGasCompressibilityTable::SetupImageSize));
    return [=](double pressure) { return FreeSpaceGasCompressible(warm, cold, pressure, kRunAmbient, bath, *gas); };
}

double CDemoRunPhysics::QuantityDosed(double pressure, double x) const
{
    return AdsorbedPerGram(x, m_port) * m_mass + FreeSpaceGas(pressure);
}
