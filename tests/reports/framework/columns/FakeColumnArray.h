#pragma once
// A column array as a report family makes one: named choices per column (the sixth
// column offers fewer, so a stored choice can lie beyond its list) and names that carry
// a unit label, which a test changes to see the lists follow.
#include <string>
#include <vector>

#include "core/text/Str.h"
#include "reports/framework/columns/ColumnArray.h"

class CFakeColumnArray : public CColumnArray {
public:
    static constexpr int kChoices = 7;
    static constexpr int kChoicesOfLastColumn = 3;

    void GetColumnNames(int column, std::vector<CStr>& names) const override
    {
        const int count = column == kColumnCount - 1 ? kChoicesOfLastColumn : kChoices;
        for (int i = 0; i < count; ++i)
            names.push_back(CStr::FromUtf8("Q" + std::to_string(i) + " (" + unit + ")"));
    }

    std::string unit = "cm3/g";
};
