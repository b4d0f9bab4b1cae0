#pragma once
// CReportTypeWin: the window that shows one report as a page: one item window per item,
// each placed at its item's rectangle (or below or beside the item it links to), both
// scroll bars over the union of the item windows. Mode 0 shows the report's header only,
// mode 1 everything but the header, mode 2 everything (the hidden pages that print and
// export). The page also counts and prints printer pages and writes itself as text.

#include <QAbstractScrollArea>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "core/text/Str.h"
#include "reports/model/items/ReportList.h"
#include "reports/output/pages/PageScroll.h"
#include "reports/output/pages/PixelRect.h"
#include "reports/output/pages/ReportTypeDataNotify.h"

class CAnchorWalk;
class CFocusItem;
class CReportDataItemViewBase;
class CReportTypeData;
class QPainter;

class CReportTypeWin : public QAbstractScrollArea, public CReportTypeDataNotify {
public:
    static constexpr std::uint32_t kTag = 0x371D0001;
    static constexpr std::uint32_t kTagHigh = 0x371D;
    static constexpr int kControlId = 7453;

    enum EPageMode : std::int32_t { kHeaderOnly = 0, kBodyOnly = 1, kWholePage = 2 };

    explicit CReportTypeWin(std::int32_t mode = kWholePage);
    ~CReportTypeWin() override;

    // Creates the window (a visible child of parent at rect, pixels) and fills it.
    void Create(const CStr& name, const SPixelRect& rect, QWidget* parent);

    // Deletes every item window and shows the report (null: none).
    void Attach(CReportTypeData* report) override;
    // The report changed: hint 5 is passed on to the item windows, any other rebuilds them.
    void OnUpdate(std::uint32_t hint) override;
    // Asks every item window to redraw itself.
    virtual void RefreshViews();
    // Places the item windows again and sets the scroll ranges.
    virtual void OnLayoutChanged();

    void ResolveLinks();
    CReportDataItemViewBase* FindLinkTarget(std::int32_t id, const CStr& name) const;
    void LayoutItems();
    void UpdateScrollRanges();
    void RepositionViews();
    void ScrollIntoView(CReportDataItemViewBase* view);
    void ScrollHorizontally(std::int32_t delta);
    void SortViewsByTop();
    // Joins every item window of the page into the focus ring of ringItem.
    void JoinFocusRing(CFocusItem* ringItem);

    // Scroll requests (the scroll codes of PageScroll.h); track is the thumb's position.
    void OnVScroll(std::int32_t code, std::int32_t track = 0);
    void OnHScroll(std::int32_t code, std::int32_t track = 0);
    const SScrollInfo& GetHorizontalScroll() const { return m_hScroll; }
    const SScrollInfo& GetVerticalScroll() const { return m_vScroll; }

    // Printing on dc: the printable rectangle (printer pixels), then the page count, then
    // each page with its number (from 0) and the total (0: none shown).
    void PreparePrint(QPainter& dc, const SPixelRect& printable);
    std::int32_t CountPrintPages(QPainter& dc);
    void PrintPage(QPainter& dc, std::int32_t pageIndex, std::int32_t pageNumber, std::int32_t pageTotal);
    void PrintHeader(QPainter& dc, std::int32_t pageNumber, std::int32_t pageTotal);
    std::int32_t GetPageCount() const { return m_pageCount; }

    // The page as text: the header first, then every other item, each ending in CR LF.
    // The page as text, the header first. With a page number (from 1) the header's page
    // cell shows that number, and of pageTotal when it is above 0, while it is written.
    void WriteText(std::wostream& out, std::int32_t pageNumber = 0, std::int32_t pageTotal = 0);
    // Every item but the header in its ECD form.
    void WriteEcd(std::wostream& out);

    std::uint32_t GetTag() const { return m_tag; }
    std::int32_t GetMode() const { return m_mode; }
    const CStr& GetPageName() const { return m_pageName; }
    // The item windows in list order.
    std::vector<CReportDataItemViewBase*> GetViews() const;
    CReportDataItemViewBase* GetHeaderView() const { return m_headerView; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    using ViewList = CPtrDList<CReportDataItemViewBase, CStr>;

    void DeleteViews();
    void RebuildViews();
    void PlaceLinkedView(CReportDataItemViewBase* view, CAnchorWalk& walk);
    std::int32_t PaginateView(QPainter& dc, CReportDataItemViewBase* view, CAnchorWalk& walk);
    void ScrollTo(bool vertical, std::int32_t position);
    void ApplyScrollBars();
    void OnScroll(bool vertical, std::int32_t code, std::int32_t track);

    std::uint32_t m_tag = kTag;
    CStr m_pageName;
    ViewList m_views;
    CReportDataItemViewBase* m_headerView = nullptr;
    // Counts the views deleted: a walk that lets events run (a table's copy) sees from it
    // that the views it holds may be gone.
    std::uint32_t m_viewsDeleted = 0;
    std::int32_t m_mode;
    SPixelRect m_firstPageRect;
    SPixelRect m_bodyRect;
    std::int32_t m_pageCount = 0;
    std::int32_t m_printOffsetX = 0;
    std::int32_t m_printOffsetY = 0;
    SScrollInfo m_hScroll;
    SScrollInfo m_vScroll;
    bool m_created = false;
    bool m_settingBars = false;
};

// Whether window is a report page window (its type and the high half of its tag).
bool IsReportPageWindow(const QWidget* window);
