#include "reports/output/gui/frame/ReportFrame.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "core/gui/QtText.h"
#include "core/units/BaseUnits.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/fonts/RptDefStyleDialog.h"
#include "reports/output/gui/frame/ReportFrameList.h"
#include "reports/output/gui/frame/ReportFrameTexts.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/gui/select/TBRptSel.h"
#include "reports/output/gui/view/RSysSplitterWnd.h"
#include "reports/output/gui/view/RSysView.h"
#include "reports/output/pages/ItemMapping.h"
#include "reports/output/pages/PageScroll.h"
#include "storage/cache/WaitCursorGuard.h"
#include "ui/frames/MdiClient.h"
#include "ui/frames/PageSwitchKeys.h"

namespace {

// The bar's save and print buttons, which a sample report keeps disabled.
constexpr int kBarSaveId = 1025;
constexpr int kBarPrintId = 1026;
constexpr int kWheelStep = 120;
// The frames of a page window and of the view round it, both sides, with a pixel to spare.
constexpr int kPageEdges = 10;

std::int32_t& ReportViewIdCounter()
{
    static std::int32_t counter = 11000;
    return counter;
}

// The window rectangle of a pane in the frame's coordinates; empty without the pane.
QRect PaneRect(const QWidget* pane, const QWidget* frame)
{
    if (!pane)
        return QRect();
    return QRect(pane->mapTo(frame, QPoint(0, 0)), pane->size());
}

// Sends the scroll code to the page the number of times.
void Scroll(CReportTypeWin* page, std::int32_t code, int times)
{
    if (!page)
        return;
    for (int i = 0; i < times; ++i)
        page->OnVScroll(code);
}

int WheelLines()
{
    const int lines = QApplication::wheelScrollLines();
    return lines > 0 ? lines : 3;
}

// One notch scrolls the wheel's lines, more notches a page each; up for a positive delta.
void ScrollByWheel(CReportTypeWin* pane, int delta)
{
    const int steps = std::abs(delta / kWheelStep);
    if (steps < 2)
        Scroll(pane, delta > 0 ? kScrollLineUp : kScrollLineDown, WheelLines());
    else
        Scroll(pane, delta > 0 ? kScrollPageUp : kScrollPageDown, steps);
}

// The choice of every unit type, in the units' own order.
std::vector<std::uint16_t> ActiveUnitChoices()
{
    std::vector<std::uint16_t> choices;
    for (const CActiveUnit& entry : GetBaseUnits().GetActiveUnits())
        choices.push_back(entry.choice);
    return choices;
}

// Where a page window stands in its report: both scroll positions.
struct SPagePlace {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

SPagePlace PagePlaceOf(const CReportTypeWin* page)
{
    return page ? SPagePlace{page->GetHorizontalScroll().position, page->GetVerticalScroll().position} : SPagePlace{};
}

void ScrollPageTo(CReportTypeWin* page, SPagePlace place)
{
    if (!page)
        return;
    page->OnHScroll(kScrollThumbPosition, place.x);
    page->OnVScroll(kScrollThumbPosition, place.y);
}

// A remake waits while a modal window is up: the units dialog, whose clicks apply at once.
constexpr int kRemakeRetryMs = 200;

}  // namespace

std::int32_t NextReportViewId()
{
    return ++ReportViewIdCounter();
}

CReportFrame::CReportFrame() = default;

CReportFrame::~CReportFrame()
{
    RemoveReportFrame(this);
    // The bar and the view show the model's reports: they go before the model is released.
    delete m_selectorBar;
    m_selectorBar = nullptr;
    delete m_view;
    m_view = nullptr;
    m_shown.clear();
    m_model.reset();
}

bool CReportFrame::CreateViews()
{
    return true;
}

void CReportFrame::DestroyNow()
{
    if (QMdiSubWindow* sub = GetSubWindow())
        delete sub;  // takes the frame with it
    else
        delete this;
}

// The title, with ":2", ":3", ... when another open report window already shows it, as
// windows of one document are told apart.
QString CReportFrame::DistinctTitle(const QString& title) const
{
    const auto taken = [this](const QString& candidate) {
        for (const CReportFrame* other : GetReportFrames())
            if (other != this && other->windowTitle() == candidate)
                return true;
        return false;
    };
    if (!taken(title))
        return title;
    for (int n = 2;; ++n)
        if (const QString numbered = title + QStringLiteral(":%1").arg(n); !taken(numbered))
            return numbered;
}

bool CReportFrame::Create(QWidget* owner, std::shared_ptr<CReportModel> model, std::uint16_t destination)
{
    if (!model || !GetViewFrameMdiArea()) {
        delete this;
        return false;
    }
    m_model = std::move(model);
    if (!CreateFrame())
        return false;
    m_owner = owner;
    AddReportFrame(this);

    const CStr title = destination != kToScreen ? CStr(kReportsCaption) : m_model->GetTitle();
    setWindowTitle(DistinctTitle(ToQString(title)));
    if (QMdiSubWindow* sub = GetSubWindow()) {
        sub->setWindowTitle(windowTitle());
        // A report needs room: three quarters of the area, unless the area is not laid out yet.
        if (const QMdiArea* area = sub->mdiArea(); area && !area->viewport()->size().isEmpty())
            sub->resize(area->viewport()->size() * 3 / 4);
        KeepSubWindowInArea(sub);
    }

    m_view = new CRSysView(this);
    if (!m_view->Create(this, NextReportViewId())) {
        DestroyNow();
        return false;
    }

    for (const CReportTypeNode& node : m_model->GetReportTypes()) {
        CReportTypeData* report = node.GetObject();
        for (const CReportItemNode& item : report->GetItems())
            if (item.GetObject()->GetKind() == kItemGraph)
                static_cast<CReportGraphData*>(item.GetObject())->ResetAxes();
        m_shown.push_back(1);
        m_view->AddReportTab(report);
    }

    if (destination == kToScreen) {
        m_view->SelectReportTab(m_model->GetReportTypeAt(0));
        m_selectorBar = new CTBRptSel(*m_model, *this);
        if (m_selectorBar->Create()) {
            // Its letters reach it as a view's do; Tab reaches it after the page's items.
            AddView(m_selectorBar);
            m_selectorBar->JoinFocusRing(m_view->GetTabControl());
            m_barWidth = m_selectorBar->width();
            m_barHeight = m_selectorBar->height();
            m_selectorBar->show();
            if (m_model->IsSampleReport()) {
                m_selectorBar->EnableControl(kBarSaveId, false);
                m_selectorBar->EnableControl(kBarPrintId, false);
            }
        } else {
            delete m_selectorBar;
            m_selectorBar = nullptr;
        }
    }
    LayoutChildren(width(), height());
    if (destination == kToScreen) {
        if (m_model->GetRemaker())
            m_unitsMadeIn = ActiveUnitChoices();
        WidenToPages();
        CRSysView* view = m_view;
        InstallPageSwitchKeys(this, true, [view](int step) { view->SwitchPage(step); });
    }
    return true;
}

// The widest page beside the bar, within the workspace: a window narrower than its pages
// hides the header's right column and the tables' last columns behind a scroll bar.
void CReportFrame::WidenToPages()
{
    QMdiSubWindow* sub = GetSubWindow();
    const QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || area->viewport()->size().isEmpty() || sub->isMaximized())
        return;
    std::int32_t pageRight = 0;
    for (const CReportTypeNode& node : m_model->GetReportTypes())
        for (const CReportItemNode& item : node.GetObject()->GetItems())
            pageRight = std::max(pageRight, ItemToScreenRect(item.GetObject()->GetRect(), logicalDpiX(), logicalDpiY(), 0).right);
    // A page's frame and vertical scroll bar beside its items.
    const int wanted = pageRight + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + kPageEdges + m_barWidth;
    const int grow = std::min(wanted - width(), area->viewport()->width() - sub->width());
    if (grow <= 0)
        return;
    sub->resize(sub->width() + grow, sub->height());
    KeepSubWindowInArea(sub);
}

