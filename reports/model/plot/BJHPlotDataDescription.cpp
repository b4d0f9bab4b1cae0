// The reflection description of a BJH graph's options: the plot options as a base
// part, then the x axis, the kind plotted and what is shown beside it.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "reports/model/plot/BJHPlotData.h"
#include "reports/model/plot/PlotRangeTexts.h"

namespace {

constexpr unsigned int kAxisText = 3596;
using NPlotRangeTexts::kRangeText;
constexpr unsigned int kPlotText = 3597;
constexpr unsigned int kTypeText = 3465;

}  // namespace

void RegisterBJHPlotDataDescription()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    const CBJHPlotData plot;
    RegisterTypeDescription<CBJHPlotData>(
        {},
        {
            NMeta::MemberBasePart<CBJHPlotData, CPlotData>({}),
            NMeta::MemberEnum16(MemberOffset(plot, plot.xAxis), NameWithNote(TextOfId(kAxisText), TextOfId(kRangeText)),
                                [](int value) { return PlotXAxisText(value); }),
            NMeta::MemberEnum16(MemberOffset(plot, plot.graphKind),
                                NameWithNote(TextOfId(kPlotText), TextOfId(kTypeText)),
                                [](int value) { return GetBJHPlotDataText(value); }),
            NMeta::MemberEnum16(MemberOffset(plot, plot.overlaySelection), TextOfId(kTypeText),
                                [](int value) { return GetBJHPlotDataText(value); }),
        });
}
