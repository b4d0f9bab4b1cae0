// The table's spreadsheet cells and its two XML forms.
#include <algorithm>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

#include <pugixml.hpp>

#include "core/numeric/FloatTail.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/tables/ReportTableData.h"

namespace {

// A number as a standard output stream writes it by default (six significant digits),
// in the classic locale: XML files read the same everywhere.
std::string XmlNumber(double value)
{
    std::ostringstream out;
    // A new stream starts with the global locale, which could write a decimal comma or group
    // digits. 1234567.0 comes out as 1.23457e+06.
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

void AppendTextChild(pugi::xml_node parent, const char* name, const CStr& text)
{
    parent.append_child(name).text().set(text.ToUtf8().c_str());
}

// A parameter name as an attribute: trimmed, and one trailing colon taken off.
CStr ParameterName(CStr name)
{
    // Trimming comes first, so blanks after the colon do not hide it: " Flow rate: " gives "Flow
    // rate". Only one colon goes, so "Time::" gives "Time:".
    name.Trim();
    if (!name.IsEmpty() && name.GetAt(name.GetLength() - 1) == u':')
        name = name.Left(name.GetLength() - 1);
    return name;
}

}  // namespace

SSheetExtent CReportTableData::WriteCells(CSheetWriter& sheet, int row, int column) const
{
    int r = row;
    if (IsTitleShown()) {
        sheet.PutText(r, column, m_title);
        // The title's row and an empty one below it.
        r += 2;
    }
    // Hidden columns are left out before cells are placed, so the shown ones stand side by side
    // without gaps.
    std::vector<const STableColumnInfo*> shown;
    for (const auto& info : m_columns)
        if (info->IsShown())
            shown.push_back(info.get());
    if (AreColumnTitlesShown()) {
        for (std::size_t k = 0; k < shown.size(); ++k)
            sheet.PutText(r, column + static_cast<int>(k), TitleOnOneLine(shown[k]->title));
        r += 1;
    }
    // Goes on until a pass finds no column with a row i, so the longest column sets the length and
    // shorter ones leave their cells empty.
    for (std::size_t i = 0;; ++i) {
        bool any = false;
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const STableColumnInfo& info = *shown[k];
            if (i >= info.GetRowCount())
                continue;
            any = true;
            const int c = column + static_cast<int>(k);
            if (info.IsStringColumn()) {
                sheet.PutText(r, c, CStr(info.dataSetColumn->GetStringAt(i)));
            } else {
                const double value = info.dataSetColumn->GetNumbers()[i];
                // A NaN leaves its cell empty but still counts as a row, so the values below keep
                // their places.
                if (!std::isnan(value))
                    sheet.PutNumber(r, c, WithoutFloatTail(value));
            }
        }
        r += 1;
        if (!any)
            break;
    }
    // Rows used: the rows passed over and two more, which leave a gap before the next item.
    SSheetExtent extent;
    // With a title, column titles and three rows from row 0, r goes to 2, 3 and 6, and the final
    // empty pass makes it 7. The result is 8: the last value is in row 5, and rows 6 and 7 stay
    // free.
    extent.rows = r - row + 1;
    extent.columns = static_cast<std::int32_t>(shown.size());
    return extent;
}

void CReportTableData::WriteXml(pugi::xml_node parent) const
{
    if (!parent)
        return;
    if (IsParameterTable())
        WriteParameterXml(parent);
    else
        WriteTableXml(parent);
}

void CReportTableData::WriteTableXml(pugi::xml_node parent) const
{
    pugi::xml_node table = AppendTableXmlElement(parent);
    if (!table)
        return;
    // A hidden column yields a null node, which tests false, so its rows are skipped.
    for (std::size_t p = 0; p < m_columns.size(); ++p)
        if (pugi::xml_node column = AppendColumnXmlElement(table, p))
            AppendColumnRowsXml(column, p, 0, m_columns[p]->GetRowCount());
}

pugi::xml_node CReportTableData::AppendTableXmlElement(pugi::xml_node parent) const
{
    pugi::xml_node table = parent.append_child("table");
    if (table && IsTitleShown())
        AppendTextChild(table, "title", m_title);
    return table;
}

pugi::xml_node CReportTableData::AppendColumnXmlElement(pugi::xml_node table, std::size_t position) const
{
    if (position >= m_columns.size() || !m_columns[position]->IsShown())
        return {};
    pugi::xml_node element = table.append_child("tablecolumn");
    if (!element)
        return element;
    // The position counts hidden columns too, unlike the spreadsheet cells: with the middle one of
    // three hidden, the numbers written are 0 and 2.
    element.append_attribute("column").set_value(static_cast<unsigned long long>(position));
    if (AreColumnTitlesShown())
        AppendTextChild(element, "title", TitleOnOneLine(m_columns[position]->title));
    return element;
}

void CReportTableData::AppendColumnRowsXml(pugi::xml_node element, std::size_t position, std::size_t begin,
                                           std::size_t end) const
{
    if (position >= m_columns.size())
        return;
    const STableColumnInfo& info = *m_columns[position];
    // A caller may ask for fixed blocks such as 0 to 50 and 50 to 100; with 70 rows the second
    // stops at 70, and a begin past the last row writes nothing.
    end = std::min(end, info.GetRowCount());
    for (std::size_t i = begin; i < end; ++i) {
        if (info.IsStringColumn()) {
            AppendTextChild(element, "string", CStr(info.dataSetColumn->GetStringAt(i)));
            continue;
        }
        const double value = info.dataSetColumn->GetNumbers()[i];
        // An empty string element stands in for a NaN, so the n-th child still belongs to the n-th
        // row across the columns.
        if (std::isnan(value))
            element.append_child("string");
        else
            element.append_child("number").text().set(XmlNumber(value).c_str());
    }
}

void CReportTableData::WriteParameterXml(pugi::xml_node parent) const
{
    pugi::xml_node table = parent.append_child("option_table");
    if (!table)
        return;
    if (IsTitleShown())
        AppendTextChild(table, "title", m_title);
    // WriteXml has already checked this through IsParameterTable, but the method can also be
    // called directly, and the two accesses below need both columns.
    if (m_columns.size() < 2)
        return;
    const STableColumnInfo& names = *m_columns[0];
    const STableColumnInfo& values = *m_columns[1];
    if (!names.IsStringColumn() || !values.IsStringColumn())
        return;
    // Rows are paired by index, and what one column has beyond the other is not written.
    const std::size_t rows = std::min(names.GetRowCount(), values.GetRowCount());
    for (std::size_t i = 0; i < rows; ++i) {
        pugi::xml_node parameter = table.append_child("parameter");
        parameter.append_attribute("name").set_value(ParameterName(CStr(names.dataSetColumn->GetStringAt(i))).ToUtf8().c_str());
        CStr value(values.dataSetColumn->GetStringAt(i));
        // Padding is dropped on both sides, so a row of blanks still gets its parameter element,
        // but with an empty name and value.
        value.Trim();
        parameter.text().set(value.ToUtf8().c_str());
    }
}
