// The report page on the printer and as text.
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <ostream>

#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/header/ReportHeaderWin.h"
#include "reports/output/gui/pages/ReportDataItemViewBase.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/pages/AnchorWalk.h"

namespace {

bool HasKind(const CReportDataItemViewBase* view, EReportItemKind kind)
{
    return view->GetItem() != nullptr && view->GetItem()->GetKind() == kind;
}

}  // namespace

void CReportTypeWin::PreparePrint(QPainter& dc, const SPixelRect& printable)
{
    m_printOffsetX = 0;
    m_printOffsetY = 0;
    m_firstPageRect = printable;
    m_bodyRect = printable;
    if (m_headerView != nullptr) {
        m_headerView->SetDeviceOrigin(0, 0);
        m_bodyRect.top = m_headerView->GetDeviceRect(dc).bottom;
    }
}

std::int32_t CReportTypeWin::CountPrintPages(QPainter& dc)
{
    const std::vector<CReportDataItemViewBase*> views = GetViews();
    CAnchorWalk walk;
    std::int32_t last = 0;
    if (m_headerView != nullptr) {
        // The header first: the body starts below the header as printed.
        last = PaginateView(dc, m_headerView, walk);
        if (const auto* header = dynamic_cast<const CReportHeaderWin*>(m_headerView)) {
            m_printOffsetY -= header->GetPrintGrowth();
            m_bodyRect.top += header->GetPrintGrowth();
        }
    }
    if (views.size() == 2 && m_headerView != nullptr) {
        for (CReportDataItemViewBase* view : views)
            if (view != m_headerView && HasKind(view, kItemGraph)) {
                view->SetDeviceOrigin(m_printOffsetX, m_printOffsetY);
                view->FitOnPage(dc, m_firstPageRect, m_bodyRect);
                m_pageCount = 1;
                return m_pageCount;
            }
    }
    for (CReportDataItemViewBase* view : views)
        last = std::max(last, PaginateView(dc, view, walk));
    m_pageCount = last + 1;
    return m_pageCount;
}

// As PlaceLinkedView: anchors first, each view once, link cycles cut.
std::int32_t CReportTypeWin::PaginateView(QPainter& dc, CReportDataItemViewBase* view, CAnchorWalk& walk)
{
    if (view == nullptr || walk.IsMet(view))
        return 0;
    std::int32_t last = 0;
    CReportDataItemViewBase* anchors[] = {view->GetLinkedView(2), view->GetLinkedView(0)};
    if (anchors[0] != nullptr || anchors[1] != nullptr) {
        walk.Enter(view);
        for (CReportDataItemViewBase* anchor : anchors)
            if (anchor != nullptr)
                last = std::max(last, PaginateView(dc, anchor, walk));
        walk.Leave(view);
    }
    walk.MarkPlaced(view);
    view->SetDeviceOrigin(m_printOffsetX, m_printOffsetY);
    return std::max(last, view->PlaceOnPage(dc, m_firstPageRect, m_bodyRect));
}

void CReportTypeWin::PrintPage(QPainter& dc, std::int32_t pageIndex, std::int32_t pageNumber, std::int32_t pageTotal)
{
    PrintHeader(dc, pageNumber, pageTotal);
    for (CReportDataItemViewBase* view : GetViews()) {
        if (HasKind(view, kItemHeader))
            continue;
        SPixelRect drawn;
        view->DrawPage(drawn, dc, pageIndex);
    }
}

// The header shows the page text in its page cell while it prints.
void CReportTypeWin::PrintHeader(QPainter& dc, std::int32_t pageNumber, std::int32_t pageTotal)
{
    for (CReportDataItemViewBase* view : GetViews()) {
        if (!HasKind(view, kItemHeader))
            continue;
        SPixelRect drawn;
        auto* header = dynamic_cast<CReportHeaderWin*>(view);
        if (header == nullptr || !header->HasPageCell()) {
            view->DrawPage(drawn, dc, 0);
            return;
        }
        const CStr saved = header->GetPageText();
        header->SetPageText(pageNumber + 1, pageTotal);
        view->DrawPage(drawn, dc, 0);
        header->RestorePageText(saved);
        return;
    }
}

void CReportTypeWin::WriteText(std::wostream& out, std::int32_t pageNumber, std::int32_t pageTotal)
{
    if (GetReport() == nullptr)
        return;
    SortViewsByTop();
    // A table's text lets pending events run: the page may close or its views be rebuilt
    // meanwhile, and the pointers taken here then point at deleted views.
    const QPointer<CReportTypeWin> self(this);
    const std::uint32_t deleted = m_viewsDeleted;
    const auto intact = [&] { return !self.isNull() && m_viewsDeleted == deleted; };
    CReportDataItemViewBase* header = m_headerView;
    std::vector<CReportDataItemViewBase*> views = GetViews();
    std::erase(views, header);
    if (header != nullptr)
        views.insert(views.begin(), header);
    for (CReportDataItemViewBase* view : views) {
        auto* numbered = view == header && pageNumber > 0 ? dynamic_cast<CReportHeaderWin*>(view) : nullptr;
        if (numbered != nullptr && numbered->HasPageCell()) {
            const CStr saved = numbered->GetPageText();
            numbered->SetPageText(pageNumber, pageTotal);
            numbered->WriteText(out);
            numbered->RestorePageText(saved);
        } else {
            view->WriteText(out);
        }
        if (!intact())
            return;
        out << L"\r\n";
    }
}

void CReportTypeWin::WriteEcd(std::wostream& out)
{
    if (GetReport() == nullptr)
        return;
    for (CReportDataItemViewBase* view : GetViews())
        if (view != m_headerView)
            view->WriteEcd(out);
}
