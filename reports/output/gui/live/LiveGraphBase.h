#pragma once
// CLiveGraphBase: the drawing view under the live graphs of running analyses. It keeps a
// private report model with one graph item (a bottom x axis 1, a left y axis 2, four hidden
// axes, and a fixed number of curves over x and y columns) and a graph window filling the
// view, so a live graph zooms, marks and copies as a report graph does. The derived view
// feeds the curves and the titles; points arriving during a run are appended and redrawn.
//
// The view listens on the main window for the graph-defaults message and applies the
// user's default grid to its axes again when it comes.

#include <cstdint>
#include <vector>

#include <QPointer>

#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/output/gui/pages/ReportGraphWin.h"
#include "ui/frames/VXDrawView.h"

class CDataSetColumn;
class CEventServer;
class CRSGraphCurveData;
class CStr;
struct zEvent;

class CLiveGraphBase : public CVXDrawView {
public:
    static constexpr std::uint32_t kXAxisId = 1;
    static constexpr std::uint32_t kYAxisId = 2;
    static constexpr COLORREF kBackground = RGB(255, 255, 255);

    // The view in the owner's window at (left, top, right, bottom) in pixels; a rectangle
    // of no height takes the place the owner keeps for its views.
    CLiveGraphBase(CVXViewFrame* owner, std::uint16_t curveCount, int left, int top, int right, int bottom);
    ~CLiveGraphBase() override;

    // Curve index's points. Without append the columns take the count values and nothing
    // is redrawn; with append the values past those the curve holds are added and the graph
    // is refreshed. An index beyond the curves or a count of 0 changes nothing.
    void SetCurveData(std::size_t index, std::size_t count, const double* x, const double* y, bool append);
    // Curve index's title (legend); not redrawn.
    void SetCurveName(std::size_t index, const CStr& text);
    // The x (y) axis gets the default grid, then the title.
    void SetXAxisTitle(const CStr& text);
    void SetYAxisTitle(const CStr& text);
    // Linear or logarithmic x axis; not redrawn.
    void SetXAxisLinear(bool on);
    // The analyser unit whose data the view shows: its settings are loaded and the curves
    // rebuilt for it.
    void SetUnit(std::int32_t unit);
    std::int32_t GetUnit() const { return m_unit; }
    // The settings-file section of the unit's graph settings ("Unit n").
    CStr GetSettingsSection() const;
    // Symbols set again, the window fitted to the view, the graph rebuilt with autoscaling
    // and drawn.
    void Refresh();
    // Gives every curve a companion curve in a paler shade of its colour, over two new
    // columns; a derived view calls it while it is made.
    void AddLinkedCurves();
    // The item and the window follow the view's client area.
    void FitGraphToClient();

    // What the derived views fill in; empty here.
    virtual void EditOptions() {}
    virtual void UnusedHook() {}  // kept for the derived views' order; nothing calls it
    virtual void LoadSettings() {}
    virtual void SaveSettings() {}
    virtual void RebuildCurves() {}

    std::uint16_t GetCurveCount() const { return m_curveCount; }
    CReportModel& GetModel() { return m_model; }
    CReportGraphWin& GetGraphWindow() { return m_window; }
    CReportGraphData& GetGraph() { return m_graph; }
    CDataSetColumn* GetXColumn(std::size_t index) const { return m_xColumns.at(index); }
    CDataSetColumn* GetYColumn(std::size_t index) const { return m_yColumns.at(index); }

    // ---- CVXDrawView -------------------------------------------------------------------
    // The graph window covers the view.
    void Draw(QPainter&) override {}
    void OnViewSize(int type, int cx, int cy) override;

private:
    CLiveGraphBase(CVXViewFrame* owner, std::uint16_t curveCount, const QRect& place);
    // The graph-defaults message: the grids again, then Refresh. Answers 0, so every
    // live graph hears it.
    int OnGraphDefaultsChanged(zEvent* event);
    // The graph's index-th curve, when the index lies below both counts.
    CRSGraphCurveData* CurveAt(std::size_t index) const;
    void ApplyDefaultGrids();

    std::int32_t m_unit = 0;
    std::uint16_t m_curveCount;
    CReportModel m_model;
    CReportGraphWin m_window;
    CReportGraphData m_graph;
    std::vector<CDataSetColumn*> m_xColumns;
    std::vector<CDataSetColumn*> m_yColumns;
    bool m_built = false;
    // The main window's event server the message handler sits on, while that window lives.
    QPointer<QWidget> m_mainWindow;
    CEventServer* m_mainEvents = nullptr;
};
