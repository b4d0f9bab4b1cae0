#pragma once
// CReportGraphPointWin: a graph window with a number of vertical lines at given x values
// that the user drags (on an interactive graph item); each line tells its receiver where it
// is while it moves and where it stopped.

#include <cstdint>
#include <memory>
#include <vector>

#include "reports/output/gui/pages/ReportGraphWin.h"

class CReportGraphPointWinNotify;

class CReportGraphPointWin : public CReportGraphWin {
public:
    enum EDragState : std::int32_t { kIdle = 0, kOverLine = 1, kDragging = 2 };

    explicit CReportGraphPointWin(std::int32_t count = 0);
    ~CReportGraphPointWin() override;

    // n lines, each at a stale position without a receiver until SetPoint gives them.
    void SetPointCount(std::int32_t n);
    void SetPoint(std::int32_t index, double value, CReportGraphPointWinNotify* receiver);
    std::int32_t GetPointCount() const { return m_count; }
    std::int32_t GetPointCapacity() const { return m_capacity; }
    double GetPoint(std::int32_t index) const { return m_positions[static_cast<std::size_t>(index)]; }

    // The main x axis spans at least the lines.
    bool GetAxisRangeContribution(CRSGraphAxisView* axis, double& from, double& to) override;
    void DrawGraph(QPainter& dc) override;
    // Whether the client point is on a line; the last line hit becomes the selected one.
    bool HitTestPoint(std::int32_t x, std::int32_t y);

    std::int32_t GetDragState() const { return m_dragState; }
    std::int32_t GetSelectedIndex() const { return m_selected; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool TakesMouse() const;
    // The cursor and the state follow whether (x, y) is on a line.
    void TrackHover(std::int32_t x, std::int32_t y);
    // The selected line to the value at pixel x; false when there is no such line or axis.
    bool MoveSelectedTo(std::int32_t x, double& value);
    CReportGraphPointWinNotify* SelectedReceiver() const;

    std::int32_t m_count = 0;
    std::int32_t m_capacity = 0;
    std::unique_ptr<double[]> m_positions;
    std::vector<CReportGraphPointWinNotify*> m_receivers;
    std::int32_t m_dragState = kIdle;
    std::int32_t m_selected = 0;
};
