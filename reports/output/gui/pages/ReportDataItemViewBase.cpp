/*
 * Ties a report item to the window that shows it and to its place on printed pages. The rectangle
 * comes from the item, or from the view's own pixel rectangle where it keeps one, and is converted
 * with the screen's or the device's resolution. Changes are written back the same way, and
 * rectangle hints then move or size the window if its place really differs. For printing, each
 * view records the page segment it took, and views linked below it start from there. Window events
 * drive focus, hovering, page scrolling and the frame.
 */
#include "reports/output/gui/pages/ReportDataItemViewBase.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QWidget>
#include <algorithm>

#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/pages/ItemMapping.h"
#include "reports/output/pages/PageScroll.h"
#include "reports/output/pages/PrintPlacement.h"
#include "reports/output/pages/ViewChain.h"

CReportDataItemViewBase::CReportDataItemViewBase() = default;

// Both directions of each link are undone, so that the neighbours' slots do not keep pointing at a
// destroyed view.
CReportDataItemViewBase::~CReportDataItemViewBase()
{
    ClearSlot(0, 1);
    ClearSlot(1, 0);
    ClearSlot(2, 3);
    ClearSlot(3, 2);
    Detach();
}

// A view with its own rectangle takes the item's as a start and keeps it in pixels; other views
// read the item's rectangle each time they need it, so nothing is copied for them.
void CReportDataItemViewBase::Attach(CReportDataItemBase* item)
{
    CLinkView<CReportDataItemBase>::Attach(item);
    if (item != nullptr && HasOwnRect())
        SetRect(item->GetRect(), true);
}

void CReportDataItemViewBase::Detach()
{
    CLinkView<CReportDataItemBase>::Detach();
}

void CReportDataItemViewBase::GetExtent(SPixelSize& out, const SPixelSize&)
{
    const SPixelRect rect = GetScreenRect();
    out = {rect.right - rect.left, rect.bottom - rect.top};
}

void CReportDataItemViewBase::ReadScreenResolution(QWidget* window)
{
    m_screenX = window != nullptr ? window->logicalDpiX() : 0;
    m_screenY = window != nullptr ? window->logicalDpiY() : 0;
}

// The offset is in the item's units and belongs to the view alone: the item's rectangle stays as
// it is, and only the window moves.
void CReportDataItemViewBase::SetVerticalOffset(std::int32_t offset)
{
    m_verticalOffset = offset;
    if (m_window != nullptr)
        MoveWindowToItem();
}

void CReportDataItemViewBase::SetDeviceOrigin(std::int32_t x, std::int32_t y)
{
    m_originX = x;
    m_originY = y;
}

void CReportDataItemViewBase::TakeFocus()
{
    CFocusItem::TakeFocus();
    // Giving the window the keyboard focus brings a FocusIn event back to PreWindowProc. The
    // hasFocus test avoids asking for a focus the window already has.
    if (CanFocus() && m_window != nullptr && !m_window->hasFocus())
        m_window->setFocus(Qt::OtherFocusReason);
}

void CReportDataItemViewBase::Init(CReportDataItemBase* item, QWidget* parent)
{
    m_pageWindow = IsReportPageWindow(parent) ? static_cast<CReportTypeWin*>(parent) : nullptr;
    // The resolution must be known before Attach, which may convert the item's rectangle to pixels
    // for a view that keeps its own.
    ReadScreenResolution(parent);
    if (item != nullptr)
        Attach(item);
}

