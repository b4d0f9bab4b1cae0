#pragma once
// CReportGraphRangeWin: a graph window that shows the two edges of one x range as vertical
// lines the user drags (on an interactive graph item), and lets the user take single points
// of the graph's first curve in or out of a selection with Ctrl+click. Its receivers get the
// range with its smaller value first.

#include <cstdint>

#include "isotherm/numeric/NumVector.h"
#include "reports/output/graph/DragLineHits.h"
#include "reports/output/gui/pages/ReportGraphWin.h"

class CReportGraphRangeWinNotify;

class CReportGraphRangeWin : public CReportGraphWin {
public:
    enum EDragState : std::int32_t {
        kIdle = 0,
        kOverStart = 1,
        kOverEnd = 2,
        kDraggingStart = 3,
        kDraggingEnd = 4,
    };

    CReportGraphRangeWin();
    ~CReportGraphRangeWin() override;

    void SetRangeValues(double start, double end);
    // The range and the receiver told of its moves by id.
    void SetRange(double start, double end, CReportGraphRangeWinNotify* receiver, std::int32_t id);
    // The range, the selection flags and the editor receiver told of both by id.
    void SetRangeAndSelection(double start, double end, const CNumVector<short>& flags,
                              CReportGraphRangeWinNotify* receiver, std::int32_t id);
    double GetRangeStart() const { return m_start; }
    double GetRangeEnd() const { return m_end; }
    const CNumVector<short>& GetSelectionFlags() const { return m_flags; }
    // A hidden range is neither drawn nor dragged.
    void ShowRange(bool shown) { m_shown = shown ? 1 : 0; }
    bool IsRangeShown() const { return m_shown != 0; }

    // The main x axis spans the range (only its end when it starts at 0 on a logarithmic axis).
    bool GetAxisRangeContribution(CRSGraphAxisView* axis, double& from, double& to) override;
    void DrawGraph(QPainter& dc) override;
    SRangeHit HitTestRange(std::int32_t x, std::int32_t y) const;
    // Tells the receivers the range (and the editor receiver the selection flags).
    void NotifyRange(bool ended);
    // Inverts the selection flag of the first curve's point at the client point (x, y).
    void TogglePointSelection(std::int32_t x, std::int32_t y);

    std::int32_t GetDragState() const { return m_dragState; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool TakesMouse() const;
    void TrackHover(std::int32_t x, std::int32_t y);
    // The dragged edge to the value at pixel x.
    void MoveDraggedEdgeTo(std::int32_t x);
    // The selection flags as many as the first curve's x values.
    void FitFlagsToFirstCurve();

    double m_start = 0;
    double m_end = 0;
    CNumVector<short> m_flags;
    std::int32_t m_rangeId = 0;
    CReportGraphRangeWinNotify* m_rangeReceiver = nullptr;
    std::int32_t m_editorId = 0;
    CReportGraphRangeWinNotify* m_editorReceiver = nullptr;
    std::int32_t m_dragState = kIdle;
    std::uint8_t m_shown = 1;
    // Where the cursor hovers (an off-axis edge is marked while it is over its zone).
    bool m_hovering = false;
    std::int32_t m_hoverX = 0;
    std::int32_t m_hoverY = 0;
};