// ---- Show, hide, delete, restyle -------------------------------------------------------------

CReportTypeData* CReportFrame::FollowUpPage(const CReportTypeData* report, bool forShow) const
{
    const CReportTypeList& reports = m_model->GetReportTypes();
    const std::size_t count = reports.GetCount();
    CReportTypeData* candidate = forShow ? m_model->GetReportTypeAt(0) : nullptr;
    CReportTypeData* previous = nullptr;
    std::size_t index = 0;
    for (const CReportTypeNode& node : reports) {
        CReportTypeData* current = node.GetObject();
        if (!m_view->IsShownInSplitter(current)) {
            candidate = current;
        } else {
            // The walk ends at the current page: another report's page stays current (going
            // on would make the last report current whenever an unrelated one is hidden).
            if (current != report)
                candidate = current;
            else if (index > 0)
                candidate = previous;
            else if (count >= 2)
                candidate = m_model->GetReportTypeAt(1);
            break;
        }
        previous = current;
        ++index;
    }
    return candidate;
}

void CReportFrame::ShowReportType(CReportTypeData* report)
{
    if (!m_view || !m_model)
        return;
    CReportTypeData* followUp = FollowUpPage(report, true);
    m_view->ShowEmptyPage();
    CReportTypeData* firstShown = nullptr;
    std::size_t index = 0;
    for (const CReportTypeNode& node : m_model->GetReportTypes()) {
        if (node.GetObject() == report && index < m_shown.size())
            m_shown[index] = 1;
        ++index;
    }
    index = 0;
    for (const CReportTypeNode& node : m_model->GetReportTypes()) {
        CReportTypeData* each = node.GetObject();
        if (each && index < m_shown.size() && m_shown[index] != 0) {
            m_view->AddReportTab(each);
            if (!firstShown)
                firstShown = each;
        }
        ++index;
    }
    if (followUp && IsReportTypeShown(followUp))
        m_view->SelectReportTab(followUp);
    else if (firstShown)
        // Without a shown follow-up the pages would stay empty under a report's tab.
        m_view->SelectReportTab(firstShown);
}

