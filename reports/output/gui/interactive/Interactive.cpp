/*
 * Builds up to four panes as child widgets of an editor's window and keeps them filled, placed and
 * in step with a private report model. The slot and page functions make a pane's windows and
 * items; LayoutWindows then picks what each pane shows, splits the area and shifts the editor's
 * other controls by the change in the split. UpdateViews clears the tables and has the hooks
 * refill tables and graphs. A message page shares its pane's rectangle, and m_messageShown decides
 * which of the two is visible. The last split positions carry over from one layout to the next.
 */
#include "reports/output/gui/interactive/Interactive.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/text/Str.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/graph/RangeMask.h"
#include "reports/output/gui/interactive/ReportGraphRangeWin.h"
#include "reports/output/gui/pages/ReportGraphWin.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/pages/ItemMapping.h"
#include "reports/output/pages/PaneSplit.h"
#include "storage/gui/editors/VXIEditor.h"
#include "ui/frames/MdiClient.h"

namespace {

// Page windows made as fallbacks when the model refused a page.
constexpr char16_t kNoMessagePage[] = u"EmptyError";
constexpr char16_t kNoTablePage[] = u"EmptyTop";
// Screen pixels per inch of the pane windows' first rectangles.
constexpr std::int32_t kScreenDpi = 96;
// The doubled window edge taken off a parent without scroll bars (two pixels each side).
constexpr std::int32_t kEdge = 2;
// Room left of the column split: each graph's outer axis title runs up to its pane's edge,
// so a right axis title on the left and a left axis title on the right would otherwise
// touch and read as one. The left column gives it; the right one keeps its width.
constexpr std::int32_t kSplitGutter = 10;

// A pane window goes with the part, unless its parent window took it first.
template <class Window>
std::shared_ptr<Window> Own(Window* window)
{
    // The deleter ignores the pointer it is given and deletes through the guard. When the Qt
    // parent has already destroyed the widget the guard is null, and deleting null does nothing,
    // so the widget is not deleted twice.
    return std::shared_ptr<Window>(window, [guard = QPointer<QObject>(window)](Window*) { delete guard.data(); });
}

// Sends the graph hint before the general one, then asks for a repaint of the viewport, because a
// scroll area draws its contents there and not on the widget itself.
void Refresh(CReportTypeWin& window)
{
    window.OnUpdate(kHintGraph);
    window.OnUpdate(kHintAll);
    window.viewport()->update();
}

// Touches one bit and keeps the item's other flags. The cast is needed because the bit operations
// yield an int.
void SetInteractiveFlag(CReportDataItemBase& item, bool on)
{
    const std::uint8_t flags = item.GetFlags();
    item.SetFlags(static_cast<std::uint8_t>(on ? flags | kItemInteractive : flags & ~kItemInteractive));
}

// The page named name in the model, made afresh.
CReportTypeData* FreshPage(CReportModel& model, const CStr& name)
{
    // The old page goes first, so that two pages never share the name. Windows and tables on the
    // old page must be released before the call, as CreateMessagePage does. The result can be null
    // when the model refuses the page.
    if (CReportTypeData* old = model.FindReportType(name))
        model.RemoveReportType(old);
    return model.AddReportType(name);
}

}  // namespace

CInteractive::CInteractive(CVXIEditor* editor) : m_editor(editor) {}

// Members are destroyed in reverse order of declaration, so the windows and tables go before
// m_model, whose pages they refer to. Keep m_model declared ahead of them.
CInteractive::~CInteractive() = default;

QWidget* CInteractive::EditorWindow() const
{
    // Null without an editor; the page and graph windows are then created with no parent.
    return m_editor != nullptr ? m_editor->GetWnd() : nullptr;
}

// ---- Range notification ----------------------------------------------------------------

void CInteractive::OnRangeChanged(std::int32_t pane, bool ended, double from, double to)
{
    if (!IsPane(pane))
        return;
    // For a pane that is not live, the calls during the drag are dropped and the last one, with
    // ended set, gets through. Each call carries both edges, so the final range is complete
    // without the earlier ones.
    if (m_live[static_cast<std::size_t>(pane)] != 0 || ended)
        OnSlotRangeChanged(pane, from, to);
}

// ---- Graph panes -------------------------------------------------------------------------

