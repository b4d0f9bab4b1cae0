// The point and range windows on real widgets (offscreen) with mouse input: dragged lines
// stop at the plot's edges, off-axis range edges are grabbed beside the plot, Ctrl+click
// takes points in or out, receivers get ordered ranges and as many flags as the curve has
// points, and what is drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <memory>
#include <optional>
#include <vector>

#include "isotherm/numeric/NumVector.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/output/gui/graph/GraphAxisView.h"
#include "reports/output/gui/interactive/DragLineDrawing.h"
#include "reports/output/gui/interactive/ReportGraphPointWin.h"
#include "reports/output/gui/interactive/ReportGraphPointWinNotify.h"
#include "reports/output/gui/interactive/ReportGraphRangeWin.h"
#include "reports/output/gui/interactive/ReportGraphRangeWinNotify.h"

namespace VESTRA_TEST_FILE {

namespace {

// An interactive graph of x axis 1 and y axis 2, both fixed 0 to 100 unless a test says.
struct SGraph {
    CReportGraphData graph;
    // Keeps the columns alive for the graph, which is given raw pointers to them. They stay valid
    // when a second column makes the vector grow.
    std::vector<std::unique_ptr<CDataSetColumn>> columns;

    explicit SGraph(bool interactive = true)
    {
        graph.InitTitles();
        const std::uint8_t flags = graph.GetFlags();
        // Sets or clears the one interactive bit and keeps the other flags that InitTitles left.
        graph.SetFlags(static_cast<std::uint8_t>(interactive ? flags | kItemInteractive : flags & ~kItemInteractive));
        graph.AddAxis(kAxisBottomX, 1, CStr(u"x"));
        graph.AddAxis(kAxisLeftY, 2, CStr(u"y"));
        for (auto& node : graph.GetAxes()) {
            CRSGraphAxisData* axis = node.GetObject();
            // With automatic limits on, data and dragged lines could move the scale. XPixel,
            // YPixel and XValue below assume exactly 0 to 100, so a test that turns them on again
            // must not use these helpers.
            axis->autoMinimum = axis->autoMaximum = 0;
            axis->minimum = 0;
            axis->maximum = 100;
        }
    }

    // Column ids count up from 1. The size is read before the new element is added, so the first
    // column gets 0 + 1.
    CDataSetColumn* Numbers(std::vector<double> values)
    {
        auto& column =
            columns.emplace_back(std::make_unique<CDataSetColumn>(static_cast<std::uint32_t>(columns.size() + 1)));
        column->SetValues(values.data(), values.size());
        return column.get();
    }

    // Ties the curve to the axes with ids 1 and 2. The two Numbers calls may run in either order,
    // so which column gets the lower id is not fixed, and no test here depends on it.
    void Curve(std::vector<double> x, std::vector<double> y)
    {
        graph.AddCurve(CStr(u"c"), Numbers(std::move(x)), 1, Numbers(std::move(y)), 2);
    }

