// The reflection description of a graph axis's options: what the change record of a
// document lists for an adjustable axis.
#include <cstdint>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"
#include "core/text/Str.h"
#include "reports/model/options/GraphAxisOptions.h"
#include "reports/model/plot/PlotRangeTexts.h"

namespace {

constexpr unsigned int kAutoScaleText = 3573;
using NPlotRangeTexts::kMinimumText;
using NPlotRangeTexts::kMaximumText;
constexpr unsigned int kAxisKindText = 3571;
constexpr unsigned int kLinearText = 9631;
constexpr unsigned int kLogarithmicText = 9632;

}  // namespace

CStr EnumDisplayText(ELogLinearAxis kind)
{
    static const NMeta::EnumTextFunction texts =
        NMeta::EnumTextTable({{kLinearAxis, kLinearText}, {kLogarithmicAxis, kLogarithmicText}});
    return texts(static_cast<int>(kind));
}

void RegisterGraphAxisOptionsDescription()
{
    // Any formatter serves: only the members' places are taken from this object.
    static TFormatter<double> anyFormatter(0.0, 1.0, 0.0, FixedFormat(8, 2), FixedFormat(8, 2));
    const CGraphAxisOptions options{TFormattedNumeric<double>(anyFormatter)};
    RegisterTypeDescription<CGraphAxisOptions>(
        {},
        {
            NMeta::MemberFlag<std::uint16_t>(MemberOffset(options, options.autoScale), NMeta::TextOfId(kAutoScaleText)),
            NMeta::MemberQuantity<TFormattedNumeric<double>>(MemberOffset(options, options.minimum),
                                                             NMeta::TextOfId(kMinimumText)),
            NMeta::MemberQuantity<TFormattedNumeric<double>>(MemberOffset(options, options.maximum),
                                                             NMeta::TextOfId(kMaximumText)),
            NMeta::MemberEnum16(MemberOffset(options, options.axisKind), NMeta::TextOfId(kAxisKindText),
                                [](int kind) { return EnumDisplayText(static_cast<ELogLinearAxis>(kind)); }),
        });
}
