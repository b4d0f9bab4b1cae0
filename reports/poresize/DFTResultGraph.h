#pragma once
// CDFTResultGraph: a page of a DFT report that plots one quantity of the distribution
// against pore width (or adsorption energy for the surface-energy report), with one
// extra: the overlay samples, the imported pore distributions or a second quantity.
// Its display options live in the report type's option record.
//
// Stored form, version 2 (49 bytes with two axis records): i16 switch, i16 plot type,
// u16 second plot, then the x- and y-axis options' records. Version 1 has the same
// layout; a surface-energy graph of version 1 whose second plot is 4 shows 9 instead.
// Category, quantity and owner are given when made and are not stored.

#include <cstdint>

#include "reports/model/options/GraphAxisOptions.h"
#include "reports/poresize/DFTSubReports.h"

class GAD;

class CDFTResultGraph : public CDFTSubReport {
public:
    enum EType : std::uint16_t {
        NoExtra = 0,
        OverlaySamples = 1,
        CumulativeArea = 2,
        IncrementalArea = 3,
        LogDifferentialArea = 4,
        CumulativeVolume = 5,
        IncrementalVolume = 6,
        LogDifferentialVolume = 7,
        ImportedDistributions = 8,
        DifferentialArea = 9,
        DifferentialVolume = 10,
    };
    enum EPlotType : std::int16_t { Lines = 0, Points = 1 };
    static constexpr std::uint8_t kVersion = 2;
    static constexpr unsigned int kNameFormat = 7402;

    CDFTResultGraph(std::int32_t category, EType type, CDFTReportType* reportType);
    ~CDFTResultGraph() override;

    CStr GetTypeName() const override { return CStr(u"CDFTResultGraph"); }
    bool CanEdit() const override { return true; }

    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    std::int32_t GetCategory() const { return m_category; }
    EType GetType() const { return m_type; }
    CDFTReportType* GetReportType() const { return m_reportType; }
    std::int16_t GetPlotType() const { return m_plotType; }
    void SetPlotType(std::int16_t type) { m_plotType = type; }
    std::uint16_t GetSecondPlot() const { return m_secondPlot; }
    void SetSecondPlot(std::uint16_t type) { m_secondPlot = type; }
    CGraphAxisOptions& GetXAxis() { return m_xAxis; }
    CGraphAxisOptions& GetYAxis() { return m_yAxis; }
    const CGraphAxisOptions& GetXAxis() const { return m_xAxis; }
    const CGraphAxisOptions& GetYAxis() const { return m_yAxis; }

    // The quantity's long label (the graph's name, the interactive curves) and short
    // label (titles, lists, axis titles) in the category; empty for an unknown value.
    static CStr GetLongLabel(std::int32_t category, int type);
    static CStr GetShortLabel(std::int32_t category, int type);
    // The unit of the quantity's values in the category (the user's unit for the
    // derivatives over the width); the short label with the unit in parentheses.
    static CStr GetUnitLabel(std::int32_t category, int type);
    static CStr GetAxisTitle(std::int32_t category, int type);
    // The long or the short label.
    static CStr GetLabel(std::int32_t category, int type, bool longForm);

    // The graph of the sample's quantity with the chosen extra: the overlays' curves,
    // the imported distributions (pore volumes only) or a second quantity on the right.
    CReportDataItemBase* Generate(const CDFTReportType& type, const GADList& isotherms, const CDFTResults& results,
                                  CReportTypeData* page, CReportModel& model, CReportDataItemBase* after) override;
    // An empty curve of the quantity for the isotherm on the y axis, styled by its index.
    CRSGraphCurveData* AddResultCurve(CReportModel& model, CReportGraphData& graph, const GAD* isotherm,
                                      std::uint16_t index, int quantity, std::uint32_t yAxis) const;
    bool OverlaysSamples() const override { return m_secondPlot == OverlaySamples; }

private:
    friend void RegisterDFTResultGraphDescription();

    std::int32_t m_category;
    EType m_type;
    CDFTReportType* m_reportType;
    CGraphAxisOptions m_xAxis;
    CGraphAxisOptions m_yAxis;
    std::int16_t m_plotType = Lines;
    std::uint16_t m_secondPlot = OverlaySamples;
};

// The texts of the plot type and of the graph's quantities in the change record; 3433
// for an unknown value.
CStr GetDFTPlotTypeText(int value);
CStr GetDFTResultGraphTypeText(int value);
// Registers the graph's description (with the DFT pages' descriptions).
void RegisterDFTResultGraphDescription();
