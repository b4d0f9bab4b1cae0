// The graph window on real widgets (offscreen): layout, zoom, markers, stacked strips, the
// context menu, black-only printing, dialogs ended by the window's end, and the text forms.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

#include "core/numeric/LinearModelRecord.h"
#include "platform/gui/MenuBuilder.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/output/gui/graph/GraphAxisView.h"
#include "reports/output/gui/graph/GraphCurveView.h"
#include "reports/output/gui/pages/ItemViewFactory.h"
#include "reports/output/gui/pages/ReportGraphWin.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

// The tests build a graph in memory, show it in an offscreen window and drive that window with
// synthetic mouse events, commands and paint calls. Results are read from three places: the
// graph's axes, which zooming and scaling write to, the window's views and markers, and the pixels
// or text it produces. The graph is set up before the window is made, and it must outlive that
// window, which works on it directly. Menu and dialog tests go through the same command entry as a
// user's choice.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A graph of x axis 1 ("P/Po") and y axis 2 ("Q") with curves over owned columns.
struct SGraph {
    CReportGraphData graph;
    // Each column is allocated on its own, so the pointers handed to curves stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<CDataSetColumn>> columns;

    // The axis numbers 1 and 2 given here are the ones Curve refers to, so both axes must exist
    // before a curve is added.
    SGraph()
    {
        graph.InitTitles();
        graph.SetFlags(graph.GetFlags() | kItemInteractive);
        graph.AddAxis(kAxisBottomX, 1, CStr(u"P/Po"));
        graph.AddAxis(kAxisLeftY, 2, CStr(u"Q"));
    }

    CDataSetColumn* Numbers(std::vector<double> values)
    {
        // The number is worked out before the element is appended, so the first column gets 1.
        auto& column = columns.emplace_back(std::make_unique<CDataSetColumn>(static_cast<std::uint32_t>(columns.size() + 1)));
        column->SetValues(values.data(), values.size());
        return column.get();
    }

    CRSGraphCurveData* Curve(const char16_t* title, std::vector<double> x, std::vector<double> y)
    {
        // C++ leaves the order of the two Numbers calls open, so either column may get the lower
        // number; tests should not rely on it.
        return graph.AddCurve(CStr(title), Numbers(std::move(x)), 1, Numbers(std::move(y)), 2);
    }

    // Both axes fixed 0 to 100.
    void FixAxes()
    {
        for (auto& node : graph.GetAxes()) {
            CRSGraphAxisData* axis = node.GetObject();
            // With both flags at 0 the limits below count instead of the data's range. Axes added
            // later are not touched.
            axis->autoMinimum = axis->autoMaximum = 0;
            axis->minimum = 0;
            axis->maximum = 100;
        }
    }
};

// Stacking is set before the size and the first show, so the first layout is already the stacked
// one. The caller owns the window and has to destroy it before the graph.
std::unique_ptr<CReportGraphWin> Window(CReportGraphData& graph, int width, int height, bool stacked = false)
{
    auto window = std::make_unique<CReportGraphWin>();
    window->Attach(&graph);
    if (stacked)
        window->SetStackedMode(true);
    window->resize(width, height);
    window->show();
    return window;
}

