/*
 * Gathers a data set's measurements into a plain structure and judges them for plausibility.
 * GatherCheckInputs does the reading from the isotherm, its sample and the collected data; the
 * checks then work on numbers alone and answer with string ids. The shape check expects rows
 * already passed through DisplayRows, while the hysteresis check takes the base-unit rows as
 * gathered. One table of reference materials serves both ends: gathering picks the flag from it,
 * and the hysteresis check looks up that flag's tolerances.
 */
#include "reports/micropore/IsothermConditions.h"

#include <cmath>

#include "conditions/points/PressureData.h"
#include "core/quantities/QuantityTypes.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/numeric/InterpolationTable.h"
#include "isotherm/psat/PsatVsTDC.h"
#include "reports/framework/isodata/GAD.h"
#include "sample/base/SampleBase.h"
#include "sample/info/SampleInformationBase.h"
#include "storage/options/SubsetOptions.h"

namespace NIsothermConditions {

namespace {

constexpr double kLowestColdRatio = 3.0;
constexpr double kHighestColdRatio = 3.4;
constexpr double kLargestSpread = 0.01;
constexpr double kHighestHysteresisPressure = 0.4;

// Tolerances (a, r, b) of the reference materials, in the order their flags are asked.
struct SReference {
    std::int32_t flag;
    double a, r, b;
};
// The order decides when several flags are set, because GatherCheckInputs stops at the first
// match: a sample with both 1055 and 1057 counts as 1057.
constexpr SReference kReferences[] = {
    {1058, 0.039, 0.167, 0.039}, {1057, 0.15, 0.5, 0.15},  {1056, 0.006, 0.026, 0.006},
    {1055, 0.05, 0.3, 0.15},     {1059, 0.05, 0.3, 0.15},
};

SIsothermCheck Passed() { return {false, kPassed, 0}; }

}  // namespace

// Cold must lie between 3.0 and 3.4 times warm, so a warm value of 10 accepts 30 to 34. Comparing
// products avoids a division, and two zeros pass.
SIsothermCheck CheckFreeSpaceRatio(double warm, double cold)
{
    if (cold < kLowestColdRatio * warm)
        return {true, 7992, 7993};
    if (cold > kHighestColdRatio * warm)
        return {true, 7994, 7995};
    return Passed();
}

SIsothermCheck CheckSaturationPressures(const SIsothermCheckInputs& inputs)
{
    const std::vector<double>& readings = inputs.saturationReadings;
    // No readings means nothing to judge, and leaving here also keeps the mean below from dividing
    // by zero.
    if (readings.empty())
        return Passed();
    // Without table entries there is no range to hold the readings to.
    if (inputs.hasSaturationTable) {
        for (double reading : readings)
            if (reading < inputs.saturationMinimum || reading > inputs.saturationMaximum)
                return {true, 7996, 0};
    }
    double sum = 0.0;
    for (double reading : readings)
        sum += reading;
    const double mean = sum / static_cast<double>(readings.size());
    // The spread is judged relative to the mean. Readings of 750 and 770 have a mean of 760 and
    // deviate by about 0.013, which warns; 760 and 770 deviate by about 0.007 and pass.
    for (double reading : readings)
        if (std::abs(reading - mean) / mean > kLargestSpread)
            return {true, 7997, 7998};
    return Passed();
}

SIsothermCheck CheckIsothermShape(const std::vector<SIsothermRow>& displayRows)
{
    double previousP = 0.0;
    double previousQ = 0.0;
    bool adsorption = true;
    bool warns = false;
    for (const SIsothermRow& row : displayRows) {
        if (adsorption) {
            // The first lower pressure only turns the walk; its quantity is not judged.
            if (row.pressure < previousP) {
                // The continue also skips the update of the previous values, so the next row is
                // compared with the last adsorption row.
                adsorption = false;
                continue;
            }
            warns = warns || row.quantity < previousQ;
        } else {
            warns = warns || row.pressure > previousP || row.quantity > previousQ;
        }
        previousP = row.pressure;
        previousQ = row.quantity;
    }
    return warns ? SIsothermCheck{true, 7999, 8000} : Passed();
}

bool CheckLowPressureHysteresis(const SIsothermCheckInputs& inputs, SIsothermCheck& check)
{
    const std::size_t adsorption = std::min(inputs.adsorptionCount, inputs.rows.size());
    // With no row after the adsorption branch there is nothing to compare; check is left
    // untouched, so the caller must test the answer before reading it.
    if (adsorption == inputs.rows.size())
        return false;
    std::vector<double> pressures;
    std::vector<double> quantities;
    for (std::size_t i = 0; i < adsorption; ++i) {
        pressures.push_back(inputs.rows[i].pressure);
        quantities.push_back(inputs.rows[i].quantity);
    }
    // The adsorption branch becomes a linear table of quantity over absolute pressure, which lets
    // each desorption row be compared at its own pressure even where no adsorption point was
    // taken.
    CInterpolationTable table(CInterpolationTable::Linear);
    table.SetData(static_cast<int>(pressures.size()), pressures.data(), quantities.data());

    double a = 0.0, r = 0.0, b = 0.0;
    for (const SReference& reference : kReferences) {
        if (reference.flag == inputs.referenceMaterial) {
            a = reference.a;
            r = reference.r;
            b = reference.b;
            break;
        }
    }
    // A missing or non-positive mass counts as 1, which leaves the tolerances undivided.
    const double mass = inputs.sampleMass > 0.0 ? inputs.sampleMass : 1.0;
    const double absoluteTolerance = (b + a) / mass;
    const double relativeTolerance = 2.0 * r / mass;
    bool warns = false;
    for (std::size_t i = adsorption; i < inputs.rows.size(); ++i) {
        const SIsothermRow& row = inputs.rows[i];
        if (!(row.relativePressure < kHighestHysteresisPressure))
            continue;
        const double difference = table.Evaluate(row.pressure) - row.quantity;
        // The tolerance grows with relative pressure. For flag 1057 and a mass of 0.5 the absolute
        // part is (0.15 + 0.15) / 0.5 = 0.6 and the relative part 2 × 0.5 / 0.5 = 2, so at 0.2 a
        // difference of up to 1.0 is accepted.
        warns = warns || std::abs(difference) > row.relativePressure * relativeTolerance + absoluteTolerance;
    }
    check = warns ? SIsothermCheck{true, 8001, 8002} : Passed();
    return true;
}

std::vector<SIsothermRow> DisplayRows(const std::vector<SIsothermRow>& rows)
{
    std::vector<SIsothermRow> shown;
    shown.reserve(rows.size());
    DPressureAbs pressure;
    DVolumeAds quantity;
    for (const SIsothermRow& row : rows) {
        pressure.SetRawValue(row.pressure);
        quantity.SetRawValue(row.quantity);
        // The relative pressure is a ratio and is carried over as it is; only the other two
        // columns depend on the user's units.
        shown.push_back({row.relativePressure, pressure.GetDisplayValue(), quantity.GetDisplayValue()});
    }
    return shown;
}

SIsothermCheckInputs GatherCheckInputs(const GAD& isotherm)
{
    SIsothermCheckInputs inputs;
    for (std::uint16_t i = 0; i < isotherm.Points.GetCount(); ++i) {
        const CPressureData& row = isotherm.Points.GetAt(i);
        inputs.rows.push_back({*row.GetColumn(NPressureData::relativePressure),
                               *row.GetColumn(NPressureData::correctedPressure),
                               *row.GetColumn(NPressureData::volumeAdsorbed)});
    }
    // Rows and count are filled before anything that needs the sample, so a data set without one
    // still returns its points, with the other inputs at their defaults.
    inputs.adsorptionCount = isotherm.AdsorptionCount;
    const CSampleBase* sample = isotherm.GetSample();
    if (sample == nullptr)
        return inputs;
    const CSubsetOptions& flags = sample->GetFlags();
    inputs.freeSpaceCheckOff = flags.GetFlag(kNoFreeSpaceCheckFlag);
    for (const SReference& reference : kReferences) {
        if (flags.GetFlag(reference.flag)) {
            inputs.referenceMaterial = reference.flag;
            break;
        }
    }
    if (const CSampleInformationBase* info = sample->GetSampleInformation())
        inputs.sampleMass = info->m_mass.m_sampleMass.GetValue();
    const auto* collected = dynamic_cast<const CGasAdsCollectedData*>(sample->GetCollectedData());
    if (collected == nullptr)
        return inputs;
    collected->GetFreeSpace(inputs.warmFreeSpace, inputs.coldFreeSpace, false);
    std::vector<std::uint32_t> times;
    // The call delivers times along with the readings; only the readings are kept.
    collected->GetPoVersusTime(inputs.saturationReadings, times);
    if (const CAdsorptiveDataSubset* adsorptive = collected->GetAdsorptive()) {
        const CPsatVsTDC& table = adsorptive->GetPsatVsT();
        inputs.hasSaturationTable = table.GetCount() > 0;
        inputs.saturationMinimum = table.GetPsat(0);
        inputs.saturationMaximum = table.GetLastPsat();
    }
    return inputs;
}

}  // namespace NIsothermConditions
