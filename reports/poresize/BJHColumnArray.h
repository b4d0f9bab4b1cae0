#pragma once
// BJHColumnArray: the six columns of the BJH and Dollimore-Heal tabular page, by
// default the diameter range, the average diameter, incremental and cumulative pore
// volume, incremental and cumulative pore area.

#include <vector>

#include "reports/framework/columns/ColumnArray.h"
#include "reports/poresize/BJHEnums.h"

class BJHColumnArray : public TColumnArray<BJHColumnEnum, 6> {
public:
    BJHColumnArray();

    // The same twelve names for every column, in value order; the diameter names carry
    // the pore-size unit label.
    void GetColumnNames(int column, std::vector<CStr>& names) const override;
    // 11, 1, 2, 3, 6, 7.
    void SetDefaults() override;
};

// Registers the descriptions of the BJH column choice: the family's choices under
// string 3589 with their texts, and the array as that base part. Once at start-up.
void RegisterBJHColumnArrayDescription();
