#pragma once
// CReportColumnTable: builds a table of a fixed number of columns filled cell by cell
// (the data tables of the reports). One data-set column per table column is made at
// once; SetColumnTitle makes the table column that shows it.

#include <cstdint>
#include <vector>

#include "reports/model/tables/ReportTableBuilder.h"

class CDataSetColumn;
class CStr;
class STableColumnInfo;

class CReportColumnTable : public CReportTableBuilder {
public:
    CReportColumnTable(CReportTypeData* page, CReportDataItemBase** linkSlot, const CStr& title,
                       std::uint16_t columnCount, std::int32_t left, std::int32_t right, CReportModel& model);
    // With showTitles false the table has a blank title, no column titles, and every
    // column title is a blank.
    CReportColumnTable(bool showTitles, CReportTypeData* page, CReportDataItemBase** linkSlot, const CStr& title,
                       std::uint16_t columnCount, std::int32_t left, std::int32_t right, CReportModel& model);

    // Makes the table column for that data-set column; a column wider than its fair
    // share of the item's width is narrowed to it. Indexes outside the table do nothing.
    void SetColumnTitle(std::uint16_t index, const CStr& title);
    void AddText(std::uint16_t index, const CStr& text);
    void AddNumber(std::uint16_t index, double value);
    // The table column bound to that data-set column, null before SetColumnTitle.
    STableColumnInfo* GetColumnInfo(std::uint16_t index) const;
    void ClearColumn(std::uint16_t index);
    void ClearAll();
    void HideColumnTitles();

    std::uint16_t GetColumnCount() const { return m_columnCount; }
    CDataSetColumn* GetDataSetColumn(std::uint16_t index) const;
    CReportTypeData* GetPage() const { return m_page; }

private:
    void Init(const CStr& title, std::int32_t left, std::int32_t right, bool showTitles);

    CReportTypeData* m_page;
    std::uint16_t m_columnCount;
    std::vector<CDataSetColumn*> m_columns;  // owned by the model
    bool m_titlesHidden = false;
};
