#include "reports/output/gui/pages/ReportTypeWin.h"

#include <QFocusEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "platform/gui/ControlInfo.h"
#include "reports/model/items/ReportDataItemBase.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/pages/ReportDataItemViewBase.h"
#include "reports/output/pages/AnchorWalk.h"

namespace {

constexpr std::uint32_t kStyle = 0x56300000;  // child, visible, clip siblings and children, both scroll bars

}  // namespace

bool IsReportPageWindow(const QWidget* window)
{
    const auto* page = dynamic_cast<const CReportTypeWin*>(window);
    return page != nullptr && (page->GetTag() >> 16) == CReportTypeWin::kTagHigh;
}

CReportTypeWin::CReportTypeWin(std::int32_t mode) : m_mode(mode)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

CReportTypeWin::~CReportTypeWin()
{
    DeleteViews();
    Detach();
}

void CReportTypeWin::Create(const CStr& name, const SPixelRect& rect, QWidget* parent)
{
    m_pageName = name;
    setWindowTitle(QString::fromStdU16String(name.Text()));
    setParent(parent);
    // A visible child that clips its siblings and children, with both scroll bars.
    platform::SetControlInfo(this, kControlId, platform::ControlClass::Custom, kStyle);
    setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    show();
    m_created = true;
    OnUpdate(kHintAll);
}

std::vector<CReportDataItemViewBase*> CReportTypeWin::GetViews() const
{
    std::vector<CReportDataItemViewBase*> views;
    for (const auto& node : m_views)
        views.push_back(node.GetObject());
    return views;
}

void CReportTypeWin::DeleteViews()
{
    for (CReportDataItemViewBase* view : GetViews())
        view->ClearAnchors();
    m_headerView = nullptr;
    if (!m_views.IsEmpty())
        ++m_viewsDeleted;
    m_views.RemoveAll();
}

void CReportTypeWin::Attach(CReportTypeData* report)
{
    DeleteViews();
    CReportTypeDataNotify::Attach(report);
    OnUpdate(kHintAll);
}

void CReportTypeWin::OnUpdate(std::uint32_t hint)
{
    if (GetReport() == nullptr || !m_created)
        return;
    if (hint == kHintGraph) {
        for (CReportDataItemViewBase* view : GetViews())
            if (view->GetItem() != nullptr)
                view->OnUpdate(kHintGraph);
        return;
    }
    RebuildViews();
    ResolveLinks();
    LayoutItems();
    UpdateScrollRanges();
}

void CReportTypeWin::RebuildViews()
{
    CReportTypeData* report = GetReport();
    // Views whose item has gone; the links of every view are made again below.
    for (CReportDataItemViewBase* view : GetViews())
        view->ClearAnchors();
    for (CReportDataItemViewBase* view : GetViews())
        if (view->GetItem() == nullptr) {
            if (view == m_headerView)
                m_headerView = nullptr;
            ++m_viewsDeleted;
            m_views.Remove(m_views.FindObject(view));
        }

    CReportDataItemBase* header = report->GetHeader();
    const std::int32_t offset = (m_mode != kBodyOnly && header != nullptr) ? header->GetRect().bottom + 1 : 0;
    m_headerView = nullptr;
    for (const auto& node : report->GetItems()) {
        CReportDataItemBase* item = node.GetObject();
        const bool isHeader = item == header;
        if ((m_mode == kBodyOnly && isHeader) || (m_mode == kHeaderOnly && !isHeader))
            continue;
        CReportDataItemViewBase* view = nullptr;
        if (auto* found = m_views.Find(item->GetName()); found != nullptr && found->GetObject()->GetItem() == item) {
            view = found->GetObject();
            if (offset != 0 && !isHeader)
                view->SetVerticalOffset(offset);
        } else {
            view = CreateItemView(item->GetKind(), item->GetName());
            if (view == nullptr)
                continue;
            m_views.Append(view, item->GetName());
            if (offset != 0 && !isHeader)
                view->SetVerticalOffset(offset);
            view->Init(item, this);
            view->CreateItemWindow(item, this);
            if (m_views.GetCount() > 1)
                m_views.begin()->GetObject()->JoinRing(view);
            if (isHeader)
                view->OnUpdate(kHintAll);
        }
        if (isHeader)
            m_headerView = view;
        view->FitToContents();
        view->OnUpdate(kHintAll);
    }
    // The header has fitted itself to its parts by now: the body starts below its fitted
    // height, not below the height it had before.
    if (offset != 0 && header != nullptr && header->GetRect().bottom + 1 != offset)
        for (CReportDataItemViewBase* view : GetViews())
            if (view != m_headerView)
                view->SetVerticalOffset(header->GetRect().bottom + 1);
}