void CInteractive::CreateGraphSlot(std::int32_t pane, bool live)
{
    // The base type is named explicitly so both kinds of window fit the same slot. SetRange finds
    // the range window again with a dynamic cast.
    if (IsPane(pane))
        MakeGraphSlot(pane, live, Own<CReportGraphWin>(new CReportGraphRangeWin));
}

void CInteractive::CreateStaticGraphSlot(std::int32_t pane, bool live)
{
    // SetRange has no effect on a pane made this way, because its cast to the range window fails.
    if (IsPane(pane))
        MakeGraphSlot(pane, live, Own(new CReportGraphWin));
}

// Expects a valid pane number, which both callers check. The slot lets go of the old window before
// the old graph item, so a replaced window does not outlast the item it shows.
void CInteractive::MakeGraphSlot(std::int32_t pane, bool live, std::shared_ptr<CReportGraphWin> window)
{
    const auto i = static_cast<std::size_t>(pane);
    m_graphWindows[i] = std::move(window);
    m_graphs[i] = std::make_shared<CReportGraphData>();
    m_live[i] = live ? 1 : 0;
    FinishGraphSlot(pane);
}

// Connects the graph item to its window. The order matters: the hook sets up the item first, then
// the window takes its name and size from it.
void CInteractive::FinishGraphSlot(std::int32_t pane)
{
    if (!IsPane(pane))
        return;
    const auto i = static_cast<std::size_t>(pane);
    // Made before the null test, so a pane without a graph still gets a message page that
    // ShowMessage can use.
    CreateMessagePage(pane, CStr(kMessageText));
    CReportGraphData* graph = m_graphs[i].get();
    CReportGraphWin* window = m_graphWindows[i].get();
    if (graph == nullptr || window == nullptr)
        return;
    graph->ResetLinks();
    // The flag is on when the nonInteractiveGraphs default is 0. It is set ahead of AttachGraph,
    // so the hook has the last word on it.
    SetInteractiveFlag(*graph, GetGraphGridDefaults().nonInteractiveGraphs == 0);
    AttachGraph(pane, m_model, *graph);
    window->SetName(graph->GetName());
    window->CreateItemWindow(graph, EditorWindow());
    window->UpdateRect();
    window->AddContext(this);
    window->update();
    window->FitToContents();
    window->OnUpdate(kHintGraph);
    window->SizeWindowToItem();
}

// ---- Pages -------------------------------------------------------------------------------

std::shared_ptr<CReportTypeWin> CInteractive::MakePageWindow(CReportTypeData* page, const CReportDataItemBase* item,
                                                             const CStr& name) const
{
    auto window = Own(new CReportTypeWin);
    // This is a starting rectangle that LayoutWindows later replaces. A table's right edge of 450
    // hundredths of an inch comes to 432 pixels at 96 per inch. Without an item the rectangle is
    // empty.
    const SPixelRect rect = item != nullptr ? ItemToScreenRect(item->GetRect(), kScreenDpi, kScreenDpi, 0) : SPixelRect{};
    window->Create(name, rect, EditorWindow());
    window->Attach(page);
    return window;
}

void CInteractive::CreateMessagePage(std::int32_t pane, const CStr& title)
{
    if (!IsPane(pane))
        return;
    const auto i = static_cast<std::size_t>(pane);
    // The window and the table are released before FreshPage removes the page they were built on.
    m_messageWindows[i].reset();
    m_messageTables[i].reset();
    // The pane number at the end keeps the names apart, so remaking the page of pane 2 leaves the
    // pages of the other panes in the model.
    const CStr name = CStr(kMessageText) + CStr::FromUtf8(std::to_string(pane));
    CReportTypeData* page = FreshPage(m_model, name);
    // The pane still gets a window here, but its table stays null, and ShowMessage returns early
    // because of that.
    if (page == nullptr) {
        m_messageWindows[i] = MakePageWindow(nullptr, nullptr, CStr(kNoMessagePage));
        return;
    }
    auto table = std::make_shared<CReportParamTable>(page, nullptr, title, 0, kTableRight, m_model);
    table->SetInteractive(false);
    table->SetNameColumnFraction(kMessageNameFraction);
    m_messageTables[i] = std::move(table);
    m_messageWindows[i] = MakePageWindow(page, m_messageTables[i]->GetTable(), page->GetName());
    // Stays hidden until ShowMessage or a layout with the message flag set shows it.
    m_messageWindows[i]->hide();
}

void CInteractive::CreateOptionsPage(std::int32_t pane, double nameFraction)
{
    CreateTablePage(pane, nameFraction, CStr(kOptionsPageText));
}

