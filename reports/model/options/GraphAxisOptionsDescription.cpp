// The reflection description of a graph axis's options: what the change record of a
// document lists for an adjustable axis.
#include <cstdint>

#include "core/data/MemberDescribers.h"
#include "core/text/Str.h"
#include "reports/model/options/GraphAxisOptions.h"

namespace {

constexpr unsigned int kAutoScaleText = 3573;
constexpr unsigned int kMinimumText = 3574;
constexpr unsigned int kMaximumText = 3575;
constexpr unsigned int kAxisKindText = 3571;
constexpr unsigned int kLinearText = 9631;
constexpr unsigned int kLogarithmicText = 9632;

template <class Owner, class Member>
std::uint32_t OffsetOf(const Owner& owner, const Member& member)
{
    return static_cast<std::uint32_t>(reinterpret_cast<const char*>(&member) -
                                      reinterpret_cast<const char*>(&owner));
}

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
            NMeta::MemberFlag<std::uint16_t>(OffsetOf(options, options.autoScale), NMeta::TextOfId(kAutoScaleText)),
            NMeta::MemberQuantity<TFormattedNumeric<double>>(OffsetOf(options, options.minimum),
                                                             NMeta::TextOfId(kMinimumText)),
            NMeta::MemberQuantity<TFormattedNumeric<double>>(OffsetOf(options, options.maximum),
                                                             NMeta::TextOfId(kMaximumText)),
            NMeta::MemberEnum16(OffsetOf(options, options.axisKind), NMeta::TextOfId(kAxisKindText),
                                [](int kind) { return EnumDisplayText(static_cast<ELogLinearAxis>(kind)); }),
        });
}
