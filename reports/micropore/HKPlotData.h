#pragma once
// HKPlotData: the options of one Horvath-Kawazoe plot page: the micropore plot record
// over HKOverlayEnum, whose kind is 2 (cumulative pore volume) or 3 (dV/dw).

#include "reports/micropore/HKEnums.h"
#include "reports/model/plot/KindedOverlayPlotData.h"

class CReportDataItemBase;
class CReportModel;
class CReportTypeData;
class CStr;
class CUnitsType;

class HKPlotData : public KindedOverlayPlotData<HKOverlayEnum> {
public:
    HKPlotData() = default;
    HKPlotData(const HKPlotData&) = default;
    HKPlotData& operator=(const HKPlotData&) = default;
    ~HKPlotData() override;

    // Whether the plot draws dV/dw; every other kind is drawn as cumulative pore volume.
    bool IsDerivative() const { return graphKind == HKDerivative; }
    // The unit type of the kind's y axis (the invalid units for a kind without one).
    const CUnitsType& GetYUnits() const;

    // The options listing's tables of the plot: the axis table under the title, then a
    // table titled with the title and string 3073 naming the overlay. The last table.
    CReportDataItemBase* AddOptionsTable(CReportTypeData* page, CReportModel& model, CReportDataItemBase* after,
                                         const CStr& title, bool titled) const;
};

// Registers the description of HKPlotData: its plot options, kind and overlay.
void RegisterHKPlotDataDescription();
