/*
 * Holds the block's stored values in memory: defaults, copying, entry of readings and their
 * retrieval as Po values with times in milliseconds. PoType decides which table counts as the
 * current readings; GetReadingsTable makes that choice and GetMeasuredPoints builds on it, putting
 * the entered Po in where nothing was measured. Readings of the other options stay in their own
 * tables, so changing the option does not discard them. The setters here change values only and do
 * not notify the owner.
 */
#include "conditions/collpot/GasCollPoAndT.h"

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "storage/sections/LinkedOptions.h"

CGasCollPoAndT::CGasCollPoAndT(CCoordSubset* section, ICollPoAndTOwner* owner, CCollPsatAdsorptiveData* psatGas)
    : CLinkSubsetOptions(section), m_owner(owner), m_psatGas(psatGas)
{
    Reset();
}

// Unlike assignment, this also copies the owner, Psat-gas and analysisPsatVsT pointers, so the new
// block refers to the same objects and must not outlive them.
CGasCollPoAndT::CGasCollPoAndT(const CGasCollPoAndT& other) = default;

// Only the CDataContainer base is assigned, which leaves the link alone. A new stored field has to
// join CopyOptions or CopyMeasurements, or assignment will drop it.
CGasCollPoAndT& CGasCollPoAndT::operator=(const CGasCollPoAndT& other)
{
    if (this == &other)
        return *this;
    CDataContainer::operator=(other);
    psatGasPsatVsT = other.psatGasPsatVsT;
    CopyOptions(other);
    CopyMeasurements(other);
    return *this;
}

CGasCollPoAndT::~CGasCollPoAndT() = default;

void CGasCollPoAndT::Reset()
{
    PoType = static_cast<std::uint16_t>(PoEnum::Enter);
    temperatureType = static_cast<std::uint16_t>(TempEnum::Entered);
    havePoOverSample = 0;
    poOverSampleTime = 0;
    enteredPo = DPoPress();
    poOverSample = DPoPress();
    enteredTemperature = DBathTemp();
    ambientTemperature = DAmbientTemperature();
    for (PoTable* table : {&measureIntervalTable, &measurePort3Table, &measureEachTable, &psatTable,
                           &measureOverSourceTable})
        table->SetDefaults();
    psatGasPsatVsT.Clear();
}

void CGasCollPoAndT::CopyOptions(const CGasCollPoAndT& other)
{
    PoType = other.PoType;
    enteredPo = other.enteredPo;
    temperatureType = other.temperatureType;
    enteredTemperature = other.enteredTemperature;
    ambientTemperature = other.ambientTemperature;
}

// The flag, value and time of the Po over the sample go together, because the flag decides whether
// the other two are used.
void CGasCollPoAndT::CopyMeasurements(const CGasCollPoAndT& other)
{
    measureIntervalTable = other.measureIntervalTable;
    measurePort3Table = other.measurePort3Table;
    measureEachTable = other.measureEachTable;
    psatTable = other.psatTable;
    measureOverSourceTable = other.measureOverSourceTable;
    havePoOverSample = other.havePoOverSample;
    poOverSample = other.poOverSample;
    poOverSampleTime = other.poOverSampleTime;
}

void CGasCollPoAndT::SetMeasureEachPoint(std::uint16_t index, double po, std::uint16_t minutes)
{
    measureEachTable.SetPoint(index, po, minutes);
}

void CGasCollPoAndT::SetPsatPoint(std::uint16_t index, double po, std::uint16_t minutes)
{
    psatTable.SetPoint(index, po, minutes);
}

// Setting the flag also changes the effective option: measure-and-adjust no longer acts as
// measure-each.
bool CGasCollPoAndT::SetPoOverSample(double po, std::uint16_t minutes)
{
    poOverSample.SetRawValue(po);
    poOverSampleTime = minutes;
    havePoOverSample = 1;
    return true;
}

// Returns the member's own address, and callers compare it with &measureEachTable to recognise the
// two options that share that table, so a copy would not do.
const PoTable* CGasCollPoAndT::GetReadingsTable(std::uint16_t poType) const
{
    switch (static_cast<PoEnum>(poType)) {
    case PoEnum::MeasureInterval: return &measureIntervalTable;
    case PoEnum::CalculateFromPsat: return &psatTable;
    case PoEnum::MeasurePort3: return &measurePort3Table;
    case PoEnum::MeasureEach:
    case PoEnum::MeasureAndAdjust: return &measureEachTable;
    case PoEnum::MeasureOverSource: return &measureOverSourceTable;
    default: return nullptr;
    }
}

void CGasCollPoAndT::GetMeasuredPoints(std::vector<double>& values, std::vector<std::uint32_t>& times) const
{
    if (PoType == static_cast<std::uint16_t>(PoEnum::MeasureSample)) {
        values.assign(1, havePoOverSample != 0 ? poOverSample.GetValue() : enteredPo.GetValue());
        // The product fits 32 bits even at the largest time: 65535 minutes give 3932100000 ms.
        times.assign(1, havePoOverSample != 0 ? poOverSampleTime * kMsPerMinute : 0u);
        return;
    }
    const PoTable* table = GetReadingsTable(PoType);
    if (table == nullptr)
        return;
    // A run that measured for each point but kept no such readings has only its
    // interval readings to go by.
    if (table == &measureEachTable && measureEachTable.IsEmpty())
        table = &measureIntervalTable;

    // Every point starts as the entered Po at 0 ms and the readings then overwrite them. An empty
    // table therefore leaves one such point, while three readings give exactly three points.
    const std::size_t count = table->IsEmpty() ? 1 : table->GetCount();
    values.assign(count, enteredPo.GetValue());
    times.assign(count, 0u);
    std::size_t i = 0;
    for (const PoPoint& point : *table) {
        values[i] = point.Po;
        times[i] = point.minutes * kMsPerMinute;
        ++i;
    }
}

std::uint16_t CGasCollPoAndT::GetLastPsatMinutes() const
{
    // The last reading is the one with the highest index, not the latest time. The empty check
    // must come first, since 0 - 1 would wrap to index 65535.
    return psatTable.IsEmpty() ? 0 : psatTable[static_cast<std::uint16_t>(psatTable.GetCount() - 1)].minutes;
}

std::uint16_t CGasCollPoAndT::GetLastMeasureEachMinutes() const
{
    return measureEachTable.IsEmpty()
               ? 0
               : measureEachTable[static_cast<std::uint16_t>(measureEachTable.GetCount() - 1)].minutes;
}

bool CGasCollPoAndT::HasDocumentFlag(std::int32_t flag) const
{
    return GetLinkedFlag(*this, flag);
}