    // The window makes views of the axes its curves use: a curve in the plot's bottom-left
    // corner, out of the way of the lines.
    void CornerCurve() { Curve({0, 1}, {0, 1}); }
};

// Tests set their points or ranges before calling this, so the first layout already knows them.
// The fixed size gives a plot rectangle to compute pixels from once the window is shown.
template <class Window>
void Show(Window& window, CReportGraphData& graph)
{
    window.Attach(&graph);
    window.resize(400, 300);
    window.show();
}

// Builds one mouse event and delivers it synchronously, so the window's state can be checked on
// the next line. As Qt defines it, a move carries no button of its own, and the held buttons are
// those after the event: left is included for a press and left out for a release.
void Mouse(QWidget& window, QEvent::Type type, QPoint at, Qt::MouseButtons held,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, at, window.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, modifiers);
    QApplication::sendEvent(&window, &event);
}

void Hover(QWidget& window, QPoint at) { Mouse(window, QEvent::MouseMove, at, Qt::NoButton); }

// Hovers over a line, takes it and drops it.
void DragLine(QWidget& window, QPoint from, QPoint to)
{
    // The hover puts the window in its over-line state, from which the press starts the drag. The
    // single move and the release then lead to one call each, which is why tests expect 2 calls
    // per drag.
    Hover(window, from);
    Mouse(window, QEvent::MouseButtonPress, from, Qt::LeftButton);
    Mouse(window, QEvent::MouseMove, to, Qt::LeftButton);
    Mouse(window, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// There is no hover and no move in between, so nothing is dragged and any call to a receiver comes
// from the click itself.
void CtrlClick(QWidget& window, QPoint at)
{
    Mouse(window, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::ControlModifier);
    Mouse(window, QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::ControlModifier);
}

// The pixel of a value on the fixed 0-to-100 axes, as the scale maps it.
std::int32_t XPixel(const SPixelRect& plot, double value)
{
    // Rounds to the nearest pixel with halves going right: on a plot 305 pixels from left to
    // right, value 50 gives floor(152.5 + 0.501) = 153.
    return plot.left + static_cast<std::int32_t>(std::floor((plot.right - plot.left) * value / 100 + 0.50112341232));
}
// Pixels count downwards, so the distance is taken from the bottom. With 200 pixels from top to
// bottom, value 0 gives floor(-0.501) = -1 and lands on the bottom itself, while value 100 gives
// floor(199.499) = 199 and lands on the top.
std::int32_t YPixel(const SPixelRect& plot, double value)
{
    return plot.bottom -
           static_cast<std::int32_t>(std::floor((plot.bottom - plot.top) * value / 100 - 0.50112341232)) - 1;
}

// The value at a pixel of the fixed x axis.
double XValue(const SPixelRect& plot, std::int32_t pixel)
{
    // The inverse of XPixel without its rounding, with 100.0 forcing a floating-point division.
    // Going from value to pixel and back can be off by half a pixel: on a plot 305 wide, 50
    // becomes pixel 153 and then about 50.16. Tests therefore compare with the value of the drop's
    // pixel, not with the value they aimed at.
    return (pixel - plot.left) * 100.0 / (plot.right - plot.left);
}

struct SPointMove {
    std::int32_t index;
    bool ended;
    double value;
};

// Keeps the calls in the order they arrive, so a test can tell the one made while moving from the
// one made at release.
struct SPointReceiver : CReportGraphPointWinNotify {
    std::vector<SPointMove> moves;
    void OnPointMoved(std::int32_t index, bool ended, double value) override { moves.push_back({index, ended, value}); }
};

struct SRangeCall {
    std::int32_t id;
    bool ended;
    double from;
    double to;
    // Stays empty for calls to OnRangeChanged, which hands over no flags.
    std::vector<short> flags;
};

// Serves as either kind of receiver. The two lists show through which callback a window reported.
struct SRangeReceiver : CReportGraphRangeWinNotify {
    std::vector<SRangeCall> ranges;
    std::vector<SRangeCall> selections;
    void OnRangeChanged(std::int32_t id, bool ended, double from, double to) override
    {
        ranges.push_back({id, ended, from, to, {}});
    }
    void OnRangeSelectionChanged(std::int32_t id, bool ended, double from, double to,
                                 const CNumVector<short>& flags) override
    {
        // Copies the flags out of the window's vector, so later changes there cannot alter what
        // was recorded.
        selections.push_back({id, ended, from, to, {flags.begin(), flags.end()}});
    }
};

CNumVector<short> Flags(std::vector<short> values)
{
    CNumVector<short> flags(static_cast<unsigned>(values.size()));
    std::copy(values.begin(), values.end(), flags.begin());
    return flags;
}

// Point window.

TEST(ReportGraphPointWin, ADraggedLineStopsAtThePlotEdgesAndReportsWhileMovingAndAtRelease)
{
    struct SCase {
        const char* name;
        std::int32_t dx;  // the drop, relative to the plot: <0 left of it, >0 right of it
        bool inside;
        double expected;  // the value reported, NaN for "the value at the drop's pixel"
    };
    const SCase cases[] = {
        {"past the right edge", 50, false, 100},
        {"past the left edge", -50, false, 0},
        {"inside", 0, true, -1},
    };
    for (const SCase& c : cases) {
        SGraph g;
        g.CornerCurve();
        CReportGraphPointWin window(2);
        SPointReceiver receiver;
        window.SetPoint(0, 50, &receiver);
        // A second line without a receiver. It must keep its 20 while the first one is dragged.
        window.SetPoint(1, 20, nullptr);
        Show(window, g.graph);
        const SPixelRect plot = window.GetPlotRect();
        const std::int32_t mid = (plot.top + plot.bottom) / 2;
        const QPoint line(XPixel(plot, 50), mid);

        Hover(window, line);
        EXPECT_EQ(window.GetDragState(), CReportGraphPointWin::kOverLine) << c.name;
        EXPECT_EQ(window.cursor().shape(), Qt::SizeHorCursor) << c.name;
        EXPECT_EQ(window.GetSelectedIndex(), 0);
        Mouse(window, QEvent::MouseButtonPress, line, Qt::LeftButton);
        EXPECT_EQ(window.GetDragState(), CReportGraphPointWin::kDragging) << c.name;

        // A drop beside the plot lies 50 pixels past the edge, and the one inside goes to the
        // pixel of value 75.
        const std::int32_t dropX = c.dx > 0 ? plot.right + c.dx : (c.dx < 0 ? plot.left + c.dx : XPixel(plot, 75));
        const double expected = c.inside ? XValue(plot, dropX) : c.expected;
        Mouse(window, QEvent::MouseMove, QPoint(dropX, mid), Qt::LeftButton);
        Mouse(window, QEvent::MouseButtonRelease, QPoint(dropX, mid), Qt::NoButton);

        // One call comes from the move and one from the release, and both already carry the
        // limited value. A drop 50 pixels right of the plot would lie beyond 100 on the scale, yet
        // 100 is reported and stored.
        ASSERT_EQ(receiver.moves.size(), 2u) << c.name;
        EXPECT_EQ(receiver.moves[0].index, 0);
        EXPECT_FALSE(receiver.moves[0].ended) << c.name;
        EXPECT_DOUBLE_EQ(receiver.moves[0].value, expected) << c.name;
        EXPECT_TRUE(receiver.moves[1].ended) << c.name;
        EXPECT_DOUBLE_EQ(receiver.moves[1].value, expected) << c.name;
        EXPECT_DOUBLE_EQ(window.GetPoint(0), expected) << c.name;
        EXPECT_EQ(window.GetPoint(1), 20);
        // The state follows the mouse at the drop: on the moved line only when inside.
        EXPECT_EQ(window.GetDragState(), c.inside ? CReportGraphPointWin::kOverLine : CReportGraphPointWin::kIdle)
            << c.name;
        EXPECT_EQ(window.cursor().shape(), c.inside ? Qt::SizeHorCursor : Qt::ArrowCursor) << c.name;
    }
}

// A line is taken at a distance of 0 or 1 pixels and no longer at 2. The mouse must also be level
// with the plot: 5 pixels above or below it the same column does nothing.
TEST(ReportGraphPointWin, OnlyTheLineWithinTwoPixelsIsGrabbedAndOtherwiseTheGraphZooms)
{
    SGraph g;
    g.CornerCurve();
    CReportGraphPointWin window(1);
    window.SetPoint(0, 50, nullptr);
    Show(window, g.graph);
    const SPixelRect plot = window.GetPlotRect();
    const std::int32_t mid = (plot.top + plot.bottom) / 2;
    const std::int32_t x = XPixel(plot, 50);
    const struct {
        std::int32_t x, y;
        std::int32_t state;
    } cases[] = {
        {x, mid, 1}, {x + 1, mid, 1}, {x - 1, mid, 1}, {x + 2, mid, 0}, {x - 2, mid, 0},
        {x, plot.top - 5, 0}, {x, plot.bottom + 5, 0},
    };
    for (const auto& c : cases) {
        Hover(window, QPoint(c.x, c.y));
        EXPECT_EQ(window.GetDragState(), c.state) << c.x - x << "," << c.y;
    }
    // Pressed off the line: the graph window's zoom.
    Mouse(window, QEvent::MouseButtonPress, QPoint(x + 20, mid), Qt::LeftButton);
    // A press that takes no line falls through to the base window, which starts to zoom while the
    // drag state stays idle.
    EXPECT_TRUE(window.IsZooming());
    EXPECT_EQ(window.GetDragState(), CReportGraphPointWin::kIdle);
    Mouse(window, QEvent::MouseButtonRelease, QPoint(x + 20, mid), Qt::NoButton);
}

TEST(ReportGraphPointWin, ANonInteractiveGraphHasNoDraggableLines)
{
    SGraph g(false);
    g.CornerCurve();
    CReportGraphPointWin window(1);
    SPointReceiver receiver;
    window.SetPoint(0, 50, &receiver);
    Show(window, g.graph);
    const SPixelRect plot = window.GetPlotRect();
    const QPoint line(XPixel(plot, 50), (plot.top + plot.bottom) / 2);
    // Runs the full gesture that moves a line on an interactive graph. Here it must change neither
    // the state nor the value, and must not reach the receiver.
    DragLine(window, line, line + QPoint(30, 0));
    EXPECT_EQ(window.GetDragState(), CReportGraphPointWin::kIdle);
    EXPECT_TRUE(receiver.moves.empty());
    EXPECT_EQ(window.GetPoint(0), 50);
}

// The capacity grows to a larger request and stays when fewer points are asked for, as with 5 and
// then 4. A count of 0 drops it altogether, so the following request for 1 starts again at 1. The
// steps build on each other and their order matters.
TEST(ReportGraphPointWin, CountAndCapacityFollowTheRequests)
{
    CReportGraphPointWin window(3);
    const struct {
        std::int32_t n;
        std::int32_t count;
        std::int32_t capacity;
    } steps[] = {{3, 3, 3}, {2, 2, 3}, {5, 5, 5}, {4, 4, 5}, {0, 0, 0}, {1, 1, 1}};
    for (const auto& s : steps) {
        window.SetPointCount(s.n);
        EXPECT_EQ(window.GetPointCount(), s.count) << s.n;
        EXPECT_EQ(window.GetPointCapacity(), s.capacity) << s.n;
    }
    window.SetPoint(0, 7, nullptr);
    window.SetPoint(1, 9, nullptr);  // beyond the count: nothing
    EXPECT_EQ(window.GetPoint(0), 7);
}

TEST(ReportGraphPointWin, TheLinesWidenOnlyTheMainXAxis)
{
    SGraph g;
    g.Curve({10, 90}, {10, 90});
    CRSGraphAxisData* x = g.graph.FindAxis(1);
    // Turns the automatic limits back on, since only then do the lines have a scale to widen. The
    // curve alone spans 10 to 90; the lines at -5 and 150 stretch that to -5 to 150, and the one
    // at 40 adds nothing.
    x->autoMinimum = x->autoMaximum = 1;
    CReportGraphPointWin window(3);
    window.SetPoint(0, 40, nullptr);
    window.SetPoint(1, 150, nullptr);
    window.SetPoint(2, -5, nullptr);
    Show(window, g.graph);
    CRSGraphAxisView* mainX = nullptr;
    CRSGraphAxisView* mainY = nullptr;
    // The axis views exist once the window has been attached and shown, so this has to come after
    // Show.
    ASSERT_TRUE(GetMainAxes(window, mainX, mainY));
    double from = 0;
    double to = 0;
    ASSERT_TRUE(window.GetAxisRangeContribution(mainX, from, to));
    EXPECT_EQ(from, -5);
    EXPECT_EQ(to, 150);
    EXPECT_FALSE(window.GetAxisRangeContribution(mainY, from, to));
    EXPECT_EQ(x->dataMinimum, -5);
    EXPECT_EQ(x->dataMaximum, 150);
    // Without points there is nothing to contribute, and the function says so by returning false.
    window.SetPointCount(0);
    EXPECT_FALSE(window.GetAxisRangeContribution(mainX, from, to));
}

TEST(ReportGraphPointWin, LinesAreDrawnInBlueGreenAndRedInTurn)
{
    SGraph g;
    g.CornerCurve();
    CReportGraphPointWin window(4);
    const double values[] = {20, 40, 60, 80};
    for (int i = 0; i < 4; ++i)
        window.SetPoint(i, values[i], nullptr);
    Show(window, g.graph);
    const SPixelRect plot = window.GetPlotRect();
    const QImage shown = window.grab().toImage();
    // Three colours take turns, so the fourth line is blue like the first. Pixels are read at
    // mid-height, where the corner curve cannot cover a line.
    const QRgb colours[] = {qRgb(0, 0, 0xE1), qRgb(0, 0x80, 0), qRgb(0xE0, 0, 0), qRgb(0, 0, 0xE1)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shown.pixel(XPixel(plot, values[i]), (plot.top + plot.bottom) / 2), colours[i]) << i;
}

// Range window.

TEST(ReportGraphRangeWin, AnEdgeOffTheAxisIsGrabbedFromTheZoneOnItsSide)
{
    struct SCase {
        const char* name;
        double start, end;
        // Tells on which side of the plot the mouse goes. In the third case the end, not the
        // start, lies below the minimum, so the left zone has to offer the end.
        int zone;  // -1 the left zone, +1 the right one
        std::int32_t state;
        std::int32_t dropValue;
        double from, to;
    };
    const SCase cases[] = {
        {"start below the minimum", -10, 50, -1, CReportGraphRangeWin::kOverStart, 20, 20, 50},
        {"end above the maximum", 30, 120, 1, CReportGraphRangeWin::kOverEnd, 90, 30, 90},
        {"end below the minimum, dragged past the start", 60, -3, -1, CReportGraphRangeWin::kOverEnd, 80, 60, 80},
    };
    for (const SCase& c : cases) {
        SGraph g;
        g.CornerCurve();
        CReportGraphRangeWin window;
        SRangeReceiver receiver;
        window.SetRange(c.start, c.end, &receiver, 7);
        Show(window, g.graph);
        const SPixelRect plot = window.GetPlotRect();
        const std::int32_t mid = (plot.top + plot.bottom) / 2;
        // 4 pixels off the plot is inside the zone and 8 pixels off is outside it. Both are tried,
        // so the zone's outer limit lies somewhere between them.
        const QPoint zone(c.zone < 0 ? plot.left - 4 : plot.right + 4, mid);

        // Hovering outside the zone marks nothing; in it, the edge is marked 3 pixels off the plot.
        Hover(window, QPoint(c.zone < 0 ? plot.left - 8 : plot.right + 8, mid));
        EXPECT_EQ(window.GetDragState(), CReportGraphRangeWin::kIdle) << c.name;
        const QPoint marker(c.zone < 0 ? plot.left - 3 : plot.right + 3, mid);
        // Taken before the mouse enters the zone, this shows that the blue found at the same pixel
        // later is the marker and not something drawn there all along.
        EXPECT_NE(window.grab().toImage().pixel(marker), qRgb(0, 0, 255)) << c.name;
        Hover(window, zone);
        EXPECT_EQ(window.GetDragState(), c.state) << c.name;
        EXPECT_EQ(window.cursor().shape(), Qt::SizeHorCursor) << c.name;
        EXPECT_EQ(window.grab().toImage().pixel(marker), qRgb(0, 0, 255)) << c.name;

        Mouse(window, QEvent::MouseButtonPress, zone, Qt::LeftButton);
        // Relies on the order of the window's states: each dragging state comes two after the
        // matching over-edge state. Reordering them would break this check.
        EXPECT_EQ(window.GetDragState(), c.state + 2) << c.name;
        const QPoint drop(XPixel(plot, c.dropValue), mid);
        const double dropped = XValue(plot, drop.x());
        Mouse(window, QEvent::MouseMove, drop, Qt::LeftButton);
        Mouse(window, QEvent::MouseButtonRelease, drop, Qt::NoButton);

        ASSERT_EQ(receiver.ranges.size(), 2u) << c.name;
        EXPECT_EQ(receiver.ranges[0].id, 7);
        EXPECT_FALSE(receiver.ranges[0].ended);
        EXPECT_TRUE(receiver.ranges[1].ended);
        for (const SRangeCall& call : receiver.ranges) {
            // The cases name the value aimed at, while the window reports the value of the whole
            // pixel dropped on. Half a pixel is less than 0.5 here as long as the plot is wider
            // than 100 pixels.
            EXPECT_NEAR(call.from, c.from, 0.5) << c.name;
            EXPECT_NEAR(call.to, c.to, 0.5) << c.name;
            EXPECT_LE(call.from, call.to) << c.name;
        }
        // The edge itself takes the drop's exact value. In the third case the end goes from -3 to
        // about 80, past the start at 60, and remains the end.
        EXPECT_DOUBLE_EQ(c.state == CReportGraphRangeWin::kOverStart ? window.GetRangeStart() : window.GetRangeEnd(),
                         dropped)
            << c.name;
        EXPECT_EQ(window.GetDragState(), c.state) << c.name;  // still over the line it dropped
    }
}

TEST(ReportGraphRangeWin, ReceiversGetTheSmallerValueFirstWhicheverEdgeIsLarger)
{
    struct SCase {
        double start, end;
        double grabbed;
        std::int32_t dropValue;
    };
    // Each edge is dragged across the other or further away from it. With 80 and 20, dragging the
    // 80 to 10 leaves 20 as the other edge, so receivers must get 10 to 20 although the start is
    // now the smaller one.
    const SCase cases[] = {{80, 20, 80, 10}, {80, 20, 20, 95}, {20, 80, 20, 90}, {20, 80, 80, 5}};
    for (const SCase& c : cases) {
        SGraph g;
        g.CornerCurve();
        CReportGraphRangeWin window;
        SRangeReceiver range;
        SRangeReceiver editor;
        // Both receivers are attached to one window with the same values but different ids, so a
        // single drag must reach both, each with its own id. Setting the plain range second must
        // not detach the editor.
        window.SetRangeAndSelection(c.start, c.end, Flags({}), &editor, 4);
        window.SetRange(c.start, c.end, &range, 2);
        Show(window, g.graph);
        const SPixelRect plot = window.GetPlotRect();
        const std::int32_t mid = (plot.top + plot.bottom) / 2;
        const QPoint at(XPixel(plot, c.grabbed), mid);
        const QPoint drop(XPixel(plot, c.dropValue), mid);
        DragLine(window, at, drop);
        const double other = c.grabbed == c.start ? c.end : c.start;
        const double low = std::min(other, XValue(plot, drop.x()));
        const double high = std::max(other, XValue(plot, drop.x()));
        ASSERT_EQ(range.ranges.size(), 2u);
        ASSERT_EQ(editor.selections.size(), 2u);
        for (const auto* calls : {&range.ranges, &editor.selections}) {
            for (const SRangeCall& call : *calls) {
                EXPECT_DOUBLE_EQ(call.from, low) << c.start << " " << c.end << " " << c.grabbed;
                EXPECT_DOUBLE_EQ(call.to, high) << c.start << " " << c.end << " " << c.grabbed;
            }
        }
        EXPECT_EQ(range.ranges[0].id, 2);
        EXPECT_EQ(editor.selections[0].id, 4);
    }
}

TEST(ReportGraphRangeWin, CtrlClickTogglesOnlyAPointCloserThanFivePixels)
{
    struct SCase {
        std::vector<short> flags;
        std::int32_t dx, dy;
        // The flags the receiver should get, or nullopt when the click must not produce a call.
        std::optional<std::vector<short>> handed;
    };
    // The limit holds for each direction on its own: 4 across and 4 up still hits, although that
    // is about 5.7 pixels in a straight line, while 5 in one direction misses. Any flag other than
    // 0 counts as set, so the 2 becomes 0. With 2 or 5 flags for 3 points, all are first reset to
    // three zeros and then the clicked one is set.
    const SCase cases[] = {
        {{0, 0, 0}, 0, 0, std::vector<short>{0, 1, 0}},
        {{0, 1, 0}, 4, -4, std::vector<short>{0, 0, 0}},
        {{0, 2, 1}, -4, 0, std::vector<short>{0, 0, 1}},
        {{0, 0, 0}, 5, 0, std::nullopt},
        {{0, 0, 0}, 0, -5, std::nullopt},
        {{0, 0, 0}, -5, 3, std::nullopt},
        // Other counts than the curve's points: cleared, then one toggled.
        {{1, 1}, 0, 0, std::vector<short>{0, 1, 0}},
        {{1, 1, 1, 1, 1}, 1, 1, std::vector<short>{0, 1, 0}},
        // Too far: the flags stay as they were, count and all.
        {{1, 1}, 6, 0, std::nullopt},
    };
    for (const SCase& c : cases) {
        SGraph g;
        g.Curve({10, 50, 90}, {10, 50, 90});
        CReportGraphRangeWin window;
        SRangeReceiver editor;
        // The range is given backwards, 70 to 30, so the call below must also put the smaller
        // value first.
        window.SetRangeAndSelection(70, 30, Flags(c.flags), &editor, 5);
        Show(window, g.graph);
        const SPixelRect plot = window.GetPlotRect();
        CtrlClick(window, QPoint(XPixel(plot, 50) + c.dx, YPixel(plot, 50) + c.dy));
        const CNumVector<short>& held = window.GetSelectionFlags();
        // On a miss the held flags must come back unchanged, even where their count does not fit
        // the curve. The refit happens only when a point is really toggled.
        if (!c.handed) {
            EXPECT_TRUE(editor.selections.empty()) << c.dx << "," << c.dy;
            EXPECT_EQ(std::vector<short>(held.begin(), held.end()), c.flags) << c.dx << "," << c.dy;
            continue;
        }
        ASSERT_EQ(editor.selections.size(), 1u) << c.dx << "," << c.dy;
        const SRangeCall& call = editor.selections[0];
        EXPECT_EQ(call.id, 5);
        // A click is complete in itself, so it gives a single call that is already marked as
        // ended.
        EXPECT_TRUE(call.ended);
        EXPECT_EQ(call.from, 30);
        EXPECT_EQ(call.to, 70);
        EXPECT_EQ(call.flags, *c.handed) << c.dx << "," << c.dy;
        EXPECT_EQ(std::vector<short>(held.begin(), held.end()), *c.handed);
        EXPECT_FALSE(window.IsZooming());
    }
}

// Unlike a Ctrl+click, a drag keeps flags whose count does not fit: extra ones are cut off at the
// end and missing ones filled with 0. For three x values, five flags 1 1 0 1 1 become 1 1 0, and a
// single 1 becomes 1 0 0.
TEST(ReportGraphRangeWin, DraggedRangesHandAsManyFlagsAsTheFirstCurveHasXValues)
{
    const struct {
        std::vector<short> flags;
        std::vector<short> handed;
    } cases[] = {
        {{1, 0, 1}, {1, 0, 1}},
        {{1, 1, 0, 1, 1}, {1, 1, 0}},
        {{1}, {1, 0, 0}},
        {{}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SGraph g;
        g.Curve({10, 50, 90}, {10, 50, 90});
        CReportGraphRangeWin window;
        SRangeReceiver editor;
        window.SetRangeAndSelection(20, 80, Flags(c.flags), &editor, 1);
        Show(window, g.graph);
        const SPixelRect plot = window.GetPlotRect();
        const QPoint at(XPixel(plot, 80), (plot.top + plot.bottom) / 2);
        DragLine(window, at, at + QPoint(10, 0));
        // The fitted flags go out with both calls, the one while moving as well as the one at
        // release.
        ASSERT_EQ(editor.selections.size(), 2u);
        for (const SRangeCall& call : editor.selections)
            EXPECT_EQ(call.flags, c.handed);
    }
}

TEST(ReportGraphRangeWin, ARangeFromZeroOnALogarithmicAxisWidensTheScaleOnlyToItsEnd)
{
    struct SCase {
        bool linear;
        double start;
        double dataMinimum;
    };
    // A logarithmic scale has no place for 0, so a range from 0 to 1000 contributes just its end,
    // and the minimum stays at the curve's 1. A start of 0.5 does count and lowers the minimum to
    // 0.5. On a linear axis 0 is an ordinary value and is used as it is.
    const SCase cases[] = {{false, 0, 1}, {false, 0.5, 0.5}, {true, 0, 0}};
    for (const SCase& c : cases) {
        SGraph g;
        g.Curve({1, 10}, {10, 50});
        CRSGraphAxisData* x = g.graph.FindAxis(1);
        x->linear = c.linear ? 1 : 0;
        x->autoMinimum = x->autoMaximum = 1;
        CReportGraphRangeWin window;
        window.SetRangeValues(c.start, 1000);
        Show(window, g.graph);
        CRSGraphAxisView* mainX = nullptr;
        CRSGraphAxisView* mainY = nullptr;
        ASSERT_TRUE(GetMainAxes(window, mainX, mainY));
        // Starts from values that no case expects, so an output left unwritten would be noticed.
        double from = -1;
        double to = -1;
        ASSERT_TRUE(window.GetAxisRangeContribution(mainX, from, to));
        // When the start cannot be used, both ends of the contribution are 1000, which widens the
        // scale upwards only.
        EXPECT_EQ(from, c.linear || c.start != 0 ? c.start : 1000);
        EXPECT_EQ(to, 1000);
        EXPECT_FALSE(window.GetAxisRangeContribution(mainY, from, to));
        EXPECT_EQ(x->dataMinimum, c.dataMinimum) << c.linear << " " << c.start;
        EXPECT_EQ(x->dataMaximum, 1000);
    }
}

TEST(ReportGraphRangeWin, AHiddenRangeIsNeitherDrawnNorDragged)
{
    SGraph g;
    g.CornerCurve();
    CReportGraphRangeWin window;
    SRangeReceiver receiver;
    window.SetRange(30, 70, &receiver, 1);
    Show(window, g.graph);
    const SPixelRect plot = window.GetPlotRect();
    const QPoint at(XPixel(plot, 30), (plot.top + plot.bottom) / 2);
    // Makes sure the line really is at this pixel first. Otherwise the idle state after hiding
    // could simply mean that the mouse missed it.
    EXPECT_EQ(window.grab().toImage().pixel(at), qRgb(0, 0, 255));
    window.ShowRange(false);
    window.update();
    EXPECT_FALSE(window.IsRangeShown());
    Hover(window, at);
    EXPECT_EQ(window.GetDragState(), CReportGraphRangeWin::kIdle);
    Mouse(window, QEvent::MouseButtonPress, at, Qt::LeftButton);
    // The press on the hidden line is passed on as if the spot were empty, so a zoom begins and
    // the receiver hears nothing.
    EXPECT_TRUE(window.IsZooming());  // the graph window's handling
    Mouse(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
    EXPECT_TRUE(receiver.ranges.empty());
}

// Drawing helpers.

TEST(DragLineDrawing, ClippedLinesAreDrawnInsideThePlotOnly)
{
    // All four edges belong to the plot: columns 10 and 110 and rows 100 and 200 may be drawn on,
    // while 9, 111, 99 and 201 must stay white.
    const SPixelRect plot{10, 100, 110, 200};
    struct SCase {
        std::int32_t a, b, c, d;
        bool verticalOnly;
        std::vector<QPoint> black;
        std::vector<QPoint> white;
    };
    // The cases are a horizontal line cut at both sides, a line wholly left of the plot, a
    // vertical one cut at top and bottom, and a slanted one. The last lies inside the plot but is
    // given to the vertical helper, which draws nothing for it.
    const SCase cases[] = {
        {0, 150, 200, 150, false, {{10, 150}, {60, 150}, {110, 150}}, {{9, 150}, {111, 150}}},
        {5, 120, 5, 180, false, {}, {{5, 120}, {5, 150}}},
        {50, 50, 50, 250, true, {{50, 100}, {50, 200}}, {{50, 99}, {50, 201}}},
        {20, 120, 60, 160, true, {}, {{20, 120}, {40, 140}}},
    };
    for (const SCase& c : cases) {
        QImage image(220, 260, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block destroys the painter, and so ends the drawing, before the image is
            // read below.
            QPainter dc(&image);
            dc.setPen(QPen(Qt::black, 1));
            if (c.verticalOnly)
                DrawClippedVertical(dc, plot, c.a, c.b, c.c, c.d);
            else
                DrawClippedLine(dc, plot, c.a, c.b, c.c, c.d);
        }
        for (const QPoint& p : c.black)
            EXPECT_EQ(image.pixel(p), qRgb(0, 0, 0)) << c.a << "," << c.b << " at " << p.x() << "," << p.y();
        for (const QPoint& p : c.white)
            EXPECT_EQ(image.pixel(p), qRgb(255, 255, 255)) << c.a << "," << c.b << " at " << p.x() << "," << p.y();
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
