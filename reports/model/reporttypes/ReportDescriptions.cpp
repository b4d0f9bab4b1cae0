#include "reports/model/reporttypes/ReportDescriptions.h"

#include <typeindex>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/TypeRegistry.h"
#include "reports/model/options/ReportList.h"
#include "reports/model/reporttypes/BaseReport.h"
#include "reports/model/reporttypes/ReportTypeBase.h"

namespace {
constexpr unsigned int kSelectedText = 3634;
constexpr unsigned int kReportListText = 3635;
}  // namespace

void RegisterBaseReportDescription()
{
    const CBaseReport report;
    const auto offset = static_cast<std::uint32_t>(reinterpret_cast<const char*>(&report.m_selected) -
                                                   reinterpret_cast<const char*>(&report));
    RegisterTypeDescription<CBaseReport>({}, {NMeta::MemberFlag<std::uint16_t>(offset, NMeta::TextOfId(kSelectedText))});
}

void RegisterReportListBaseDescription()
{
    // The list's one member, without a name of its own: each report type by the description
    // of its run-time class, named by its position from 1 and that class's name.
    NMeta::SMemberInfo types;
    types.name = &NMeta::NoName;
    types.describe = [](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        const auto& list = *static_cast<const CReportListBase*>(desc.address);
        for (int index = 0; index < list.GetCount(); ++index) {
            const CReportTypeBase* type = list.GetAt(index);
            if (type == nullptr)
                continue;
            const std::type_index dynamicType(typeid(*type));
            const NMeta::NameFunction ownName = FindTypeDescription(dynamicType).name;
            const auto position = static_cast<std::uint32_t>(index);
            NMeta::detail::AppendRecord(
                dynamic_cast<const void*>(type), dynamicType,
                NMeta::JoinNames([position] { return NMeta::IndexName(position); }, ownName), node.members, node);
        }
        return node;
    };
    RegisterTypeDescription<CReportListBase>(NMeta::TextOfId(kReportListText), {types});
}
