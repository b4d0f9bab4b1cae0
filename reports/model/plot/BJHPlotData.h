#pragma once
// CBJHPlotData: the options of one graph page of the BJH and Dollimore-Heal reports:
// the common plot options with what goes beside the sample's curve, the x axis (a
// logarithmic pore-size axis or a linear one) and the distribution plotted.
//
// Stored form (version 2, 53 bytes): the CPlotData record, then the overlay selection,
// the x axis and the graph kind as 16 bits each. A version-1 record has no graph kind:
// the object keeps the one it had.

#include <cstddef>
#include <cstdint>

#include "reports/model/plot/OverlayPlotData.h"

class CReportDataItemBase;
class CReportModel;
class CReportTypeData;
class CStr;
class CUnitsType;

// What a BJH graph plots, and what it shows beside that.
enum BJHPlotDataEnum : std::uint16_t {
    BJHPlotNone = 0,              // as overlay: nothing beside the sample
    BJHPlotOverlays = 1,          // as overlay: the other data items
    BJHCumulativeVolume = 2,
    BJHDifferentialVolume = 3,    // dV/dD
    BJHLogDifferentialVolume = 4, // dV/dlog(D)
    BJHCumulativeArea = 5,
    BJHDifferentialArea = 6,      // dA/dD
    BJHLogDifferentialArea = 7,   // dA/dlog(D)
    BJHImportedData = 8,          // as overlay: the imported distributions; as a kind, drawn as 2
};

// The name of a graph kind or overlay selection on pages and in the options listing;
// an unknown value gives a text naming the fault.
CStr GetOverlayName(int kind);
// The text of a BJHPlotDataEnum value in the change record (3433 for an unknown value).
CStr GetBJHPlotDataText(int value);

class CBJHPlotData : public OverlayPlotData<BJHPlotDataEnum> {
public:
    static constexpr std::uint8_t kCurrentVersion = 2;
    static constexpr std::size_t kStoredSize = CPlotData::kStoredSize + 6;

    CBJHPlotData() = default;
    CBJHPlotData(const CBJHPlotData&) = default;
    CBJHPlotData& operator=(const CBJHPlotData&) = default;
    ~CBJHPlotData() override;

    // The plot defaults, no overlay, the logarithmic axis, cumulative pore volume.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return CPlotData::GetStoredSize() + 6; }
    std::uint8_t GetVersion() const override { return kCurrentVersion; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // The old report's 20-byte graph block: the plot options' own conversion, then a
    // linear axis when byte 1 is not 0.
    bool ConvertOldPlotOptions(std::span<const std::uint8_t> oldRecord) override;

    // The unit type of the graph kind's y axis (the invalid units for a kind without one).
    const CUnitsType& GetYUnits() const;

    // The options listing's tables of the graph: the axis table under the title, then a
    // table titled with the title and string 3073 naming the overlay. The last table.
    CReportDataItemBase* AddOptionsTable(CReportTypeData* page, CReportModel& model, CReportDataItemBase* after,
                                         const CStr& title, bool titled) const;

    std::uint16_t xAxis = 0;
    std::uint16_t graphKind = BJHCumulativeVolume;
};

// Describes CBJHPlotData to the reflection registry. A second call changes nothing.
void RegisterBJHPlotDataDescription();
