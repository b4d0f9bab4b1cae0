#pragma once
// HKColumnArray: the six columns of the Horvath-Kawazoe tabular page, by default
// absolute pressure, relative pressure, quantity adsorbed, pore width, cumulative pore
// volume and dV/dw.

#include <vector>

#include "reports/framework/columns/ColumnArray.h"
#include "reports/micropore/HKEnums.h"

class CReportDataItemBase;
class CReportModel;
class CReportTypeData;

class HKColumnArray : public TColumnArray<HKColumnEnum, 6> {
public:
    HKColumnArray();

    // The seven choice names (strings 5810 to 5816) for every column.
    void GetColumnNames(int column, std::vector<CStr>& names) const override;
    // 2, 1, 3, 4, 5, 6.
    void SetDefaults() override;

    // The options listing's table of the columns (titled by string 5796): one row per
    // column naming its choice. The table.
    CReportDataItemBase* AddOptionsTable(CReportTypeData* page, CReportModel& model, CReportDataItemBase* after,
                                         bool titled) const;
};

// Registers the descriptions of the HK column choice: the six choices under string
// 3589 with their texts, and the array as that base part.
void RegisterHKColumnArrayDescription();
