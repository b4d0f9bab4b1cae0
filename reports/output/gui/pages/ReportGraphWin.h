#pragma once
// CReportGraphWin: the window of a graph item. It makes views of the item's axes, curves,
// overlays, surface, titles and legend, lays them out round one plot rectangle (or, stacked,
// one strip per curve), draws them for the screen, the printer and the clipboard, zooms to a
// dragged rectangle, reads values with two crosshair markers, and shows, hides and edits
// curves, axes, title and legend from its context menu.
//
// On screen the graph is drawn into a cached picture; the crosshairs and the zoom
// rectangle are inverted over a copy of it, so moving them never draws the graph again.

#include <QEvent>
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gui/CommandRouter.h"
#include "reports/output/gui/graph/ModalDlgManager.h"
#include "reports/output/gui/pages/ReportDataItemViewBase.h"

class CContext;
class CReportGraphData;
class CRSGraphAxisView;
class CRSGraphCurveData;
class CRSGraphCurveView;
class CRSGraphLegendView;
class CRSGraphOverlayView;
class CRSGraphSurfaceView;
class CRSGraphTitleView;
class QMenu;

// One strip of a stacked graph: a curve with its own axes.
struct SCurveWithAxes {
    std::shared_ptr<CRSGraphCurveView> curve;
    std::shared_ptr<CRSGraphAxisView> xAxis;
    std::shared_ptr<CRSGraphAxisView> yAxis;
    std::int32_t left = 0;
    std::int32_t bottom = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
};

