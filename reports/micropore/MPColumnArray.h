#pragma once
// MPColumnArray: the six columns of the MP table page. The first two are fixed (the
// hydraulic-radius range of each interval and its hydraulic radius); the user picks the
// other four from the incremental, cumulative and distributed pore volume and area.

#include <vector>

#include "reports/framework/columns/ColumnArray.h"
#include "reports/micropore/MPEnums.h"
#include "isotherm/numeric/NumVector.h"

class CReportDataItemBase;
class CReportModel;
class CReportTypeData;

class MPColumnArray : public TColumnArray<MPColumnEnum, 6> {
public:
    MPColumnArray();

    // Columns 0 and 1 offer only their fixed quantity; the others none and the six
    // quantities (values 0 to 6).
    void GetColumnNames(int column, std::vector<CStr>& names) const override;
    // A value above 9 or a column past 5 changes nothing; columns 0 and 1 always hold 8
    // and 9 whatever is set.
    void SetColumn(int column, int value) override;
    // The user's choice of columns 2 to 5; 0 for the fixed and any other column.
    std::uint16_t GetColumn(int column) const override;
    // 8, 9, 1, 2, 3, 4.
    void SetDefaults() override;

    // The options listing's table of the columns, titled with the table page's name,
    // after the item; the table.
    CReportDataItemBase* AddOptionsTable(CReportTypeData* page, CReportModel& model, CReportDataItemBase* after,
                                         bool visible) const;

    // The values of each column when a table is written (not stored).
    std::vector<CNumVector<double>> values = std::vector<CNumVector<double>>(kColumnCount);
};

// Registers the descriptions of the MP column choice (the family's six choices under
// string 3589, the array as that base part). Once at start-up.
void RegisterMPColumnArrayDescription();
