// The item view part: mapping, the window factory, held hints, print placement on a
// 100 dpi device (a device pixel is 1/100 inch), chains and the frame of a window.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <memory>

#include "reports/model/items/ReportTextData.h"
#include "reports/output/gui/pages/ReportDataItemViewBase.h"
#include "tests/reports/output/gui/pages/TestItemWin.h"

namespace VESTRA_TEST_FILE {

namespace {

// The tests place one report item, held in 1/100 inch, on a 96 dpi screen and on printed pages,
// and compare the rectangles with values worked out by hand. The item and its view are linked by
// Init, after which changes to either side reach the other through mapping and hints. Printing is
// done through a painter on an image, and chained views are placed in link order because a lower
// one reads the segments of those above it. Later tests cover a view that keeps its own rectangle,
// and real windows that take clicks.
const SPixelRect kPage{0, 0, 800, 1100};       // H = 1100
const SPixelRect kPrintable{0, 100, 800, 1000};  // T 100, PB 1000

struct Fixture : ::testing::Test {
    QWidget screen;  // a 96 dpi window of the offscreen platform
    CReportTextData item;
    CTestItemWin view;
    // Must stay declared before dc: the painter is opened on this image, and a paint device has to
    // outlive its painter.
    QImage device = DeviceAt(100);
    QPainter dc{&device};

    // The expected pixels hold only at 96 dpi, so another resolution stops the test before its
    // body runs.
    void SetUp() override { ASSERT_EQ(screen.logicalDpiX(), 96); }
    ~Fixture() override { dc.end(); }
};

using ItemViewBase = Fixture;

// Until Init supplies a window to read the resolution from, the mapping gives an empty rectangle.
// Afterwards the offset is added before scaling: top (200 + 50) × 96 / 100 = 240. Right and bottom
// gain one pixel, so 399 gives 383 + 1 = 384.
TEST_F(ItemViewBase, ScreenRectangleNeedsTheResolution)
{
    item.SetRect({100, 200, 399, 299}, false);
    view.Attach(&item);
    view.SetVerticalOffset(50);
    EXPECT_EQ(view.GetScreenRect(), (SPixelRect{}));
    view.Init(&item, &screen);
    EXPECT_EQ(view.GetScreenRect(), (SPixelRect{96, 240, 384, 336}));
    EXPECT_EQ(view.GetPageWindow(), nullptr);
}

TEST_F(ItemViewBase, FactoryMakesNothingForUnknownKinds)
{
    EXPECT_EQ(CreateItemView(7, CStr(u"key")), nullptr);
    EXPECT_EQ(CreateItemView(5, CStr(u"key")), nullptr);
    TestViewsInstalled installed;
    EXPECT_EQ(CreateItemView(7, CStr(u"key")), nullptr);
    // The caller owns what the factory returns. Kind 3 is asked for only after the test views are
    // installed, while kind 7 yields null before and after.
    std::unique_ptr<CReportDataItemViewBase> made(CreateItemView(3, CStr(u"key")));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), CStr(u"key"));
}

// Move, resize and move again while held give two hints, not three: a repeated hint merges into
// the first one and keeps its place in the order.
TEST_F(ItemViewBase, HeldHintsAreHandledOnceInFirstRaisedOrder)
{
    view.Init(&item, &screen);
    view.HoldUpdates(true);
    item.Move(10, 10, true);
    item.Resize(50, 50, true);
    item.Move(20, 20, true);
    EXPECT_TRUE(view.handled.empty());
    view.HoldUpdates(false);
    EXPECT_EQ(view.handled, (std::vector<std::uint32_t>{kHintMoved, kHintResized}));
}

