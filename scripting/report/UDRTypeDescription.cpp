// The reflection descriptions of the user-defined report: what generic code lists, by
// label, of a configuration, the state, the script list and the report type.
#include "scripting/report/UDRTypeDescription.h"

#include <memory>
#include <typeindex>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "scripting/report/UDRType.h"
#include "scripting/udr/UDRState.h"

namespace {

constexpr unsigned int kTypeText = 34150;  // 3424 holds another report's label
constexpr unsigned int kEnabledText = 34151;
constexpr unsigned int kOverlaysText = 34152;
constexpr unsigned int kScriptIdText = 3464;
constexpr unsigned int kConfigTitleText = 3450;
constexpr unsigned int kRangeText = 3566;
constexpr unsigned int kPressureText = 3514;
constexpr unsigned int kScriptListText = 3639;
constexpr unsigned int kScriptText = 3640;
constexpr unsigned int kConfigurationsText = 34153;
constexpr unsigned int kStateText = 34154;
// "Configuration %d : ", the label before each configuration's members.
constexpr unsigned int kConfigurationLabel = 3063;

void RegisterConfigDescription()
{
    using NMeta::TextOfId;
    const NGasAds::SUDRConfig c;
    RegisterTypeDescription<NGasAds::SUDRConfig>(
        {}, {
                NMeta::MemberFlag<std::int32_t>(MemberOffset(c, c.enabled), TextOfId(kEnabledText)),
                NMeta::MemberFlag<std::uint16_t>(MemberOffset(c, c.overlays), TextOfId(kOverlaysText)),
                // Ids are never negative: shown unsigned.
                NMeta::MemberInteger<std::uint32_t>(MemberOffset(c, c.scriptId), TextOfId(kScriptIdText)),
                NMeta::MemberText(MemberOffset(c, c.title), TextOfId(kConfigTitleText),
                                  [](const CStr& text) { return text; }),
                NMeta::MemberRecord<CPressureRange>(
                    MemberOffset(c, c.range), NMeta::NameWithNote(TextOfId(kRangeText), TextOfId(kPressureText))),
            });
}

// One value per script, "[n] name (CRC)".
void RegisterScriptListDescription()
{
    NMeta::SMemberInfo description;
    description.name = &NMeta::NoName;
    description.describe = [](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const NMeta::NameFunction label = NMeta::TextOfId(kScriptText);
        for (const CStr& text : static_cast<const CUDRScripts*>(desc.address)->DescribeScripts())
            node.members.emplace_back(text, text, label);
        return node;
    };
    RegisterTypeDescription(std::type_index(typeid(CUDRScripts)), std::move(description));
}

void RegisterStateDescriptions()
{
    using NMeta::TextOfId;
    const SUDRGasAdsState s;
    const SUDRState& base = s;
    RegisterTypeDescription<SUDRState>(
        {}, {NMeta::MemberPointer<std::shared_ptr<CUDRScripts>>(MemberOffset(base, base.scripts),
                                                                TextOfId(kScriptListText))});
    using ConfigPointer = std::shared_ptr<NGasAds::SUDRConfig>;
    RegisterTypeDescription<SUDRGasAdsState>(
        {}, {
                NMeta::MemberBasePart<SUDRGasAdsState, SUDRState>({}),
                NMeta::MemberArray<ConfigPointer, kUDRConfigCount>(
                    MemberOffset(s, s.configs), TextOfId(kConfigurationsText),
                    NMeta::MemberPointer<ConfigPointer>(0, {}, NMeta::ClassMembersOf<NGasAds::SUDRConfig>()),
                    [](std::uint32_t index) { return NMeta::TextOfIdWithNumber(kConfigurationLabel, index + 1)(); }),
            });
}

void RegisterReportTypeDescriptions()
{
    const CUserDefReportType generic(nullptr);
    RegisterTypeDescription<CUserDefReportType>(
        {}, {NMeta::MemberPointer<std::shared_ptr<SUDRState>>(MemberOffset(generic, generic.GetStateShared()),
                                                              NMeta::TextOfId(kStateText))});
    RegisterTypeDescription<NGasAds::CUDRType>(NMeta::TextOfId(kTypeText),
                                               {NMeta::MemberBasePart<NGasAds::CUDRType, CReportType>({})});
}

}  // namespace

void RegisterUDRDescriptions()
{
    if (FindTypeDescription(std::type_index(typeid(NGasAds::CUDRType))).describe)
        return;
    RegisterConfigDescription();
    RegisterScriptListDescription();
    RegisterStateDescriptions();
    RegisterReportTypeDescriptions();
}