void CReportDataItemViewBase::MoveAndSizeWindow()
{
    if (m_window == nullptr)
        return;
    const SPixelRect r = GetClientRect();
    m_window->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void CReportDataItemViewBase::MoveWindowToItem()
{
    if (m_window == nullptr)
        return;
    const SPixelRect r = GetClientRect();
    m_window->move(r.left, r.top);
}

void CReportDataItemViewBase::SizeWindowToItem()
{
    if (m_window == nullptr)
        return;
    const SPixelRect r = GetClientRect();
    m_window->resize(r.right - r.left, r.bottom - r.top);
}

void CReportDataItemViewBase::SetItemWindow(QWidget* window)
{
    m_window = window;
    // The item's flags decide this, so the item must be attached before the window is set. Without
    // mouse tracking Qt reports moves only while a button is held.
    if (window != nullptr && IsInteractive()) {
        window->setContentsMargins(kFrameWidth, kFrameWidth, kFrameWidth, kFrameWidth);
        window->setMouseTracking(true);
        window->setFocusPolicy(Qt::StrongFocus);
    }
}

QWidget* CReportDataItemViewBase::ClientOf(QWidget* parent)
{
    return IsReportPageWindow(parent) ? static_cast<CReportTypeWin*>(parent)->viewport() : parent;
}

// Rectangles.

SReportRect CReportDataItemViewBase::GetLogicalRect() const
{
    // The view's own pixels already contain the vertical offset, because SetRect converts with it.
    // The logical rectangle made from them contains it too, which is why GetDeviceRect passes 0 as
    // the offset for such a view.
    if (HasOwnRect())
        return PixelsToLogical(m_ownRect);
    return GetItem() != nullptr ? GetItem()->GetRect() : SReportRect{};
}

SPixelRect CReportDataItemViewBase::GetScreenRect() const
{
    if (HasOwnRect())
        return m_ownRect;
    if (GetItem() == nullptr)
        return {};
    return ItemToScreenRect(GetItem()->GetRect(), m_screenX, m_screenY, m_verticalOffset);
}

SPixelRect CReportDataItemViewBase::GetDeviceRect(QPainter& dc)
{
    // The resolution is read even when there is no item, and it stays in m_deviceX and m_deviceY,
    // where FindSpot and DeviceToTwips use it later.
    ReadDeviceResolution(dc);
    if (GetItem() == nullptr)
        return {};
    // A view that keeps its own rectangle (a header's part) prints where it is shown; its
    // item keeps the size it was made with.
    if (HasOwnRect())
        return ItemToDeviceRect(GetLogicalRect(), m_deviceX, m_deviceY, 0, m_originX, m_originY);
    return ItemToDeviceRect(GetItem()->GetRect(), m_deviceX, m_deviceY, m_verticalOffset, m_originX, m_originY);
}

SReportRect CReportDataItemViewBase::PixelsToLogical(const SPixelRect& rect) const
{
    return ::PixelsToLogical(rect, m_screenX, m_screenY);
}

SPixelRect CReportDataItemViewBase::DeviceToTwips(const SPixelRect& rect) const
{
    return ::DeviceToTwips(rect, m_deviceX, m_deviceY);
}

void CReportDataItemViewBase::UpdateRect()
{
    // The rectangle is taken before the mode is switched on, while GetScreenRect still answers
    // from the item; from then on the view no longer follows the item's rectangle.
    m_ownRect = GetScreenRect();
    m_ownRectMode = 1;
}

SPixelRect CReportDataItemViewBase::GetClientRect() const
{
    SPixelRect rect = GetScreenRect();
    if (m_pageWindow != nullptr) {
        // Screen rectangles count from the top of the unscrolled page, windows from the visible
        // part. An item at top 500 on a page scrolled by 200 has its window at 300.
        const std::int32_t x = m_pageWindow->GetHorizontalScroll().position;
        const std::int32_t y = m_pageWindow->GetVerticalScroll().position;
        rect = {rect.left - x, rect.top - y, rect.right - x, rect.bottom - y};
    }
    return rect;
}

void CReportDataItemViewBase::ReadDeviceResolution(QPainter& dc)
{
    const QPaintDevice* device = dc.device();
    m_deviceX = device != nullptr ? device->logicalDpiX() : 0;
    m_deviceY = device != nullptr ? device->logicalDpiY() : 0;
}

// Changing the rectangle.

void CReportDataItemViewBase::MoveTo(std::int32_t x, std::int32_t y, bool notify)
{
    if (HasOwnRect()) {
        if (m_ownRect.left == x && m_ownRect.top == y)
            return;
        m_ownRect.left = x;
        m_ownRect.top = y;
        if (notify)
            OnUpdate(kHintMoved);
        return;
    }
    // The offset is part of the shown position but not of the item's, so it is taken off again: a
    // converted y of 200 with an offset of 50 moves the item to 150.
    if (GetItem() != nullptr)
        GetItem()->Move(PixelsToHundredths(x, m_screenX), PixelsToHundredths(y, m_screenY) - m_verticalOffset, notify);
}

void CReportDataItemViewBase::Move(std::int32_t x, std::int32_t y, bool notify)
{
    if (HasOwnRect()) {
        MoveTo(HundredthsToPixels(x, m_screenX),
               HundredthsToPixels(y, m_screenY) + HundredthsToPixels(m_verticalOffset, m_screenX), notify);
        return;
    }
    if (GetItem() != nullptr)
        GetItem()->Move(x, y, notify);
}

void CReportDataItemViewBase::ResizeTo(std::int32_t width, std::int32_t height, bool notify)
{
    if (HasOwnRect()) {
        // Right and bottom count as the last pixel inside: at left 10 a width of 100 gives right
        // 109. An unchanged size returns here and sends no hint.
        if (m_ownRect.right - m_ownRect.left + 1 == width && m_ownRect.bottom - m_ownRect.top + 1 == height)
            return;
        m_ownRect.right = m_ownRect.left + width - 1;
        m_ownRect.bottom = m_ownRect.top + height - 1;
        if (notify)
            OnUpdate(kHintResized);
        return;
    }
    if (GetItem() != nullptr)
        GetItem()->Resize(PixelsToHundredths(width, m_screenX), PixelsToHundredths(height, m_screenY), notify);
}

void CReportDataItemViewBase::Resize(std::int32_t width, std::int32_t height, bool notify)
{
    if (HasOwnRect()) {
        ResizeTo(HundredthsToPixels(width, m_screenX), HundredthsToPixels(height, m_screenY), notify);
        return;
    }
    if (GetItem() != nullptr)
        GetItem()->Resize(width, height, notify);
}

void CReportDataItemViewBase::SetHeight(std::int32_t height, bool notify)
{
    if (HasOwnRect()) {
        if (m_ownRect.bottom - m_ownRect.top + 1 == height)
            return;
        m_ownRect.bottom = m_ownRect.top + height - 1;
        if (notify)
            OnUpdate(kHintResized);
        return;
    }
    CReportDataItemBase* item = GetItem();
    if (item == nullptr)
        return;
    const std::int32_t logical = PixelsToHundredths(height, m_screenY);
    // Heights are compared in the item's units after the conversion, so a pixel height that comes
    // to the height the item already has neither resizes it nor notifies its views.
    if (item->GetRect().Height() != logical)
        item->Resize(item->GetRect().Width(), logical, notify);
}

void CReportDataItemViewBase::SetPixelRect(const SPixelRect& rect, bool notify)
{
    if (HasOwnRect()) {
        if (m_ownRect == rect)
            return;
        m_ownRect = rect;
        if (notify)
            OnUpdate(kHintRect);
        return;
    }
    // SetPixelRect and SetRect call each other without looping: a view with its own rectangle ends
    // in SetPixelRect, any other in SetRect. The vertical offset comes off here because the item's
    // rectangle does not contain it.
    SReportRect logical = PixelsToLogical(rect);
    logical.top -= m_verticalOffset;
    logical.bottom -= m_verticalOffset;
    SetRect(logical, notify);
}

void CReportDataItemViewBase::SetRect(const SReportRect& rect, bool notify)
{
    if (HasOwnRect()) {
        SetPixelRect(ItemToScreenRect(rect, m_screenX, m_screenY, m_verticalOffset), notify);
        return;
    }
    if (GetItem() != nullptr)
        GetItem()->SetRect(rect, notify);
}

void CReportDataItemViewBase::SetDeviceRect(QPainter& dc, const SPixelRect& rect)
{
    // Goes the way of GetDeviceRect backwards: the origin is added, the pixels become logical
    // units, and the vertical offset is taken off. SetRect is told to notify, so the shown window
    // follows a change made while printing.
    const SPixelRect shifted{rect.left + m_originX, rect.top + m_originY, rect.right + m_originX,
                             rect.bottom + m_originY};
    ReadDeviceResolution(dc);
    SReportRect logical = DeviceToLogical(shifted, m_deviceX, m_deviceY);
    logical.top -= m_verticalOffset;
    logical.bottom -= m_verticalOffset;
    SetRect(logical, true);
}

// Hints.

void CReportDataItemViewBase::HoldUpdates(bool hold)
{
    m_holding = hold ? 1 : 0;
    if (hold)
        return;
    // Held hints are replayed in the order they came. Each is removed before OnUpdate runs, so a
    // handler may queue the same hint again, and one that holds updates again stops the loop with
    // the rest still waiting.
    while (!m_heldHints.empty() && m_holding == 0) {
        const std::uint32_t hint = m_heldHints.front();
        m_heldHints.pop_front();
        OnUpdate(hint);
    }
}

void CReportDataItemViewBase::QueueHint(std::uint32_t hint)
{
    // A hint already waiting is not queued twice and keeps its earlier place: moved, resized,
    // moved leaves moved, resized.
    if (std::find(m_heldHints.begin(), m_heldHints.end(), hint) == m_heldHints.end())
        m_heldHints.push_back(hint);
}

// The rectangle the window was last placed at decides whether it must move: a window
// placed once is moved again only when its item's rectangle changed since.
void CReportDataItemViewBase::HandleRectHint(std::uint32_t hint)
{
    // The unscrolled rectangle is compared, so scrolling the page does not count as a change of
    // the item.
    const SPixelRect screen = GetScreenRect();
    const SPixelRect& last = m_rememberedRect;
    switch (hint) {
    case kHintAll:
    case kHintRect:
        if (screen == last)
            return;
        MoveAndSizeWindow();
        break;
    case kHintMoved:
        if (screen.left == last.left && screen.top == last.top)
            return;
        MoveWindowToItem();
        break;
    case kHintResized:
        if (screen.right - screen.left == last.right - last.left && screen.bottom - screen.top == last.bottom - last.top)
            return;
        SizeWindowToItem();
        break;
    case kHintGraph:
        Redraw();
        return;
    default:
        return;
    }
    m_rememberedRect = screen;
}

// Pages.

bool CReportDataItemViewBase::HasPageSegment(std::int32_t page) const
{
    return std::any_of(m_segments.begin(), m_segments.end(), [page](const SPageSegment& s) { return s.page == page; });
}

SPixelRect CReportDataItemViewBase::GetPageSegmentRect(std::int32_t page) const
{
    // A page without a segment gives an empty rectangle; HasPageSegment tells the two cases apart.
    for (const SPageSegment& s : m_segments)
        if (s.page == page)
            return {s.left, s.top, s.right, s.bottom};
    return {};
}

// Keeps the item's height: where it does not fit below its spot, it goes on to the next page. The
// answer is the page number, or 0 when no segment could be made.
std::int32_t CReportDataItemViewBase::PlaceOnPage(QPainter& dc, const SPixelRect& page, const SPixelRect& printable)
{
    return PlaceSegment(dc, page, printable, false);
}

// Keeps the spot and shortens the item instead. This changes the stored rectangle itself, not just
// the printed one.
std::int32_t CReportDataItemViewBase::FitOnPage(QPainter& dc, const SPixelRect& page, const SPixelRect& printable)
{
    return PlaceSegment(dc, page, printable, true);
}

SPageSpot CReportDataItemViewBase::FindSpot(const SPixelRect& device, const SPrintArea& area, bool moveWhenBeyond) const
{
    std::optional<SChainEnd> chain;
    // An item linked below another starts under whichever view in the upper one's row ends last.
    // The upper views must therefore be placed first; without their segments the item's own top
    // decides. The mode alone is not enough, as the slot is emptied when the upper view is
    // destroyed.
    if (m_verticalLinkMode == kLinkedBelow && m_links[2] != nullptr) {
        const CReportDataItemViewBase* last = m_links[2]->GetLastChainView(2);
        if (last != nullptr && !last->m_segments.empty()) {
            const SPageSegment& end = last->m_segments.back();
            // The gap is stored in hundredths of the device's resolution: 25 at 600 dots per inch
            // gives 150 pixels. The 64-bit product keeps a large value from overflowing before the
            // division.
            const std::int32_t gap = GetItem() != nullptr
                                         ? static_cast<std::int32_t>((std::int64_t{GetItem()->GetLinkKind(0)} * m_deviceY) / 100)
                                         : 0;
            chain = SChainEnd{end.page, end.bottom, gap};
        }
    }
    return FindPageSpot(device.top, area, chain, moveWhenBeyond);
}

SPageSpot CReportDataItemViewBase::FindPrintSpot(QPainter& dc, const SPrintArea& area)
{
    return FindSpot(GetDeviceRect(dc), area, true);
}

std::int32_t CReportDataItemViewBase::PlaceSegment(QPainter& dc, const SPixelRect& page, const SPixelRect& printable,
                                                   bool fit)
{
    SPixelRect device = GetDeviceRect(dc);
    const SPrintArea area{page.bottom - page.top, printable.top, printable.bottom};
    SPageSpot spot = FindSpot(device, area, !fit);
    if (!FitsBelow(spot, device.bottom - device.top, area)) {
        if (!fit) {
            spot = NextPage(spot, area);
        } else {
            SPixelRect shrunk = device;
            shrunk.bottom = FittedBottom(device, spot, area);
            SetDeviceRect(dc, shrunk);
            // The shortened rectangle went through the item's logical units and may have been
            // rounded, so it is read back for the segment to match what the item now holds.
            device = GetDeviceRect(dc);
        }
    }

    // The old segments go even if no new one can be made, so a view linked below does not line up
    // with an earlier layout. A whole item is demanded only when placing, since fitting may
    // shorten it.
    m_segments.clear();
    const bool keepWhole = !fit && GetItem() != nullptr && (GetItem()->GetFlags() & kItemKeepOnOnePage) != 0;
    const std::optional<SPageSegment> segment = MakePageSegment(spot, device, area, keepWhole);
    if (!segment)
        return 0;
    m_segments.push_back(*segment);
    return segment->page;
}

// Links.

void CReportDataItemViewBase::LinkBeside(CReportDataItemViewBase* other)
{
    if (other == nullptr || other == this)
        return;
    // Slot 0 holds the view this one stands beside, and slot 1 of that view points back. The old
    // neighbour is released first, or it would still point here. LinkBelow does the same with
    // slots 2 and 3.
    ClearSlot(0, 1);
    m_links[0] = other;
    other->m_links[1] = this;
    m_horizontalLinkMode = kLinkedBeside;
    m_linksChanged = 1;
}

void CReportDataItemViewBase::LinkBelow(CReportDataItemViewBase* other)
{
    if (other == nullptr || other == this)
        return;
    ClearSlot(2, 3);
    m_links[2] = other;
    other->m_links[3] = this;
    m_verticalLinkMode = kLinkedBelow;
    m_linksChanged = 1;
}

// Gives up only the links this view made itself; views that stand beside or below it keep theirs
// in slots 1 and 3.
void CReportDataItemViewBase::ClearAnchors()
{
    ClearSlot(0, 1);
    ClearSlot(2, 3);
    m_horizontalLinkMode = kNoLinkMode;
    m_verticalLinkMode = kNoLinkMode;
    m_linksChanged = 1;
}

void CReportDataItemViewBase::ClearSlot(std::size_t slot, std::size_t backSlot)
{
    CReportDataItemViewBase* other = m_links[slot];
    if (other == nullptr)
        return;
    // The back link is cleared only if it still points here, because the other view may have been
    // linked to a different one since.
    if (other->m_links[backSlot] == this)
        other->m_links[backSlot] = nullptr;
    m_links[slot] = nullptr;
}

bool CReportDataItemViewBase::IsPlacedBelow() const
{
    return GetItem() != nullptr && GetItem()->GetLinkMode() == CReportDataItemBase::kLinkModeLinked;
}

std::int32_t CReportDataItemViewBase::GetChainBottom(int direction) const
{
    // Starts with the view's own bottom, so a view without neighbours works too. Bottoms of 299
    // and 349 give 350, the first line below the row.
    std::int32_t bottom = GetLogicalRect().bottom;
    VisitBesideChain(this, direction,
                     [&bottom](const CReportDataItemViewBase* view) { bottom = std::max(bottom, view->GetLogicalRect().bottom); });
    return bottom + 1;
}

CReportDataItemViewBase* CReportDataItemViewBase::GetLastChainView(int direction)
{
    CReportDataItemViewBase* furthest = this;
    VisitBesideChain(this, direction, [&furthest](CReportDataItemViewBase* view) {
        // Views not yet placed are passed over. If none is placed the answer is this view with no
        // segments, which the caller must test for.
        if (view->m_segments.empty())
            return;
        if (furthest->m_segments.empty()) {
            furthest = view;
            return;
        }
        const SPageSegment& a = view->m_segments.back();
        const SPageSegment& b = furthest->m_segments.back();
        // The page counts before the height: an end at 100 on page 2 lies further than one at 900
        // on page 1. On a tie the view found first stays.
        if (a.page > b.page || (a.page == b.page && a.bottom > b.bottom))
            furthest = view;
    });
    return furthest;
}

bool CReportDataItemViewBase::IsInteractive() const
{
    return GetItem() != nullptr && (GetItem()->GetFlags() & kItemInteractive) != 0;
}

// The window's events.

bool CReportDataItemViewBase::PreWindowProc(QWidget* window, QEvent* event)
{
    if (window == nullptr || event == nullptr)
        return false;
    // Keys are handled before the interactive test, so scrolling and Tab also work from items that
    // are not interactive. True means the key is used up; false leaves the event to the window.
    if (event->type() == QEvent::KeyPress)
        return HandleKeyPress(static_cast<QKeyEvent*>(event));
    // Every item window's frame is painted: the windows that paint opaquely draw only inside
    // it, so an unpainted frame would show whatever was on the screen there before.
    if (event->type() == QEvent::Paint) {
        PaintFrame(window);
        return false;
    }
    if (!IsInteractive())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
        // The flag lets only the first move repaint the window, not every one that follows. A
        // focused item is left alone, since its frame does not show hovering.
        if (!HasFocus() && m_hovered == 0) {
            m_hovered = 1;
            window->update();
        }
        return false;
    case QEvent::Leave:
        m_hovered = 0;
        window->update();
        return false;
    case QEvent::MouseButtonPress: {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton || button == Qt::RightButton)
            window->setFocus(Qt::MouseFocusReason);
        return false;
    }
    case QEvent::FocusIn:
        // The base class's version is called because the window has the keyboard focus already;
        // only the focus ring still has to learn of it.
        CFocusItem::TakeFocus();
        window->update();
        // Brings an item reached with Tab into the visible part of the page.
        if (m_pageWindow != nullptr)
            m_pageWindow->ScrollIntoView(this);
        return false;
    case QEvent::FocusOut: {
        const QWidget* gaining = QApplication::focusWidget();
        // Focus that passes to a child of the item's window still belongs to the item, so its
        // focus frame stays.
        if (gaining == nullptr || gaining == window || !window->isAncestorOf(gaining)) {
            ClearFocus();
            window->update();
        }
        return false;
    }
    default:
        return false;
    }
}

