// Setting the collected Po and temperature block up for a run: from the analysis
// conditions when an analysis starts, or from the record of an older sample file.

#include <algorithm>
#include <span>

#include "conditions/LegacyRecordValue.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/pot/PoAndTDC.h"

namespace {

// Where an old sample record keeps its interval readings: the count, then arrays of
// 20 f32 values and 20 u16 minutes.
struct SLegacyReadings {
    std::size_t count;
    std::size_t values;
    std::size_t minutes;
};
constexpr std::size_t kLegacyCapacity = 20;
constexpr SLegacyReadings kAlignedReadings{2950, 2952, 3032};
constexpr SLegacyReadings kPackedReadings{2941, 2943, 3023};
constexpr std::size_t kMeasuredFlagOffset = 694;
constexpr std::uint8_t kEnteredPoKind = 4;

std::size_t EndOf(const SLegacyReadings& at)
{
    return at.minutes + 2 * kLegacyCapacity;
}

// The record's readings into the table; a count beyond the record's arrays reads
// only the readings the arrays hold.
void LoadReadingTable(PoTable& table, std::span<const std::uint8_t> record, const SLegacyReadings& at,
                      std::size_t count)
{
    count = std::min(count, kLegacyCapacity);
    table.SetDefaults();
    for (std::size_t i = 0; i < count; ++i)
        table.SetPoint(static_cast<std::uint16_t>(i),
                       static_cast<double>(LegacyRecordValue<float>(record, at.values + 4 * i)),
                       LegacyRecordValue<std::uint16_t>(record, at.minutes + 2 * i));
}

}  // namespace

void CGasCollPoAndT::SetFromAnalysisConditions(const PoAndTDC& conditions)
{
    PoType = conditions.PoType;
    if (HasDocumentFlag(kFlagIntervalAsEntered) && PoType == static_cast<std::uint16_t>(PoEnum::MeasureInterval))
        PoType = static_cast<std::uint16_t>(PoEnum::Enter);
    enteredPo = conditions.GetPo();
    temperatureType = conditions.temperatureType;
    enteredTemperature = conditions.enteredTemperature;

    // Psat readings with a temperature calculated from Po arrive as interval readings.
    if (PoType == static_cast<std::uint16_t>(PoEnum::CalculateFromPsat) &&
        temperatureType == static_cast<std::uint16_t>(TempEnum::CalculatedFromPo)) {
        psatTable = measureIntervalTable;
        measureIntervalTable.SetDefaults();
    }

    // An ambient temperature never set shows as 0 and stands for none.
    DAmbientTemperature ambient;
    ambient.SetRawValue(conditions.GetAmbientTemperature());
    DAmbientTemperature zero;
    zero.SetRawValue(0.0);
    ambientTemperature = ambient.GetText() == zero.GetText() ? DAmbientTemperature() : ambient;

    if (m_psatGas != nullptr && conditions.psatGas != nullptr)
        m_psatGas->CopyData(*conditions.psatGas);
    if (psatGasPsatVsT.GetCount() == 0)
        psatGasPsatVsT = conditions.psatGasPsatVsT;
    if (m_psatGas != nullptr && !HasDocumentFlag(kFlagAdsorptiveRelations)) {
        m_psatGas->SetName(conditions.psatGasDescription);
        m_psatGas->SetAdsorptiveName(conditions.psatGasName);
    }
}

void CGasCollPoAndT::LoadLegacyEmpty()
{
    measureIntervalTable.SetDefaults();
    measurePort3Table.SetDefaults();
    measureEachTable.SetDefaults();
    havePoOverSample = 0;
    PoType = static_cast<std::uint16_t>(PoEnum::Enter);
}

void CGasCollPoAndT::LoadLegacyEntered(double po, double analysisTemperature, double ambient)
{
    LoadLegacyEmpty();
    ambientTemperature.SetRawValue(ambient);
    enteredTemperature.SetRawValue(analysisTemperature);
    enteredPo.SetRawValue(po);
    temperatureType = static_cast<std::uint16_t>(TempEnum::Entered);
}

namespace {

// Byte 0 says whether the old record's Po was entered (4) or measured at intervals.
bool LoadKindAndReadings(CGasCollPoAndT& block, std::span<const std::uint8_t> record, const SLegacyReadings& at)
{
    if (record.empty())
        return false;
    const bool entered = record[0] == kEnteredPoKind;
    if (!entered && record.size() < EndOf(at))
        return false;
    if (entered) {
        block.measureIntervalTable.SetDefaults();
        block.PoType = static_cast<std::uint16_t>(PoEnum::Enter);
    } else {
        LoadReadingTable(block.measureIntervalTable, record, at, LegacyRecordValue<std::uint16_t>(record, at.count));
        block.PoType = static_cast<std::uint16_t>(PoEnum::MeasureInterval);
    }
    block.measurePort3Table.SetDefaults();
    block.measureEachTable.SetDefaults();
    block.havePoOverSample = 0;
    return true;
}

}  // namespace

bool CGasCollPoAndT::LoadLegacyReadings(std::span<const std::uint8_t> record)
{
    return LoadKindAndReadings(*this, record, kAlignedReadings);
}

bool CGasCollPoAndT::LoadLegacyPackedReadings(std::span<const std::uint8_t> record)
{
    return LoadKindAndReadings(*this, record, kPackedReadings);
}

bool CGasCollPoAndT::LoadLegacyReadingsIfMeasured(std::span<const std::uint8_t> record)
{
    if (record.size() <= kMeasuredFlagOffset)
        return false;
    const bool measured = record[kMeasuredFlagOffset] != 0;
    if (measured && record.size() < EndOf(kAlignedReadings))
        return false;
    const std::int16_t count = measured ? LegacyRecordValue<std::int16_t>(record, kAlignedReadings.count) : 0;

    measurePort3Table.SetDefaults();
    psatTable.SetDefaults();
    measureEachTable.SetDefaults();
    havePoOverSample = 0;
    if (count > 0) {
        LoadReadingTable(measureIntervalTable, record, kAlignedReadings, static_cast<std::size_t>(count));
        PoType = static_cast<std::uint16_t>(PoEnum::MeasureInterval);
    } else {
        PoType = static_cast<std::uint16_t>(PoEnum::Enter);
    }
    return true;
}
