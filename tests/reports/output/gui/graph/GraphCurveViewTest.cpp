// Curve, overlay and surface views drawn into images on axes laid out by hand: the plot is
// x 0..100 left to right and y 100..0 bottom to top inside a 120 by 120 image.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/gui/DialogTemplateInstance.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphLegend.h"
#include "reports/model/graph/GraphOverlayData.h"
#include "reports/model/graph/GraphSurfaceData.h"
#include "reports/output/gui/graph/GraphAxisView.h"
#include "reports/output/gui/graph/GraphCurveDlg.h"
#include "reports/output/gui/graph/GraphCurveView.h"
#include "reports/output/gui/graph/GraphLegendDlg.h"
#include "reports/output/gui/graph/GraphLegendView.h"
#include "reports/output/gui/graph/GraphOverlayView.h"
#include "reports/output/gui/graph/GraphSurfaceView.h"
#include "reports/output/gui/graph/ModalDlgManager.h"
#include "tests/reports/output/graph/CurveGraphicsTestSupport.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

namespace {

// The two non-finite inputs of the first curve test: one value that compares unequal to itself,
// and one above every finite value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// qRgb sets alpha to 255, and pixel() on an RGB32 image returns the same, so a pixel filled with
// Qt::white compares equal to this without masking.
const QRgb kWhite = qRgb(255, 255, 255);

// Finds a dialog control by its template id and returns it as the wanted widget class. The result
// is null when the dialog has no template instance or the control is of another class. The dialog
// tests use the pointer directly, so the id and Widget have to match.
template <class Widget>
Widget* Control(QWidget* dialog, int id)
{
    auto* instance = platform::DialogTemplateInstance::FromHost(dialog);
    return instance ? qobject_cast<Widget*>(instance->GetDlgItem(id)) : nullptr;
}

// Builds a column of kind 1 from plain numbers. The caller owns it and has to keep it alive,
// because curves and surfaces are given only the raw pointer.
std::unique_ptr<CDataSetColumn> Numbers(std::vector<double> values)
{
    auto column = std::make_unique<CDataSetColumn>(1);
    column->SetValues(values.data(), values.size());
    return column;
}

using SAxes = TPlotAxes<CRSGraphAxisView>;

// A curve over two owned columns.
struct SCurve {
    // Both columns are declared before data, so they exist when the constructor hands over their
    // pointers and are destroyed only after data, which holds those pointers.
    std::unique_ptr<CDataSetColumn> xs;
    std::unique_ptr<CDataSetColumn> ys;
    CRSGraphCurveData data;

    // Mode 0 draws bars and mode 3 a line with symbols; the default is 1. The other settings are
    // fixed here so that a test changes only what it is about.
    SCurve(std::vector<double> x, std::vector<double> y, std::uint8_t drawMode = 1)
        : xs(Numbers(std::move(x))), ys(Numbers(std::move(y)))
    {
        data.SetColumn(kSlotX, xs.get(), 1);
        data.SetColumn(kSlotY, ys.get(), 2);
        data.SetDrawMode(drawMode);
        data.SetPointFlag(0);  // straight
        data.SetFlagB(0);      // its own width
        // With flag B at 0 this word is the curve's own line width. The dialog test relies on
        // that: it types 3 as the width and reads 3 back from here.
        data.SetOptionWord(1);
    }
};

// The plot covers pixels 0 to 100, so the image leaves a margin to the right and below where parts
// of symbols and lines can land without being cut off by the image.
QImage White()
{
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Counts pixels that differ from the colour in any way, so a faint antialiased edge counts too. A
// result of 0 against white therefore means that nothing visible was drawn.
int CountNot(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != colour ? 1 : 0;
    return n;
}

}  // namespace

// Only the middle row has a finite y. Since both neighbours are missing, no line segment has two
// usable ends, and mode 3 leaves just the one symbol.
TEST(GraphCurveView, NonFiniteValuesAreLeftOutAndTheLineBreaks)
{
    SAxes axes;
    SCurve curve({0, 1, 2}, {kNaN, 2, kInf}, 3);
    CRSGraphCurveView view(&curve.data, &axes.x, &axes.y);
    view.SetClipRect(0, 0, 100, 100);
    // Non-finite rows still count as points, so the count is 3 and not 1. On a logarithmic axis,
    // by contrast, unusable rows leave the arrays altogether.
    EXPECT_EQ(view.GetPointCount(), 3u);
    QImage image = White();
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter dc(&image);
        view.Draw(dc);
    }
    // Only the symbol of (1, 2) is drawn, near pixel (1, 98).
    EXPECT_GT(CountNot(image, kWhite), 0);
    // The copy holds columns 20 to 119. The symbol sits around column 1 and ends well before them,
    // so any ink here would be a stray line.
    EXPECT_EQ(CountNot(image.copy(20, 0, 100, 120), kWhite), 0);
}

