#pragma once
// CRSGraphCurveView: draws one curve of a graph against its x and y axis views (bars, a
// straight or smoothed line, symbols and point labels, clipped to the plot), its linked
// curves and its fit line; measures and draws its legend entry; writes the curve as text;
// and runs the curve dialog.
//
// The linked curves' views form a chain that is built, drawn and deleted iteratively, so a
// report file with a very long chain cannot exhaust the stack.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "reports/output/graph/CurvePath.h"
#include "reports/output/pages/PixelRect.h"

class CModalDlgManager;
class CRSGraphAxisView;
class CRSGraphCurveData;
class CRSGraphOverlayView;
struct SCurveStyle;
class QPainter;

class CRSGraphCurveView {
public:
    CRSGraphCurveView(CRSGraphCurveData* curve, CRSGraphAxisView* xAxis, CRSGraphAxisView* yAxis);
    ~CRSGraphCurveView();
    CRSGraphCurveView(const CRSGraphCurveView&) = delete;
    CRSGraphCurveView& operator=(const CRSGraphCurveView&) = delete;

    // The curve, then the linked curves while they are visible, then the fit lines.
    void Draw(QPainter& dc);
    // Marker mode (symbols only at three points, in symbol, to tell overlaid curves apart)
    // on this view and every linked view.
    void SetMarkerMode(bool on, std::uint8_t symbol = 0);
    void WriteText(std::wostream& out) const;
    // The plot rectangle, for this view, its linked views and their fit views.
    void SetClipRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

    // The legend entry in the painter's font: zero for an untitled curve; shown and
    // linkedShown tell whether this curve and a linked one want to be in the legend.
    void Measure(QPainter& dc, bool& shown, bool& linkedShown);
    // The legend entry with its top-left corner at (x, y), the linked entries to its right.
    void Draw(QPainter& dc, std::int32_t x, std::int32_t y);
    bool IsUntitled() const;
    // Same title, draw mode, line style, colour and symbol: one legend entry serves both.
    bool SameAs(const CRSGraphCurveView& other) const;

    // Runs the curve dialog for the window of manager; on OK the curve takes its values. The
    // dialog's result (CModalDlgManager::kResultDestroyed when the window went meanwhile).
    int EditCurve(CModalDlgManager& manager);

    CRSGraphCurveData* GetCurve() const { return m_curve; }
    const SCurvePoints& GetPoints() const { return m_points; }
    std::size_t GetPointCount() const { return m_points.Count(); }
    std::size_t GetSplinePieceCount() const { return m_pieces.size(); }
    CRSGraphCurveView* GetLinkedView() const { return m_linked.get(); }
    CRSGraphOverlayView* GetFitView() const { return m_fit.get(); }
    const SPixelRect& GetClipRect() const { return m_clip; }
    bool IsMarkerMode() const { return m_markerMode != 0; }
    std::uint8_t GetMarkerSymbol() const { return m_markerSymbol; }
    std::int32_t GetLegendHeight() const { return m_textHeight; }
    std::int32_t GetLegendWidth() const { return m_entryWidth; }
    std::int32_t GetLegendTotalWidth() const { return m_totalWidth; }
    std::int32_t GetSampleWidth() const { return m_sampleWidth; }

private:
    struct SAlone {};
    // This curve's view alone: the chain is built by the public constructor.
    CRSGraphCurveView(SAlone, CRSGraphCurveData* curve, CRSGraphAxisView* xAxis, CRSGraphAxisView* yAxis);
    void Build();

    void DrawOwn(QPainter& dc);
    void DrawBars(QPainter& dc, const SCurveStyle& style);
    void DrawSymbols(QPainter& dc, const SCurveStyle& style, bool filled);
    void DrawSymbolAt(QPainter& dc, std::uint8_t symbol, std::int32_t half, std::int32_t x, std::int32_t y);
    void DrawLabels(QPainter& dc);
    bool IsSelected(std::size_t point) const;
    bool InClip(const SPixelPoint& p) const;
    std::uint8_t DrawnSymbol() const;
    // The one legend entry, without the linked ones.
    void MeasureOwn(QPainter& dc);
    void DrawOwnEntry(QPainter& dc, std::int32_t x, std::int32_t y);

    CRSGraphCurveData* m_curve;
    SCurvePoints m_points;
    SPixelRect m_clip;
    CRSGraphAxisView* m_xAxis;
    CRSGraphAxisView* m_yAxis;
    std::vector<CInterpolationTable> m_pieces;
    std::uint8_t m_markerMode = 0;
    std::uint8_t m_markerSymbol = 0;
    std::unique_ptr<CRSGraphCurveView> m_linked;
    std::unique_ptr<CRSGraphOverlayView> m_fit;
    std::int32_t m_textHeight = 0;
    std::int32_t m_entryWidth = 0;
    std::int32_t m_sampleWidth = 0;
    std::int32_t m_totalWidth = 0;
};