void CInteractive::CreateTablePage(std::int32_t pane, double nameFraction, const CStr& pageName)
{
    if (!IsPane(pane))
        return;
    CreateMessagePage(pane, pageName);
    // There is one options pane at a time, so a later call moves it to the new pane. It is set
    // before the page is made, so GetPaneWindow finds the fallback window too when the model
    // refuses the page.
    m_optionsPane = pane;
    m_optionsWindow.reset();
    m_optionsTable.reset();
    CReportTypeData* page = m_model.AddReportType(pageName);
    // With m_optionsTable left null, UpdateViews skips the filling of the options page.
    if (page == nullptr) {
        m_optionsWindow = MakePageWindow(nullptr, nullptr, CStr(kNoTablePage));
        return;
    }
    m_optionsTable = std::make_shared<CReportParamTable>(page, nullptr, pageName, 0, kTableRight, m_model);
    m_optionsTable->SetNameColumnFraction(nameFraction);
    m_optionsTable->SetInteractive(true);
    m_optionsWindow = MakePageWindow(page, m_optionsTable->GetTable(), page->GetName());
}

// ---- Range and messages ------------------------------------------------------------------

void CInteractive::SetRange(std::int32_t pane, double from, double to)
{
    if (!IsPane(pane))
        return;
    // Gives null for an empty slot as well as for a plain graph window, and both are ignored.
    auto* window = dynamic_cast<CReportGraphRangeWin*>(m_graphWindows[static_cast<std::size_t>(pane)].get());
    if (window == nullptr)
        return;
    // Handing over this part and the pane number is what brings later drags back to OnRangeChanged
    // for the right pane.
    window->SetRange(from, to, this, pane);
    window->OnUpdate(kHintGraph);
    window->update();
}

void CInteractive::ShowMessage(const CStr& message, const CStr& title, std::int32_t pane)
{
    if (!IsPane(pane))
        return;
    const auto i = static_cast<std::size_t>(pane);
    CReportParamTable* table = m_messageTables[i].get();
    CReportTypeWin* window = m_messageWindows[i].get();
    if (table == nullptr || window == nullptr)
        return;
    // Set only once both the table and the window are known to exist. LayoutWindows reads the
    // flag, so the message stays in place through later layouts.
    m_messageShown[i] = 1;
    table->Clear();
    // An empty message still gets one blank row, so the pane shows an empty page and not its
    // graph.
    if (message.Text().empty()) {
        table->SetTitle(CStr());
        table->AddRow(CStr(), CStr());
    } else {
        table->SetTitle(title);
        table->AddRow(static_cast<int>(kMessageText), message);
    }
    Refresh(*window);
    window->show();
    if (QWidget* shown = ShownWindow(pane))
        shown->hide();
}

void CInteractive::HideMessage(std::int32_t pane)
{
    if (!IsPane(pane))
        return;
    const auto i = static_cast<std::size_t>(pane);
    // Without this test the call would show a pane window that was hidden for some other reason.
    if (m_messageShown[i] == 0)
        return;
    m_messageShown[i] = 0;
    if (CReportTypeWin* window = m_messageWindows[i].get())
        window->hide();
    if (QWidget* shown = ShownWindow(pane)) {
        shown->show();
        shown->update();
    }
}

// ---- Windows and layout ------------------------------------------------------------------

QWidget* CInteractive::GetPaneWindow(std::int32_t pane) const
{
    if (!IsPane(pane))
        return nullptr;
    // The options pane wins if both indexes name the same pane. kNoPane is 4, which no valid pane
    // equals, so an unset index never matches here.
    if (pane == m_optionsPane)
        return m_optionsWindow.get();
    if (pane == m_dataPane)
        return m_dataWindow.get();
    return m_graphWindows[static_cast<std::size_t>(pane)].get();
}

QWidget* CInteractive::ShownWindow(std::int32_t pane) const
{
    if (!IsPane(pane))
        return nullptr;
    if (QWidget* replacement = m_replacements[static_cast<std::size_t>(pane)].get())
        return replacement;
    return GetPaneWindow(pane);
}