TEST(GraphCurveView, LogarithmicYDropsZeroAndNegativeValues)
{
    // The first flag makes the y axis logarithmic, the second the x axis; the overlay test uses
    // them the other way round.
    SAxes axes(true, false);
    SCurve curve({1, 2, 3, 4}, {0, -1, 10, 100});
    CRSGraphCurveView view(&curve.data, &axes.x, &axes.y);
    // Of 0, -1, 10 and 100 the first two have no logarithm and are dropped. The rest are held as
    // log10 values: 10 becomes 1 and 100 becomes 2.
    EXPECT_EQ(view.GetPointCount(), 2u);
    EXPECT_EQ(view.GetPoints().y, (std::vector<double>{1, 2}));
    // All points dropped: nothing drawn.
    SCurve none({1, 2}, {0, -3});
    CRSGraphCurveView empty(&none.data, &axes.x, &axes.y);
    empty.SetClipRect(0, 0, 100, 100);
    QImage image = White();
    {
        QPainter dc(&image);
        empty.Draw(dc);
    }
    EXPECT_EQ(CountNot(image, kWhite), 0);
}

// Along the points x runs 10, 50, 90 and then back to 50 and 10. A function of x allows one y per
// x, but x = 50 has both 30 and 70, so the curve is split at the turn, x = 90.
TEST(GraphCurveView, SmoothCurveRisingThenFallingHasTwoPieces)
{
    SAxes axes;
    SCurve curve({10, 50, 90, 50, 10}, {10, 30, 50, 70, 90});
    curve.data.SetPointFlag(1);
    CRSGraphCurveView view(&curve.data, &axes.x, &axes.y);
    // The pieces are already there before anything is drawn or clipped.
    EXPECT_EQ(view.GetSplinePieceCount(), 2u);
    view.SetClipRect(0, 0, 100, 100);
    QImage image = White();
    QPainter dc(&image);
    view.Draw(dc);
    dc.end();
    // Rows run downwards, so a value y lies at row 100 - y: 30 is at row 70 and 70 at row 30. Both
    // branches must leave ink in column 50.
    EXPECT_NE(image.pixel(50, 70), kWhite);  // through (50, 30)
    EXPECT_NE(image.pixel(50, 30), kWhite);  // and back through (50, 70)
}

// A single point has no neighbour to take a bar width from, so the bar takes the full axis, 0 to
// 100, and not a strip around x = 40.
TEST(GraphCurveView, OnePointBarSpansTheWholeXAxis)
{
    SAxes axes;
    SCurve curve({40}, {50}, 0);
    // Red is in the low byte of the model's colours, so 0x0000FF is qRgb(255, 0, 0) on the image
    // and not blue.
    curve.data.SetSecondColor(0x0000FF);  // red
    curve.data.SetFlagA(0);
    curve.data.SetThirdColor(-1);         // solid
    CRSGraphCurveView view(&curve.data, &axes.x, &axes.y);
    view.SetClipRect(0, 0, 100, 100);
    QImage image = White();
    {
        QPainter dc(&image);
        view.Draw(dc);
    }
    const QRgb red = qRgb(255, 0, 0);
    // Row 75 is y = 25, inside a bar that reaches up to 50. Columns 2 and 98 lie just inside the
    // two ends of the axis, clear of the outline.
    EXPECT_EQ(image.pixel(2, 75), red);
    EXPECT_EQ(image.pixel(98, 75), red);
    EXPECT_EQ(image.pixel(50, 40), kWhite);  // above the bar's top at y pixel 50
}