TEST_F(ItemViewBase, PrintPlacement)
{
    struct Case {
        SReportRect rect;
        std::uint8_t flags;
        bool fit;
        std::int32_t page;
        SPixelRect segment;   // all zeros: none
        SReportRect after;    // the item's rectangle afterwards
    };
    const Case cases[] = {
        {{0, 2500, 99, 2800}, 0, false, 2, {0, 498, 99, 798}, {0, 2500, 99, 2800}},
        {{0, 2500, 99, 3100}, 0, false, 3, {0, 100, 99, 700}, {0, 2500, 99, 3100}},
        // Shrunk to the room left: bottom 2500 - 1 + 1000 - 498 = 3001, written back.
        {{0, 2500, 99, 3100}, 0, true, 2, {0, 498, 99, 999}, {0, 2500, 99, 3001}},
        // Taller than a fresh page: dropped when kept on one page, else cut at PB.
        {{0, 2500, 99, 3500}, kItemKeepOnOnePage, false, 0, {}, {0, 2500, 99, 3500}},
        {{0, 2500, 99, 3500}, 0, false, 3, {0, 100, 99, 1000}, {0, 2500, 99, 3500}},
    };
    for (const Case& c : cases) {
        item.SetRect(c.rect, false);
        item.SetFlags(c.flags);
        view.Init(&item, &screen);
        const std::int32_t page = c.fit ? view.FitOnPage(dc, kPage, kPrintable) : view.PlaceOnPage(dc, kPage, kPrintable);
        EXPECT_EQ(page, c.page) << c.rect.bottom;
        // For a dropped item this asks page 0 and expects the all-zero rectangle.
        EXPECT_EQ(view.GetPageSegmentRect(c.page), c.segment) << c.rect.bottom;
        // The same view serves all the cases, so a count of one also shows that segments of an
        // earlier case do not pile up.
        EXPECT_EQ(view.GetPageSegments().size(), c.segment == SPixelRect{} ? 0u : 1u);
        EXPECT_EQ(item.GetRect(), c.after);
    }
}

TEST_F(ItemViewBase, AnEmptyPrintableAreaPutsTheItemOnPageZero)
{
    item.SetRect({0, 2500, 99, 3100}, false);
    view.Init(&item, &screen);
    // Top equals bottom here, so there is no room to place or shrink into. Both calls answer 0,
    // and the item's rectangle must not be rewritten.
    EXPECT_EQ(view.PlaceOnPage(dc, {0, 0, 800, 100}, {0, 100, 800, 100}), 0);
    EXPECT_EQ(view.FitOnPage(dc, {0, 0, 800, 0}, {0, 0, 800, 0}), 0);
    EXPECT_EQ(item.GetRect(), (SReportRect{0, 2500, 99, 3100}));
}

TEST_F(ItemViewBase, AnItemBelowAChainFollowsItsLastSegment)
{
    CReportTextData left, right, below;
    left.SetRect({0, 2500, 99, 2800}, false);   // page 2, 498 to 798
    right.SetRect({100, 2500, 199, 2850}, false);  // page 2, 498 to 848
    below.SetRect({0, 0, 99, 100}, false);
    below.LinkTo(&left, 12);
    CTestItemWin l, r, b;
    l.Init(&left, &screen);
    r.Init(&right, &screen);
    b.Init(&below, &screen);
    r.LinkBeside(&l);
    b.LinkBelow(&l);
    // Both upper views are placed before b, which takes its top from their segments. Its own item
    // top of 0 plays no part, only its height of 100: 860 + 100 = 960.
    l.PlaceOnPage(dc, kPage, kPrintable);
    r.PlaceOnPage(dc, kPage, kPrintable);
    EXPECT_EQ(l.GetLastChainView(2), &r);
    EXPECT_EQ(b.PlaceOnPage(dc, kPage, kPrintable), 2);
    EXPECT_EQ(b.GetPageSegmentRect(2), (SPixelRect{0, 860, 99, 960}));  // 848 + 12
    // The chain's bottom is in item units and one past the deepest item: 2850 + 1.
    EXPECT_EQ(l.GetChainBottom(2), 2851);
}

// Two views that name each other would trap a plain walk along the links. The walks have to end
// and still give a usable result, whichever view they stop at.
TEST_F(ItemViewBase, ChainWalksEndOnCircularLinks)
{
    CReportTextData other;
    CTestItemWin second;
    view.Init(&item, &screen);
    second.Init(&other, &screen);
    view.LinkBeside(&second);
    second.LinkBeside(&view);
    view.LinkBeside(&view);  // refused
    EXPECT_EQ(view.GetLinkedView(0), &second);
    EXPECT_GE(view.GetChainBottom(2), 1);
    EXPECT_NE(view.GetLastChainView(2), nullptr);
}