// With a page window the scrolling keys scroll the page (sideways with Ctrl); Tab and
// Shift+Tab walk the focus ring.
bool CReportDataItemViewBase::HandleKeyPress(QKeyEvent* key)
{
    const bool ctrl = (key->modifiers() & Qt::ControlModifier) != 0;
    if (m_pageWindow != nullptr) {
        // The value -1 stands for no line or page key, so 0 remains usable as a scroll code. Home
        // and End do not go through it and scroll vertically even with Ctrl.
        std::int32_t code = -1;
        switch (key->key()) {
        case Qt::Key_Down: code = kScrollLineDown; break;
        case Qt::Key_Up: code = kScrollLineUp; break;
        case Qt::Key_PageDown: code = kScrollPageDown; break;
        case Qt::Key_PageUp: code = kScrollPageUp; break;
        case Qt::Key_Home:
            m_pageWindow->OnVScroll(kScrollTop);
            return true;
        case Qt::Key_End:
            m_pageWindow->OnVScroll(kScrollBottom);
            return true;
        default: break;
        }
        if (code >= 0) {
            if (ctrl)
                m_pageWindow->OnHScroll(code);
            else
                m_pageWindow->OnVScroll(code);
            return true;
        }
    }
    // Qt usually reports Shift+Tab as a key of its own, Backtab; the Shift test below covers a
    // plain Tab key that arrives with the modifier.
    if (key->key() == Qt::Key_Backtab) {
        FocusPrevious();
        return true;
    }
    if (key->key() == Qt::Key_Tab) {
        // Ctrl+Tab is used up without moving the focus.
        if (ctrl)
            return true;
        if ((key->modifiers() & Qt::ShiftModifier) != 0)
            FocusPrevious();
        else
            FocusNext();
        return true;
    }
    return false;
}