TEST(GraphCurveView, TextFormUsesTheAxisTitles)
{
    SAxes axes;
    axes.xData.title = CStr(u"P/Po");
    axes.yData.title = CStr(u"Q");
    SCurve curve({0.001234}, {5});
    curve.data.SetTitle(CStr(u"C"));
    CRSGraphCurveView view(&curve.data, &axes.x, &axes.y);
    std::wostringstream out;
    view.WriteText(out);
    // The curve title comes first, then the two axis titles, then one line for each point. The x
    // value is padded with blanks to 16 characters: 8 for 0.001234 and 8 blanks before the tab.
    EXPECT_EQ(out.str(), L"C\nP/Po\tQ\n0.001234        \t 5\n");
}

TEST(GraphCurveView, LinkedChainAndMarkerMode)
{
    SAxes axes;
    SCurve curve({10, 20}, {10, 20});
    auto linked = std::make_unique<CRSGraphCurveData>();
    // The linked curve borrows the columns of the outer one. That holds because curve.data owns
    // the linked curve and is destroyed before the columns.
    linked->SetColumn(kSlotX, curve.xs.get(), 1);
    linked->SetColumn(kSlotY, curve.ys.get(), 2);
    curve.data.LinkCurve(std::move(linked));
    // A fit line has to be set before the view is built for GetFitView to return one below.
    curve.data.SetFitLine(1, 0);
    CRSGraphCurveView view(&curve.data, &axes.x, &axes.y);
    ASSERT_NE(view.GetLinkedView(), nullptr);
    ASSERT_NE(view.GetFitView(), nullptr);
    view.SetMarkerMode(true, 5);
    // Four different numbers, so that an edge swapped on the way to the linked view or the fit
    // view shows up.
    view.SetClipRect(1, 2, 3, 4);
    EXPECT_TRUE(view.GetLinkedView()->IsMarkerMode());
    EXPECT_EQ(view.GetLinkedView()->GetClipRect(), (SPixelRect{1, 2, 3, 4}));
    EXPECT_EQ(view.GetFitView()->GetClipRect(), (SPixelRect{1, 2, 3, 4}));
}

