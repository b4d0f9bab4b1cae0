#pragma once
// CRSGraphAxisView: one axis of a drawn graph: its scale and mapping (CGraphAxisScale) plus
// the measuring and drawing: the axis line, major and minor ticks with their labels, the
// title, the grid lines across the plot, two boxes that show the value under the cursor, and
// the axis dialog.

#include <QRect>
#include <QString>
#include <QSize>
#include <array>
#include <string>

#include "reports/output/graph/GraphAxisScale.h"

class CModalDlgManager;
class QPainter;
class QWidget;

class CRSGraphAxisView : public CGraphAxisScale {
public:
    // Given for a position the caller does not set.
    static constexpr std::int32_t kNoPosition = -99;
    static constexpr int kCursorSlots = 2;

    // A box that shows the value under the cursor beside the axis.
    struct SCursorValue {
        std::string label;
        std::string exponent;
        QRect rect;
        bool drawn = false;
        bool shown = false;
    };

    explicit CRSGraphAxisView(CRSGraphAxisData* axis);
    ~CRSGraphAxisView() override;

    // Title height, label metrics, tick length (the width of "A" in the painter's current
    // font) and depth offsets; each flag tells whether the metrics across (title, labels,
    // ticks) or along the axis (overhangs, depth offsets) changed.
    void Measure(QPainter& dc, std::int32_t plotWidth, std::int32_t plotHeight, bool& perpendicularChanged,
                 bool& alongChanged);
    // The largest major tick label in the label font: its extent across the axis is the label
    // thickness, half its extent along the axis + 1 each overhang.
    void MeasureLabels(QPainter& dc);

    // A label with its exponent raised by half the exponent's height, placed by alignment (an
    // axis kind) at x, y; and its size.
    void DrawTickLabel(QPainter& dc, const std::string& main, const std::string& exponent, std::int32_t x,
                       std::int32_t y, int alignment) const;
    QSize MeasureTickLabel(QPainter& dc, const std::string& main, const std::string& exponent) const;

    void DrawAxis(QPainter& dc);
    // A horizontal axis whose line lies at yBottom (bottom axis) or yTop (top axis).
    void DrawAxisAt(QPainter& dc, std::int32_t yBottom, std::int32_t yTop);
    // titleIndex: -1 on screen, the axis's place in its list when printing (even places of
    // left axes move 20 pixels further out).
    void DrawTitle(QPainter& dc, std::int32_t yBottom, std::int32_t yTop, int titleIndex);
    void DrawTitleAt(QPainter& dc, std::int32_t yBottom, std::int32_t yTop);
    void DrawAxisAndTitle(QPainter& dc, std::int32_t yBottom, std::int32_t yTop, bool drawAxis, int titleIndex);
    void DrawGrid(QPainter& dc, std::int32_t yBottom, std::int32_t yTop);

    // Shows (or hides) in slot 0 or 1 the value at the pixel x (horizontal axes) or y
    // (vertical axes), invalidating what changes in window.
    void SetCursorValue(QWidget* window, int slot, bool show, std::int32_t x, std::int32_t y);
    void DrawCursorValues(QPainter& dc);
    const SCursorValue& GetCursorValue(int slot) const { return m_cursor.at(static_cast<std::size_t>(slot)); }

    // Runs the axis dialog for the window of manager; on OK its values go into the axis
    // record. The dialog's result; CModalDlgManager::kResultDestroyed when the window went
    // meanwhile, and then nothing of the view is touched.
    int EditAxis(CModalDlgManager& manager);

private:
    std::int32_t TickPixel(double value) const;
    // The axis line, ticks and labels with the plot's bottom and top given.
    void DrawAxisBetween(QPainter& dc, std::int32_t y0, std::int32_t y1);
    void DrawTicks(QPainter& dc, std::int32_t y0, std::int32_t y1, double start, double step, std::int32_t length,
                   bool labels);
    QSize MeasureOnWindow(QWidget* window, const std::string& main, const std::string& exponent);

    std::array<SCursorValue, kCursorSlots> m_cursor;
    // The title as measured: broken onto two lines where its axis is too short for it.
    QString m_titleText;
};
