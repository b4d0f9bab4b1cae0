// A curve's XML element and spreadsheet block, for it and its linked curves.
#include <algorithm>

#include <pugixml.hpp>

#include "core/numeric/FloatTail.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphNumberText.h"

namespace {

std::size_t NumberCount(const CDataSetColumn& column)
{
    return column.GetKind() == kColumnNumbers ? column.GetNumbers().size() : 0;
}

void AppendCurveData(pugi::xml_node curve, const CStr& axisTitle, const std::vector<double>& values, std::size_t count)
{
    pugi::xml_node data = curve.append_child("curvedata");
    data.append_attribute("axistitle").set_value(axisTitle.ToUtf8().c_str());
    for (std::size_t i = 0; i < count; ++i)
        data.append_child("number").text().set(GraphNumberText(values[i]).c_str());
}

}  // namespace

void CRSGraphCurveData::WriteXml(pugi::xml_node graph, const CStr& xAxisTitle, const CStr& yAxisTitle) const
{
    if (!graph)
        return;
    for (const CRSGraphCurveData* curve = this; curve != nullptr; curve = curve->m_linked.get()) {
        const CDataSetColumn* x = curve->m_columns[kSlotX];
        const CDataSetColumn* y = curve->m_columns[kSlotY];
        if (x == nullptr || y == nullptr)
            return;
        const std::size_t count = std::min(NumberCount(*x), NumberCount(*y));
        pugi::xml_node element = graph.append_child("curve");
        element.append_child("title").text().set(curve->m_title.ToUtf8().c_str());
        AppendCurveData(element, xAxisTitle, x->GetNumbers(), count);
        AppendCurveData(element, yAxisTitle, y->GetNumbers(), count);
    }
}

SSheetExtent CRSGraphCurveData::WriteCells(CSheetWriter& sheet, int row, int column, const CStr& xAxisTitle,
                                           const CStr& yAxisTitle) const
{
    SSheetExtent extent;
    int col = column;
    for (const CRSGraphCurveData* curve = this; curve != nullptr; curve = curve->m_linked.get()) {
        const CDataSetColumn* x = curve->m_columns[kSlotX];
        const CDataSetColumn* y = curve->m_columns[kSlotY];
        if (x == nullptr || y == nullptr)
            break;
        const std::size_t count = std::min(NumberCount(*x), NumberCount(*y));
        sheet.PutText(row, col, curve->m_title);
        sheet.PutText(row + 1, col, xAxisTitle);
        sheet.PutText(row + 1, col + 1, yAxisTitle);
        for (std::size_t i = 0; i < count; ++i) {
            sheet.PutNumber(row + 2 + static_cast<int>(i), col, WithoutFloatTail(x->GetNumbers()[i]));
            sheet.PutNumber(row + 2 + static_cast<int>(i), col + 1, WithoutFloatTail(y->GetNumbers()[i]));
        }
        extent.rows = std::max(extent.rows, static_cast<std::int32_t>(count + 2));
        extent.columns += 2;
        col += 2;
    }
    return extent;
}
