// The reflection description of the plot options: what the change record of a
// document lists for a graph's options.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"
#include "core/text/Str.h"
#include "reports/model/plot/PlotData.h"
#include "reports/model/plot/PlotRangeTexts.h"
#include "storage/reflection/PointType.h"

namespace {

constexpr unsigned int kPlotOptionsTypeText = 3569;
constexpr unsigned int kFlagsText = 3561;
using NPlotRangeTexts::kRangeText;

// A range point as one entry named by its slot alone (minimum, maximum) with its x
// and y below it, rather than "Minimum" joined to the point's own caption.
NMeta::SMemberInfo RangePoint()
{
    auto describe = [](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        const std::size_t before = node.members.size();
        DescribePoint(desc, node);
        if (desc.address != nullptr && node.members.size() > before)
            node.members.back().label = CStr();
        return node;
    };
    return NMeta::SMemberInfo{std::move(describe), &NMeta::NoName, 0};
}

}  // namespace

void RegisterPlotDataDescription()
{
    const CPlotData plot;
    RegisterTypeDescription<CPlotData>(
        NMeta::TextOfId(kPlotOptionsTypeText),
        {
            NMeta::MemberArray<std::uint16_t, kPlotFlagCount>(
                MemberOffset(plot, plot.m_flags), NMeta::TextOfId(kFlagsText), NMeta::MemberFlag(0, {}),
                [](std::uint32_t index) { return PlotFlagText(static_cast<int>(index)); }),
            NMeta::MemberArray<CVXPoint, kPlotScaleCount>(
                MemberOffset(plot, plot.m_range), NMeta::TextOfId(kRangeText), RangePoint(),
                [](std::uint32_t index) { return PlotScaleText(static_cast<int>(index)); }),
        });
}
