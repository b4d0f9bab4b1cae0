#include "reports/micropore/OldIsoReportConverter.h"

#include "reports/micropore/IsothermReportType.h"
#include "reports/micropore/OldRecordSwitch.h"
#include "reports/model/reporttypes/OldRecordFields.h"

namespace {

using NOldRecordSwitch::SignedByte;

std::uint16_t Set(bool on) { return on ? 1 : 0; }

// The old curve code: 0 both curve sets, 1 the points only, 2 the lines only.
void SetCurveFlags(CPlotData& plot, std::uint8_t code)
{
    plot.SetFlag(kPlotFirstCurves, code == 0 || code == 2);
    plot.SetFlag(kPlotSecondCurves, code == 0 || code == 1);
}

// The four f32 bounds from the offset: x from, x to, y from, y to.
void ApplyRange(CPlotData& plot, std::span<const std::uint8_t> block, std::size_t offset)
{
    plot.SetRanges(OldRecordValue<float>(block, offset), OldRecordValue<float>(block, offset + 4),
                   OldRecordValue<float>(block, offset + 8), OldRecordValue<float>(block, offset + 12));
}

constexpr std::size_t kSamplePlotSwitch = 8464;
constexpr std::size_t kQuickPlotSwitch = 472;

}  // namespace

void COldIsoReportConverter::FromOldSampleRecord(std::span<const std::uint8_t> record)
{
    m_type.m_reportItems[Tabular] = 1;
    m_type.m_reportItems[LinearPlot] = Set(OldRecordValue<std::uint16_t>(record, kSamplePlotSwitch) != 0);
    m_type.m_branches = {1, 1};
    m_type.m_reportItems[LogPlot] = 0;
    CPlotData& plot = m_type.m_plotOptions[0];
    for (int flag : {kPlotFirstCurves, kPlotSecondCurves, kPlotXAutomatic, kPlotYAutomatic})
        plot.SetFlag(flag, true);
    plot.SetFlag(kPlotInteractive, false);
}

void COldIsoReportConverter::FromOldReportBlock(std::span<const std::uint8_t> block)
{
    m_type.m_reportItems[Tabular] = SignedByte(block, 36);
    m_type.m_reportItems[LinearPlot] = SignedByte(block, 37);
    m_type.m_branches = {1, 0};
    m_type.m_reportItems[LogPlot] = Set(OldRecordValue<std::uint8_t>(block, 47) == 0);
    for (int item : {LinearAbsolutePlot, LogAbsolutePlot, WeightPercentPlot})
        m_type.m_reportItems[static_cast<std::size_t>(item)] = 0;
    CPlotData& plot = m_type.m_plotOptions[0];
    SetCurveFlags(plot, OldRecordValue<std::uint8_t>(block, 64));
    ApplyRange(plot, block, 48);
    ApplyRange(m_type.m_plotOptions[1], block, 48);
    plot.SetFlag(kPlotInteractive, false);
}

void COldIsoReportConverter::FromOlderReportBlock(std::span<const std::uint8_t> block)
{
    m_type.m_reportItems[Tabular] = SignedByte(block, 25);
    m_type.m_reportItems[LinearPlot] = SignedByte(block, 26);
    for (int item : {LogPlot, LinearAbsolutePlot, LogAbsolutePlot, WeightPercentPlot})
        m_type.m_reportItems[static_cast<std::size_t>(item)] = 0;
    const std::uint8_t branches = OldRecordValue<std::uint8_t>(block, 50);
    m_type.m_branches = {Set(branches == 0 || branches == 2), Set(branches == 1 || branches == 2)};
    CPlotData& plot = m_type.m_plotOptions[0];
    SetCurveFlags(plot, OldRecordValue<std::uint8_t>(block, 51));
    ApplyRange(plot, block, 34);
    plot.SetFlag(kPlotInteractive, false);
}

void COldIsoReportConverter::FromQuickReportSettings(std::span<const std::uint8_t> record)
{
    const std::uint16_t relativePlots = Set(OldRecordValue<std::uint8_t>(record, kQuickPlotSwitch) != 0);
    m_type.m_tabularOptions = {0, 0, 0};
    m_type.m_reportItems[Tabular] = 1;
    m_type.m_branches = {1, 1};
    m_type.m_reportItems[LinearPlot] = relativePlots;
    m_type.m_reportItems[LogPlot] = relativePlots;
    m_type.m_reportItems[LinearAbsolutePlot] = 1;
    m_type.m_reportItems[LogAbsolutePlot] = 1;
    m_type.m_reportItems[WeightPercentPlot] = 0;
    m_type.m_interPlotType = Set(relativePlots == 0);
}
