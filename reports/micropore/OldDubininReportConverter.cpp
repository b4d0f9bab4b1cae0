#include "reports/micropore/OldDubininReportConverter.h"

#include <cmath>

#include "reports/micropore/DubininReportType.h"
#include "reports/model/reporttypes/OldRecordFields.h"

namespace {

constexpr std::size_t kSummarySwitch = 43;
constexpr std::size_t kInverseCoefficient = 232;
constexpr std::size_t kMethod = 236;
constexpr std::size_t kOptimize = 237;
constexpr std::size_t kExponent = 238;
constexpr std::size_t kTabular = 242;
constexpr std::size_t kColumns = 243;
constexpr std::size_t kPlots = 249;
constexpr std::size_t kDistributionBlock = 269;

// A signed byte switch kept as the word the current record holds (-1 stays all ones).
std::uint16_t SignedByte(std::span<const std::uint8_t> block, std::size_t offset)
{
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(OldRecordValue<std::int8_t>(block, offset)));
}

}  // namespace

void COldDubininReportConverter::Convert(std::span<const std::uint8_t> block, const CStr& adsorptive)
{
    if (block.size() < kBlockSize)
        return;
    m_type.methodSelection[DUBOptimizeExponent] = SignedByte(block, kOptimize);
    const std::int8_t method = OldRecordValue<std::int8_t>(block, kMethod);
    m_type.methodSelection[DUBAstakhov] = method == 0 || method == 2 ? 1 : 0;
    m_type.methodSelection[DUBRadushkevich] = method == 1 || method == 2 ? 1 : 0;
    m_type.astakhovExponent[DUBExponent] = OldRecordReal(block, kExponent);
    m_type.reportSelection[DUBTabular] = SignedByte(block, kTabular);
    m_type.reportSelection[DUBPlots] = SignedByte(block, kPlots);
    m_type.reportSelection[DUBDistribution] = SignedByte(block, kDistributionBlock);
    m_type.reportSelection[DUBSummary] = SignedByte(block, kSummarySwitch);
    const double inverse = OldRecordReal(block, kInverseCoefficient);
    if (!adsorptive.IsEmpty() && inverse > 0.0 && std::isfinite(1.0 / inverse))
        m_type.affinityCoefficients.SetEntry(adsorptive, 1.0 / inverse, 0.0);
    for (int column = 0; column < CColumnArray::kColumnCount; ++column)
        m_type.columns.SetColumn(
            column, OldRecordValue<std::int8_t>(block, kColumns + static_cast<std::size_t>(column)));
    m_type.distributionPlot.ConvertOldPlotOptions(block.subspan(kDistributionBlock));
}
