#pragma once
// CReportDataItemViewBase: the part every report item window carries (text, table,
// graph, picture, header). It attaches to its item and receives the item's change hints,
// maps the item's rectangle (1/100 inch) to screen and printer pixels, places the item on
// printed pages, takes part in its page's focus ring, paints the 2-pixel frame round an
// interactive item's window and passes scrolling keys on to the page window.
//
// A concrete window derives from a Qt widget first and from this class second, hands
// itself over with SetItemWindow when it creates its window, and calls PreWindowProc
// first from its event handler.

#include <array>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <vector>

#include "reports/model/items/LinkBase.h"
#include "reports/model/items/NamedObject.h"
#include "reports/model/items/ReportDataItemBase.h"
#include "reports/output/pages/FocusItem.h"
#include "reports/output/pages/PageSegment.h"
#include "reports/output/pages/PixelRect.h"
#include "reports/output/pages/PrintPlacement.h"

class CReportTypeWin;
class QEvent;
class QKeyEvent;
class QPainter;
class QPaintDevice;
class QWidget;

// A width and height in pixels.
struct SPixelSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

class CReportDataItemViewBase : public CLinkView<CReportDataItemBase>, public CFocusItem, public CNamedObject {
public:
    static constexpr std::size_t kLinkSlots = 4;
    static constexpr std::int32_t kNoLinkMode = 4;
    static constexpr std::int32_t kLinkedBeside = 1;
    static constexpr std::int32_t kLinkedBelow = 3;
    static constexpr std::int32_t kFrameWidth = 2;

    CReportDataItemViewBase();
    ~CReportDataItemViewBase() override;

    // The view's operations, in the order every window overrides them.
    void Attach(CReportDataItemBase* item) override;
    void Detach() override;
    virtual void Redraw() {}
    // Places and sizes the window at the item's screen rectangle less the page's scroll
    // position; the same for position only and size only. Here for the item window set
    // with SetItemWindow.
    virtual void MoveAndSizeWindow();
    virtual void MoveWindowToItem();
    virtual void SizeWindowToItem();
    virtual void CreateItemWindow(CReportDataItemBase* item, QWidget* parent) = 0;
    // Text and table windows adjust their height to their contents.
    virtual void FitToContents() {}
    virtual void GetExtent(SPixelSize& out, const SPixelSize& proposed);
    // The part of the window visible in the page's client area (clipped left and top,
    // visible width and height); only the table window uses it.
    virtual void SetVisibleRange(std::int32_t clipLeft, std::int32_t clipTop, std::int32_t width, std::int32_t height) {}
    virtual void ReadScreenResolution(QWidget* window);
    virtual void SetVerticalOffset(std::int32_t offset);
    virtual void SetDeviceOrigin(std::int32_t x, std::int32_t y);
    // Print placement on dc for a page rectangle and the printable area (device pixels):
    // moving the item to the next page when it does not fit, or shrinking it to the room
    // left. Each returns the page of the item's last segment.
    virtual std::int32_t PlaceOnPage(QPainter& dc, const SPixelRect& page, const SPixelRect& printable);
    virtual std::int32_t FitOnPage(QPainter& dc, const SPixelRect& page, const SPixelRect& printable);
    // Draws the item's segment of the page and writes its device rectangle to out.
    virtual void DrawPage(SPixelRect& out, QPainter& dc, std::int32_t page) = 0;
    virtual void WriteText(std::wostream& out) = 0;
    // Only tables write the ECD form.
    virtual void WriteEcd(std::wostream& out) {}

    // The focus ring: an interactive item can take the focus; taking it also gives the
    // window the keyboard focus.
    bool CanFocus() const override { return IsInteractive(); }
    void TakeFocus() override;

    // Becomes part of parent when that is a report page window, reads the screen
    // resolution from it and attaches to item.
    void Init(CReportDataItemBase* item, QWidget* parent);
    CReportDataItemBase* GetItem() const { return GetSubject(); }
    CReportTypeWin* GetPageWindow() const { return m_pageWindow; }
    QWidget* GetItemWindow() const { return m_window; }

    // Rectangles (left, top, right, bottom).
    SReportRect GetLogicalRect() const;
    SPixelRect GetScreenRect() const;
    SPixelRect GetDeviceRect(QPainter& dc);
    SReportRect PixelsToLogical(const SPixelRect& rect) const;
    SPixelRect DeviceToTwips(const SPixelRect& rect) const;
    // From now on the view keeps its own pixel rectangle, starting from the current one.
    void UpdateRect();
    bool HasOwnRect() const { return m_ownRectMode != 0; }
    // The screen rectangle less the page window's scroll position.
    SPixelRect GetClientRect() const;