// The event is delivered before the call returns, so results can be checked on the next line. The
// held buttons are those still down after the event, hence none for a release.
void Mouse(QWidget* window, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

void Drag(QWidget* window, QPoint from, QPoint to)
{
    Mouse(window, QEvent::MouseButtonPress, from, Qt::LeftButton);
    Mouse(window, QEvent::MouseMove, to, Qt::LeftButton);
    Mouse(window, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

TEST(ReportGraphWin, FactoryMakesTheGraphWindowForKindTwo)
{
    std::unique_ptr<CReportDataItemViewBase> view(CreateItemView(2, CStr(u"g")));
    ASSERT_NE(dynamic_cast<CReportGraphWin*>(view.get()), nullptr);
    SPixelSize extent;
    // With no graph attached the fallback size comes back unchanged.
    view->GetExtent(extent, {123, 45});
    EXPECT_EQ(extent.width, 123);
    EXPECT_EQ(extent.height, 45);
}

// Reads back the resolution the view maps with.
struct SResolutionProbe : CReportGraphWin {
    using CReportDataItemViewBase::ScreenResolutionX;
    using CReportDataItemViewBase::ScreenResolutionY;
};

TEST(ReportGraphWin, ScreenResolutionIsAlways96)
{
    SResolutionProbe probe;
    probe.ReadScreenResolution(nullptr);  // the base would read 0 without a window
    EXPECT_EQ(probe.ScreenResolutionX(), 96);
    EXPECT_EQ(probe.ScreenResolutionY(), 96);
}

// Four pixels count as a click and set marker 0 at the point of release, leaving the axes alone.
// Ten pixels zoom: the marker goes and all four limits become fixed.
TEST(ReportGraphWin, ShortDragSetsMarkerZeroAndLongerDragZooms)
{
    SGraph g;
    g.Curve(u"C", {0, 100}, {0, 100});
    g.FixAxes();
    auto window = Window(g.graph, 400, 300);
    const SPixelRect plot = window->GetPlotRect();
    ASSERT_GT(plot.right - plot.left, 100);
    const QPoint start((plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2);

    Drag(window.get(), start, start + QPoint(4, 4));
    EXPECT_TRUE(window->IsMarkerShown(0));
    EXPECT_FALSE(window->IsMarkerShown(1));
    EXPECT_EQ(window->MarkerX(0), start.x() + 4);
    EXPECT_EQ(window->MarkerY(0), start.y() + 4);
    EXPECT_EQ(g.graph.FindAxis(1)->autoMinimum, 0);
    EXPECT_EQ(g.graph.FindAxis(1)->maximum, 100.0);

    Drag(window.get(), start, start + QPoint(10, 10));
    EXPECT_FALSE(window->IsMarkerShown(0));
    // Value = 100 x (pixel - plot left) / plot width on x, upwards from the bottom on y.
    const double xUnit = 100.0 / (plot.right - plot.left);
    // Pixels grow downwards and values upwards, so the lower edge of the dragged area, ten pixels
    // below the start, gives the minimum. In a plot 200 pixels high one pixel is worth 0.5 and the
    // drag spans 5.
    const double yUnit = 100.0 / (plot.bottom - plot.top);
    const CRSGraphAxisData& x = *g.graph.FindAxis(1);
    const CRSGraphAxisData& y = *g.graph.FindAxis(2);
    EXPECT_EQ(x.autoMinimum + x.autoMaximum + y.autoMinimum + y.autoMaximum, 0);
    // Each limit may be off by one pixel's worth, but the span further down must match ten pixels
    // closely.
    EXPECT_NEAR(x.minimum, (start.x() - plot.left) * xUnit, xUnit);
    EXPECT_NEAR(x.maximum, (start.x() + 10 - plot.left) * xUnit, xUnit);
    EXPECT_NEAR(y.minimum, (plot.bottom - start.y() - 10) * yUnit, yUnit);
    EXPECT_NEAR(y.maximum, (plot.bottom - start.y()) * yUnit, yUnit);
    EXPECT_NEAR(x.maximum - x.minimum, 10 * xUnit, 1e-6);
}

TEST(ReportGraphWin, ZoomRectangleAndCrosshairsAreInvertedOverThePicture)
{
    SGraph g;
    g.Curve(u"C", {0, 1}, {0, 1});  // in the plot's bottom-left corner only
    g.FixAxes();
    auto window = Window(g.graph, 400, 300);
    const SPixelRect plot = window->GetPlotRect();
    const QPoint start((plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2);
    const QRgb white = qRgb(255, 255, 255);
    // Taken before the press: the spot is plain background, so a later black pixel can only come
    // from inversion.
    EXPECT_EQ(window->grab().toImage().pixel(start + QPoint(15, 0)), white);
    Mouse(window.get(), QEvent::MouseButtonPress, start, Qt::LeftButton);
    Mouse(window.get(), QEvent::MouseMove, start + QPoint(30, 30), Qt::LeftButton);
    // The rectangle's top edge, white inverted.
    EXPECT_EQ(window->grab().toImage().pixel(start + QPoint(15, 0)), qRgb(0, 0, 0));
    // Coming back to within two pixels before the release turns the drag into a click, so the
    // large rectangle must be undone rather than zoomed to.
    Mouse(window.get(), QEvent::MouseMove, start + QPoint(2, 2), Qt::LeftButton);
    Mouse(window.get(), QEvent::MouseButtonRelease, start + QPoint(2, 2), Qt::NoButton);
    // A click: the crosshair of marker 0 across the plot, the old rectangle gone.
    const QImage shown = window->grab().toImage();
    EXPECT_EQ(shown.pixel(start + QPoint(15, 0)), white);
    EXPECT_EQ(shown.pixel(plot.left + 5, start.y() + 2), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(start.x() + 2, plot.top + 5), qRgb(0, 0, 0));
}

// Without points there is no range to take, so each scale needs a default. A logarithmic axis
// cannot start at 0 and gets 1 for both ends.
TEST(ReportGraphWin, EmptyGraphScalesLinearZeroToOneAndLogarithmicOneToOne)
{
    SGraph g;
    g.graph.AddAxis(kAxisRightY, 3, CStr(u"L"))->linear = 0;
    // Added directly because Curve always uses y axis 2, and this one belongs to the logarithmic
    // axis 3.
    g.graph.AddCurve(CStr(u"L"), g.Numbers({}), 1, g.Numbers({}), 3);
    g.Curve(u"C", {}, {});
    auto window = Window(g.graph, 300, 200);
    const CRSGraphAxisData& linear = *g.graph.FindAxis(1);
    const CRSGraphAxisData& logarithmic = *g.graph.FindAxis(3);
    EXPECT_EQ(linear.dataMinimum, 0.0);
    EXPECT_EQ(linear.dataMaximum, 1.0);
    EXPECT_EQ(logarithmic.dataMinimum, 1.0);
    EXPECT_EQ(logarithmic.dataMaximum, 1.0);
}

// Of NaN, 2 and infinity only the 2 counts, so the data range has no width. The axis views must
// still get finite limits, or drawing would divide by zero or map to no pixel.
TEST(ReportGraphWin, NonFiniteValuesDrawOnFiniteAxes)
{
    SGraph g;
    g.Curve(u"C", {0, 1, 2}, {kNaN, 2, kInf});
    auto window = Window(g.graph, 300, 200);
    QImage image(300, 200, QImage::Format_RGB32);
    QPainter dc(&image);
    window->DrawGraph(dc);
    for (const auto& axis : window->GetAxisViews()) {
        EXPECT_TRUE(std::isfinite(axis->Minimum()));
        EXPECT_TRUE(std::isfinite(axis->Maximum()));
    }
    EXPECT_EQ(g.graph.FindAxis(2)->dataMinimum, 2.0);
    EXPECT_EQ(g.graph.FindAxis(2)->dataMaximum, 2.0);
}

TEST(ReportGraphWin, ALogarithmicAxisScalesToThePositiveValuesOnly)
{
    // A refitted isotherm whose fitted curve starts at pressure 0 and quantity 0.
    SGraph g;
    // Set before the window is made, so its scaling already sees a logarithmic axis.
    g.graph.FindAxis(1)->linear = 0;
    g.Curve(u"measured", {1e-5, 1e-3, 0.1, 0.9}, {10, 50, 120, 200});
    g.Curve(u"fitted", {0, 1e-5, 1e-3, 0.1, 0.9}, {0, 11, 49, 121, 199});
    auto window = Window(g.graph, 300, 200);
    EXPECT_EQ(g.graph.FindAxis(1)->dataMinimum, 1e-5);
    EXPECT_EQ(g.graph.FindAxis(1)->dataMaximum, 0.9);
    // The linear y axis still takes the 0.
    EXPECT_EQ(g.graph.FindAxis(2)->dataMinimum, 0.0);
    // The lowest positive pressure is 1e-5, so the logarithmic view may start at most one decade
    // below it. A 0 let into the range would have no logarithm.
    for (const auto& axis : window->GetAxisViews())
        EXPECT_GE(axis->Minimum(), axis->GetAxis()->linear != 0 ? 0.0 : 1e-6);
}

// The data alone spans 0 to 10. The level line lifts the maximum to 50; had the sloped one
// counted, its 80 would show in the maximum.
TEST(ReportGraphWin, LevelOverlayWidensItsYRangeAndSlopedOneDoesNot)
{
    SGraph g;
    g.Curve(u"C", {0, 1}, {0, 10});
    g.graph.AddOverlayLine(0.0, 50.0, 1, 2)->model = SLinearModelRecord{{0}, {50.0}};
    g.graph.AddOverlayLine(3.0, 80.0, 1, 2);
    auto window = Window(g.graph, 300, 200);
    EXPECT_EQ(g.graph.FindAxis(2)->dataMinimum, 0.0);
    EXPECT_EQ(g.graph.FindAxis(2)->dataMaximum, 50.0);
}

// Four gaps of 15 leave 300 - 60 = 240 pixels, 80 for each strip. The strips run 15 to 95, 110 to
// 190 and 205 to 285, with the last gap ending at 300.
TEST(ReportGraphWin, ThreeCurvesInThreeHundredPixelsStackInEightyPixelStrips)
{
    SGraph g;
    for (const char16_t* title : {u"A", u"B", u"C"})
        g.Curve(title, {0, 1}, {0, 1});
    auto window = Window(g.graph, 400, 300, true);
    ASSERT_EQ(window->GetStrips().size(), 3u);
    std::int32_t top = 15;
    for (const SCurveWithAxes& strip : window->GetStrips()) {
        EXPECT_EQ(strip.top, top);
        EXPECT_EQ(strip.bottom - strip.top, 80);
        top = strip.bottom + 15;
    }
    // Every strip has axes of its own.
    EXPECT_NE(window->GetStrips()[0].yAxis, window->GetStrips()[1].yAxis);
}

TEST(ReportGraphWin, StackedClickSetsMarkerAndDragZoomsItsStrip)
{
    SGraph g;
    for (const char16_t* title : {u"A", u"B"})
        g.Curve(title, {0, 1}, {0, 1});
    auto window = Window(g.graph, 400, 300, true);
    const SCurveWithAxes& second = window->GetStrips().at(1);
    const QPoint inSecond((second.left + second.right) / 2, (second.top + second.bottom) / 2);
    // The notification window hears of each click in a stacked graph.
    struct SCounter : QObject {
        int clicks = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            clicks += event->type() == CReportGraphWin::kStackedClickEvent ? 1 : 0;
            // False lets the event go on to its receiver; the filter only counts.
            return false;
        }
    } counter;
    QWidget notify;
    notify.installEventFilter(&counter);
    window->SetNotifyWindow(&notify);
    Drag(window.get(), inSecond, inSecond + QPoint(3, -3));
    // The notice is posted, not sent, so the count would still be 0 without this.
    QCoreApplication::sendPostedEvents(&notify);
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_TRUE(window->IsMarkerShown(0));
    EXPECT_EQ(window->MarkerY(0), inSecond.y() - 3);
    // The axes were not fixed in this test, so 1 means the click left automatic scaling on.
    EXPECT_EQ(g.graph.FindAxis(1)->autoMinimum, 1);

    Drag(window.get(), inSecond, inSecond + QPoint(20, 20));
    EXPECT_FALSE(window->IsMarkerShown(0));
    // The strips have axes of their own, yet the zoom is written to the graph's axes 1 and 2,
    // where it outlasts a new layout.
    EXPECT_EQ(g.graph.FindAxis(1)->autoMinimum + g.graph.FindAxis(1)->autoMaximum, 0);
    EXPECT_EQ(g.graph.FindAxis(2)->autoMinimum + g.graph.FindAxis(2)->autoMaximum, 0);
    EXPECT_LT(g.graph.FindAxis(2)->minimum, g.graph.FindAxis(2)->maximum);
}

// The command ids of a popup's items, with whether each is checked.
std::vector<std::pair<unsigned, bool>> Items(QMenu* menu, int position)
{
    std::vector<std::pair<unsigned, bool>> items;
    // The position counts the menu's separators too, and the entry there must have a submenu.
    // Separators inside that submenu are skipped.
    QMenu* popup = menu->actions().at(position)->menu();
    for (QAction* action : popup->actions())
        if (!action->isSeparator())
            items.emplace_back(platform::CommandIdOf(action), action->isChecked());
    return items;
}

// Command ids follow the position in each list, not the curve. At first 34200 is A; once A is
// hidden it becomes 34100, and 34200 then means B. An id is therefore good only for the state its
// menu was built from.
TEST(ReportGraphWin, HiddenCurveMovesToTheHiddenListOfTheNextMenu)
{
    SGraph g;
    g.Curve(u"A", {0, 1}, {0, 1});
    g.Curve(u"B", {0, 1}, {1, 0});
    auto window = Window(g.graph, 400, 300);
    using Items_t = std::vector<std::pair<unsigned, bool>>;
    {
        std::unique_ptr<QMenu> menu = window->BuildContextMenu(0, 10, 10);
        ASSERT_TRUE(menu);
        EXPECT_EQ(Items(menu.get(), 3), (Items_t{{34200, true}, {34201, true}}));
        EXPECT_EQ(Items(menu.get(), 5), (Items_t{{34300, false}, {34301, false}}));
        EXPECT_EQ(Items(menu.get(), 6), (Items_t{{34400, false}, {34401, false}}));  // y, then x
        EXPECT_TRUE(menu->actions().at(7)->isEnabled());
    }
    EXPECT_TRUE(window->OnCommand(34200, platform::CommandSource::Menu));
    EXPECT_FALSE(g.graph.GetCurves().begin()->GetObject()->IsVisible());
    // Added between the two menus so that the second one shows the entry at position 7 disabled.
    g.graph.AddAxis(kAxisDepth1, 9, CStr(u"D"));
    std::unique_ptr<QMenu> menu = window->BuildContextMenu(0, 10, 10);
    EXPECT_EQ(Items(menu.get(), 3), (Items_t{{34100, false}, {34200, true}}));
    EXPECT_EQ(Items(menu.get(), 5), (Items_t{{34300, false}}));
    EXPECT_EQ(menu->actions().at(3)->menu()->actions().at(0)->text(), QStringLiteral("A"));
    EXPECT_FALSE(menu->actions().at(7)->isEnabled());  // a graph with a depth axis
    // A hidden curve stays in the graph but gets no view.
    EXPECT_EQ(window->GetCurveViews().size(), 1u);
}

// A one-bit image cannot tell curves apart by colour, so two plain lines would look alike. Drawing
// there switches both to markers with different symbols.
TEST(ReportGraphWin, TwoLineOnlyCurvesOnATwoColourPrinterGetDifferentStyles)
{
    SGraph g;
    g.Curve(u"A", {0, 1}, {0, 1})->SetDrawMode(1);
    g.Curve(u"B", {0, 1}, {1, 0})->SetDrawMode(1);
    auto window = Window(g.graph, 300, 200);
    QImage mono(300, 200, QImage::Format_Mono);
    mono.fill(1);
    {
        QPainter dc(&mono);
        window->DrawGraph(dc);
    }
    const auto& views = window->GetCurveViews();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_TRUE(views[0]->IsMarkerMode());
    EXPECT_TRUE(views[1]->IsMarkerMode());
    EXPECT_NE(views[0]->GetMarkerSymbol(), views[1]->GetMarkerSymbol());
    // In colour they draw as themselves.
    QImage colour(300, 200, QImage::Format_RGB32);
    QPainter dc(&colour);
    window->DrawGraph(dc);
    // The mode is chosen afresh at each drawing, so the same views lose their markers on a colour
    // device.
    EXPECT_FALSE(views[0]->IsMarkerMode());
}

TEST(ReportGraphWin, DialogEndedByTheWindowsDestructionTouchesNothing)
{
    SGraph g;
    g.graph.SetTitle(CStr(u"Kept"));
    g.Curve(u"C", {0, 1}, {0, 1});
    // Released from its owner because the step below deletes the window while its dialog is open;
    // an owner would delete it a second time.
    auto* window = Window(g.graph, 300, 200).release();
    const bool handled = testgui::RunWhileModal([&] { return window->OnCommand(34021, platform::CommandSource::Menu); },
                                                [&](QWidget*) { delete window; });
    // The command still reports itself handled, though its window is gone by the time the dialog
    // returns. After that point it may use no member of the window and must not write a title.
    EXPECT_TRUE(handled);
    EXPECT_EQ(g.graph.GetTitleItem()->GetText(), CStr(u"Kept"));
}

TEST(ReportGraphWin, TextFormsOfTitlesAndCurves)
{
    SGraph g;
    g.graph.SetTitle(CStr(u"T"));
    g.graph.SetSubtitle(CStr(u"S"));
    g.Curve(u"C", {0.001234}, {5});
    auto window = Window(g.graph, 300, 200);
    std::wostringstream text;
    window->WriteText(text);
    // The x value is padded to 16 characters before the tab: eight for 0.001234 and eight spaces.
    // A blank line follows the titles and another ends the curve.
    EXPECT_EQ(text.str(), L"T\nS\n\nC\nP/Po\tQ\n0.001234        \t 5\n\n");
    window->CopyText();
    // The clipboard form has the title but leaves out the subtitle; the curve block is the same.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("T\n\nC\nP/Po\tQ\n0.001234        \t 5\n\n"));
}

TEST(ReportGraphWin, CopyPicturePutsSvgAndPngOnTheClipboard)
{
    SGraph g;
    g.Curve(u"C", {0, 1}, {0, 1});
    auto window = Window(g.graph, 300, 200);
    window->CopyPicture();
    // The clipboard keeps ownership of this data, so the test must not delete it.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // Both forms come from one copy, so a program that pastes can take the vector drawing or the
    // plain image.
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
    EXPECT_TRUE(data->hasImage());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
