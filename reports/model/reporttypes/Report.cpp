#include "reports/model/reporttypes/Report.h"

#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"

CReport::~CReport() = default;

bool CReport::AddError(const CStr& text)
{
    if (m_collectErrors == 0)
        return false;
    m_errors.push_back(text);
    return true;
}

bool CReport::AddError(unsigned int stringId)
{
    if (m_collectErrors == 0)
        return false;
    m_errors.emplace_back(stringId);
    return true;
}

bool CReport::ErrorNoSampleData()
{
    return AddError(CStr(u"1001-  INTERNAL ERROR: No sample data items passed to class ") + GetTypeName());
}

bool CReport::ErrorMemoryExhausted()
{
    return AddError(CStr(u"1002-  INTERNAL: Memory Exhausted Generating This Report"));
}

CReportTableData* CReport::DoError(CReportTypeData* page, CReportModel& model, CReportDataItemBase* after) const
{
    if (page == nullptr)
        return nullptr;
    CReportTableData* table = page->AddTableItem();
    table->SetTitle(GetOptionsTitle());
    table->SetRect({kErrorTableLeft, 0, kErrorTableRight, kErrorTableBottom}, true);
    if (after != nullptr)
        table->LinkTo(after, kErrorTableLinkKind);
    else
        table->ResetLinks();
    table->SetOptionBit1(false);
    table->ShowColumnTitles(false);
    table->SetOptionBit2(false);

    CDataSetColumn* column = model.NewDataSetColumn()->GetObject();
    if (m_errors.empty()) {
        column->AppendString(CStr(u"9997- (INTERNAL) ") + CStr(u"::DoError called with no errors."));
    } else {
        for (const CStr& error : m_errors)
            column->AppendString(error);
    }

    const auto id = column->GetId();
    table->AddColumn(id, CStr(), column);
    if (STableColumnInfo* info = table->FindColumn(static_cast<std::int32_t>(id))) {
        info->SetAlignment(kColumnAlignLeft);
        info->columnWidth = kErrorColumnWidth;
    }
    return table;
}