// Curves a and b agree in title and style and share the entry of a, the first one. Curve c has the
// same title but another colour and gets its own, and the untitled curve gets none: four views,
// two entries.
TEST(GraphLegend, OneEntryForCurvesWithOneTitleAndStyle)
{
    SAxes axes;
    SCurve a({10, 20}, {10, 20});
    SCurve b({30, 40}, {30, 40});
    SCurve c({30, 40}, {30, 40});
    SCurve untitled({30, 40}, {30, 40});
    a.data.SetTitle(CStr(u"Sample"));
    b.data.SetTitle(CStr(u"Sample"));
    c.data.SetTitle(CStr(u"Sample"));
    c.data.SetColor(0xFF);  // another colour: its own entry
    std::vector<std::shared_ptr<CRSGraphCurveView>> views;
    for (SCurve* curve : {&a, &b, &c, &untitled})
        views.push_back(std::make_shared<CRSGraphCurveView>(&curve->data, &axes.x, &axes.y));
    SGraphLegend legend;
    legend.placement = 3;  // stacked
    // The layout gets all four views and does the filtering itself, which is why the expected
    // entries are positions 0 and 2 of this list.
    CRSGraphLegendView layout(&legend, views);
    const std::vector<CRSGraphCurveView*> counted = layout.CountedEntries();
    ASSERT_EQ(counted.size(), 2u);
    EXPECT_EQ(counted[0], views[0].get());
    EXPECT_EQ(counted[1], views[2].get());

    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter dc(&image);
    std::int32_t height = 0;
    std::int32_t width = 0;
    layout.Measure(dc, 300, height, width);
    // Stacked entries add up in height while the width is that of one entry. The entry sizes are
    // written by Measure, so they can be read only after the call above.
    EXPECT_EQ(height, 2 * views[0]->GetLegendHeight());
    EXPECT_GT(views[0]->GetLegendHeight(), 0);
    EXPECT_EQ(views[0]->GetLegendWidth(),
              views[0]->GetLegendTotalWidth());  // no linked entry
    EXPECT_EQ(width, views[0]->GetLegendWidth());
    layout.Draw(dc, 10, 10);
    dc.end();
    EXPECT_GT(CountNot(image, kWhite), 0);

    // An untitled entry has no size.
    bool shown = true;
    bool linkedShown = true;
    // A paint device takes one painter at a time, so this one may start only because dc has ended.
    QPainter again(&image);
    // Both flags go in as true, so a false afterwards must have been written by Measure.
    views[3]->Measure(again, shown, linkedShown);
    EXPECT_FALSE(shown);
    EXPECT_EQ(views[3]->GetLegendHeight(), 0);
    EXPECT_EQ(views[3]->GetLegendTotalWidth(), 0);
}

TEST(GraphLegend, GridMeasuresItsEntriesInTheLegendFont)
{
    SAxes axes;
    std::vector<std::unique_ptr<SCurve>> curves;
    std::vector<std::shared_ptr<CRSGraphCurveView>> views;
    for (const char16_t* title : {u"C1", u"C2", u"C3", u"C4", u"C5"}) {  // digits: one width
        // Each curve is allocated on its own because the views keep a pointer to its data. Held by
        // value, the curves would move whenever the vector grows and leave the views with dangling
        // pointers.
        curves.push_back(std::make_unique<SCurve>(std::vector<double>{1, 2}, std::vector<double>{1, 2}));
        curves.back()->data.SetTitle(CStr(title));
        views.push_back(std::make_shared<CRSGraphCurveView>(&curves.back()->data, &axes.x, &axes.y));
    }
    SGraphLegend legend;
    legend.placement = 2;  // grid, bottom-anchored
    CRSGraphLegendView layout(&legend, views);
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter dc(&image);
    std::int32_t height = 0;
    std::int32_t width = 0;
    // Entry sizes are 0 until a first Measure. The test therefore measures once with ample room to
    // learn the cell size, then again with room derived from it.
    const std::int32_t available = views[0]->GetLegendTotalWidth();  // not measured yet: 0
    EXPECT_EQ(available, 0);
    layout.Measure(dc, 1000, height, width);
    const std::int32_t cell = views[0]->GetLegendTotalWidth();
    const std::int32_t h = views[0]->GetLegendHeight();
    // With a cell width of 0 the room below would be 0 too, and the width check could pass without
    // proving anything, so the test stops here.
    ASSERT_GT(cell, 0);
    // Entries of one width: 2 columns in room for 2.5 cells, (2 + 5 - 1) x h / 2 high.
    layout.Measure(dc, cell * 5 / 2, height, width);
    // The room is cut to whole pixels but stays between 2 and 3 cells: a cell of 41 gives 102, and
    // 2 cells need 82, 3 need 123. Five entries in 2 columns fill (2 + 5 - 1) / 2 = 3 rows.
    EXPECT_EQ(layout.GetBlock().columns, 2);
    EXPECT_EQ(height, 3 * h);
    EXPECT_EQ(width, 2 * cell);
}

