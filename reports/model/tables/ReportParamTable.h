#pragma once
// CReportParamTable: builds a two-column table of name/value rows (the options, summary
// and parameter tables of the reports). The two data-set columns are made at once; the
// table columns that show them are made by the first row, sized from the construction
// width. Callers set narrowNames and decimalAlignedValues right after construction.

#include <cstdint>

#include "core/text/Str.h"
#include "reports/model/tables/ReportTableBuilder.h"

class CDataSetColumn;

class CReportParamTable : public CReportTableBuilder {
public:
    // String ids of the texts the rows use.
    static constexpr int kYesText = 1480;
    static constexpr int kNoText = 1481;
    static constexpr int kHiddenNameText = 1926;

    CReportParamTable(CReportTypeData* page, CReportDataItemBase** linkSlot, const CStr& title, std::int32_t left,
                      std::int32_t right, CReportModel& model);
    // With showTitleAndNames false the title is hidden and every name cell holds the
    // text of kHiddenNameText.
    CReportParamTable(bool showTitleAndNames, CReportTypeData* page, CReportDataItemBase** linkSlot, const CStr& title,
                      std::int32_t left, std::int32_t right, CReportModel& model);

    void AddRow(const CStr& name, const CStr& value);
    void AddRow(int nameId, const CStr& value);
    void AddRow(int nameId, int valueId);
    void AddYesNoRow(int nameId, bool yes);
    void AddYesNoRow(const CStr& name, bool yes);
    // Two blanks in both cells, so the row is not empty in XML or text output.
    void AddBlankRow();
    // The number with the decimals, one blank and the unit (empty without one).
    void AddNumberRow(const CStr& name, int decimals, double value, const CStr* unit = nullptr);
    void AddNumberRow(int nameId, int decimals, double value, const CStr* unit = nullptr);
    // "value ± uncertainty unit", both numbers with the decimals.
    void AddRangeRow(int nameId, int decimals, double value, double uncertainty, const CStr* unit = nullptr);
    // (name, first), (blank, second), then a blank row.
    void AddTwoLineRow(const CStr& name, const CStr& first, const CStr& second);
    // Empties both data-set columns; the table columns stay.
    void Clear();

    void SetTitle(const CStr& title);
    void HideTitle();
    void ShowTitle();
    // The name column's share of the width, used by the first row.
    void SetNameColumnFraction(double fraction) { m_nameFraction = fraction; }

    CDataSetColumn* GetNameColumn() const { return m_nameColumn; }
    CDataSetColumn* GetValueColumn() const { return m_valueColumn; }

    // Before the first row: names get 1/16 of the width, values 15/16.
    bool narrowNames = false;
    // Before the first row: values line up on their decimal point instead of the left.
    bool decimalAlignedValues = false;

private:
    void Init(const CStr& title, std::int32_t left, std::int32_t right);
    void CreateColumns();

    CDataSetColumn* m_nameColumn = nullptr;  // owned by the model
    CDataSetColumn* m_valueColumn = nullptr;
    std::int32_t m_width = 0;
    double m_nameFraction = 0.5;
    bool m_columnsCreated = false;
    bool m_namesHidden = false;
};
