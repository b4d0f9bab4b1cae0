#include "reports/model/reporttypes/BaseReportList.h"

#include <typeindex>

#include "core/data/MemberDescribers.h"
#include "core/data/TypeRegistry.h"
#include "reports/model/tables/ReportParamTable.h"

CBaseReportList::CBaseReportList(std::uint16_t initialSize, bool ownsEntries)
    : TDynamicPtrTable<CBaseReport, 0>(initialSize, ownsEntries)
{
}

CBaseReportList::~CBaseReportList() = default;

CBaseReport* CBaseReportList::NewEntry() const
{
    return new CBaseReport();
}

CReportTableData* CBaseReportList::WriteOptionsTable(CReportTypeData* page, CReportModel& model,
                                                     bool showTitleAndNames, CReportDataItemBase* after) const
{
    if (page == nullptr)  // a free table would go with the builder
        return nullptr;
    CReportDataItemBase* last = after;
    CReportParamTable table(showTitleAndNames, page, &last, CStr(kTableTitleText), kTableLeft, kTableRight, model);
    for (const CBaseReport* report : *this) {
        if (report != nullptr)
            table.AddYesNoRow(report->GetOptionsTitle() + L":", report->IsSelected());
    }
    return table.GetTable();
}

void RegisterBaseReportListDescription()
{
    NMeta::SMemberInfo description;
    description.name = &NMeta::NoName;
    description.describe = [](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        static const NMeta::SMemberInfo element = NMeta::MemberPointer<CBaseReport*>(0, {});
        const auto& list = *static_cast<const CBaseReportList*>(desc.address);
        for (std::uint16_t index = 0; index < list.GetCount(); ++index)
            NMeta::detail::AppendElement(element, &list.GetAt(index), NMeta::IndexName(index), node);
        return node;
    };
    RegisterTypeDescription(std::type_index(typeid(CBaseReportList)), std::move(description));
}
