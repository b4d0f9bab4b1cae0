#include "reports/micropore/OldHKReportConverter.h"

#include "reports/micropore/HKReportType.h"
#include "reports/model/reporttypes/OldRecordFields.h"

namespace {

constexpr std::size_t kSummaryFlag = 43;
constexpr std::size_t kAdsorptiveDiameter = 156;
constexpr std::size_t kAdsorptiveZeroEnergy = 160;
constexpr std::size_t kAdsorbentDiameter = 164;
constexpr std::size_t kAdsorbentZeroEnergy = 168;
constexpr std::size_t kInteraction = 172;
constexpr std::size_t kTabularFlag = 176;
constexpr std::size_t kColumnKinds = 177;
constexpr std::size_t kPlotBlocks[] = {183, 203};
constexpr std::size_t kPlotBlockSize = 20;

std::uint16_t Flag(std::span<const std::uint8_t> record, std::size_t offset)
{
    return record[offset] != 0 ? 1 : 0;
}

}  // namespace

void COldHKReportConverter::ConvertFormat2(std::span<const std::uint8_t> reportBlock)
{
    Convert(reportBlock, m_type.GetOwnersAdsorptive());
}

void COldHKReportConverter::Convert(std::span<const std::uint8_t> record, const CStr& adsorptive)
{
    if (record.size() < kRecordSize)
        return;
    CHKPhysicalParams& parameters = m_type.GetPhysicalParameters();
    // An adsorptive the table already knows keeps its own values.
    if (parameters.FindIndex(adsorptive) < 0) {
        const CPhysParameter& fallback = parameters.GetAdsorptives().GetDefaultElement();
        parameters.SetEntry(CPhysParameter(adsorptive, OldRecordReal(record, kAdsorptiveDiameter),
                                           OldRecordReal(record, kAdsorptiveZeroEnergy), fallback.density,
                                           fallback.polarizability, fallback.magneticSusceptibility));
    }
    parameters.SetCurrent(CHKReportType::kOtherAdsorbent);
    CPhysParameter& adsorbent = parameters.GetAdsorbents().GetAt(CHKReportType::kOtherAdsorbent);
    adsorbent.diameter = OldRecordReal(record, kAdsorbentDiameter);
    adsorbent.diameterAtZeroEnergy = OldRecordReal(record, kAdsorbentZeroEnergy);

    m_type.m_poreGeometry = CHKCalc::Slit;
    m_type.m_applyChenYang = 0;
    m_type.m_ipSelection = HKEnteredIP;
    m_type.m_enteredIPValue = OldRecordReal(record, kInteraction) * CHKReportType::kOldInteractionUnit;

    m_type.m_reportSelection[HKTabularPage] = Flag(record, kTabularFlag);
    m_type.m_reportSelection[HKFirstPlotPage] = Flag(record, kPlotBlocks[0]);
    m_type.m_reportSelection[HKSecondPlotPage] = Flag(record, kPlotBlocks[1]);
    m_type.m_reportSelection[HKSummarySwitch] = Flag(record, kSummaryFlag);

    for (int column = 0; column < CColumnArray::kColumnCount; ++column) {
        int kind = record[kColumnKinds + static_cast<std::size_t>(column)];
        // The old table numbered the two pressures the other way round.
        if (kind == HKRelativePressureColumn)
            kind = HKAbsolutePressureColumn;
        else if (kind == HKAbsolutePressureColumn)
            kind = HKRelativePressureColumn;
        m_type.m_columns.SetColumn(column, kind);
    }
    for (int plot = 0; plot < HKPlotCount; ++plot)
        m_type.m_plots[static_cast<std::size_t>(plot)].ConvertOldPlotOptions(
            record.subspan(kPlotBlocks[plot], kPlotBlockSize));
}
