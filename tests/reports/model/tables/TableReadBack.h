#pragma once
// Reads back what the table builders put on a report page, for the tests of the
// sections that write report tables: the table items in page order and their
// cells as the report shows them (UTF-8).
#include <string>
#include <utility>
#include <vector>

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/TableColumnInfo.h"

namespace table_read_back {

// A report with one page and the link slot the sections' tables chain through.
struct SReportPage {
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    CReportDataItemBase* last = nullptr;

    SReportTablePlace Place() { return SReportTablePlace{model, *page, &last}; }
};

// The table items of the page in the order they were made.
inline std::vector<CReportTableData*> Tables(const CReportTypeData& page)
{
    std::vector<CReportTableData*> tables;
    for (const auto& node : page.GetItems()) {
        if (auto* table = dynamic_cast<CReportTableData*>(node.GetObject()))
            tables.push_back(table);
    }
    return tables;
}

inline std::vector<std::string> Cells(STableColumnInfo& column)
{
    std::vector<std::string> cells;
    for (std::size_t row = 0; row < column.GetRowCount(); ++row)
        cells.push_back(column.GetCellText(row).ToUtf8());
    return cells;
}

// The cells of every column, column by column.
inline std::vector<std::vector<std::string>> Columns(const CReportTableData& table)
{
    std::vector<std::vector<std::string>> columns;
    for (std::size_t i = 0; i < table.GetColumnCount(); ++i)
        columns.push_back(Cells(*table.GetColumn(i)));
    return columns;
}

inline std::vector<std::string> ColumnTitles(const CReportTableData& table)
{
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < table.GetColumnCount(); ++i)
        titles.push_back(table.GetColumn(i)->title.ToUtf8());
    return titles;
}

// The (name, value) rows of a name-and-value table.
inline std::vector<std::pair<std::string, std::string>> Rows(const CReportTableData& table)
{
    std::vector<std::pair<std::string, std::string>> rows;
    if (table.GetColumnCount() != 2)
        return rows;
    const std::vector<std::string> names = Cells(*table.GetColumn(0));
    const std::vector<std::string> values = Cells(*table.GetColumn(1));
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        rows.emplace_back(names[i], values[i]);
    return rows;
}

}  // namespace table_read_back