SPixelRect CInteractive::GetPaneRect(std::int32_t quadrant, std::int32_t width, std::int32_t height,
                                     std::int32_t splitX, std::int32_t splitY)
{
    const QPoint scroll = m_editor != nullptr ? m_editor->GetScrollPosition() : QPoint();
    // The scroll offset is negated because child widgets are placed relative to the visible
    // corner: with the editor scrolled down by 50, the panes move up by 50.
    return PaneRect(quadrant, width, height, {splitX, splitY}, -scroll.x(), -scroll.y());
}

// Works in a fixed order: the usable size, the window of each pane, the width of the right column,
// the split, the pane geometry and last the editor's other controls. The sizes passed in are
// replaced when the editor window has a parent, and are then capped by the editor window's own
// size.
void CInteractive::LayoutWindows(std::int32_t width, std::int32_t height, QWidget* window0, QWidget* window1,
                                 QWidget* window2, QWidget* window3)
{
    QWidget* editorWindow = EditorWindow();
    if (editorWindow != nullptr) {
        if (QWidget* parent = editorWindow->parentWidget()) {
            const QSize client = parent->contentsRect().size();
            auto* area = qobject_cast<QAbstractScrollArea*>(parent);
            // Room for both bars is taken off as soon as the policy allows a vertical one, whether
            // or not it is showing, so its appearance does not change the layout. With a client
            // area of 1000 by 700 and a bar of 16 the panes get 984 by 684; without bars they get
            // 996 by 696.
            if (area != nullptr && area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
                const int bar = parent->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
                width = client.width() - bar;
                height = client.height() - bar;
            } else {
                width = client.width() - 2 * kEdge;
                height = client.height() - 2 * kEdge;
            }
        }
        width = std::min(width, editorWindow->width());
        height = std::min(height, editorWindow->height());
    }

    std::array<QWidget*, kPaneCount> given{window0, window1, window2, window3};
    if (given[3] == nullptr)
        given[3] = GetRangeWindow();
    std::array<QWidget*, kPaneCount> windows{};
    for (std::int32_t pane = 0; pane < kPaneCount; ++pane) {
        const auto i = static_cast<std::size_t>(pane);
        // A pane's own or replacement window comes first; the caller's window is used only where
        // that is null.
        windows[i] = ShownWindow(pane);
        if (windows[i] == nullptr)
            windows[i] = given[i];
        if (windows[i] != nullptr)
            windows[i]->setVisible(m_messageShown[i] == 0);
        if (m_messageWindows[i])
            m_messageWindows[i]->setVisible(m_messageShown[i] != 0);
    }

    // Measured against m_lastSplitX, so it has to come before the new split is stored. Example for
    // the width chosen below, with a form of 520, a minimum of 450 and a left column needing 360:
    // a width of 900 leaves 540, so the form gets its 520; 850 gives it 490; 700 would leave 340,
    // so the minimum of 450 holds.
    const std::int32_t formWidth = editorWindow != nullptr ? RightColumnWidth(*editorWindow) : m_minimumRightWidth;
    if (editorWindow != nullptr)
        MakeRoomForPanes(*editorWindow, width, height, formWidth);
    // Until the window has grown (or where the workspace cannot hold both), the form takes
    // room beyond the least only as far as the graphs keep theirs.
    const std::int32_t rightWidth = std::min(formWidth, std::max(m_minimumRightWidth, width - LeastLeftWidth()));
    const SPaneSplit split = SplitPanes(width, height, m_columnSplit, m_rowSplit, rightWidth);
    std::vector<QWidget*> placed;
    for (std::int32_t pane = 0; pane < kPaneCount; ++pane) {
        const auto i = static_cast<std::size_t>(pane);
        SPixelRect r = GetPaneRect(pane, width, height, split.x, split.y);
        // Panes 0 and 2 form the left column. The right edge never passes the left one, so a very
        // narrow pane ends up with zero width and not a negative one.
        if (pane == 0 || pane == 2)
            r.right = std::max(r.left, r.right - kSplitGutter);
        const QRect geometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
        // The window and the message page get the same rectangle, so ShowMessage and HideMessage
        // can swap them without a new layout.
        for (QWidget* window : {windows[i], static_cast<QWidget*>(m_messageWindows[i].get())}) {
            if (window == nullptr)
                continue;
            window->setGeometry(geometry);
            placed.push_back(window);
        }
    }
    // Every pane window counts as one, laid out or not.
    for (std::int32_t pane = 0; pane < kPaneCount; ++pane)
        placed.push_back(GetPaneWindow(pane));

    // Controls move by the difference from the last layout: a split going from 600 to 640 shifts
    // them by 40. The stored split starts at 0, so the first layout moves them by the whole split,
    // and their initial positions count from a split at zero.
    MoveOtherControls(split.x - m_lastSplitX, split.y - m_lastSplitY, placed);
    // Stored after the move, so that it matches where the controls now stand; RightColumnWidth
    // subtracts it to get their offsets.
    m_lastSplitX = split.x;
    m_lastSplitY = split.y;
}

