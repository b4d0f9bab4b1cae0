#pragma once
// CReportGraphData: the graph item of a report page (kind 2). It owns its axes, its
// curves over data-set columns, straight overlay lines, an optional surface block, two
// text items as title and subtitle, and its legend record. Report types build graphs
// through AddAxis and AddCurve and the curve setters; the graph is stored in the report
// file and written as XML and spreadsheet cells. Every change reaches a graph window as
// the one hint kHintGraph.

#include <cstdint>
#include <memory>

#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphLegend.h"
#include "reports/model/graph/GraphOverlayData.h"
#include "reports/model/graph/GraphSurfaceData.h"
#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/items/ReportList.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportVersionCtrl.h"

struct SLinearFit;

using CGraphAxisList = CPtrDList<CRSGraphAxisData, unsigned long>;
using CGraphCurveList = CPtrDList<CRSGraphCurveData, unsigned long>;
using CGraphOverlayList = CPtrDList<CRSGraphOverlayData, unsigned long>;
using CGraphTitleList = CPtrDList<CReportTextData, unsigned int>;

class CReportGraphData : public CReportDataItemBase, public CReportVersionCtrl {
public:
    static constexpr std::uint16_t kTag = 0x1D06;
    static constexpr std::uint16_t kVersion = 17;
    // Files of this version hold the title item only.
    static constexpr std::uint16_t kSingleTitleVersion = 16;
    static constexpr unsigned int kTitleKey = 0;
    static constexpr unsigned int kSubtitleKey = 1;
    static constexpr std::uint16_t kTitleFontStyle = 5;
    static constexpr std::uint16_t kSubtitleFontStyle = 1;
    // Beyond this many curves a legend beside or below the plot moves to placement 3.
    static constexpr std::size_t kCurvesForSideLegend = 18;

    CReportGraphData();
    ~CReportGraphData() override;

    // Two fresh text items as title and subtitle; option byte and frame colour 0, no surface.
    void InitTitles();

    // A new axis of that kind under axisId, appended (a second axis of an id is not refused).
    CRSGraphAxisData* AddAxis(std::uint8_t kind, std::uint32_t axisId, const CStr& title);
    CRSGraphAxisData* FindAxis(std::uint32_t axisId) const;
    // A new curve with the default settings, its given columns bound (null columns are
    // left unbound), titled and appended; tells the views kHintContents.
    CRSGraphCurveData* AddCurve(const CStr& title, CDataSetColumn* x, std::uint32_t xAxisId, CDataSetColumn* y,
                                std::uint32_t yAxisId, CDataSetColumn* z = nullptr, std::uint32_t zAxisId = 0);
    // The straight line y = slope x + intercept over the curves.
    CRSGraphOverlayData* AddOverlayLine(double slope, double intercept, std::uint32_t xAxisId, std::uint32_t yAxisId);
    // The same from a prepared fit (its line only).
    CRSGraphOverlayData* AddFitOverlay(const SLinearFit& fit, std::uint32_t xAxisId, std::uint32_t yAxisId);
    // The vertical line at x position value.
    CRSGraphOverlayData* AddValueLine(double value, std::uint32_t xAxisId, std::uint32_t yAxisId);
    // Every axis takes its preset range.
    void ResetAxes();

    void SetTitle(const CStr& text);
    void SetSubtitle(const CStr& text);
    CReportTextData* GetTitleItem() const;
    CReportTextData* GetSubtitleItem() const;

    std::uint8_t GetOptionByte() const { return m_option; }
    void SetOptionByte(std::uint8_t option) { m_option = option; }
    std::uint32_t GetFrameColor() const { return m_frameColor; }
    void SetFrameColor(std::uint32_t color) { m_frameColor = color; }
    SGraphLegend& GetLegend() { return m_legend; }
    const SGraphLegend& GetLegend() const { return m_legend; }
    CRSGraphSurfaceData* GetSurface() const { return m_surface.get(); }
    void SetSurface(std::unique_ptr<CRSGraphSurfaceData> surface) { m_surface = std::move(surface); }

    CGraphAxisList& GetAxes() { return m_axes; }
    const CGraphAxisList& GetAxes() const { return m_axes; }
    CGraphCurveList& GetCurves() { return m_curves; }
    const CGraphCurveList& GetCurves() const { return m_curves; }
    CGraphOverlayList& GetOverlays() { return m_overlays; }
    const CGraphOverlayList& GetOverlays() const { return m_overlays; }

    void NotifyView(View* view, std::uint32_t hint) override;

    void Write(std::ostream& out) const override;
    bool Read(std::istream& in) override;
    // The graph part of a record of that version.
    virtual bool ReadBody(std::istream& in, std::uint16_t version);
    SSheetExtent WriteCells(CSheetWriter& sheet, int row, int column) const override;
    void WriteXml(pugi::xml_node parent) const override;
    void ResolveColumns(CDataSetColumnList& columns) override;

private:
    CReportTextData* TitleItem(unsigned int key) const;
    // The title of the axis of that id, empty when there is none.
    CStr AxisTitle(std::uint32_t axisId) const;

    std::uint8_t m_option = 0;
    std::uint32_t m_frameColor = 0;
    CGraphAxisList m_axes;
    CGraphCurveList m_curves;
    CGraphOverlayList m_overlays;
    std::unique_ptr<CRSGraphSurfaceData> m_surface;
    CGraphTitleList m_titles;
    SGraphLegend m_legend;
};