TEST_F(ItemViewBase, DeviceRectangleComesBackUnchangedAt600Dpi)
{
    QImage fine = DeviceAt(600);
    QPainter fineDc(&fine);
    item.SetRect({100, 200, 399, 299}, false);
    view.Init(&item, &screen);
    const SPixelRect device = view.GetDeviceRect(fineDc);
    // At 600 dpi each unit is exactly six pixels, and no extra pixel is added at the right and
    // bottom as on the screen. That is why the way back loses nothing.
    EXPECT_EQ(device, (SPixelRect{600, 1200, 2394, 1794}));
    view.SetDeviceRect(fineDc, device);
    EXPECT_EQ(item.GetRect(), (SReportRect{100, 200, 399, 299}));
    // A twip is 1/1440 inch, so the factor is 2.4 with rounding: 2394 × 2.4 = 5745.6 gives 5746.
    EXPECT_EQ(view.DeviceToTwips(device), (SPixelRect{1440, 2880, 5746, 4306}));
}

TEST_F(ItemViewBase, OwnRectangleMode)
{
    item.SetRect({100, 200, 399, 299}, false);
    view.Init(&item, &screen);
    // From here on moves and sizes change the view's rectangle and leave the item alone.
    view.UpdateRect();
    view.handled.clear();
    view.MoveTo(0, 0, true);
    // Only the near corner moves in this mode; right and bottom stay at 384 and 288.
    EXPECT_EQ(view.GetScreenRect(), (SPixelRect{0, 0, 384, 288}));
    EXPECT_EQ(item.GetRect(), (SReportRect{100, 200, 399, 299}));
    view.ResizeTo(10, 20, true);
    // The far edges are inclusive here: 0 + 10 - 1 = 9 and 0 + 20 - 1 = 19.
    EXPECT_EQ(view.GetScreenRect(), (SPixelRect{0, 0, 9, 19}));
    view.MoveTo(0, 0, true);  // unchanged: no hint
    EXPECT_EQ(view.handled, (std::vector<std::uint32_t>{kHintMoved, kHintResized}));
}

TEST_F(ItemViewBase, OnlyAnInteractiveItemsWindowHasAFrameAndTakesTheFocusOnAClick)
{
    for (const std::uint8_t flags : {std::uint8_t{0}, std::uint8_t{kItemInteractive}}) {
        CReportTextData textItem;
        textItem.SetFlags(flags);
        textItem.SetRect({0, 0, 99, 99}, false);
        QWidget page;
        page.resize(300, 300);
        auto* window = new CTestItemWin();
        window->Init(&textItem, &page);
        window->CreateItemWindow(&textItem, &page);
        page.show();
        // Qt gives keyboard focus only inside the active window, so without this the click could
        // not show a focus.
        QApplication::setActiveWindow(&page);
        QTest::mouseClick(window, Qt::LeftButton);
        const bool interactive = flags != 0;
        EXPECT_EQ(window->contentsMargins().left(), interactive ? 2 : 0);
        EXPECT_EQ(window->HasFocus(), interactive);
    }
}

}  // namespace

namespace {

// In item mode the pixel operations reach the item in 1/100 inch at 96 dpi with the
// vertical offset 50 taken off: (v × 100 + 50) / 96.
TEST_F(ItemViewBase, PixelChangesReachTheItem)
{
    // With no item attached yet, the logical rectangle is empty.
    EXPECT_EQ(view.GetLogicalRect(), (SReportRect{}));
    item.SetRect({0, 0, 49, 49}, false);
    view.Init(&item, &screen);
    view.SetVerticalOffset(50);
    view.MoveTo(96, 240, true);
    // Top: (240 × 100 + 50) / 96 = 250, less the offset 50 gives 200. The item keeps its size, so
    // right is 100 + 49.
    EXPECT_EQ(item.GetRect(), (SReportRect{100, 200, 149, 249}));
    view.SetHeight(96, true);
    EXPECT_EQ(item.GetRect(), (SReportRect{100, 200, 149, 299}));
    view.SetPixelRect({96, 240, 384, 336}, true);
    // Edges given as a rectangle are mapped as they are, without taking one off: 384 gives 400.
    // Sizes do take one off: 192 pixels are 200 units, and 100 + 200 - 1 = 299.
    EXPECT_EQ(item.GetRect(), (SReportRect{100, 200, 400, 300}));
    view.ResizeTo(192, 96, true);
    EXPECT_EQ(item.GetRect(), (SReportRect{100, 200, 299, 299}));
    SPixelSize extent;
    // The second argument is a fallback size, not used here because the view has an item.
    view.GetExtent(extent, {1, 1});
    EXPECT_EQ(extent.width, 288 - 96);   // screen 96 .. (299 × 96 + 50) / 100 + 1 = 288
    EXPECT_EQ(extent.height, 336 - 240);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
