#pragma once
// Recording tables for the graph, histogram and table items, and the output they write.

#include <cstdint>
#include <memory>
#include <vector>

#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "scripts/editing/ScrRptItem.h"
#include "service/rows/ScrCollectedData.h"
#include "tests/service/rows/ScrRowsFixture.h"
#include "tests/service/stats/ScrStatFixture.h"

namespace scr_items {

// n rows a second apart in table 0, each of `values` values: row r holds r + v / 10.
inline std::unique_ptr<CScrCollectedData> SecondRows(std::uint32_t n, std::uint16_t values = 1)
{
    auto data = std::make_unique<CScrCollectedData>(static_cast<CCoordSubset*>(nullptr));
    scr_rows::AddRows(*data, 0, values, n);
    return data;
}

// A page to write items into.
struct SPage {
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");

    SScrItemOutput Output(const ScrColumnList* columns, CScrCollTableData* table,
                          CReportDataItemBase* previous = nullptr)
    {
        return SScrItemOutput{model, *page, previous, columns, table, CStr()};
    }
};

inline std::vector<double> Numbers(const CDataSetColumn* column)
{
    return column ? column->GetNumbers() : std::vector<double>{};
}

}  // namespace scr_items
