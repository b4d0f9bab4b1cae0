// The member description of the report-options section: what the change record of a
// document lists when the tube diameter, the thermal-transpiration switch or the
// imported pore-size distributions change.
#include <cstdint>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "reports/model/options/ReportOptionsSubset.h"

namespace {

constexpr unsigned int kTubeText = 8650;
constexpr unsigned int kDiameterText = 3527;
constexpr unsigned int kThermTransText = 8766;
constexpr unsigned int kImportedText = 8767;

// One child per data set, each filled by the data set's own registered description.
NMeta::SMemberInfo ImportedSetsMember(std::uint32_t offset)
{
    auto describe = [](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const auto& list = *static_cast<const CImportedPoreDataSetList*>(desc.address);
        NMeta::STypeValue listNode(CStr(), CStr(), desc.name);
        for (int index = 0; index < list.GetCount(); ++index) {
            const auto number = static_cast<std::uint32_t>(index);
            NMeta::detail::AppendRecord(&list.GetAt(index), std::type_index(typeid(CImportedPoreDataSet)),
                                        [number] { return NMeta::IndexName(number); }, listNode.members, listNode);
        }
        node.members.push_back(std::move(listNode));
        return node;
    };
    return NMeta::detail::Make(std::move(describe), NMeta::TextOfId(kImportedText), offset);
}

}  // namespace

void RegisterReportOptionsSubsetDescription()
{
    const CReportOptionsSubset options(static_cast<Hub*>(nullptr), {});
    RegisterTypeDescription<CReportOptionsSubset>(
        {}, {
                NMeta::MemberBasePart<CReportOptionsSubset, CReportOptionsBase>({}),
                NMeta::MemberReal(MemberOffset(options, options.m_insideDiameter),
                                  NMeta::NameWithNote(NMeta::TextOfId(kTubeText), NMeta::TextOfId(kDiameterText))),
                NMeta::MemberFlag<std::int16_t>(MemberOffset(options, options.m_useThermTrans),
                                                NMeta::TextOfId(kThermTransText)),
                ImportedSetsMember(MemberOffset(options, options.m_imported)),
            });
}