bool CInteractive::IsPaneWindow(const QWidget* window) const
{
    // A replaced pane has two windows of its own, the replacement and the one behind it, and both
    // count.
    for (std::int32_t i = 0; i < kPaneCount; ++i)
        if (window == ShownWindow(i) || window == GetPaneWindow(i) ||
            window == m_messageWindows[static_cast<std::size_t>(i)].get())
            return true;
    return false;
}

// The lowest edge (with its gap) of the editor's own controls, the pane windows left out.
std::int32_t CInteractive::ControlsBottom(QWidget& editorWindow) const
{
    std::int32_t controlsBottom = 0;
    // isHidden tells whether the control itself was hidden, so the measure also works while the
    // editor window is not yet on screen. QRect's bottom is the last row inside, hence the added
    // one: a control at 10 with height 20 gives 29 + 1 + 2 = 32.
    for (QWidget* child : editorWindow.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!IsPaneWindow(child) && !child->isHidden() && !child->geometry().isEmpty())
            controlsBottom = std::max(controlsBottom, child->geometry().bottom() + 1 + kEdge);
    return controlsBottom;
}

// The right column's width: the least the page asks, or its own controls that follow the
// column split whole, with the margin they keep on their left kept on their right too. A
// page's form wider than the least would otherwise lose its right edge (group boxes cut).
std::int32_t CInteractive::RightColumnWidth(QWidget& editorWindow) const
{
    std::vector<QWidget*> followers;
    // The same choice as in MoveOtherControls: without groups, all the direct children other than
    // pane windows follow the column split; with groups, just those in a group that follows it
    // horizontally.
    if (m_anchors.empty()) {
        for (QWidget* child : editorWindow.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!IsPaneWindow(child))
                followers.push_back(child);
    } else {
        for (const SAnchorGroup& group : m_anchors)
            if (group.mode == kFollowX || group.mode == kFollowBoth)
                followers.insert(followers.end(), group.controls.begin(), group.controls.end());
    }
    std::int32_t left = std::numeric_limits<std::int32_t>::max();
    std::int32_t right = 0;
    for (const QWidget* control : followers) {
        if (control->isHidden() || control->geometry().isEmpty())
            continue;
        // Positions are taken relative to the last split, which makes the result independent of
        // where the column stands now.
        left = std::min(left, control->x() - m_lastSplitX);
        right = std::max(right, control->x() + control->width() - m_lastSplitX);
    }
    // Nothing visible reaches past the split, and left may still hold its starting maximum, which
    // must not enter the sum below.
    if (right == 0)
        return m_minimumRightWidth;
    // Controls spanning 20 to 500 from the split need 500 + 20 = 520. A control that starts left
    // of the split adds no margin.
    return std::max(m_minimumRightWidth, right + std::max(0, left));
}

// The width the left column needs: a graph's least width, or a table page's table whole
// beside the page's vertical scroll bar.
std::int32_t CInteractive::LeastLeftWidth() const
{
    std::int32_t least = kLeastGraphWidth;
    // Lets a table page raise the minimum if it sits in the left column. An unset pane index fails
    // the same test.
    const auto table = [&least](std::int32_t pane, const CReportTableData* item, const CReportTypeWin* window) {
        if ((pane != 0 && pane != 2) || item == nullptr || window == nullptr)
            return;
        const SPixelRect r = ItemToScreenRect(item->GetRect(), kScreenDpi, kScreenDpi, 0);
        // A table ending at 432 with a bar of 16 and a frame of 1 needs 432 + 16 + 2 + 2 = 452,
        // which replaces the graph minimum of 360.
        least = std::max(least, r.right + window->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                    2 * window->frameWidth() + kEdge);
    };
    table(m_optionsPane, m_optionsTable ? m_optionsTable->GetTable() : nullptr, m_optionsWindow.get());
    table(m_dataPane, m_dataTable ? m_dataTable->GetTable() : nullptr, m_dataWindow.get());
    return least;
}