TEST(GraphOverlayView, FunctionAndVerticalLines)
{
    SAxes axes;
    CRSGraphOverlayData line = CRSGraphOverlayData::StraightLine(1, 0, 1, 2);  // y = x
    CRSGraphOverlayView view(&line, &axes.x, &axes.y);
    view.SetClipRect(0, 0, 100, 100);
    QImage image = White();
    {
        QPainter dc(&image);
        view.Draw(dc);
    }
    // On y = x the value 50 falls on column 50 and row 50, the one place where the flipped y axis
    // gives the same number for both.
    EXPECT_EQ(image.pixel(50, 50), qRgb(0, 0, 0));

    // A vertical line at x = 0 on a logarithmic x axis is not drawn.
    SAxes logarithmic(false, true);
    CRSGraphOverlayData atZero = CRSGraphOverlayData::ValueLine(0, 1, 2);
    // Zero has no logarithm and so no position on this axis; the line has to be left out and not
    // drawn at an edge.
    CRSGraphOverlayView zero(&atZero, &logarithmic.x, &logarithmic.y);
    zero.SetClipRect(0, 0, 100, 100);
    QImage none = White();
    {
        QPainter dc(&none);
        zero.Draw(dc);
    }
    EXPECT_EQ(CountNot(none, kWhite), 0);
    CRSGraphOverlayData atTen = CRSGraphOverlayData::ValueLine(10, 1, 2);
    CRSGraphOverlayView ten(&atTen, &logarithmic.x, &logarithmic.y);
    ten.SetClipRect(0, 0, 100, 100);
    {
        // This draws into the same image, which the check above has shown to be still white, so
        // black at (50, 50) can come only from the line at 10.
        QPainter dc(&none);
        ten.Draw(dc);
    }
    EXPECT_EQ(none.pixel(50, 50), qRgb(0, 0, 0));
}

TEST(GraphSurfaceView, ValueAtTheMaximumIsRed)
{
    SAxes axes;
    auto x = Numbers({0, 100});
    auto back = Numbers({100, 100});
    auto front = Numbers({100, 100});
    CRSGraphSurfaceData surface;
    surface.xColumn = x.get();
    surface.columns = {back.get(), front.get()};
    CRSGraphAxisData depthData(kAxisDepth1, 3);
    // Without depth offsets the front and back series share one set of pixel positions, so the
    // band between them can be worked out from the y axis alone.
    CRSGraphAxisView depth(&depthData);  // no depth offsets measured: the series coincide
    CRSGraphSurfaceView view(&surface, &axes.x, &axes.y, &depth);
    view.SetRect(0, 0, 100, 100);
    // A flat band at the maximum has no area; put the front series at the minimum.
    auto low = Numbers({0, 0});
    // The view was built on the address of surface, so replacing the columns here is enough for
    // the next Draw; the null columns further down rely on the same.
    surface.columns = {back.get(), low.get()};
    QImage image = White();
    {
        QPainter dc(&image);
        view.Draw(dc);
    }
    // The band reaches from 100 at the back to 0 in front, so this pixel is halfway up. It still
    // has the colour of the maximum, not one for the value 50.
    EXPECT_EQ(image.pixel(50, 50), qRgb(254, 0, 1));
    std::wostringstream out;
    view.WriteText(out);
    // Each row has x and then one value for each series in column order, separated by tabs, with
    // no heading line.
    EXPECT_EQ(out.str(), L"0\t100\t0\n100\t100\t0\n");

    // Ids that resolved to nothing draw nothing.
    surface.columns = {nullptr, nullptr};
    QImage none = White();
    {
        QPainter dc(&none);
        view.Draw(dc);
    }
    EXPECT_EQ(CountNot(none, kWhite), 0);
}