    // Changing the rectangle: in pixels (MoveTo, ResizeTo, SetHeight, SetPixelRect) or in
    // 1/100 inch (Move, Resize, SetRect); SetDeviceRect from printer pixels.
    void MoveTo(std::int32_t x, std::int32_t y, bool notify);
    void Move(std::int32_t x, std::int32_t y, bool notify);
    void ResizeTo(std::int32_t width, std::int32_t height, bool notify);
    void Resize(std::int32_t width, std::int32_t height, bool notify);
    void SetHeight(std::int32_t height, bool notify);
    void SetPixelRect(const SPixelRect& rect, bool notify);
    void SetRect(const SReportRect& rect, bool notify);
    void SetDeviceRect(QPainter& dc, const SPixelRect& rect);

    // While held, a window queues the hints it is told, each code once, and handles them
    // in first-raised order when the hold ends.
    void HoldUpdates(bool hold);
    bool IsHoldingUpdates() const { return m_holding != 0; }
    void QueueHint(std::uint32_t hint);
    // While updates are held the hint waits in the queue (true); otherwise false.
    bool QueueIfHeld(std::uint32_t hint)
    {
        if (!IsHoldingUpdates())
            return false;
        QueueHint(hint);
        return true;
    }
    // Moves, sizes or redraws the window for the rectangle hints.
    void HandleRectHint(std::uint32_t hint);

    bool HasPageSegment(std::int32_t page) const;
    SPixelRect GetPageSegmentRect(std::int32_t page) const;
    const std::vector<SPageSegment>& GetPageSegments() const { return m_segments; }

    // Links: beside places this view to the right of other, below under it.
    void LinkBeside(CReportDataItemViewBase* other);
    void LinkBelow(CReportDataItemViewBase* other);
    // Forgets this view's anchors and the back links to it.
    void ClearAnchors();
    CReportDataItemViewBase* GetLinkedView(std::size_t slot) const { return m_links.at(slot); }
    std::int32_t GetHorizontalLinkMode() const { return m_horizontalLinkMode; }
    std::int32_t GetVerticalLinkMode() const { return m_verticalLinkMode; }
    // Whether the item is placed below another one (its main link mode is 1).
    bool IsPlacedBelow() const;
    // 1 + the largest bottom (1/100 inch) of the view and of its beside-chain.
    std::int32_t GetChainBottom(int direction) const;
    // The view of the chain whose last segment lies furthest on.
    CReportDataItemViewBase* GetLastChainView(int direction);

    bool IsInteractive() const;
    bool IsHovered() const { return m_hovered != 0; }
    // The item window's events come here first; true when handled.
    bool PreWindowProc(QWidget* window, QEvent* event);

protected:
    void SetItemWindow(QWidget* window);
    // The window's parent for a page window: its client area.
    static QWidget* ClientOf(QWidget* parent);
    void SetScreenResolution(std::int32_t x, std::int32_t y)
    {
        m_screenX = x;
        m_screenY = y;
    }
    std::int32_t ScreenResolutionX() const { return m_screenX; }
    std::int32_t ScreenResolutionY() const { return m_screenY; }
    // For a window that places itself on printed pages: where its item starts (under the
    // chain it is placed below, else from its own top, moved to the next page's top when at
    // or beyond the printable bottom), and the segments it then made.
    SPageSpot FindPrintSpot(QPainter& dc, const SPrintArea& area);
    void SetPageSegments(std::vector<SPageSegment> segments) { m_segments = std::move(segments); }

private:
    void ReadDeviceResolution(QPainter& dc);
    SPageSpot FindSpot(const SPixelRect& device, const SPrintArea& area, bool moveWhenBeyond) const;
    std::int32_t PlaceSegment(QPainter& dc, const SPixelRect& page, const SPixelRect& printable, bool fit);
    void ClearSlot(std::size_t slot, std::size_t backSlot);
    void PaintFrame(QWidget* window);
    bool HandleKeyPress(QKeyEvent* key);

    std::int32_t m_screenX = 0;
    std::int32_t m_screenY = 0;
    std::int32_t m_deviceX = 0;
    std::int32_t m_deviceY = 0;
    std::int32_t m_originX = 0;
    std::int32_t m_originY = 0;
    CReportTypeWin* m_pageWindow = nullptr;
    QWidget* m_window = nullptr;
    std::vector<SPageSegment> m_segments;
    std::uint8_t m_holding = 0;
    std::deque<std::uint32_t> m_heldHints;
    std::uint8_t m_ownRectMode = 0;
    SPixelRect m_ownRect;
    std::int32_t m_verticalOffset = 0;
    SPixelRect m_rememberedRect;
    std::uint8_t m_hovered = 0;
    std::array<CReportDataItemViewBase*, kLinkSlots> m_links{};
    std::uint8_t m_linksChanged = 0;
    std::int32_t m_horizontalLinkMode = kNoLinkMode;
    std::int32_t m_verticalLinkMode = kNoLinkMode;
};

// The window object for an item kind (0 text, 1 table, 2 graph, 3 picture, 4 header)
// named key; null for any other kind and for a kind whose window is not built.
CReportDataItemViewBase* CreateItemView(std::uint32_t kind, const CStr& key);
