#pragma once
// CDUBColumnArray: the six columns of the Dubinin tables, over EDUBColumnEnum.

#include "reports/framework/columns/ColumnArray.h"
#include "reports/micropore/DubininEnums.h"

class CDUBColumnArray : public TColumnArray<EDUBColumnEnum, 6> {
public:
    CDUBColumnArray();

    // The eight names 5635 to 5642 in value order; the transformed pressure's name
    // carries the unit label of the inverse relative pressure.
    void GetColumnNames(int column, std::vector<CStr>& names) const override;
    // 2, 1, 3, 4, 5, 6.
    void SetDefaults() override;
};

// Registers the descriptions of the column choice and of the array. Once at start-up.
void RegisterDUBColumnArrayDescription();