// Modes 0 to 3 and the unknown 9 are run with symbol, line style, fill, width and label position
// far out of range. The curve's pixels are not examined: drawing has to finish, and the unknown
// legend placement has to measure as nothing.
TEST(GraphCurveView, OutOfRangeStylesDrawWhatTheyCan)
{
    SAxes axes;
    for (std::uint8_t mode : {0, 1, 2, 3, 9}) {
        SCurve curve({10, 50, 90}, {10, 50, 90}, mode);
        curve.data.SetSymbol(200);
        curve.data.SetLineStyle(99);
        curve.data.SetThirdColor(77);
        curve.data.SetFlagA(0);
        curve.data.SetOptionWord(60000);
        curve.data.SetLabelPosition(50);
        auto labels = std::make_unique<CDataSetColumn>(9);
        for (const char16_t* text : {u"a", u"b", u"c"})
            labels->AppendString(CStr(text));
        curve.data.SetColumn(kSlotLabels, labels.get(), 0);
        curve.data.SetTitle(CStr(u"T"));
        auto view = std::make_shared<CRSGraphCurveView>(&curve.data, &axes.x, &axes.y);
        view->SetClipRect(0, 0, 100, 100);
        SGraphLegend legend;
        legend.placement = 200;
        CRSGraphLegendView layout(&legend, {view});
        QImage image = White();
        QPainter dc(&image);
        view->Draw(dc);
        // Starting from -1 shows that Measure really writes the zeros and does not just leave the
        // values alone.
        std::int32_t h = -1;
        std::int32_t w = -1;
        layout.Measure(dc, 100, h, w);
        layout.Draw(dc, 0, 0);
        EXPECT_EQ(h, 0);
        EXPECT_EQ(w, 0);
    }
}

