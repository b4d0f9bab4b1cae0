#pragma once
// CRSysSplitterWnd: the two report pages of the report view, the header above a grey bar
// of 5 pixels and the body below. The user drags the bar; its place (a fraction of the
// height) is kept in "rptsys.ini", section "Settings", key "SplitLoc". The header pane is
// never shorter than the header (up to most of the view), so the header shows whole.

#include <QWidget>
#include <cstdint>

class CReportTypeData;
class CReportTypeWin;

class CRSysSplitterWnd : public QWidget {
public:
    static constexpr int kControlId = 21400;
    static constexpr int kBarHeight = 5;

    explicit CRSysSplitterWnd(QWidget* parent);
    ~CRSysSplitterWnd() override;

    // New top (header) and bottom (body) pages for the report; "EmptyTop" and
    // "EmprtBottom" without one.
    void SetReport(CReportTypeData* report);
    void Layout();

    double GetFraction() const { return m_fraction; }
    CReportTypeWin* GetTopPage() const { return m_top; }
    CReportTypeWin* GetBottomPage() const { return m_bottom; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int BarTop() const;
    int HeaderHeight() const;

    double m_fraction = 0.2;
    std::int32_t m_width = 1;
    std::int32_t m_height = 5;
    bool m_dragging = false;
    QPoint m_dragStart;
    CReportTypeWin* m_top = nullptr;
    CReportTypeWin* m_bottom = nullptr;
};
