#pragma once
// The numbers of a graph's data-set column, as the graph's text forms and its surface
// read them.

#include <vector>

#include "reports/model/items/DataSetColumn.h"

// The column's numbers; null without a column.
inline const std::vector<double>* NumbersOf(const CDataSetColumn* column)
{
    return column ? &column->GetNumbers() : nullptr;
}
