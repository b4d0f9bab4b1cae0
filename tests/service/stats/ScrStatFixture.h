#pragma once
// Recording tables for the statistics items: rows of given times and values in a
// collected-data section without file, the libraries the items need, and the rows a
// parameter table received.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "scripts/ScriptsLibrary.h"
#include "service/ServiceLibrary.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrCollectedData.h"
#include "tests/service/rows/ScrRowsFixture.h"

namespace scr_stats {

struct SRow {
    double minutes;  // time in minutes (whole milliseconds)
    std::vector<float> values;
};

// A section whose table 0 holds the rows (each row's values in column-list order).
inline std::unique_ptr<CScrCollectedData> TableOf(const std::vector<SRow>& rows)
{
    auto data = std::make_unique<CScrCollectedData>(static_cast<CCoordSubset*>(nullptr));
    std::uint16_t segment = 0;
    for (const SRow& row : rows) {
        std::vector<std::uint8_t> item;
        const auto n = static_cast<std::uint16_t>(row.values.size());
        for (const std::uint16_t field : {std::uint16_t{0}, n, std::uint16_t{1}, segment++, std::uint16_t{1},
                                          std::uint16_t{0}})
            scr_rows::PutU16(item, field);
        scr_rows::PutU32(item, static_cast<std::uint32_t>(row.minutes * 60000.0 + 0.5));
        for (const float value : row.values)
            scr_rows::PutFloat(item, value);
        data->AddDataItem(item.data(), item.size());
    }
    return data;
}

inline void RegisterLibraries()
{
    RegisterScriptsLibrary();
    RegisterServiceLibrary();
}

using TextRows = std::vector<std::pair<std::u16string, std::u16string>>;

inline TextRows Rows(const CReportParamTable& builder)
{
    TextRows rows;
    const auto& names = builder.GetNameColumn()->GetStrings();
    const auto& values = builder.GetValueColumn()->GetStrings();
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        rows.emplace_back(names[i].Text(), values[i].Text());
    return rows;
}

}  // namespace scr_stats
