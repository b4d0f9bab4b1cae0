// The report page window on the offscreen platform (96 dpi), with small test item
// windows standing in for the text, header and picture windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <sstream>

#include "platform/gui/ControlInfo.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "reports/output/gui/header/ReportHeaderWin.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "tests/reports/output/gui/pages/TestItemWin.h"

namespace VESTRA_TEST_FILE {

namespace {

CTestItemWin* WindowOf(const CReportTypeWin& page, const CReportDataItemBase* item)
{
    for (CReportDataItemViewBase* view : page.GetViews())
        if (view->GetItem() == item)
            return dynamic_cast<CTestItemWin*>(view);
    return nullptr;
}

CReportDataItemBase* AddText(CReportTypeData& report, const char16_t* name, const SReportRect& rect)
{
    CReportDataItemBase* item = report.AddTextItem();
    item->SetName(CStr(name));
    item->SetRect(rect, false);
    return item;
}

struct Fixture : ::testing::Test {
    TestViewsInstalled views;
    CReportTypeData report{CStr(u"Report")};
    CReportHeaderData* header = nullptr;

    void SetUp() override
    {
        header = report.AddHeaderItem();
        header->SetName(CStr(u"header"));
    }
    std::unique_ptr<CReportTypeWin> Page(std::int32_t mode, int width = 600, int height = 400)
    {
        auto page = std::make_unique<CReportTypeWin>(mode);
        page->Create(CStr(u"page"), {0, 0, width, height}, nullptr);
        page->AttachReport(&report);
        return page;
    }
};

using ReportPage = Fixture;

TEST_F(ReportPage, ModesTakeTheHeaderTheRestOrAll)
{
    CReportDataItemBase* text = AddText(report, u"text", {0, 0, 99, 99});
    struct Case {
        std::int32_t mode;
        std::vector<const CReportDataItemBase*> items;
    };
    const Case cases[] = {
        {CReportTypeWin::kHeaderOnly, {header}},
        {CReportTypeWin::kBodyOnly, {text}},
        {CReportTypeWin::kWholePage, {header, text}},
    };
    for (const Case& c : cases) {
        auto page = Page(c.mode);
        std::vector<const CReportDataItemBase*> shown;
        for (CReportDataItemViewBase* view : page->GetViews())
            shown.push_back(view->GetItem());
        EXPECT_EQ(shown, c.items) << c.mode;
        EXPECT_TRUE(IsReportPageWindow(page.get()));
        EXPECT_EQ(platform::ControlIdOf(page.get()), 7453);
    }
    EXPECT_FALSE(IsReportPageWindow(nullptr));
    QWidget plain;
    EXPECT_FALSE(IsReportPageWindow(&plain));
}

TEST_F(ReportPage, AHeaderAloneSitsAtTheOriginInItsOwnSize)
{
    AddText(report, u"text", {0, 0, 99, 99});
    auto page = Page(CReportTypeWin::kHeaderOnly);
    // 75..775 x 25..25 at 96 dpi: 72..745 x 24..25.
    EXPECT_EQ(WindowOf(*page, header)->geometry(), QRect(0, 0, 673, 1));
    EXPECT_EQ(header->GetRect(), (SReportRect{75, 25, 775, 25}));
}

TEST_F(ReportPage, TheBodyLiesBelowTheHeaderAndLinkedItemsBelowTheirTargets)
{
    CReportDataItemBase* first = AddText(report, u"first", {0, 0, 99, 99});
    CReportDataItemBase* second = AddText(report, u"second", {200, 0, 299, 49});
    second->LinkTo(first, 10);
    auto page = Page(CReportTypeWin::kWholePage);
    // Below first: top 99 + 1 + 10 = 110, left kept.
    EXPECT_EQ(second->GetRect(), (SReportRect{200, 110, 299, 159}));
    // The body's vertical offset is the header's bottom + 1 = 26: (26 × 96 + 50) / 100 = 25.
    EXPECT_EQ(WindowOf(*page, first)->geometry().top(), 25);
    EXPECT_EQ(WindowOf(*page, second)->geometry().top(), 25 + (110 * 96 + 50) / 100);
}

TEST_F(ReportPage, BadLinksNeverHang)
{
    // a below c, b below a, c below b: a circle.
    CReportDataItemBase* a = AddText(report, u"a", {0, 0, 99, 99});
    CReportDataItemBase* b = AddText(report, u"b", {0, 200, 99, 299});
    CReportDataItemBase* c = AddText(report, u"c", {0, 400, 99, 499});
    b->LinkTo(a, 0);
    c->LinkTo(b, 0);
    a->LinkTo(c, 0);
    // A link to an item of another report has no target on this page.
    CReportTypeData elsewhere(CStr(u"Elsewhere"));
    CReportDataItemBase* stranger = elsewhere.AddTextItem();
    CReportDataItemBase* lost = AddText(report, u"lost", {300, 700, 399, 799});
    lost->LinkTo(stranger, 5);

    auto page = Page(CReportTypeWin::kBodyOnly);
    EXPECT_EQ(WindowOf(*page, lost)->GetLinkedView(2), nullptr);
    EXPECT_EQ(lost->GetRect(), (SReportRect{300, 700, 399, 799}));

    QImage device = DeviceAt(100);
    QPainter dc(&device);
    page->PreparePrint(dc, {0, 0, 800, 1000});
    EXPECT_GE(page->CountPrintPages(dc), 1);
    for (const CReportDataItemBase* item : {a, b, c, lost})
        EXPECT_EQ(WindowOf(*page, item)->GetPageSegments().size(), 1u);
}

TEST_F(ReportPage, NarrowContentCollapsesTheHorizontalRange)
{
    AddText(report, u"text", {0, 0, 99, 99});
    AddText(report, u"more", {0, 200, 199, 299});
    auto page = Page(CReportTypeWin::kBodyOnly);
    EXPECT_TRUE(page->GetHorizontalScroll().IsCollapsed());
    EXPECT_FALSE(page->horizontalScrollBar()->isVisible());
}

TEST_F(ReportPage, ALineScrollOnAPage400PixelsHighMoves50)
{
    CReportDataItemBase* tall = AddText(report, u"tall", {0, 0, 99, 1999});
    AddText(report, u"other", {0, 2000, 99, 2099});
    auto page = Page(CReportTypeWin::kBodyOnly, 600, 400);
    ASSERT_EQ(page->viewport()->height(), 400);
    page->OnVScroll(kScrollLineDown);
    EXPECT_EQ(page->GetVerticalScroll().position, 50);
    EXPECT_EQ(WindowOf(*page, tall)->geometry().top(), -50);
    // The item windows pass the scrolling keys on: Down a line, Ctrl+Down sideways (where
    // there is nothing to scroll), Home to the top.
    CTestItemWin* window = WindowOf(*page, tall);
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(page->GetVerticalScroll().position, 100);
    QTest::keyClick(window, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(page->GetVerticalScroll().position, 100);
    EXPECT_EQ(page->GetHorizontalScroll().position, 0);
    QTest::keyClick(window, Qt::Key_Home);
    EXPECT_EQ(page->GetVerticalScroll().position, 0);
    EXPECT_EQ(window->geometry().top(), 0);
}

TEST_F(ReportPage, ContentAboveTheReachOfTheRangeEndsTheScrollUpdate)
{
    // Content 191 pixels high whose top (-100 × 96 + 50) / 100 = -95 lies above the
    // position 0, while the fresh page's range reaches no lower than 0: the first update
    // tries the scroll once and goes on to set the range.
    AddText(report, u"up", {0, -100, 99, -1});
    AddText(report, u"down", {0, 0, 99, 99});
    auto page = Page(CReportTypeWin::kBodyOnly);
    EXPECT_EQ(page->GetVerticalScroll(), (SScrollInfo{-95, 400, 400, 0}));
    // Now the range reaches the top: the page scrolls up to it and the range collapses.
    page->UpdateScrollRanges();
    EXPECT_EQ(page->GetVerticalScroll(), (SScrollInfo{-95, -95, 400, -95}));
}

TEST_F(ReportPage, WriteTextPutsTheHeaderFirst)
{
    AddText(report, u"above", {0, 0, 99, 9});  // above the header's top of 25
    AddText(report, u"below", {0, 500, 99, 509});
    auto page = Page(CReportTypeWin::kWholePage);
    std::wostringstream out;
    page->WriteText(out);
    EXPECT_EQ(out.str(), L"header\r\nabove\r\nbelow\r\n");
    CReportTypeWin detached(CReportTypeWin::kWholePage);
    std::wostringstream none;
    detached.WriteText(none);
    EXPECT_TRUE(none.str().empty());
}

// A table's copy lets events run; the page closing or its views going meanwhile ends
// the text where it is, without touching the views it had listed.
TEST_F(ReportPage, WriteTextStopsWhenThePageOrItsViewsGoDuringAView)
{
    const CReportDataItemBase* first = AddText(report, u"first", {0, 100, 99, 109});
    AddText(report, u"second", {0, 200, 99, 209});
    {
        auto page = Page(CReportTypeWin::kWholePage);
        WindowOf(*page, first)->onWriteText = [&] { page->AttachReport(nullptr); };
        std::wostringstream out;
        page->WriteText(out);
        EXPECT_EQ(out.str(), L"header\r\nfirst");
    }
    {
        auto page = Page(CReportTypeWin::kWholePage);
        WindowOf(*page, first)->onWriteText = [&] { page.reset(); };
        std::wostringstream out;
        CReportTypeWin* writing = page.get();
        writing->WriteText(out);
        EXPECT_EQ(page, nullptr);
        EXPECT_EQ(out.str(), L"header\r\nfirst");
    }
    // Events that leave the views as they were change nothing.
    auto page = Page(CReportTypeWin::kWholePage);
    int calls = 0;
    WindowOf(*page, first)->onWriteText = [&] { ++calls; };
    std::wostringstream out;
    page->WriteText(out);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(out.str(), L"header\r\nfirst\r\nsecond\r\n");
}

TEST_F(ReportPage, PrintHeaderShowsThePageTextWhilePrinting)
{
    // The real header window, its parts drawn by test windows.
    ItemViewMakerSeam() = [](std::uint32_t kind) -> CReportDataItemViewBase* {
        if (kind == kItemHeader)
            return new CReportHeaderWin();
        return new CTestItemWin();
    };
    header->SetPageNumber(9);  // "Page 9"
    AddText(report, u"text", {0, 100, 99, 199});
    auto page = Page(CReportTypeWin::kWholePage);
    STableColumnInfo* cell = header->GetIdentificationTable()->GetColumn(2);
    ASSERT_NE(cell, nullptr);
    auto* headerWin = dynamic_cast<CReportHeaderWin*>(page->GetHeaderView());
    ASSERT_NE(headerWin, nullptr);
    auto* identWin = dynamic_cast<CTestItemWin*>(headerWin->FindChild(header->GetIdentificationTable()));
    ASSERT_NE(identWin, nullptr);
    CStr whileDrawn;
    identWin->onDraw = [&] { whileDrawn = cell->GetCellText(0); };

    QImage device(8, 8, QImage::Format_RGB32);
    QPainter dc(&device);
    page->PreparePrint(dc, {0, 0, 800, 1000});
    page->PrintPage(dc, 0, 1, 3);
    EXPECT_EQ(whileDrawn, CStr(u"Page 2 of 3"));
    EXPECT_EQ(cell->GetCellText(0), CStr(u"Page 9"));
    page->PrintHeader(dc, 4, 0);
    EXPECT_EQ(whileDrawn, CStr(u"Page 5"));
    EXPECT_EQ(cell->GetCellText(0), CStr(u"Page 9"));
}

TEST_F(ReportPage, WrittenAsNumberedTextTheHeaderShowsItsNumberWhileWritten)
{
    ItemViewMakerSeam() = [](std::uint32_t kind) -> CReportDataItemViewBase* {
        if (kind == kItemHeader)
            return new CReportHeaderWin();
        return new CTestItemWin();
    };
    header->SetPageNumber(1);  // every generated report's header says "Page 1"
    auto page = Page(CReportTypeWin::kWholePage);
    STableColumnInfo* cell = header->GetIdentificationTable()->GetColumn(2);
    ASSERT_NE(cell, nullptr);
    auto* headerWin = dynamic_cast<CReportHeaderWin*>(page->GetHeaderView());
    ASSERT_NE(headerWin, nullptr);
    auto* identWin = dynamic_cast<CTestItemWin*>(headerWin->FindChild(header->GetIdentificationTable()));
    ASSERT_NE(identWin, nullptr);
    std::vector<CStr> whileWritten;
    identWin->onWriteText = [&] { whileWritten.push_back(cell->GetCellText(0)); };
    for (std::int32_t number = 1; number <= 3; ++number) {
        std::wostringstream out;
        page->WriteText(out, number, 3);
    }
    std::wostringstream unnumbered;
    page->WriteText(unnumbered);
    EXPECT_EQ(whileWritten, (std::vector<CStr>{CStr(u"Page 1 of 3"), CStr(u"Page 2 of 3"), CStr(u"Page 3 of 3"),
                                               CStr(u"Page 1")}));
    EXPECT_EQ(cell->GetCellText(0), CStr(u"Page 1"));
}

TEST_F(ReportPage, AHeaderAndOneGraphPrintAsOnePage)
{
    CReportDataItemBase* graph = report.AddGraphItem();
    graph->SetRect({0, 0, 699, 3000}, false);
    auto page = Page(CReportTypeWin::kWholePage);
    QImage device = DeviceAt(100);
    QPainter dc(&device);
    page->PreparePrint(dc, {0, 0, 800, 1000});
    EXPECT_EQ(page->CountPrintPages(dc), 1);
    EXPECT_LT(graph->GetRect().bottom, 1000);
}

TEST_F(ReportPage, TabAndShiftTabWalkTheEditableItemsOfTwoJoinedPages)
{
    CReportDataItemBase* t1 = AddText(report, u"t1", {0, 0, 99, 99});
    CReportDataItemBase* t2 = AddText(report, u"t2", {0, 200, 99, 299});
    t2->SetFlags(0);  // not editable
    CReportDataItemBase* t3 = AddText(report, u"t3", {0, 400, 99, 499});
    header->SetFlags(0);
    CReportTypeData other(CStr(u"Other"));
    CReportDataItemBase* u1 = AddText(other, u"u1", {0, 0, 99, 99});
    CReportDataItemBase* u2 = AddText(other, u"u2", {0, 200, 99, 299});

    auto upper = Page(CReportTypeWin::kWholePage);
    auto lower = std::make_unique<CReportTypeWin>(CReportTypeWin::kBodyOnly);
    lower->Create(CStr(u"lower"), {0, 0, 600, 400}, nullptr);
    lower->AttachReport(&other);
    lower->JoinFocusRing(WindowOf(*upper, t1));

    CTestItemWin* w1 = WindowOf(*upper, t1);
    w1->TakeFocus();
    const auto focused = [&]() -> const CReportDataItemBase* {
        for (const CReportTypeWin* page : {upper.get(), lower.get()})
            for (CReportDataItemViewBase* view : page->GetViews())
                if (view->HasFocus())
                    return view->GetItem();
        return nullptr;
    };
    const CReportDataItemBase* forward[] = {t3, u1, u2, t1};
    for (const CReportDataItemBase* expected : forward) {
        QTest::keyClick(WindowOf(*upper, focused()) ? static_cast<QWidget*>(WindowOf(*upper, focused()))
                                                    : WindowOf(*lower, focused()),
                        Qt::Key_Tab);
        EXPECT_EQ(focused(), expected);
    }
    QTest::keyClick(w1, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), u2);
    EXPECT_EQ(WindowOf(*upper, t2)->HasFocus(), false);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