void CReportFrame::HideReportType(CReportTypeData* report)
{
    if (!m_view || !m_model)
        return;
    CReportTypeData* followUp = FollowUpPage(report, false);
    std::size_t index = 0;
    for (const CReportTypeNode& node : m_model->GetReportTypes()) {
        if (node.GetObject() == report && index < m_shown.size())
            m_shown[index] = 0;
        ++index;
    }
    m_view->RebuildTabs(report);
    if (followUp && IsReportTypeShown(followUp))
        m_view->SelectReportTab(followUp);
}

void CReportFrame::DeleteReportType(CReportTypeData* report)
{
    if (!m_view || !m_model)
        return;
    m_view->ShowEmptyPage();
    std::size_t index = 0;
    for (const CReportTypeNode& node : m_model->GetReportTypes()) {
        if (node.GetObject() == report) {
            if (index < m_shown.size())
                m_shown.erase(m_shown.begin() + static_cast<std::ptrdiff_t>(index));
            break;
        }
        ++index;
    }
    m_model->RemoveReportType(report);
    CReportTypeData* firstShown = nullptr;
    index = 0;
    for (const CReportTypeNode& node : m_model->GetReportTypes()) {
        if (index < m_shown.size() && m_shown[index] != 0) {
            m_view->AddReportTab(node.GetObject());
            if (!firstShown)
                firstShown = node.GetObject();
        }
        ++index;
    }
    if (firstShown)
        m_view->SelectReportTab(firstShown);
}

void CReportFrame::EditDefaultStyles()
{
    if (!m_view)
        return;
    ::EditDefaultStyles(this);
    // The current page is drawn again with the new styles.
    std::vector<CReportTypeData*> order;
    m_view->CollectReportTypes(order);
    for (CReportTypeData* report : order) {
        if (m_view->IsShownInSplitter(report)) {
            m_view->ShowReport(report);
            break;
        }
    }
}