TEST(GraphCurveDlg, ShowsEnablesAndStoresTheStyle)
{
    SCurve curve({1}, {1}, 0);
    auto linked = std::make_unique<CRSGraphCurveData>();
    curve.data.SetColor(0x123456);
    linked->SetColor(0x123456);
    linked->SetSymbol(12);
    curve.data.LinkCurve(std::move(linked));
    // The linked curve starts with the same colour and symbol as this one. That equality is what
    // makes it follow the symbol change at the end.
    curve.data.SetSymbol(12);      // not in the list
    curve.data.SetThirdColor(3);   // backward diagonal: list place 4
    curve.data.SetLineStyle(7);    // outside 1..4: place 0
    curve.data.SetFlagA(0);
    curve.data.SetTitle(CStr(u"Old"));
    SAxes axes;
    CRSGraphCurveView view(&curve.data, &axes.x, &axes.y);
    QWidget owner;
    CModalDlgManager manager(&owner);
    // EditCurve returns only when the dialog has closed, so the second function does its checks
    // and clicks while the first is still waiting. The stored values are read after both.
    const int result = testgui::RunWhileModal([&] { return view.EditCurve(manager); }, [](QWidget* modal) {
        auto* fill = Control<QComboBox>(modal, CRSGraphCurveDlg::kFillId);
        EXPECT_EQ(fill->currentIndex(), 4);
        EXPECT_EQ(Control<QComboBox>(modal, CRSGraphCurveDlg::kLineStyleId)->currentIndex(), 0);
        // An index of -1 is a combo box with nothing selected, since symbol 12 has no entry to
        // show.
        EXPECT_EQ(Control<QComboBox>(modal, CRSGraphCurveDlg::kSymbolId)->currentIndex(), -1);
        // Bars: fill on, symbols and line off; no point labels: the position is off.
        EXPECT_TRUE(fill->isEnabled());
        EXPECT_FALSE(Control<QComboBox>(modal, CRSGraphCurveDlg::kSymbolId)->isEnabled());
        EXPECT_FALSE(Control<QComboBox>(modal, CRSGraphCurveDlg::kSmoothId)->isEnabled());
        EXPECT_FALSE(Control<QComboBox>(modal, CRSGraphCurveDlg::kLabelPositionId)->isEnabled());
        EXPECT_TRUE(Control<QPushButton>(modal, CRSGraphCurveDlg::kSecondColorId)->isEnabled());
        // Line and symbols with its own width 1: the line style is on.
        Control<QComboBox>(modal, CRSGraphCurveDlg::kDrawModeId)->setCurrentIndex(3);
        auto* defaultWidth = Control<QCheckBox>(modal, CRSGraphCurveDlg::kDefaultWidthId);
        EXPECT_FALSE(defaultWidth->isChecked());
        EXPECT_TRUE(Control<QComboBox>(modal, CRSGraphCurveDlg::kSymbolId)->isEnabled());
        EXPECT_TRUE(Control<QComboBox>(modal, CRSGraphCurveDlg::kLineStyleId)->isEnabled());
        EXPECT_FALSE(fill->isEnabled());
        auto* width = Control<QLineEdit>(modal, CRSGraphCurveDlg::kWidthId);
        width->setText(QStringLiteral("3"));
        // QLineEdit::setText does not emit editingFinished, so the signal is sent by hand to make
        // the dialog take in the new width.
        emit width->editingFinished();
        // Line styles are offered only at width 1, so changing 1 to 3 turns the list off.
        EXPECT_FALSE(Control<QComboBox>(modal, CRSGraphCurveDlg::kLineStyleId)->isEnabled());
        Control<QComboBox>(modal, CRSGraphCurveDlg::kSymbolId)->setCurrentIndex(6);
        Control<QLineEdit>(modal, CRSGraphCurveDlg::kTitleId)->setText(QStringLiteral("New"));
        // Control 1 is the OK button; the click ends the dialog and with it the waiting call.
        Control<QPushButton>(modal, 1)->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(curve.data.GetTitle(), CStr(u"New"));
    EXPECT_EQ(curve.data.GetDrawMode(), 3);
    EXPECT_EQ(curve.data.GetSymbol(), 6);
    EXPECT_EQ(curve.data.GetLinkedCurve()->GetSymbol(), 6);  // it had the same symbol
    EXPECT_EQ(curve.data.GetOptionWord(), 3);
    // The fill was not touched: 3 was shown at place 4 and comes back as 3. The line style makes
    // no such round trip, since 7 was shown at place 0 and is stored as 0.
    EXPECT_EQ(curve.data.GetThirdColor(), 3);
    EXPECT_EQ(curve.data.GetLineStyle(), 0u);
    EXPECT_EQ(curve.data.GetColor(), 0x123456u);
}

TEST(GraphCurveDlg, FillListOrder)
{
    // The position in this array is the place in the list, so both directions are checked from one
    // table: place 4 holds pattern 3 and pattern 3 is found at place 4.
    const std::int32_t patterns[] = {-1, 2, 4, 5, 3, 0, 1};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(CRSGraphCurveDlg::FillPatternAt(i), patterns[i]);
        EXPECT_EQ(CRSGraphCurveDlg::FillIndexOf(patterns[i]), i);
    }
    // A pattern that is not in the list falls back to place 0, that of -1, the solid fill.
    EXPECT_EQ(CRSGraphCurveDlg::FillIndexOf(9), 0);
}

TEST(GraphLegendDlg, StoresPlacementOnOk)
{
    SGraphLegend legend;
    legend.placement = 2;
    std::vector<std::shared_ptr<CRSGraphCurveView>> none;
    CRSGraphLegendView layout(&legend, none);
    QWidget owner;
    CModalDlgManager manager(&owner);
    const int result = testgui::RunWhileModal([&] { return layout.EditLegend(manager); }, [](QWidget* modal) {
        // The radio buttons have consecutive ids in placement order, so placement 2 is the first
        // id plus 2, and choosing the first id plus 5 has to store 5.
        EXPECT_TRUE(Control<QRadioButton>(modal, CRSGraphLegendDlg::kFirstPlacementId + 2)->isChecked());
        Control<QRadioButton>(modal, CRSGraphLegendDlg::kFirstPlacementId + 5)->setChecked(true);
        Control<QPushButton>(modal, 1)->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(legend.placement, 5);
}

}  // namespace VESTRA_TEST_FILE