class CReportGraphWin : public QWidget,
                        public CReportDataItemViewBase,
                        public CModalDlgManager,
                        private platform::ICommandHandler {
public:
    static constexpr unsigned kMenu = 202;
    // Posted (no parameters) to the notification window when a stacked graph is clicked.
    static constexpr QEvent::Type kStackedClickEvent = static_cast<QEvent::Type>(QEvent::User + 2524);
    // The window told of clicks (the page window that made the item window, unless an
    // interactive editor names its own).
    void SetNotifyWindow(QWidget* window) { m_notify = window; }
    static constexpr unsigned kAutoscaleCommand = 34019;
    static constexpr unsigned kResetScalesCommand = 34020;
    static constexpr unsigned kTitleCommand = 34021;
    static constexpr unsigned kLegendCommand = 34022;
    static constexpr unsigned kCopyPictureCommand = 34023;
    static constexpr unsigned kCopyTextCommand = 34024;
    static constexpr unsigned kFirstShowCurveCommand = 34100;
    static constexpr unsigned kFirstHideCurveCommand = 34200;
    static constexpr unsigned kFirstCurveDialogCommand = 34300;
    static constexpr unsigned kFirstAxisDialogCommand = 34400;
    static constexpr unsigned kCommandBlock = 100;
    // Posted to the notification window when a strip is clicked.
    static constexpr unsigned kStripClickedMessage = 2524;
    // Menu positions after the items the extensions add.
    static constexpr int kCurvesEntry = 3;
    static constexpr int kCurveDialogsEntry = 5;
    static constexpr int kAxesEntry = 6;
    static constexpr int kDepthGreyedEntry = 7;
    // A drag up to this many pixels either way is a click.
    static constexpr std::int32_t kClickSlack = 4;

    CReportGraphWin();
    ~CReportGraphWin() override;

    // The view part.
    void Attach(CReportDataItemBase* item) override;
    void Detach() override;
    void OnUpdate(std::uint32_t hint) override;
    void Redraw() override;
    void CreateItemWindow(CReportDataItemBase* item, QWidget* parent) override;
    // A graph takes whatever size it is given.
    void GetExtent(SPixelSize& out, const SPixelSize& proposed) override { out = proposed; }
    // Graphs are drawn at 96 dots per inch whatever the screen has.
    void ReadScreenResolution(QWidget* window) override;
    void DrawPage(SPixelRect& out, QPainter& dc, std::int32_t page) override;
    void WriteText(std::wostream& out) override;

    // The operations the graph window adds.
    virtual void ShowContextMenu(std::uint32_t flags, std::int32_t x, std::int32_t y);
    // The context menu for the client point (x, y), filled; null while a zoom is dragged.
    virtual std::unique_ptr<QMenu> BuildContextMenu(std::uint32_t flags, std::int32_t x, std::int32_t y);
    virtual void SetStackedMode(bool on);
    virtual bool IsStackedMode() const { return m_stacked != 0; }
    // A first range of an axis before the data's (the range window gives one).
    virtual bool GetAxisRangeContribution(CRSGraphAxisView* axis, double& from, double& to) { return false; }
    // The whole graph with its markers.
    virtual void DrawGraph(QPainter& dc);

    void CopyPicture();
    void CopyText();

    void RebuildViews(bool autoscale);
    std::shared_ptr<CRSGraphAxisView> GetAxisView(std::uint32_t axisId);
    // The range of a column slot over the curve and its linked curves; false for none.
    bool GetChainRange(const CRSGraphCurveData& curve, std::size_t slot, double& from, double& to) const;
    bool GetColumnRange(const CRSGraphCurveData& curve, std::size_t slot, double& from, double& to) const;
    void LayoutGraph(QPainter* dc, const SPixelRect& rect);
    void LayoutStacked(QPainter* dc, std::int32_t width, std::int32_t height);
    void GetStackMargins(QPainter* dc, std::int32_t& left, std::int32_t& right);
    void Relayout();
    // The style index of curve view index when a black-only printer draws it.
    std::uint8_t PickMonochromeStyle(std::size_t index, const std::vector<std::int32_t>& chosen) const;

    void DrawMarkers(QPainter& dc);
    void SetMarker(int index, bool show, std::int32_t x, std::int32_t y);
    void ClearMarkers();

    void ZoomToRect();
    void ZoomStripToRect();
    void AutoscaleAll();
    void AutoscaleStrips();
    void ResetAxisScales();
    void ResetStripScales();
    void ToggleCurve(unsigned commandId);
    // The dialogs: their result; CModalDlgManager::kResultDestroyed when the window went
    // while one ran (nothing of it is touched then).
    int EditCurve(std::size_t n);
    int EditAxis(std::size_t n);
    int EditTitle();

    bool OnCommand(unsigned commandId, platform::CommandSource source) override;
    void AddContext(CContext* context) { m_contexts.push_back(context); }

    // Layout and state, for the page and the tests.
    const SPixelRect& GetPlotRect() const { return m_plot; }
    const std::vector<std::shared_ptr<CRSGraphAxisView>>& GetAxisViews() const { return m_axisViews; }
    const std::vector<std::shared_ptr<CRSGraphCurveView>>& GetCurveViews() const { return m_curveViews; }
    const std::vector<SCurveWithAxes>& GetStrips() const { return m_strips; }
    bool IsMarkerShown(int index) const { return m_markerShown.at(static_cast<std::size_t>(index)) != 0; }
    std::int32_t MarkerX(int index) const { return m_markerX.at(static_cast<std::size_t>(index)); }
    std::int32_t MarkerY(int index) const { return m_markerY.at(static_cast<std::size_t>(index)); }
    // Sets the zoom rectangle's corners (what a drag leaves).
    void SetZoomCorners(std::int32_t startX, std::int32_t startY, std::int32_t x, std::int32_t y);
    bool IsZooming() const { return m_zooming != 0; }

protected:
    // While a line is dragged over the graph, rebuilding the views keeps the axes' ranges.
    void SetMarkerDrag(bool on) { m_markerDrag = on ? 1 : 0; }
    // The cached picture is drawn afresh at the next paint.
    void Invalidate();
    CReportGraphData* Graph() const { return m_graph; }
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void OnMenuAboutToShow(QMenu* popup) override {}
    void DropViews();
    void GatherRanges();
    void DrawNormal(QPainter& dc);
    void DrawStacked(QPainter& dc);
    void DrawZoomRect(QPainter& dc);
    // Lays out for the window (three passes in stacked mode too) and draws afresh.
    void RefreshLayout(bool rebuild);
    // The non-empty curves (whole chain) in list order.
    std::vector<CRSGraphCurveData*> ListedCurves() const;
    // Axis views in the menu's order: shown y axes, shown x axes, then the depth axis.
    std::vector<CRSGraphAxisView*> ListedAxes() const;
    SPixelRect MarkerBounds() const;
    bool InRect(const SPixelRect& r, std::int32_t x, std::int32_t y) const;
    std::int32_t AxisExtent(const CRSGraphAxisView& axis) const;

    std::uint8_t m_zooming = 0;
    SPixelRect m_plot;
    CReportGraphData* m_graph = nullptr;
    std::int32_t m_clientWidth = 0;
    std::int32_t m_clientHeight = 0;
    SPixelRect m_selectedStrip;
    std::int32_t m_lowestStripBottom = 0;
    std::uint8_t m_stacked = 0;
    std::unique_ptr<CRSGraphTitleView> m_titleView;
    std::int32_t m_titleTop = 0;
    std::vector<std::shared_ptr<CRSGraphAxisView>> m_axisViews;
    CRSGraphAxisView* m_depthAxis = nullptr;
    std::unique_ptr<CRSGraphSurfaceView> m_surfaceView;
    std::vector<std::shared_ptr<CRSGraphCurveView>> m_curveViews;
    std::vector<SCurveWithAxes> m_strips;
    std::vector<std::shared_ptr<CRSGraphOverlayView>> m_overlayViews;
    std::unique_ptr<CRSGraphLegendView> m_legendView;
    std::int32_t m_legendX = 0;
    std::int32_t m_legendY = 0;
    QWidget* m_notify = nullptr;  // the page window that made the item window, or the editor's
    std::uint8_t m_markerDrag = 0;
    std::array<std::uint8_t, 2> m_markerShown{};
    std::array<std::int32_t, 2> m_markerX{};
    std::array<std::int32_t, 2> m_markerY{};
    std::int32_t m_zoomStartX = 0;
    std::int32_t m_zoomStartY = 0;
    std::int32_t m_zoomX = 0;
    std::int32_t m_zoomY = 0;
    SPixelRect m_stripBand;
    SPixelRect m_stackFrame;
    std::vector<CContext*> m_contexts;
    QImage m_picture;
    bool m_pictureValid = false;
    // Set while the cached picture is drawn: the crosshairs go over a copy of it instead.
    bool m_drawingPicture = false;
    bool m_created = false;
};