std::int32_t CReportFrame::IsReportTypeShown(const CReportTypeData* report) const
{
    if (!m_model)
        return 0;
    std::size_t index = 0;
    for (const CReportTypeNode& node : m_model->GetReportTypes()) {
        if (node.GetObject() == report)
            return index < m_shown.size() ? m_shown[index] : 0;
        ++index;
    }
    return 0;
}

// ---- Commands, layout, wheel -----------------------------------------------------------------

bool CReportFrame::OnCommand(unsigned id)
{
    if (!m_view)
        return true;
    // Posted, as the view may be busy with what led here.
    CRSysView* view = m_view;
    switch (id) {
    case kSaveCommand:
    case kSaveAsCommand:
        QMetaObject::invokeMethod(view, [view] { view->OnSaveAs(); }, Qt::QueuedConnection);
        return true;
    case kPrintCommand:
        QMetaObject::invokeMethod(view, [view] { view->PrintWithDialog(); }, Qt::QueuedConnection);
        return true;
    default:
        return false;
    }
}

void CReportFrame::PostClose()
{
    QWidget* window = GetSubWindow();
    if (!window)
        window = this;
    QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
}

void CReportFrame::LayoutChildren(int cx, int cy)
{
    // The view ends where the bar begins: its pages' scroll bars stay whole.
    if (m_view)
        m_view->setGeometry(0, 0, cx - m_barWidth, cy);
    if (m_selectorBar) {
        m_selectorBar->setGeometry(cx - m_barWidth, 0, m_barWidth, cy);
        m_selectorBar->raise();
    }
}

void CReportFrame::OnFrameSize(int, int cx, int cy)
{
    LayoutChildren(cx, cy);
}

bool CReportFrame::OnFrameMouseWheel(Qt::KeyboardModifiers, int delta, int x, int y)
{
    RouteMouseWheel(delta, QPoint(x, y));
    return false;
}

void CReportFrame::RouteMouseWheel(int delta, QPoint pointer)
{
    CRSysSplitterWnd* splitter = m_view ? m_view->GetSplitter() : nullptr;
    if (!splitter)
        return;
    const QRect top = PaneRect(splitter->GetTopPage(), this);
    const QRect bottom = PaneRect(splitter->GetBottomPage(), this);
    const int y = pointer.y();
    if (!top.isNull() && y >= top.top() && y <= top.top() + top.height())
        ScrollPaneByWheel(delta);
    else if (!bottom.isNull() && y >= bottom.top() && y <= bottom.top() + bottom.height())
        ScrollContentByWheel(delta);
}

void CReportFrame::ScrollPaneByWheel(int delta)
{
    CRSysSplitterWnd* splitter = m_view ? m_view->GetSplitter() : nullptr;
    ScrollByWheel(splitter ? splitter->GetTopPage() : nullptr, delta);
}

void CReportFrame::ScrollContentByWheel(int delta)
{
    // Lines and pages both scroll this frame's body pane, whichever window is first in the
    // MDI area.
    CRSysSplitterWnd* splitter = m_view ? m_view->GetSplitter() : nullptr;
    ScrollByWheel(splitter ? splitter->GetBottomPage() : nullptr, delta);
}

// ---- Units ---------------------------------------------------------------------------------

void CReportFrame::OnUnitChanged(const CUnitsType&, std::uint16_t)
{
    ScheduleRemake();
}

void CReportFrame::OnUnitsChanged()
{
    ScheduleRemake();
}

void CReportFrame::ScheduleRemake()
{
    // One remake for the burst of notices a choice sends, once the notices are over.
    if (m_unitsMadeIn.empty() || m_remakeScheduled)
        return;
    m_remakeScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_remakeScheduled = false;
        if (QApplication::activeModalWidget()) {
            m_remakeScheduled = true;
            QTimer::singleShot(kRemakeRetryMs, this, [this] {
                m_remakeScheduled = false;
                ScheduleRemake();
            });
            return;
        }
        RemakeReports();
    });
}

