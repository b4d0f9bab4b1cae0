#pragma once
// MPPlotData: the options of one MP graph page: the common plot options, what the graph
// shows beside the sample (none, the other samples, a second quantity on a second axis,
// the imported distributions) and which quantity it plots (plot kind 2 to 6, 6 drawn
// like 2).
//
// Stored form (version 2, 53 bytes): the shared micropore plot record.

#include "reports/micropore/MPEnums.h"
#include "reports/model/plot/KindedOverlayPlotData.h"

class CReportDataItemBase;
class CReportModel;
class CReportTypeData;
class CUnitsType;

class MPPlotData : public KindedOverlayPlotData<MPOverlayEnum> {
public:
    MPPlotData() = default;
    MPPlotData(const MPPlotData&) = default;
    MPPlotData& operator=(const MPPlotData&) = default;
    ~MPPlotData() override;

    // The unit type of the y values of a plot kind: pore volume (2 and 6), its
    // distribution (3), surface area (4), its distribution (5); the invalid units for
    // any other.
    static const CUnitsType& GetYUnits(int plotKind);

    // The options listing's tables of the graph: its axis table under the caption, then
    // a table titled with the caption and string 3073 naming the overlay. The last table.
    CReportDataItemBase* AddOptionsTable(CReportTypeData* page, CReportModel& model, CReportDataItemBase* after,
                                         const CStr& caption, bool visible) const;
};

// Describes MPPlotData to the reflection registry: its CPlotData part, the plot kind
// and the overlay. A second call changes nothing.
void RegisterMPPlotDataDescription();