void CReportTypeWin::RefreshViews()
{
    for (CReportDataItemViewBase* view : GetViews())
        view->Redraw();
}

void CReportTypeWin::OnLayoutChanged()
{
    LayoutItems();
    UpdateScrollRanges();
}

// Links.

void CReportTypeWin::ResolveLinks()
{
    for (CReportDataItemViewBase* view : GetViews()) {
        const CReportDataItemBase* item = view->GetItem();
        if (item == nullptr || item->HasNoLinks()) {
            view->ClearAnchors();
            continue;
        }
        if (item->GetSecondLinkMode() == 2)
            view->LinkBeside(FindLinkTarget(item->GetLinkId(3), item->GetLinkName(3)));
        if (item->GetLinkMode() == CReportDataItemBase::kLinkModeLinked)
            view->LinkBelow(FindLinkTarget(item->GetLinkId(0), item->GetLinkName(0)));
    }
}

CReportDataItemViewBase* CReportTypeWin::FindLinkTarget(std::int32_t id, const CStr& name) const
{
    if (id < 0)
        return nullptr;
    CReportDataItemViewBase* lastWithId = nullptr;
    CReportDataItemViewBase* lastWithName = nullptr;
    for (CReportDataItemViewBase* view : GetViews()) {
        const CReportDataItemBase* item = view->GetItem();
        const bool sameId = item != nullptr && item->GetId() == static_cast<std::uint32_t>(id);
        const bool sameName = view->GetName() == name;
        if (sameId && sameName)
            return view;
        if (sameId)
            lastWithId = view;
        if (sameName)
            lastWithName = view;
    }
    return lastWithId != nullptr ? lastWithId : lastWithName;
}

// Layout.

void CReportTypeWin::LayoutItems()
{
    if (m_views.GetCount() == 1) {
        CReportDataItemViewBase* view = m_views.begin()->GetObject();
        view->UpdateRect();
        view->MoveTo(0, 0, true);
        return;
    }
    CAnchorWalk walk;
    for (CReportDataItemViewBase* view : GetViews())
        PlaceLinkedView(view, walk);
}

// Anchors are placed before the views placed against them; a view met again while its
// own anchors are being placed (a link cycle) is left where it is.
void CReportTypeWin::PlaceLinkedView(CReportDataItemViewBase* view, CAnchorWalk& walk)
{
    if (view == nullptr || walk.IsMet(view))
        return;
    CReportDataItemBase* item = view->GetItem();
    CReportDataItemViewBase* top = view->GetLinkedView(2);
    CReportDataItemViewBase* left = view->GetLinkedView(0);
    if (item != nullptr && (top != nullptr || left != nullptr)) {
        walk.Enter(view);
        if (top != nullptr && top->GetItem() != nullptr) {
            PlaceLinkedView(top, walk);
            const auto gap = static_cast<std::int32_t>(item->GetLinkKind(0));
            item->Move(item->GetRect().left, gap + top->GetChainBottom(2), true);
        }
        if (left != nullptr && left->GetItem() != nullptr) {
            PlaceLinkedView(left, walk);
            const auto gap = static_cast<std::int32_t>(item->GetLinkKind(3));
            item->Move(left->GetItem()->GetRect().right + gap, item->GetRect().top, true);
        }
        walk.Leave(view);
    }
    walk.MarkPlaced(view);
}

// Scrolling.

void CReportTypeWin::UpdateScrollRanges()
{
    bool restarted = false;
    for (;;) {
        bool any = false;
        SPixelRect content;
        for (CReportDataItemViewBase* view : GetViews()) {
            const SPixelRect r = view->GetScreenRect();
            if (!any) {
                content = r;
                any = true;
                continue;
            }
            content = {std::min(content.left, r.left), std::min(content.top, r.top), std::max(content.right, r.right),
                       std::max(content.bottom, r.bottom)};
        }
        const std::int32_t clientWidth = viewport()->width();
        const std::int32_t clientHeight = viewport()->height();
        // Content shorter than the page but partly scrolled out of view comes back, once:
        // when the range cannot reach its top, trying again would never end.
        if (any && !restarted && content.bottom - content.top < clientHeight && content.top < m_vScroll.position) {
            restarted = true;
            ScrollTo(true, m_vScroll.Clamp(content.top));
            continue;
        }
        if (!any || content.bottom - 1 < content.top || content.right - 1 < content.left)
            return;
        m_hScroll = ComputeScrollInfo(m_hScroll.position, clientWidth, content.left, content.right);
        m_vScroll = ComputeScrollInfo(m_vScroll.position, clientHeight, content.top, content.bottom);
        ApplyScrollBars();
        RepositionViews();
        return;
    }
}

