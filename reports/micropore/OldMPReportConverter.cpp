#include "reports/micropore/OldMPReportConverter.h"

#include "reports/micropore/MPMethodReportType.h"
#include "reports/model/reporttypes/OldRecordFields.h"

namespace {

constexpr std::size_t kSummaryAt = 43;
constexpr std::size_t kThicknessTypeAt = 298;
constexpr std::size_t kParametersAt = 299;
constexpr std::size_t kTableAt = 311;
constexpr std::size_t kColumnsAt = 314;
constexpr std::size_t kGraphsAt = 318;
constexpr std::size_t kGraphBlockSize = 20;

// A signed byte of the block, widened with its sign into a 16-bit switch.
std::uint16_t Switch(std::span<const std::uint8_t> block, std::size_t offset)
{
    return static_cast<std::uint16_t>(OldRecordValue<std::int8_t>(block, offset));
}

}  // namespace

COldMPReportConverter::COldMPReportConverter(CMPMethodReportType& type) : m_type(type) {}

void COldMPReportConverter::Convert(std::span<const std::uint8_t> block)
{
    if (block.size() < kBlockSize)
        return;
    m_type.m_reportItems[MPSummaryItem] = Switch(block, kSummaryAt);
    const bool harkins = OldRecordValue<std::uint8_t>(block, kThicknessTypeAt) == 1;
    m_type.m_thicknessType = harkins ? CThicknessFunction::HarkinsJura : CThicknessFunction::Halsey;
    Equation& equation = harkins ? static_cast<Equation&>(m_type.m_harkins) : m_type.m_halsey;
    for (int parameter = 0; parameter < 3; ++parameter)
        equation.SetParam(static_cast<CThicknessFunction::EField>(parameter),
                          OldRecordReal(block, kParametersAt + 4 * static_cast<std::size_t>(parameter)));
    m_type.m_reportItems[MPTable] = Switch(block, kTableAt);
    // The first two columns are fixed; the setting rule puts their quantities there.
    m_type.m_columns.SetColumn(0, MPBoundariesColumn);
    m_type.m_columns.SetColumn(1, MPHydraulicRadiusColumn);
    for (int column = 2; column < CColumnArray::kColumnCount; ++column)
        m_type.m_columns.SetColumn(column, OldRecordValue<std::int8_t>(block, kColumnsAt + column - 2));
    for (int graph = 0; graph < MPPlotCount; ++graph) {
        const std::size_t at = kGraphsAt + kGraphBlockSize * static_cast<std::size_t>(graph);
        m_type.m_reportItems[static_cast<std::size_t>(MPFirstGraph + graph)] = Switch(block, at);
        m_type.m_plots[static_cast<std::size_t>(graph)].ConvertOldPlotOptions(block.subspan(at, kGraphBlockSize));
    }
}