// The 2-pixel frame: a bump edge while an interactive item has the focus; else the page's
// own white, with a dotted rectangle while the mouse is over an interactive item.
void CReportDataItemViewBase::PaintFrame(QWidget* window)
{
    QPainter painter(window);
    const QPalette& palette = window->palette();
    // With a one-pixel pen drawRect reaches one pixel past the rectangle's width and height, hence
    // the -1. In a window of 100 by 50 the outer rectangle is 99 by 49, and its lines fall on the
    // last column and row.
    const QRect outer = window->rect().adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const bool interactive = IsInteractive();
    if (interactive && HasFocus()) {
        const auto edge = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
            painter.setPen(topLeft);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(bottomRight);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
        };
        edge(outer, palette.color(QPalette::Light), palette.color(QPalette::Dark));
        edge(inner, palette.color(QPalette::Dark), palette.color(QPalette::Light));
        return;
    }
    // This is drawn for every item without the focus, hovered or not: it wipes out an earlier
    // focus edge or dotted line, and it fills the gaps between the dots drawn over it.
    painter.setPen(palette.color(QPalette::Base));
    painter.drawRect(outer);
    painter.drawRect(inner);
    if (interactive && IsHovered()) {
        painter.setPen(QPen(palette.color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(outer);
    }
}
