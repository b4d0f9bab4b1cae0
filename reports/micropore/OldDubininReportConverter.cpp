#include "reports/micropore/OldDubininReportConverter.h"

#include <cmath>

#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/OldRecordSwitch.h"
#include "reports/model/reporttypes/OldRecordFields.h"

namespace {

using NOldRecordSwitch::SignedByte;

constexpr std::size_t kSummarySwitchAt = 43;
constexpr std::size_t kInverseCoefficientAt = 232;
constexpr std::size_t kMethodAt = 236;
constexpr std::size_t kOptimizeAt = 237;
constexpr std::size_t kExponentAt = 238;
constexpr std::size_t kTabularAt = 242;
constexpr std::size_t kColumnChoicesAt = 243;
constexpr std::size_t kPlotsAt = 249;
constexpr std::size_t kDistributionBlockAt = 269;

}  // namespace

void COldDubininReportConverter::Convert(std::span<const std::uint8_t> block, const CStr& adsorptive)
{
    if (block.size() < kBlockSize)
        return;
    m_type.methodSelection[DUBOptimizeExponent] = SignedByte(block, kOptimizeAt);
    const std::int8_t method = OldRecordValue<std::int8_t>(block, kMethodAt);
    m_type.methodSelection[DUBAstakhov] = method == 0 || method == 2 ? 1 : 0;
    m_type.methodSelection[DUBRadushkevich] = method == 1 || method == 2 ? 1 : 0;
    m_type.astakhovExponent[DUBExponent] = OldRecordReal(block, kExponentAt);
    m_type.reportSelection[DUBTabular] = SignedByte(block, kTabularAt);
    m_type.reportSelection[DUBPlots] = SignedByte(block, kPlotsAt);
    m_type.reportSelection[DUBDistribution] = SignedByte(block, kDistributionBlockAt);
    m_type.reportSelection[DUBSummary] = SignedByte(block, kSummarySwitchAt);
    const double inverse = OldRecordReal(block, kInverseCoefficientAt);
    if (!adsorptive.IsEmpty() && inverse > 0.0 && std::isfinite(1.0 / inverse))
        m_type.affinityCoefficients.SetEntry(adsorptive, 1.0 / inverse, 0.0);
    for (int column = 0; column < CColumnArray::kColumnCount; ++column)
        m_type.columns.SetColumn(
            column, OldRecordValue<std::int8_t>(block, kColumnChoicesAt + static_cast<std::size_t>(column)));
    m_type.distributionPlot.ConvertOldPlotOptions(block.subspan(kDistributionBlockAt));
}