void CReportTypeWin::ApplyScrollBars()
{
    m_settingBars = true;
    const auto apply = [](QScrollBar* bar, const SScrollInfo& info) {
        bar->setRange(info.minimum, info.IsCollapsed() ? info.minimum : info.Last());
        bar->setPageStep(std::max(info.page, 1));
        bar->setSingleStep(std::max(info.page / 8, 1));
        bar->setValue(info.position);
    };
    apply(horizontalScrollBar(), m_hScroll);
    apply(verticalScrollBar(), m_vScroll);
    m_settingBars = false;
}

void CReportTypeWin::RepositionViews()
{
    const std::int32_t clientWidth = viewport()->width();
    const std::int32_t clientHeight = viewport()->height();
    for (CReportDataItemViewBase* view : GetViews()) {
        const SPixelRect r = view->GetClientRect();
        const std::int32_t clipLeft = std::max(0, -r.left);
        const std::int32_t clipTop = std::max(0, -r.top);
        const std::int32_t width = std::max(0, std::min(r.right, clientWidth) - std::max(r.left, 0));
        const std::int32_t height = std::max(0, std::min(r.bottom, clientHeight) - std::max(r.top, 0));
        view->SetVisibleRange(clipLeft, clipTop, width, height);
    }
}

// Moves the position and the client area's contents (the item windows with them).
void CReportTypeWin::ScrollTo(bool vertical, std::int32_t position)
{
    SScrollInfo& info = vertical ? m_vScroll : m_hScroll;
    const std::int32_t delta = position - info.position;
    if (delta == 0)
        return;
    info.position = position;
    if (vertical)
        viewport()->scroll(0, -delta);
    else
        viewport()->scroll(-delta, 0);
    m_settingBars = true;
    (vertical ? verticalScrollBar() : horizontalScrollBar())->setValue(position);
    m_settingBars = false;
}

void CReportTypeWin::OnScroll(bool vertical, std::int32_t code, std::int32_t track)
{
    const SScrollInfo& info = vertical ? m_vScroll : m_hScroll;
    ScrollTo(vertical, ScrollTarget(info, code, track));
    if (code == kScrollThumbTrack)
        RepositionViews();
    else
        UpdateScrollRanges();
}

void CReportTypeWin::OnVScroll(std::int32_t code, std::int32_t track)
{
    OnScroll(true, code, track);
}

void CReportTypeWin::OnHScroll(std::int32_t code, std::int32_t track)
{
    OnScroll(false, code, track);
}

// The user moved a scroll bar.
void CReportTypeWin::scrollContentsBy(int dx, int dy)
{
    if (m_settingBars)
        return;
    if (dy != 0)
        OnScroll(true, kScrollThumbTrack, verticalScrollBar()->value());
    if (dx != 0)
        OnScroll(false, kScrollThumbTrack, horizontalScrollBar()->value());
}

void CReportTypeWin::ScrollHorizontally(std::int32_t delta)
{
    ScrollTo(false, m_hScroll.Clamp(m_hScroll.position + delta));
    UpdateScrollRanges();
}

void CReportTypeWin::ScrollIntoView(CReportDataItemViewBase* view)
{
    if (view == nullptr)
        return;
    const SPixelRect r = view->GetScreenRect();
    const std::int32_t clientHeight = viewport()->height();
    if (r.bottom > m_vScroll.position + clientHeight) {
        ScrollTo(true, m_vScroll.Clamp(r.bottom - clientHeight));
        UpdateScrollRanges();
    }
    if (r.top < m_vScroll.position) {
        ScrollTo(true, m_vScroll.Clamp(r.top));
        UpdateScrollRanges();
    }
}

void CReportTypeWin::SortViewsByTop()
{
    m_views.StableSort([](const CReportDataItemViewBase& a, const CReportDataItemViewBase& b) {
        return a.GetLogicalRect().top < b.GetLogicalRect().top;
    });
}

void CReportTypeWin::JoinFocusRing(CFocusItem* ringItem)
{
    if (ringItem != nullptr)
        for (CReportDataItemViewBase* view : GetViews())
            ringItem->JoinRing(view);
    OnUpdate(kHintAll);
}

void CReportTypeWin::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (!event->size().isEmpty()) {
        LayoutItems();
        UpdateScrollRanges();
    }
}

void CReportTypeWin::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    for (CReportDataItemViewBase* view : GetViews())
        if (view->HasFocus()) {
            if (QWidget* window = view->GetItemWindow())
                window->setFocus(event->reason());
            return;
        }
}
