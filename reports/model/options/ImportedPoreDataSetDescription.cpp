// The member description of an imported pore-size distribution: what the change
// record of a document lists for each data set of its report options.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "reports/model/options/ImportedPoreDataSet.h"

namespace {

constexpr unsigned int kImportedSetTypeText = 3528;
constexpr unsigned int kNameText = 3531;
constexpr unsigned int kSizesText = 3527;
constexpr unsigned int kVolumeText = 3532;
constexpr unsigned int kStartText = 3529;
constexpr unsigned int kEndText = 3530;

// A vector of numbers: one node named by the member, a child per value labelled by its
// number.
NMeta::SMemberInfo MemberNumbers(std::uint32_t offset, NMeta::NameFunction name)
{
    auto describe = [](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const auto& values = *static_cast<const std::vector<double>*>(desc.address);
        const NMeta::SMemberInfo value = NMeta::MemberReal(0, {});
        NMeta::STypeValue list(CStr(), CStr(), desc.name);
        for (std::size_t index = 0; index < values.size(); ++index)
            NMeta::detail::AppendElement(value, &values[index], NMeta::IndexName(static_cast<std::uint32_t>(index)),
                                         list);
        node.members.push_back(std::move(list));
        return node;
    };
    return NMeta::detail::Make(std::move(describe), std::move(name), offset);
}

}  // namespace

void RegisterImportedPoreDataSetDescription()
{
    using NMeta::TextOfId;
    const CImportedPoreDataSet set;
    RegisterTypeDescription<CImportedPoreDataSet>(
        TextOfId(kImportedSetTypeText),
        {
            NMeta::MemberText(MemberOffset(set, set.name), TextOfId(kNameText)),
            MemberNumbers(MemberOffset(set, set.sizes), TextOfId(kSizesText)),
            MemberNumbers(MemberOffset(set, set.increments), TextOfId(kVolumeText)),
            NMeta::MemberReal(MemberOffset(set, set.startVolume),
                              NMeta::JoinNames(TextOfId(kVolumeText), TextOfId(kStartText))),
            NMeta::MemberReal(MemberOffset(set, set.endVolume),
                              NMeta::JoinNames(TextOfId(kVolumeText), TextOfId(kEndText))),
        });
}
