// The member description of the report-options base: what the change record lists
// when the selected reports, the header texts, the logo or the overlays change.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/quantities/QuantityTypes.h"
#include "reports/model/options/ReportOptionsBase.h"

namespace {

constexpr unsigned int kCountText = 3560;
constexpr unsigned int kReportNumbersText = 9604;  // 3561 is the points' "Flags"
constexpr unsigned int kSelectedReportsText = 3562;
constexpr unsigned int kHeaderText = 9603;  // 3531 names the overlay descriptions
constexpr unsigned int kTitleText = 3554;
constexpr unsigned int kSmoothingText = 3555;
constexpr unsigned int kShownText = 3526;
constexpr unsigned int kLogoText = 3556;
constexpr unsigned int kHeightText = 3557;
constexpr unsigned int kWidthText = 3558;
constexpr unsigned int kOverlaysText = 3559;
constexpr unsigned int kAvailableReportsText = 9605;  // 3564 is "Excluded from report"

NMeta::NameFunction Name(unsigned int id)
{
    return NMeta::TextOfId(id);
}

NMeta::NameFunction Name(unsigned int id, unsigned int note)
{
    return NMeta::NameWithNote(NMeta::TextOfId(id), NMeta::TextOfId(note));
}

// The header keeps its switches in bytes: shown by the boolean display.
NMeta::SMemberInfo ByteSwitch(std::uint32_t offset, NMeta::NameFunction name)
{
    auto describe = [](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const auto value = *static_cast<const std::uint8_t*>(desc.address);
        return NMeta::detail::AppendLeaf(node, NMeta::detail::DecimalText(static_cast<long long>(value)),
                                         NMeta::BooleanText(value), desc.name);
    };
    return NMeta::detail::Make(std::move(describe), std::move(name), offset);
}

// A logo size, kept as a plain double in inches, shown as the quantity Q with its unit.
template <class Q>
NMeta::SMemberInfo LogoSize(std::uint32_t offset, NMeta::NameFunction name)
{
    auto describe = [](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        Q quantity;
        quantity.SetRawValue(*static_cast<const double*>(desc.address));
        const TFormattedNumeric<double>& shown = quantity;
        return NMeta::detail::AppendLeaf(node, NMeta::detail::DefaultNumberText(shown.GetValue()),
                                         NMeta::detail::QuantityText(shown, 0), desc.name);
    };
    return NMeta::detail::Make(std::move(describe), std::move(name), offset);
}

// The base is abstract; its members lie at the same place within any section.
class CLayoutOnly final : public CReportOptionsBase {
public:
    CLayoutOnly() : CReportOptionsBase(static_cast<Hub*>(nullptr)) {}
    std::uint16_t GetBlockId() const override { return 0; }
};

}  // namespace

void RegisterReportOptionsBaseDescription(std::function<CStr(int)> reportNumberText)
{
    const CLayoutOnly layout;
    const CReportOptionsBase& options = layout;
    const auto& stored = options.m_stored;
    const SReportHeaderOptions& header = stored.header;
    // Every slot of the selection is listed, also those beyond the count (they hold 0);
    // a slot's node is named by its number alone.
    NMeta::SMemberInfo slot = NMeta::MemberEnum16(0, {}, std::move(reportNumberText));
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberUInt16(MemberOffset(options, stored.selectedCount), Name(kSelectedReportsText, kCountText)),
        NMeta::MemberArray<std::uint16_t, CReportOptionsBase::kMaxSelected>(
            MemberOffset(options, stored.selected), Name(kSelectedReportsText, kReportNumbersText), std::move(slot)),
        NMeta::MemberText(MemberOffset(options, header.headerText), Name(kHeaderText)),
        NMeta::MemberText(MemberOffset(options, stored.header.headerTitle), Name(kTitleText)),
        NMeta::MemberInteger<std::uint16_t>(MemberOffset(options, stored.smoothing), Name(kSmoothingText)),
        ByteSwitch(MemberOffset(options, header.headerOn), Name(kTitleText, kShownText)),
        ByteSwitch(MemberOffset(options, header.pictureOn), Name(kLogoText, kShownText)),
        NMeta::MemberText(MemberOffset(options, header.pictureFile), Name(kLogoText)),
        LogoSize<DBitmapHeight>(MemberOffset(options, header.pictureHeight), Name(kLogoText, kHeightText)),
        LogoSize<DBitmapWidth>(MemberOffset(options, header.pictureWidth), Name(kLogoText, kWidthText)),
        NMeta::MemberRecord<OverlayList>(MemberOffset(options, stored.overlays), Name(kOverlaysText)),
        NMeta::MemberRecord<CReportListBase>(MemberOffset(options, options.m_reports), Name(kAvailableReportsText)),
    };
    RegisterTypeDescription<CReportOptionsBase>({}, std::move(members));
}
