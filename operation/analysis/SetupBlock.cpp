/*
 * Writes a run's conditions, sample and adsorptive into the analyser's block at fixed byte
 * offsets. BuildSetupBlock clears the block and drives the rest: the Put helpers of the unnamed
 * namespace turn values into bytes, and the larger ones each fill one group of fields. The region
 * from offset 220 has two layouts, pressure targets or dose rows, and byte 218 says which one was
 * written. PoTypeCode serves both the block and PointRoom, so the code sent and the room for
 * points agree.
 */
#include "operation/analysis/SetupBlock.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/dosing/GasAdsDoseOptEntry.h"
#include "conditions/pot/PoTempOptions.h"
#include "instrument/config/InstConfig4810.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/models/FreeSpace.h"
#include "isotherm/models/PoEntered.h"
#include "isotherm/numeric/PsatVsT.h"
#include "operation/analysis/RunReachChecks.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/SampleInformationBase.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/SampleTubeData.h"

namespace setup_block {

namespace {

using Block = std::span<std::uint8_t, kSize>;

// The type of the value decides how many bytes are written, so the casts at the callers fix the
// width of a field. Bytes go out lowest first: the 16-bit count 2000 (0x07D0) becomes D0, 07.
template <class T>
void Put(Block block, std::size_t at, T value)
{
    static_assert(sizeof(T) <= 4);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    for (std::size_t k = 0; k < sizeof(T); ++k)
        block[at + k] = static_cast<std::uint8_t>(bits >> (8 * k));
}

// The cast makes the field 4 bytes wide; a double handed straight to Put would fail its size
// assertion.
void PutFloat(Block block, std::size_t at, double value) { Put(block, at, static_cast<float>(value)); }
void PutFlag(Block block, std::size_t at, std::int32_t flag) { block[at] = flag != 0 ? 1 : 0; }
// Only the low 8 bits are kept, so 256 would be written as 0.
void PutByte(Block block, std::size_t at, unsigned value) { block[at] = static_cast<std::uint8_t>(value); }

// A calculated free space is worked out at this fixed p°, not at the p° of the run.
constexpr double kCalculatedFreeSpacePo = 760.0;
constexpr double kFreeSpaceAmbientTemperature = 298.0;
// An absolute target goes out divided by kAbsoluteTargetScale, with this as the run's p°: 250 mmHg
// is sent as 0.25, and 0.25 x 1000 gives 250 back. The two constants must stay equal for that to
// hold.
constexpr double kAbsoluteTablePo = 1000.0;
constexpr double kAbsoluteTargetScale = 1000.0;
constexpr std::uint16_t kCalculatedFreeSpace = 4;
constexpr std::uint16_t kTemperatureFromPo = 1;
constexpr double kSmallestManifoldPressure = 1.0;
const CStr kHelium(u"He");

// A saturation table: count (cut to the room) at countAt, pressures and temperatures
// at the two offsets.
void PutPsatTable(Block block, std::size_t countAt, std::size_t psatAt, std::size_t temperatureAt,
                  const CPsatVsT& table)
{
    // Entries past the count are not touched and keep the 0 that BuildSetupBlock put there. The
    // cut also keeps the pressures from running into the temperatures, which start 40 bytes (10
    // floats) after them.
    const std::uint32_t count = std::min<std::uint32_t>(table.GetCount(), kTableRoom);
    Put(block, countAt, count);
    for (std::uint32_t i = 0; i < count; ++i) {
        PutFloat(block, psatAt + 4 * i, table.GetPsat(i));
        PutFloat(block, temperatureAt + 4 * i, table.GetTemperature(i));
    }
}

// Fills offsets 6 to 25 and the separate byte 217. The timed step's time at 24 has two bytes of
// room, as byte 26 holds the helium inlet.
void PutPreparation(Block block, const CGasAdsAnalysisPrep& prep)
{
    PutFlag(block, 6, prep.EvacRateOff);
    PutFlag(block, 7, prep.TimedStepOn);
    PutFloat(block, 8, prep.EvacRate);
    PutFloat(block, 12, prep.EvacPress);
    PutFloat(block, 16, prep.VacuumSetpoint.GetValue());
    PutFloat(block, 20, prep.EvacTime);
    Put(block, 24, prep.TimedStepTime);
    PutFlag(block, 217, prep.ExtraSwitch);
}

// Interval i and pressure i belong together but lie in separate arrays: 2-byte steps from 150 and
// 4-byte steps from 172. The tenth entry is at 168 and 208.
void PutEquilibration(Block block, const CGasAdsAnalysisEquil& equilibration)
{
    const std::uint16_t count = std::min<std::uint16_t>(equilibration.GetEntryCount(), kTableRoom);
    Put(block, 148, count);
    for (std::uint16_t i = 0; i < count; ++i) {
        Put(block, 150 + 2 * i, equilibration.GetEquilInterval(i));
        PutFloat(block, 172 + 4 * i, equilibration.GetEquilPressure(i));
    }
    Put(block, 212, equilibration.GetHighPressureDelay());
}

// Sends the entered volumes unless the type is the calculated one, which replaces both with
// volumes worked out from the tube's blanks, the sample's mass and its density.
void PutFreeSpace(Block block, const CGasAdsSample& sample, const CGasAdsAnalysisCond& conditions, double mass)
{
    const CGasAdsFreespace& freeSpace = conditions.FreeSpace;
    const auto type = static_cast<std::uint16_t>(freeSpace.GetType());
    block[27] = type == 0 ? 1 : 0;
    double ambient = freeSpace.GetWarmFreeSpace().GetValue();
    double analysis = freeSpace.GetColdFreeSpace().GetValue();
    if (type == kCalculatedFreeSpace) {
        const PoAndTDC& poAndT = conditions.PoAndT;
        double bath = poAndT.enteredTemperature.GetValue();
        // Here the bath has to be derived first: the entered p° is looked up in the Psat gas's
        // saturation table, and the temperature found replaces the entered one.
        if (poAndT.temperatureType == kTemperatureFromPo)
            bath = CEnteredPo(poAndT.GetPo().GetValue(), poAndT.psatGasPsatVsT, kFreeSpaceAmbientTemperature)
                       .GetAnalysisTemperature();
        const CEnteredPo po(kCalculatedFreeSpacePo, bath, kFreeSpaceAmbientTemperature);
        // A sample without a tube is calculated with blanks of 0, and one without sample
        // information with a density of 0, rather than being refused.
        const CSampleTube* tube = sample.GetSampleTube();
        const double blankAmbient = tube ? tube->GetTubeData().GetBlankWarmFreeSpace() : 0.0;
        const double blankAnalysis = tube ? tube->GetTubeData().GetBlankColdFreeSpace() : 0.0;
        const CSampleInformationBase* info = sample.GetSampleInformation();
        const double density = info ? info->m_mass.m_density.GetValue() : 0.0;
        const CCalculatedFreeSpace calculated(po, blankAmbient, blankAnalysis, mass, density, 0.0, 0.0);
        ambient = calculated.GetWarmFreeSpace(false);
        analysis = calculated.GetColdFreeSpace(false);
    }
    PutFloat(block, 28, ambient);
    PutFloat(block, 32, analysis);
    PutFloat(block, 36, freeSpace.EvacuationTime.GetValue());
    PutFlag(block, 40, freeSpace.MeasureSwitch);
    PutFlag(block, 41, freeSpace.OutgasSwitch);
    Put(block, 42, static_cast<std::uint16_t>(freeSpace.OutgasDuration.GetValue()));
}

// Writes the targets one after another without gaps, skipping the left-out ones, so an index in
// the block can differ from the index in the table.
void PutPressureTargets(Block block, const CGasAdsAnalysisCond& conditions, const SPortSource& source)
{
    std::vector<DPressureAbs> absolute;
    std::vector<DPressureRel> relative;
    std::vector<DVolumeAds> doses;
    std::vector<DEquilibrationInterval> intervals;
    int adsorptionCount = 0;
    // A table that cannot be split gives no targets: the analyser is sent an empty list.
    (void)conditions.PressureTable.BuildTargetList(absolute, relative, doses, intervals, adsorptionCount);
    const bool absoluteTable = conditions.AbsolutePressure != 0;
    // The left-out range is first up to but not including last. The sum is held in 64 bits because
    // two 32-bit values could wrap.
    const std::uint64_t first = source.leftOutFirst;
    const std::uint64_t last = first + source.leftOutCount;
    // The cut comes before the skipping, so left-out targets use up room too: of 2,100 targets
    // with the first 100 left out, 1,900 are written. The loop is bounded by the absolute list
    // alone, so the relative list must be at least as long.
    const std::size_t considered = std::min<std::size_t>(absolute.size(), kMaxTargets);
    std::uint32_t written = 0;
    for (std::size_t i = 0; i < considered; ++i) {
        if (i >= first && i < last)
            continue;
        const double value =
            absoluteTable ? absolute[i].GetValue() / kAbsoluteTargetScale : relative[i].GetValue();
        PutFloat(block, kTargetsAt + 4 * written, value);
        ++written;
    }
    Put(block, kTargetCountAt, static_cast<std::uint16_t>(std::min(written, kMaxTargets)));
    // With targets left out, the ones before the gap are the adsorption targets. Of 40 targets, 25
    // of them adsorption, leaving out 15 from index 10 writes 25 targets and an adsorption count
    // of 10. Otherwise the table's own count is used, a negative one taken as 0.
    const std::uint64_t adsorption =
        source.leftOutCount != 0 ? first : static_cast<std::uint64_t>(std::max(adsorptionCount, 0));
    Put(block, kAdsorptionCountAt, static_cast<std::uint16_t>(std::min<std::uint64_t>(adsorption, kMaxTargets)));

    const CGasAdsPressureOpt& options = conditions.PressureOptions;
    PutFloat(block, 12228, options.LowPressureDose);
    PutFloat(block, 12232, options.MaxVolumeIncrement);
    PutFloat(block, 12236, options.RelPressureTolerance);
    PutFloat(block, 12240, options.AbsPressureTolerance);
    PutFlag(block, 12244, options.LowPressureDoseOn);
    PutFlag(block, 12245, options.MaxIncrementOn);
    // The second dose is sent as on only for a micropore analysis, whatever the conditions say;
    // its amount and limits are written either way.
    block[12246] = options.SecondDoseOn != 0 && source.kind == EAnalysisKind::Micropore ? 1 : 0;
    PutFloat(block, 12248, options.SecondDose);
    PutFloat(block, 12252, options.SecondLowerLimit);
    PutFloat(block, 12256, options.SecondUpperLimit);
}

// Uses the same bytes as the pressure targets: one flag byte per row from 220, then doses from 236
// and pressures from 276.
void PutDoses(Block block, const CGasAdsDoseOpt& doses, EAnalysisKind kind)
{
    const std::uint16_t count = std::min<std::uint16_t>(doses.GetRowCount(), kTableRoom);
    for (std::uint16_t i = 0; i < count; ++i) {
        const CGasAdsDoseOptEntry* row = doses.GetRow(i);
        // A missing row leaves its slots at 0 but still counts in the row count below, so later
        // rows keep their index.
        if (!row)
            continue;
        block[kTargetsAt + i] = row->IsFixedAmount() ? 1 : 0;
        PutFloat(block, 236 + 4 * i, row->GetHandedDose());
        PutFloat(block, 276 + 4 * i, row->GetPressure().GetValue());
    }
    // Held to the rows written: with 14 rows, 12 of them rising, both counts are 10.
    Put(block, 316, static_cast<std::uint32_t>(std::min<std::uint16_t>(doses.GetRisingRowCount(), count)));
    Put(block, 320, static_cast<std::uint32_t>(count));
    Put(block, 324, static_cast<std::uint16_t>(doses.LowPressureDoseOn != 0 && kind == EAnalysisKind::Micropore));
    PutFloat(block, 328, doses.LowPressureDoseAmount);
    PutFloat(block, 332, doses.LowPressureDoseLowerLimit);
    PutFloat(block, 336, doses.LowPressureDoseUpperLimit);
}

}  // namespace

// The casts to float round as PutFloat does, so a value looked up in this table rests on the same
// numbers as the block's.
CPsatVsT AnalyserPsatTable(const CPsatVsT& table)
{
    CPsatVsT held;
    const int count = std::min<int>(table.GetCount(), static_cast<int>(kTableRoom));
    for (int i = 0; i < count; ++i)
        held.Add(static_cast<float>(table.GetPsat(i)), static_cast<float>(table.GetTemperature(i)));
    return held;
}

// A type not listed gives 0, which PointRoom counts among the codes that read p° with each point.
std::uint8_t PoTypeCode(std::uint16_t poType)
{
    switch (static_cast<PoEnum>(poType)) {
    case PoEnum::Enter: return 1;
    case PoEnum::CalculateFromPsat: return 2;
    case PoEnum::MeasureSample: return 3;
    case PoEnum::MeasureAndAdjust: return 4;
    case PoEnum::CalculateFromTemperature: return 5;
    default: return 0;
    }
}

// An absolute table has code 1 whatever its p° type, as in FillPoAndTemperatureFields, and so gets
// all 2,000 points; a relative table with MeasureAndAdjust (code 4) gets 1,999.
std::uint16_t PointRoom(const CGasAdsAnalysisCond& conditions)
{
    const std::uint8_t code = conditions.AbsolutePressure != 0 ? 1 : PoTypeCode(conditions.PoAndT.PoType);
    const bool readingEachPoint = code == 0 || code == 2 || code == 4;
    return static_cast<std::uint16_t>(kMaxTargets - (readingEachPoint ? 1 : 0));
}

void FillPoAndTemperatureFields(Block block, const CGasAdsAnalysisCond& conditions)
{
    const PoAndTDC& poAndT = conditions.PoAndT;
    const bool absoluteTable = conditions.AbsolutePressure != 0;
    PutByte(block, kPoTypeAt, absoluteTable ? 1 : PoTypeCode(poAndT.PoType));
    PutFloat(block, 48, absoluteTable ? kAbsoluteTablePo : poAndT.GetPo().GetValue());
    // The run's bath: entered, or, for an entered p° it is found from, where the adsorptive
    // saturates at that p°.
    PutFloat(block, 52, absoluteTable ? poAndT.enteredTemperature.GetValue()
                                      : RunBathTemperature(poAndT, conditions.AnalysisAdsorptive));
    // A manifold pressure below 1, such as an unset 0, is replaced by the default.
    const double manifold = poAndT.psatGasManifoldPressure < kSmallestManifoldPressure
                                ? PoAndTDC::kDefaultManifoldPressure
                                : poAndT.psatGasManifoldPressure;
    PutFloat(block, 56, manifold);
    PutPsatTable(block, 60, 68, 108, poAndT.psatGasPsatVsT);
}

// Both marks are sent as 1 only when the record holds exactly 1; any other value gives 0.
void FillAdsorptiveFields(Block block, const CAdsorptiveDataSubset& adsorptive)
{
    const CAdsorptiveDataSubset::SData& data = adsorptive.GetData();
    PutFloat(block, kAdsorptiveAt, data.maxManifoldPressure.GetValue());
    PutFloat(block, 12264, adsorptive.GetNonidealityFactor());
    PutPsatTable(block, 12268, 12276, 12316, adsorptive.GetPsatVsT());
    // The record keeps the krypton mark in its first dosing option.
    Put(block, 12356, static_cast<std::uint32_t>(data.dosingOptionA == 1));
    Put(block, 12360, static_cast<std::uint32_t>(data.compressibilityCorrection == 1));
    // A grid too large for its room leaves the rest of the block 0.
    (void)adsorptive.GetGasTable().FillSetupImage(block.subspan(kGridAt));
}

void BuildSetupBlock(const SPortSource& source, CInstConfig4810& config, Block block)
{
    std::fill(block.begin(), block.end(), std::uint8_t{0});
    CGasAdsSample* sample = source.sample;
    CGasAdsAnalysisCond* conditions = sample ? sample->GetAnalysisCond() : nullptr;
    if (!conditions)
        return;
    const bool absoluteTable = conditions->AbsolutePressure != 0;
    // Building the block also changes the sample: its collected points are set to absolute-only or
    // back, to match the table.
    if (CGasAdsCollectedData* collected = sample->GetGasAdsCollectedData())
        collected->GetPressTable().GetPoints().SetAbsoluteOnly(absoluteTable);

    const CSampleInformationBase* info = sample->GetSampleInformation();
    const double mass = info ? info->m_mass.m_sampleMass.GetValue() : 0.0;
    PutFloat(block, 0, mass);
    PutByte(block, 4, static_cast<unsigned>(source.port));
    // Must run before the inlet lookups below, as the rules set the gas names that those lookups
    // read from the configuration.
    if (config.GetAnalysisGasName().IsEmpty() && source.gasRules)
        source.gasRules(*sample);
    PutByte(block, 5, config.FindInletName(config.GetAnalysisGasName()));

    const CGasAdsAnalysisBackf& backfill = conditions->Backfill;
    PutByte(block, 214, config.FindInletName(backfill.BackfillGasName));
    PutFlag(block, 215, backfill.BackfillOn);
    PutFlag(block, 216, backfill.BackfillGasOn);

    PutPreparation(block, conditions->Preparation);
    PutEquilibration(block, conditions->Equilibration);
    PutByte(block, 26, config.FindInletName(kHelium));
    PutFreeSpace(block, *sample, *conditions, mass);

    const bool byTable = conditions->IsoCollectType == CGasAdsAnalysisCond::EIsoCollectType::PressureTable;
    // Tells the two layouts at 220 apart. They overlap, so just one of them may be written.
    block[218] = byTable ? 1 : 0;
    if (byTable)
        PutPressureTargets(block, *conditions, source);
    else
        PutDoses(block, conditions->DoseOptions, source.kind);

    FillPoAndTemperatureFields(block, *conditions);
    const CStr& poGas = config.GetSecondAnalysisGasName();
    // The p° gas is optional: with no name the byte is 0 and no inlet is looked up.
    PutByte(block, 45, poGas.IsEmpty() ? 0 : config.FindInletName(poGas));
    FillAdsorptiveFields(block, conditions->AnalysisAdsorptive);
}

}  // namespace setup_block