bool CReportFrame::RemakeReports()
{
    if (!m_view || !m_model || !m_model->GetRemaker() || m_unitsMadeIn.empty())
        return false;
    const std::vector<std::uint16_t> units = ActiveUnitChoices();
    if (units == m_unitsMadeIn)
        return false;
    CReportModel fresh;
    fresh.SetMayAskUser(false);
    {
        CWaitCursorGuard waitCursor;
        // A source that cannot be read any more leaves the reports as they are.
        if (!m_model->GetRemaker()(fresh) || fresh.GetReportTypes().IsEmpty())
            return false;
    }

    // What the user made of the window: the reports kept (deleted ones stay deleted), the
    // hidden ones, the page in front and where its panes are scrolled.
    std::vector<std::pair<CStr, std::int32_t>> kept;
    std::size_t index = 0;
    for (const CReportTypeNode& node : m_model->GetReportTypes())
        kept.emplace_back(node.GetKey(), index < m_shown.size() ? m_shown[index++] : 1);
    CRSysSplitterWnd* splitter = m_view->GetSplitter();
    CReportTypeWin* top = splitter ? splitter->GetTopPage() : nullptr;
    CReportTypeWin* bottom = splitter ? splitter->GetBottomPage() : nullptr;
    const CReportTypeWin* shownPage = top ? top : bottom;
    const CStr front = shownPage && shownPage->GetReport() ? shownPage->GetReport()->GetName() : CStr();
    const SPagePlace topPlace = PagePlaceOf(top);
    const SPagePlace bottomPlace = PagePlaceOf(bottom);
    QMdiSubWindow* sub = GetSubWindow();
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;

    const auto keptAs = [&](const CStr& name) -> const std::pair<CStr, std::int32_t>* {
        for (const auto& each : kept)
            if (each.first == name)
                return &each;
        return nullptr;
    };
    std::vector<CReportTypeData*> deleted;
    for (const CReportTypeNode& node : fresh.GetReportTypes())
        if (!keptAs(node.GetKey()))
            deleted.push_back(node.GetObject());
    for (CReportTypeData* report : deleted)
        fresh.RemoveReportType(report);

    // The pages let go of the old reports before the model takes the new ones.
    const CStr oldTitle = m_model->GetTitle();
    m_view->ShowEmptyPage();
    m_model->SwapContents(fresh);
    m_unitsMadeIn = units;
    m_shown.clear();
    for (const CReportTypeNode& node : m_model->GetReportTypes()) {
        for (const CReportItemNode& item : node.GetObject()->GetItems())
            if (item.GetObject()->GetKind() == kItemGraph)
                static_cast<CReportGraphData*>(item.GetObject())->ResetAxes();
        m_shown.push_back(keptAs(node.GetKey())->second);
    }
    if (m_selectorBar)
        m_selectorBar->Refresh();
    // A window behind another is made again where it is, without taking the keyboard.
    m_view->SetPagesTakeKeyboard(!area || area->activeSubWindow() == sub);
    ShowReportsAgain(front);
    m_view->SetPagesTakeKeyboard(true);
    if (CRSysSplitterWnd* again = m_view->GetSplitter()) {
        ScrollPageTo(again->GetTopPage(), topPlace);
        ScrollPageTo(again->GetBottomPage(), bottomPlace);
    }
    // A run that has ended since is no longer provisional.
    if (!(m_model->GetTitle() == oldTitle)) {
        const QString title = DistinctTitle(ToQString(m_model->GetTitle()));
        setWindowTitle(title);
        if (sub)
            sub->setWindowTitle(title);
    }
    return true;
}

void CReportFrame::ShowReportsAgain(const CStr& front)
{
    CReportTypeData* first = nullptr;
    CReportTypeData* named = nullptr;
    std::size_t index = 0;
    for (const CReportTypeNode& node : m_model->GetReportTypes()) {
        CReportTypeData* each = node.GetObject();
        if (index < m_shown.size() && m_shown[index] != 0) {
            m_view->AddReportTab(each);
            first = first ? first : each;
            if (node.GetKey() == front)
                named = each;
        }
        ++index;
    }
    if (named || first)
        m_view->SelectReportTab(named ? named : first);
}
