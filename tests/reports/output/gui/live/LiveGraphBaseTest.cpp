// The live-graph view on real widgets (offscreen): what it builds, how it takes curve data
// (replaced, appended, or refused), its titles and axes, the unit hooks, its place in a
// frame with or without a view rectangle, the graph-defaults message from the main window
// and the paler companion curves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/text/Str.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/output/gui/live/LiveGraphBase.h"
#include "ui/events/EventServer.h"
#include "ui/frames/VXViewFrame.h"
#include "ui/wizard/WizzardHostFrame.h"

namespace VESTRA_TEST_FILE {

namespace {

// A live graph that records its hooks.
class CRecordingGraph : public CLiveGraphBase {
public:
    using CLiveGraphBase::CLiveGraphBase;
    // Hook names in the order they ran. LoadSettings and RebuildCurves also note the unit they
    // saw, so a test can tell that the unit was already stored when they were called.
    std::vector<std::string> calls;
    void EditOptions() override { calls.push_back("EditOptions"); }
    void UnusedHook() override { calls.push_back("UnusedHook"); }
    void LoadSettings() override { calls.push_back("LoadSettings:" + std::to_string(GetUnit())); }
    void SaveSettings() override { calls.push_back("SaveSettings"); }
    void RebuildCurves() override { calls.push_back("RebuildCurves:" + std::to_string(GetUnit())); }
};

// An owner that keeps a place for its views, as the instrument frame does.
class CHostFrame : public CVXViewFrame, public IWizzardHostFrame {
public:
    // Edges, not a size: left 10, top 20, right 310, bottom 220 make a view 300 wide and 200 high.
    SWizzardViewRect place{10, 20, 310, 220};
    SWizzardViewRect GetViewRect() const override { return place; }
    void SetWizzardButtonView(CWizzardButtonView*) override {}
    CWizzardButtonView* GetWizzardButtonView() const override { return nullptr; }
    void RecalcLayout() override {}
};

// The main window: it raises the program's private messages to its handlers, as the main
// frame does.
class CMainWindow : public QWidget, public CEventServer {};
class CMainWnd : public CWnd {
public:
    explicit CMainWnd(CMainWindow* window) : CWnd(window), m_window(window) {}
    LRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM) override
    {
        // The message number travels as an argument of one shared event, wParam is cut to 32 bits
        // and lParam is dropped. What the handlers return becomes the result of the message.
        return m_window->Fire(this, kEventFrameMessage, message, static_cast<std::int32_t>(wParam));
    }

private:
    CMainWindow* m_window;
};

// Steps from the first curve to the index without a bounds check, so the index must be below the
// graph's curve count.
CRSGraphCurveData* Curve(CLiveGraphBase& live, std::size_t index)
{
    return std::next(live.GetGraph().GetCurves().begin(), static_cast<std::ptrdiff_t>(index))->GetObject();
}

// A run of consecutive numbers: Numbers(5, 100) gives 100, 101, 102, 103, 104.
std::vector<double> Numbers(std::size_t count, double first)
{
    std::vector<double> values(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = first + static_cast<double>(i);
    return values;
}

class LiveGraphBaseTest : public ::testing::Test {
protected:
    // The grid defaults are shared by the whole process, and some tests change them. They are
    // reset before and after each test, so neither an earlier test nor a failed one leaves its
    // grids behind.
    void SetUp() override
    {
        SetGraphGridDefaults({});
        frame.resize(600, 400);
    }
    void TearDown() override { SetGraphGridDefaults({}); }

    // Owner of the graphs in most tests. As a fixture member it outlives the test body, so the
    // graphs made there as locals are gone before it is.
    CVXViewFrame frame;
};

}  // namespace

TEST_F(LiveGraphBaseTest, BuildsAxesCurvesAndAWindowOverTheView)
{
    CRecordingGraph live(&frame, 3, 0, 0, 600, 400);
    EXPECT_EQ(live.GetModel().GetTitle(), CStr(u"Report Model"));
    // Three curves with an x and a y column each.
    EXPECT_EQ(live.GetModel().GetDataSetColumns().GetCount(), 6u);
    EXPECT_EQ(live.GetGraph().GetFlags() & kItemInteractive, 0);
    EXPECT_EQ(live.GetGraph().GetLegend().placement, kLegendPlacement2);
    EXPECT_EQ(live.GetBackgroundColor(), QColor(255, 255, 255));

    // What one axis must look like after construction; the checks that are the same for all six
    // stay in the loop below.
    struct Axis {
        std::uint32_t id;
        std::uint8_t kind;
        std::uint8_t visible;
    };
    const Axis axes[] = {{1, kAxisBottomX, 1}, {2, kAxisLeftY, 1}, {3, kAxisRightY, 0},
                         {4, kAxisRightY, 0},  {5, kAxisRightY, 0}, {6, kAxisTopX, 0}};
    ASSERT_EQ(live.GetGraph().GetAxes().GetCount(), 6u);
    for (const Axis& a : axes) {
        const CRSGraphAxisData* axis = live.GetGraph().FindAxis(a.id);
        ASSERT_NE(axis, nullptr) << a.id;
        EXPECT_EQ(axis->kind, a.kind) << a.id;
        EXPECT_EQ(axis->visible, a.visible) << a.id;
        EXPECT_EQ(axis->linear, 1) << a.id;
        // One check for both ends: two flags of 1 add up to 2, while a fixed limit at either end
        // would give less.
        EXPECT_EQ(axis->autoMinimum + axis->autoMaximum, 2) << a.id;
        // The hidden axes keep the dotted major grid; the default grid (none) went on 1 and 2.
        EXPECT_EQ(axis->majorGridStyle, a.id <= 2 ? kGridNone : kGridDotted) << a.id;
        EXPECT_EQ(axis->minorGridStyle, kGridNone) << a.id;
    }

    // Red, green and blue of the palette; symbols 0, 1, 2; points joined by lines.
    const std::uint32_t colours[] = {ColorWord(224, 0, 0), ColorWord(0, 128, 0), ColorWord(0, 0, 225)};
    ASSERT_EQ(live.GetGraph().GetCurves().GetCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const CRSGraphCurveData* curve = Curve(live, i);
        EXPECT_EQ(curve->GetColor(), colours[i]) << i;
        EXPECT_EQ(curve->GetSecondColor(), colours[i]) << i;
        EXPECT_EQ(curve->GetSymbol(), i) << i;
        EXPECT_EQ(curve->GetPointFlag(), 1) << i;
        EXPECT_EQ(curve->GetDrawMode(), 3) << i;
        EXPECT_EQ(curve->GetLineStyle(), 0u) << i;
        // The same column objects, not equal copies, so numbers written to the graph's columns are
        // the ones its curves draw.
        EXPECT_EQ(curve->GetColumn(kSlotX), live.GetXColumn(i)) << i;
        EXPECT_EQ(curve->GetColumn(kSlotY), live.GetYColumn(i)) << i;
        EXPECT_TRUE(curve->GetTitle().IsEmpty()) << i;
    }

    // The window's rectangle is the client area plus 20 taken as 1/100 inch, at 96 dots per
    // inch, the right and bottom edges just outside: (620 x 96 + 50) / 100 + 1 = 596 and
    // (420 x 96 + 50) / 100 + 1 = 404.
    EXPECT_EQ(live.GetGraphWindow().parentWidget(), &live);
    EXPECT_EQ(live.GetGraphWindow().geometry(), QRect(0, 0, 596, 404));
}

// Runs each case on a new two-curve graph whose curve 1 already holds five points, then compares
// the count, the last values and the symbols. A refused call must leave all of them as they were.
TEST_F(LiveGraphBaseTest, CurveDataIsReplacedOrAppendedAndRefusedOutsideTheCurves)
{
    struct Case {
        const char* name;
        std::size_t index;
        std::size_t count;
        // When appending, count is the length of the whole series and not the number of new
        // points: seven given to a curve of five leaves 7 points, not 12, and the last x is the
        // seventh value, 10 + 6 = 16. A count that is not above the points held leaves the data
        // alone.
        bool append;
        std::size_t held;       // points of curve 1 after the call (it holds 5 before)
        double last;            // its last x value
        // True only for the appending calls with a valid index and a count above zero, even where
        // no point was added.
        bool refreshed;         // the symbols were set again
    };
    // Curve 1 holds x 0 to 4 (y 100 to 104); new data count from 10 (y 200).
    const Case cases[] = {
        {"append five to five", 1, 5, true, 5, 4, true},
        {"append seven to five", 1, 7, true, 7, 16, true},
        {"append three to five", 1, 3, true, 5, 4, true},
        {"replace with seven", 1, 7, false, 7, 16, false},
        {"replace with two", 1, 2, false, 2, 11, false},
        {"count zero appended", 1, 0, true, 5, 4, false},
        {"count zero replaced", 1, 0, false, 5, 4, false},
        {"index at the curve count", 2, 7, true, 5, 4, false},
        {"index beyond", 9, 7, false, 5, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingGraph live(&frame, 2, 0, 0, 600, 400);
        const std::vector<double> x0 = Numbers(5, 0), y0 = Numbers(5, 100);
        // The starting state that a refused call must keep: the last x is 4 and the last y is 104.
        live.SetCurveData(1, 5, x0.data(), y0.data(), false);
        // 7 is neither curve's own symbol (these are 0 and 1), so it survives only if the call
        // under test does not set the symbols again. It is set after the first data went in, so
        // that call cannot disturb it.
        for (std::size_t i = 0; i < 2; ++i)
            Curve(live, i)->SetSymbol(7);

        // Nine values are more than the largest count in the table, 7, so no case reads past the
        // arrays.
        const std::vector<double> x = Numbers(9, 10), y = Numbers(9, 200);
        live.SetCurveData(c.index, c.count, x.data(), y.data(), c.append);

        const CDataSetColumn* xs = live.GetXColumn(1);
        const CDataSetColumn* ys = live.GetYColumn(1);
        ASSERT_EQ(xs->GetCount(), c.held);
        ASSERT_EQ(ys->GetCount(), c.held);
        EXPECT_EQ(xs->GetNumbers().back(), c.last);
        // The last x tells which data the curve ends with, since the old x stop at 4 and the new
        // ones start at 10. Old y are x + 100 (4 gives 104), new y are x + 190 (16 gives 206).
        EXPECT_EQ(ys->GetNumbers().back(), c.last + (c.last >= 10 ? 190 : 100));
        // Curve 0 was never given data, so a point here would mean that the call wrote to the
        // wrong curve.
        EXPECT_EQ(live.GetXColumn(0)->GetCount(), 0u);
        // A refresh reaches every curve of the graph: curve 0 gets its symbol 0 back although the
        // data went to curve 1.
        EXPECT_EQ(Curve(live, 0)->GetSymbol(), c.refreshed ? 0 : 7);
        EXPECT_EQ(Curve(live, 1)->GetSymbol(), c.refreshed ? 1 : 7);
    }
}

TEST_F(LiveGraphBaseTest, AnAppendedPointIsDrawn)
{
    CRecordingGraph live(&frame, 1, 0, 0, 600, 400);
    const std::vector<double> x = {0, 1, 2}, y = {0, 1, 2};
    // Appending also works on a curve that is still empty; both points are taken.
    live.SetCurveData(0, 2, x.data(), y.data(), true);
    ASSERT_EQ(live.GetGraphWindow().GetCurveViews().size(), 1u);
    // The same arrays with a larger count, as a growing measurement would pass them: only the
    // third point is new.
    live.SetCurveData(0, 3, x.data(), y.data(), true);
    // The autoscaled x axis reaches the new point.
    const auto axis = live.GetGraphWindow().GetAxisView(1);
    ASSERT_NE(axis, nullptr);
    // At least 2 and not exactly 2, because an automatic limit may lie beyond the last point.
    EXPECT_GE(live.GetGraph().FindAxis(1)->dataMaximum, 2.0);
    // Drawing into an image of the window's own size runs its paint code without needing a screen.
    QImage image(live.GetGraphWindow().size(), QImage::Format_RGB32);
    live.GetGraphWindow().render(&image);
    EXPECT_FALSE(image.isNull());
}

TEST_F(LiveGraphBaseTest, TitlesAxesAndTheUnit)
{
    // Linear x: major lines dotted; logarithmic x none; linear y: minor solid.
    SetGraphGridDefaults({{0, 0, 1, 0, 0, 0, 0, 1}, true, false});
    // Made after the defaults were set, so the graph works with these grids from the start.
    CRecordingGraph live(&frame, 2, 0, 0, 600, 400);
    CRSGraphAxisData* x = live.GetGraph().FindAxis(1);
    CRSGraphAxisData* y = live.GetGraph().FindAxis(2);
    // 7 is a marker that none of the expected styles equals, so the later checks show that the
    // calls below wrote the styles anew from the defaults.
    x->majorGridStyle = y->minorGridStyle = 7;

    live.SetXAxisLinear(false);
    EXPECT_EQ(x->linear, 0);
    live.SetXAxisTitle(CStr(u"P/Po"));
    EXPECT_EQ(x->title, CStr(u"P/Po"));
    EXPECT_EQ(x->majorGridStyle, kGridNone);  // the logarithmic x grid of the defaults
    // Going back to linear must also bring back the linear grid, so the style follows the current
    // scale and not the one the axis had first.
    live.SetXAxisLinear(true);
    live.SetXAxisTitle(CStr(u"P/Po"));
    EXPECT_EQ(x->majorGridStyle, kGridDotted);
    live.SetYAxisTitle(CStr(u"Quantity"));
    EXPECT_EQ(y->title, CStr(u"Quantity"));
    // The last value of the defaults, false here, gives solid minor lines; the test of the
    // defaults message passes true and gets them dotted.
    EXPECT_EQ(y->minorGridStyle, kGridSolid);

    live.SetCurveName(1, CStr(u"Port 2"));
    // With two curves the last index is 1, so this name is dropped: no title changes and no curve
    // is added.
    live.SetCurveName(2, CStr(u"beyond"));
    EXPECT_EQ(Curve(live, 1)->GetTitle(), CStr(u"Port 2"));
    EXPECT_TRUE(Curve(live, 0)->GetTitle().IsEmpty());
    EXPECT_EQ(live.GetGraph().GetCurves().GetCount(), 2u);

    EXPECT_EQ(live.GetSettingsSection(), CStr(u"Unit 0"));
    // The unit is stored first, then the settings are loaded and the curves rebuilt. Both hooks
    // therefore already see unit 3, and the settings come from the section "Unit 3".
    live.SetUnit(3);
    EXPECT_EQ(live.GetUnit(), 3);
    EXPECT_EQ(live.GetSettingsSection(), CStr(u"Unit 3"));
    // The whole list is compared, so this also shows that the axis and name calls above ran no
    // hook.
    EXPECT_EQ(live.calls, (std::vector<std::string>{"LoadSettings:3", "RebuildCurves:3"}));
}

TEST_F(LiveGraphBaseTest, ItsPlaceInTheOwner)
{
    struct Case {
        const char* name;
        bool host;
        QRect given;     // left, top, width, height
        // Widget geometry as position and size; the view rectangle 10, 20, 310, 220 becomes 300 x
        // 200 at (10, 20).
        QRect expected;
    };
    const Case cases[] = {
        {"given rectangle", true, QRect(5, 6, 200, 100), QRect(5, 6, 200, 100)},
        {"no height: the owner's view rectangle", true, QRect(5, 6, 200, 0), QRect(10, 20, 300, 200)},
        {"no height, no view rectangle: the client area", false, QRect(5, 6, 200, 0), QRect(0, 0, 600, 400)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHostFrame host;
        // The client area differs from the view rectangle, so the result tells which of the two
        // the graph took.
        host.resize(600, 400);
        CVXViewFrame* owner = c.host ? static_cast<CVXViewFrame*>(&host) : &frame;
        // The constructor takes edges. They are added up here because QRect::right() and bottom()
        // lie one pixel short of left + width and top + height. The first case passes 5, 6, 205,
        // 106; with no height, top and bottom are both 6.
        CRecordingGraph live(owner, 1, c.given.left(), c.given.top(), c.given.left() + c.given.width(),
                             c.given.top() + c.given.height());
        EXPECT_EQ(live.geometry(), c.expected);
    }
}

TEST_F(LiveGraphBaseTest, TheWindowFollowsTheView)
{
    // Qt holds back the resize event of a hidden widget until it is shown, so the frame is on
    // screen before the graph is resized.
    frame.show();
    CRecordingGraph live(&frame, 1, 0, 0, 600, 400);
    live.resize(300, 200);
    // (320 x 96 + 50) / 100 + 1 = 308, (220 x 96 + 50) / 100 + 1 = 212.
    EXPECT_EQ(live.GetGraphWindow().size(), QSize(308, 212));
}

TEST_F(LiveGraphBaseTest, TheGraphDefaultsMessageAppliesTheGridsToEveryLiveGraph)
{
    CMainWindow mainWindow;
    CMainWnd mainWnd(&mainWindow);
    // Set before any graph is made: the graphs are counted as handlers of this window as soon as
    // they exist.
    platform::SetMainWnd(&mainWnd);
    {
        // On the heap, so that it can be destroyed halfway while the second graph lives on.
        auto first = std::make_unique<CRecordingGraph>(&frame, 1, 0, 0, 600, 400);
        CRecordingGraph second(&frame, 1, 0, 0, 600, 400);
        EXPECT_EQ(mainWindow.GetHandlerCount(), 2u);
        for (CLiveGraphBase* live : {static_cast<CLiveGraphBase*>(first.get()), static_cast<CLiveGraphBase*>(&second)}) {
            EXPECT_EQ(live->GetGraph().FindAxis(1)->majorGridStyle, kGridNone);
            // A marker: the curve's own symbol is 0, so finding 0 later proves that the message
            // refreshed the curves too.
            Curve(*live, 0)->SetSymbol(5);
        }

        // Linear x major and linear y minor lines, both dotted.
        SetGraphGridDefaults({{0, 0, 1, 0, 0, 0, 0, 1}, true, true});
        // Posting only queues the message; the handlers run when the posted events are sent on the
        // next line.
        ASSERT_TRUE(mainWnd.PostMessage(kGraphDefaultsChangedMessage));
        QCoreApplication::sendPostedEvents();
        for (CLiveGraphBase* live : {static_cast<CLiveGraphBase*>(first.get()), static_cast<CLiveGraphBase*>(&second)}) {
            EXPECT_EQ(live->GetGraph().FindAxis(1)->majorGridStyle, kGridDotted);
            EXPECT_EQ(live->GetGraph().FindAxis(1)->minorGridStyle, kGridNone);
            EXPECT_EQ(live->GetGraph().FindAxis(2)->majorGridStyle, kGridNone);
            EXPECT_EQ(live->GetGraph().FindAxis(2)->minorGridStyle, kGridDotted);
            EXPECT_EQ(Curve(*live, 0)->GetSymbol(), 0);  // refreshed
        }

        // A graph that went no longer listens; the other still does.
        first.reset();
        // Checked before the next message goes out, because a handler left behind would then be
        // called on a destroyed graph.
        EXPECT_EQ(mainWindow.GetHandlerCount(), 1u);
        SetGraphGridDefaults({});
        mainWnd.PostMessage(kGraphDefaultsChangedMessage);
        QCoreApplication::sendPostedEvents();
        // The lines were dotted after the first message, so finding none shows that the second
        // message arrived as well.
        EXPECT_EQ(second.GetGraph().FindAxis(1)->majorGridStyle, kGridNone);
    }
    EXPECT_EQ(mainWindow.GetHandlerCount(), 0u);
    // The pointer is shared by the whole process and mainWnd is a local, so it is cleared before
    // mainWnd goes out of scope.
    platform::SetMainWnd(nullptr);
}

TEST_F(LiveGraphBaseTest, LinkedCurvesArePalerCompanions)
{
    CRecordingGraph live(&frame, 2, 0, 0, 600, 400);
    live.AddLinkedCurves();
    // Four columns for the two curves, and four more because each companion gets an x and a y
    // column of its own.
    EXPECT_EQ(live.GetModel().GetDataSetColumns().GetCount(), 8u);
    // Companions hang on their curves and do not join the graph's list, so curve indexes and the
    // curve count stay as they were.
    EXPECT_EQ(live.GetGraph().GetCurves().GetCount(), 2u);
    // (224, 0, 0): mean 74, so 74 + 150 / 2 = 149 and 74 - 74 / 2 = 37; (0, 128, 0): mean
    // 42, so 21 and 85.
    const std::uint32_t paler[] = {ColorWord(149, 37, 37), ColorWord(21, 85, 21)};
    for (std::size_t i = 0; i < 2; ++i) {
        const CRSGraphCurveData* linked = Curve(live, i)->GetLinkedCurve();
        ASSERT_NE(linked, nullptr) << i;
        // The link goes one way and one step deep: a companion has no companion and does not point
        // back.
        EXPECT_EQ(linked->GetLinkedCurve(), nullptr) << i;
        EXPECT_EQ(linked->GetColor(), paler[i]) << i;
        EXPECT_EQ(linked->GetSecondColor(), paler[i]) << i;
        // The factor scales each channel's distance from the mean of the three, so 0.5 moves every
        // channel halfway to grey. This ties the numbers above to the function.
        EXPECT_EQ(linked->GetColor(), ScaleColorSaturation(CurveColorFromIndex(static_cast<std::uint32_t>(i)), 0.5));
        EXPECT_EQ(linked->GetSymbol(), i) << i;
        EXPECT_EQ(linked->GetPointFlag(), 1) << i;
        EXPECT_EQ(linked->GetDrawMode(), 3) << i;
        EXPECT_TRUE(linked->GetTitle().IsEmpty()) << i;
        ASSERT_NE(linked->GetColumn(kSlotX), nullptr);
        ASSERT_NE(linked->GetColumn(kSlotY), nullptr);
        EXPECT_NE(linked->GetColumn(kSlotX), live.GetXColumn(i));
        // The new columns are numbered after the first four, in pairs: 4 and 5 for the companion
        // of curve 0, 6 and 7 for that of curve 1.
        EXPECT_EQ(linked->GetColumn(kSlotX)->GetId(), 4 + 2 * i) << i;
        EXPECT_EQ(linked->GetColumn(kSlotY)->GetId(), 5 + 2 * i) << i;
        // A companion is drawn against the same bottom and left axes as its curve, so the two can
        // be compared directly.
        EXPECT_EQ(linked->GetAxisId(kSlotX), 1u) << i;
        EXPECT_EQ(linked->GetAxisId(kSlotY), 2u) << i;
    }
    // Pure red: mean 85, so 170 and 42.5 rounded up to 43.
    EXPECT_EQ(ScaleColorSaturation(ColorWord(255, 0, 0), 0.5), ColorWord(170, 43, 43));
}

}  // namespace VESTRA_TEST_FILE
