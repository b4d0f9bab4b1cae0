/*
 * Fills a two-column table with one name string and one value string per row. The constructor sets
 * up the table item and both data-set columns, then chains the item into the caller's link slot;
 * the first row adds the table columns that show the data. Layout settings therefore have to be
 * made before that row. Rows given as ids, flags or text all end in AddRow(name, value), while
 * number rows go through helpers that are handed this table.
 */
#include "reports/model/tables/ReportParamTable.h"

#include <cmath>
#include <limits>

#include "core/quantities/FormattedNumeric.h"
#include "core/quantities/NumberFormat.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportValueRows.h"

namespace {

const CStr kTwoBlanks(u"  ");
const CStr kOneBlank(u" ");

// A number without units or range, no field width, the given decimals.
TFormatter<double> PlainFormatter(int decimals)
{
    const SNumberFormat format = FixedFormat(0, decimals);
    // lowest() is the most negative double; min() would be the smallest positive normal one and
    // would put zero and negative values below the lower limit.
    return TFormatter<double>(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 0.0, format,
                              format);
}

}  // namespace

CReportParamTable::CReportParamTable(CReportTypeData* page, CReportDataItemBase** linkSlot, const CStr& title,
                                     std::int32_t left, std::int32_t right, CReportModel& model)
    : CReportTableBuilder(page, linkSlot, model)
{
    Init(title, left, right);
    Chain();
}

CReportParamTable::CReportParamTable(bool showTitleAndNames, CReportTypeData* page, CReportDataItemBase** linkSlot,
                                     const CStr& title, std::int32_t left, std::int32_t right, CReportModel& model)
    : CReportTableBuilder(page, linkSlot, model)
{
    Init(title, left, right);
    if (!showTitleAndNames) {
        GetTable()->ShowTitle(false);
        m_namesHidden = true;
    }
    Chain();
}

void CReportParamTable::Init(const CStr& title, std::int32_t left, std::int32_t right)
{
    InitItem(title, left, right, false);
    m_width = right - left;
    narrowNames = false;
    decimalAlignedValues = false;
    m_nameFraction = 0.5;
    m_nameColumn = Model().NewDataSetColumn()->GetObject();
    m_valueColumn = Model().NewDataSetColumn()->GetObject();
}

// Runs once, from the first AddRow. Changing narrowNames, decimalAlignedValues or the name
// fraction later neither resizes nor realigns the columns.
void CReportParamTable::CreateColumns()
{
    CReportTableData* table = GetTable();
    // AddColumn reads the id as a position and cuts it to the column count, so in an empty table
    // the names land at 0 whatever their id.
    STableColumnInfo* names = table->AddColumn(m_nameColumn->GetId(), CStr(), m_nameColumn);
    // With a width of 701 and a fraction of 0.5 the names get 350 and the values the remaining
    // 351, so nothing is lost. Narrow names divide twice: a width of 700 gives 43 and 656, one
    // unit short of the whole.
    names->columnWidth = narrowNames ? m_width / 16 : static_cast<std::int32_t>(std::trunc(m_width * m_nameFraction));
    names->SetAlignment(kColumnAlignRight);
    STableColumnInfo* values = table->AddColumn(m_valueColumn->GetId(), CStr(), m_valueColumn);
    values->columnWidth = narrowNames ? (15 * m_width) / 16 : m_width - names->columnWidth;
    values->SetAlignment(decimalAlignedValues ? kColumnAlignCenter : kColumnAlignLeft);
    m_columnsCreated = true;
}

void CReportParamTable::AddRow(const CStr& name, const CStr& value)
{
    if (!m_columnsCreated)
        CreateColumns();
    // Each call appends to both columns, which keeps the two cells of a row at the same index.
    // With names hidden, blank rows and second lines get the replacement text too.
    m_nameColumn->AppendString(m_namesHidden ? CStr(static_cast<unsigned int>(kHiddenNameText)) : name);
    m_valueColumn->AppendString(value);
}

void CReportParamTable::AddRow(int nameId, const CStr& value)
{
    AddRow(CStr(static_cast<unsigned int>(nameId)), value);
}

void CReportParamTable::AddRow(int nameId, int valueId)
{
    AddRow(CStr(static_cast<unsigned int>(nameId)), CStr(static_cast<unsigned int>(valueId)));
}

void CReportParamTable::AddYesNoRow(int nameId, bool yes)
{
    AddYesNoRow(CStr(static_cast<unsigned int>(nameId)), yes);
}

void CReportParamTable::AddYesNoRow(const CStr& name, bool yes)
{
    AddRow(name, CStr(static_cast<unsigned int>(yes ? kYesText : kNoText)));
}

void CReportParamTable::AddBlankRow()
{
    AddRow(kTwoBlanks, kTwoBlanks);
}

void CReportParamTable::AddNumberRow(const CStr& name, int decimals, double value, const CStr* unit)
{
    TFormatter<double> formatter = PlainFormatter(decimals);
    AddValueLine(*this, name, TFormattedNumeric<double>(formatter, value), unit);
}

void CReportParamTable::AddNumberRow(int nameId, int decimals, double value, const CStr* unit)
{
    AddNumberRow(CStr(static_cast<unsigned int>(nameId)), decimals, value, unit);
}

void CReportParamTable::AddRangeRow(int nameId, int decimals, double value, double uncertainty, const CStr* unit)
{
    TFormatter<double> formatter = PlainFormatter(decimals);
    AddValueUncertaintyRow(*this, CStr(static_cast<unsigned int>(nameId)), TFormattedNumeric<double>(formatter, value),
                           TFormattedNumeric<double>(formatter, uncertainty), unit);
}

void CReportParamTable::AddTwoLineRow(const CStr& name, const CStr& first, const CStr& second)
{
    AddRow(name, first);
    AddRow(kOneBlank, second);
    AddBlankRow();
}

void CReportParamTable::Clear()
{
    // m_columnsCreated stays true, so the next AddRow fills the existing table columns instead of
    // adding a second pair.
    m_nameColumn->Clear();
    m_valueColumn->Clear();
}

void CReportParamTable::SetTitle(const CStr& title)
{
    GetTable()->SetTitle(title);
}

void CReportParamTable::HideTitle()
{
    GetTable()->ShowTitle(false);
}

void CReportParamTable::ShowTitle()
{
    GetTable()->ShowTitle(true);
}
