#pragma once
// Data-set columns of a model for the export tests: strings or numbers, as given.
#include <initializer_list>
#include <vector>

#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"

namespace exporttest {

inline CDataSetColumn* Strings(CReportModel& model, std::initializer_list<const char16_t*> cells)
{
    CDataSetColumn* column = model.NewDataSetColumn()->GetObject();
    for (const char16_t* cell : cells)
        column->AppendString(CStr(cell));
    return column;
}

inline CDataSetColumn* Numbers(CReportModel& model, std::vector<double> values)
{
    CDataSetColumn* column = model.NewDataSetColumn()->GetObject();
    column->SetValues(values.data(), values.size());
    return column;
}

}  // namespace exporttest