// A document window too small for the graph beside the page's own controls grows (once the
// layout is done, and within the workspace): a graph squeezed to a strip under the controls
// shows nothing but its axis title, and a results table narrower than its own columns hides
// its right side behind a scroll bar.
void CInteractive::MakeRoomForPanes(QWidget& editorWindow, std::int32_t width, std::int32_t height,
                                    std::int32_t rightWidth)
{
    // The page's own controls stand above the right column's lower pane: the rows split
    // below the lowest of them.
    const std::int32_t controlsBottom = ControlsBottom(editorWindow);
    std::int32_t least = kLeastGraphHeight;
    // The upper row must hold the controls: a lowest edge of 300 with a row split of 0.5 needs a
    // height of 600. The range test keeps the division away from zero.
    if (m_rowSplit > 0 && m_rowSplit < 1)
        least = std::max(least, static_cast<std::int32_t>(std::ceil(controlsBottom / m_rowSplit)));
    // A right column of 520 and a left one of 360 in a width of 800 ask for 80 more. Negative
    // differences become zero, so spare room never shrinks the window.
    const std::int32_t wider = std::max(0, rightWidth + LeastLeftWidth() - width);
    const std::int32_t taller = std::max(0, least - height);
    if (wider == 0 && taller == 0)
        return;
    QMdiSubWindow* sub = nullptr;
    for (QWidget* w = editorWindow.parentWidget(); w != nullptr && sub == nullptr; w = w->parentWidget())
        sub = qobject_cast<QMdiSubWindow*>(w);
    // A maximized or minimized window keeps its size, and without an MDI window around the editor
    // there is nothing to grow.
    if (sub == nullptr || sub->isMaximized() || sub->isMinimized())
        return;
    const QPointer<QMdiSubWindow> guarded(sub);
    const QSize wanted = sub->size() + QSize(wider, taller);
    // Runs when control is back in the event loop, since resizing here would start another layout
    // inside this one. The window may be closed or change state before then, so both are tested
    // again.
    QTimer::singleShot(0, sub, [guarded, wanted] {
        if (guarded.isNull() || guarded->isMaximized() || guarded->isMinimized())
            return;
        // The wanted size is absolute and the window only grows towards it, so several layouts
        // queued before the timer fires do not add up.
        guarded->resize(guarded->size().expandedTo(wanted));
        KeepSubWindowInArea(guarded);
    });
}

void CInteractive::MoveOtherControls(std::int32_t dx, std::int32_t dy, const std::vector<QWidget*>& panes)
{
    QWidget* editorWindow = EditorWindow();
    if (editorWindow == nullptr)
        return;
    if (m_anchors.empty()) {
        // Without groups the controls follow the column split alone, and a change of the row split
        // is ignored.
        if (dx == 0)
            return;
        for (QWidget* child : editorWindow->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The list holds the windows just placed, which already have their final geometry and
            // would otherwise be shifted a second time.
            if (std::find(panes.begin(), panes.end(), child) != panes.end() || child->geometry().isEmpty())
                continue;
            child->move(child->x() + dx, child->y());
        }
        return;
    }
    if (dx == 0 && dy == 0)
        return;
    // A control in no group stays put, and one listed in two groups moves with both. The groups
    // hold plain pointers, so the controls must still exist at each layout.
    for (const SAnchorGroup& group : m_anchors) {
        const std::int32_t mx = group.mode == kFollowX || group.mode == kFollowBoth ? dx : 0;
        const std::int32_t my = group.mode == kFollowY || group.mode == kFollowBoth ? dy : 0;
        for (QWidget* control : group.controls)
            control->move(control->x() + mx, control->y() + my);
    }
}

