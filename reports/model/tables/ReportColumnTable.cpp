#include "reports/model/tables/ReportColumnTable.h"

#include "core/text/Str.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/tables/ReportTableData.h"

namespace {

const CStr kHiddenTitle(u" ");

}  // namespace

CReportColumnTable::CReportColumnTable(CReportTypeData* page, CReportDataItemBase** linkSlot, const CStr& title,
                                       std::uint16_t columnCount, std::int32_t left, std::int32_t right,
                                       CReportModel& model)
    : CReportTableBuilder(page, linkSlot, model), m_page(page), m_columnCount(columnCount)
{
    Init(title, left, right, true);
    Chain();
}

CReportColumnTable::CReportColumnTable(bool showTitles, CReportTypeData* page, CReportDataItemBase** linkSlot,
                                       const CStr& title, std::uint16_t columnCount, std::int32_t left,
                                       std::int32_t right, CReportModel& model)
    : CReportTableBuilder(page, linkSlot, model), m_page(page), m_columnCount(columnCount)
{
    Init(title, left, right, showTitles);
    Chain();
}

void CReportColumnTable::Init(const CStr& title, std::int32_t left, std::int32_t right, bool showTitles)
{
    m_titlesHidden = !showTitles;
    InitItem(showTitles ? title : kHiddenTitle, left, right, showTitles);
    m_columns.reserve(m_columnCount);
    for (std::uint16_t i = 0; i < m_columnCount; ++i)
        m_columns.push_back(Model().NewDataSetColumn()->GetObject());
    GetTable()->SetTableWidth(right - left);
}

CDataSetColumn* CReportColumnTable::GetDataSetColumn(std::uint16_t index) const
{
    return index < m_columns.size() ? m_columns[index] : nullptr;
}

void CReportColumnTable::SetColumnTitle(std::uint16_t index, const CStr& title)
{
    CDataSetColumn* column = GetDataSetColumn(index);
    if (column == nullptr)
        return;
    CReportTableData* table = GetTable();
    STableColumnInfo* info = table->AddColumn(column->GetId(), m_titlesHidden ? kHiddenTitle : title, column);
    const std::int32_t fairShare = table->GetRect().Width() / m_columnCount;
    if (info->columnWidth > fairShare)
        info->columnWidth = fairShare;
}

void CReportColumnTable::AddText(std::uint16_t index, const CStr& text)
{
    if (CDataSetColumn* column = GetDataSetColumn(index))
        column->AppendString(text);
}

void CReportColumnTable::AddNumber(std::uint16_t index, double value)
{
    if (CDataSetColumn* column = GetDataSetColumn(index))
        column->AppendValues(&value, 1);
}

STableColumnInfo* CReportColumnTable::GetColumnInfo(std::uint16_t index) const
{
    CDataSetColumn* column = GetDataSetColumn(index);
    return column != nullptr ? GetTable()->FindColumn(static_cast<std::int32_t>(column->GetId())) : nullptr;
}

void CReportColumnTable::ClearColumn(std::uint16_t index)
{
    if (CDataSetColumn* column = GetDataSetColumn(index))
        column->Clear();
}

void CReportColumnTable::ClearAll()
{
    for (CDataSetColumn* column : m_columns)
        column->Clear();
}

void CReportColumnTable::HideColumnTitles()
{
    GetTable()->ShowColumnTitles(false);
}