void CInteractive::HideTextsUnderPanes()
{
    // Takes the labels that are direct children of the editor window. Once hidden they no longer
    // count in ControlsBottom or RightColumnWidth.
    if (QWidget* window = EditorWindow())
        for (QLabel* text : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            text->hide();
}

void CInteractive::AddAnchorGroup(std::vector<QWidget*> controls, EAnchor mode)
{
    // The first group added ends the default in which all the other controls follow the column
    // split, so controls that should still move need a group too.
    m_anchors.push_back({std::move(controls), mode});
}

// ---- Refreshing --------------------------------------------------------------------------

void CInteractive::UpdateViews()
{
    // Tables are emptied before their hook runs, so the hooks add rows from scratch.
    if (m_optionsPane != kNoPane && m_optionsTable) {
        m_optionsTable->Clear();
        FillOptionsTable(*m_optionsTable);
        if (m_optionsWindow)
            Refresh(*m_optionsWindow);
    }
    if (m_dataPane != kNoPane && m_dataTable) {
        m_dataTable->ClearAll();
        FillDataTable(*m_dataTable);
        if (m_dataWindow)
            Refresh(*m_dataWindow);
    }
    for (std::int32_t pane = 0; pane < kPaneCount; ++pane) {
        const auto i = static_cast<std::size_t>(pane);
        if (!m_graphWindows[i] || !m_graphs[i])
            continue;
        // Filled before ResetAxes, so that the axes are reset with the new data in place. Panes
        // hidden behind a message are filled too and are current when it is hidden.
        FillGraph(pane, *m_graphs[i]);
        m_graphs[i]->ResetAxes();
        m_graphWindows[i]->update();
        m_graphWindows[i]->OnUpdate(kHintGraph);
    }
    for (const auto& window : m_messageWindows)
        if (window)
            Refresh(*window);
}

void CInteractive::OnUnitsChanged()
{
    if (m_dataPane != kNoPane && m_dataTable && m_dataWindow) {
        // This is the overload taking the table, the editor's hook. The window is attached again
        // afterwards because the rebuilt table may have another page, and UpdateViews then fills
        // it.
        OnUnitsChanged(*m_dataTable);
        m_dataWindow->Attach(m_dataTable->GetPage());
    }
    UpdateViews();
}

// ---- Marking points ----------------------------------------------------------------------

void CInteractive::MarkPointsInRange(CRSGraphCurveData& curve, double from, double to)
{
    MarkPointsInRangeExcept(curve, from, to, {});
}

void CInteractive::MarkPointsInRangeExcept(CRSGraphCurveData& curve, double from, double to,
                                           const std::vector<short>& exclusions)
{
    const CDataSetColumn* x = curve.GetColumn(kSlotX);
    // Without x values the curve's present mask is left as it is.
    if (x == nullptr || x->GetCount() == 0)
        return;
    CDataSetColumn* mask = curve.GetColumn(kSlotSelection);
    // An existing mask column is reused and overwritten; a new one comes from the model only the
    // first time.
    if (mask == nullptr)
        mask = m_model.NewDataSetColumn()->GetObject();
    // Both ends count as inside. With x values 1, 2, 3, 4, a range of 2 to 3 and the flags 0, 1,
    // the mask is 0, 0, 1, 0: the second point is excluded by its flag, and the last two have
    // none.
    const std::vector<double> values = RangeMask(x->GetNumbers(), from, to, exclusions.data(), exclusions.size());
    mask->SetValues(values.data(), values.size());
    // The mask is set with the axis of the x column, also when the column was already there.
    curve.SetColumn(kSlotSelection, mask, curve.GetAxisId(kSlotX));
}

// ---- Accessors ---------------------------------------------------------------------------

CReportGraphData* CInteractive::GetGraphItem(std::int32_t pane) const
{
    // Null means either a number outside 0 to 3 or a pane without a graph, so callers cannot tell
    // the two apart.
    return IsPane(pane) ? m_graphs[static_cast<std::size_t>(pane)].get() : nullptr;
}

CReportGraphWin* CInteractive::GetGraphWindow(std::int32_t pane) const
{
    return IsPane(pane) ? m_graphWindows[static_cast<std::size_t>(pane)].get() : nullptr;
}

CReportTypeWin* CInteractive::GetMessageWindow(std::int32_t pane) const
{
    return IsPane(pane) ? m_messageWindows[static_cast<std::size_t>(pane)].get() : nullptr;
}

CReportParamTable* CInteractive::GetMessageTable(std::int32_t pane) const
{
    return IsPane(pane) ? m_messageTables[static_cast<std::size_t>(pane)].get() : nullptr;
}

bool CInteractive::IsMessageShown(std::int32_t pane) const
{
    // Reports the flag and not the widget's visibility, so it also holds while the editor window
    // is hidden.
    return IsPane(pane) && m_messageShown[static_cast<std::size_t>(pane)] != 0;
}

bool CInteractive::IsLive(std::int32_t pane) const
{
    // Panes start out live, so this is true for a valid pane until a slot is created with live
    // false.
    return IsPane(pane) && m_live[static_cast<std::size_t>(pane)] != 0;
}
