#include "service/gui/ServiceTestAnalysisStateView.h"

#include <QCursor>
#include <memory>

#include "sample/log/SampleLog.h"
#include "scripts/editing/AnlScript.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrReportOpt.h"
#include "service/document/ScrSample.h"
#include "service/gui/ScrResultBody.h"
#include "service/gui/ScrResultLayout.h"
#include "service/gui/ScrRptDataView.h"
#include "service/gui/ServiceTestAnalysisState.h"
#include "service/reports/ScrRptData.h"
#include "service/reports/ScrRptList.h"
#include "service/reports/ScrRptLog.h"
#include "service/summary/ScrRptSummary.h"
#include "ui/fields/lists/VXComboBoxField.h"
#include "ui/frames/VXViewFrame.h"
#include "ui/wizard/WizzardHostFrame.h"

namespace {

// The option combos and the status strip above and below the panes take this much of the
// client height from the body.
constexpr int kPaneMargin = 60;
constexpr int kBodyMargin = 151;

// The report's view in the pane's host: a data report's items, a summary's sub-reports or
// a log report's one entry.
std::unique_ptr<CScrRptDataView> MakeReportView(CVXViewFrame* host, const CScrRpt& report, CScrSample& file)
{
    const CRecordingRegistry* directory = &file.GetAnalysisCond()->GetScript().GetRecordingRegistry();
    CScrCollectedData* collected = file.GetScrCollectedData();
    const QRect none(0, 0, 0, 0);
    if (const auto* data = dynamic_cast<const CScrRptData*>(&report))
        return std::make_unique<CScrRptDataView>(host, none, data, nullptr, directory, collected, nullptr);
    if (const auto* summary = dynamic_cast<const CScrRptSummary*>(&report))
        return std::make_unique<CScrRptDataView>(host, none, summary, directory, collected);
    if (const auto* log = dynamic_cast<const CScrRptLog*>(&report))
        return std::make_unique<CScrRptDataView>(host, none, nullptr, log, directory, collected,
                                                 file.GetSampleLog().get());
    return nullptr;
}

}  // namespace

CServiceTestAnalysisStateView::CServiceTestAnalysisStateView(CVXViewFrame* frame, CServiceTestAnalysisState* state)
    : CVXFormView(frame, kTemplateId, GetWizzardViewRect(frame).left, GetWizzardViewRect(frame).top, GetWizzardViewRect(frame).right,
                  GetWizzardViewRect(frame).bottom),
      m_state(state)
{
    m_bodyPos = ReadBodyPos();
    // The cursor changes over the divider before any button is pressed.
    setMouseTracking(true);
    m_itemCombo = AddField(std::make_unique<CVXComboBoxField>(kItemCombo));
    m_optionCombos[0] = AddField(std::make_unique<CVXComboBoxField>(kUpperOptionCombo));
    m_optionCombos[1] = AddField(std::make_unique<CVXComboBoxField>(kLowerOptionCombo));
    InitFields();
    const QRect client = rect();
    m_body = new CScrResultBody(frame, 0, 0, client.width(), std::max(0, client.height() - kBodyMargin));
    m_body->setParent(this);
    m_body->hide();
    for (auto*& host : m_hosts) {
        host = new CVXViewFrame;
        host->setParent(this);
    }
    FillItemCombo();
    ShowItem(0);
    if (m_state)
        m_state->AttachStateView(this);
    if (m_itemCombo)
        m_itemCombo->AddSelChangeHandler(this, &CServiceTestAnalysisStateView::OnItemSelected, kItemCombo, kItemCombo);
    if (m_optionCombos[0])
        m_optionCombos[0]->AddSelChangeHandler(this, &CServiceTestAnalysisStateView::OnUpperOptionSelected,
                                               kUpperOptionCombo, kUpperOptionCombo);
    if (m_optionCombos[1])
        m_optionCombos[1]->AddSelChangeHandler(this, &CServiceTestAnalysisStateView::OnLowerOptionSelected,
                                               kLowerOptionCombo, kLowerOptionCombo);
    show();
}

CServiceTestAnalysisStateView::~CServiceTestAnalysisStateView()
{
    CloseItemViews();
    if (m_state)
        m_state->DetachStateView(this);
}

void CServiceTestAnalysisStateView::OnViewDestroy()
{
    CloseItemViews();
    if (m_state)
        m_state->DetachStateView(this);
    m_state = nullptr;
}

void CServiceTestAnalysisStateView::CloseItemViews()
{
    if (m_body)
        m_body->CloseItemViews();
}

void CServiceTestAnalysisStateView::FillItemCombo()
{
    m_itemIndex.clear();
    if (m_itemCombo)
        m_itemCombo->ResetContent();
    const auto file = m_state ? m_state->GetFile() : nullptr;
    if (!file || !file->GetScrReportOpt())
        return;
    const CScrRptList& list = file->GetScrReportOpt()->GetList();
    for (std::uint16_t n = 0; n < list.GetCount(); ++n) {
        const CScrRpt* report = list.GetAt(n);
        if (!report || !report->IsEnabled())
            continue;
        m_itemIndex.push_back(n);
        if (m_itemCombo)
            m_itemCombo->AddString(report->GetName());
    }
    if (m_itemCombo && !m_itemIndex.empty())
        m_itemCombo->SetCurSel(0);
}

void CServiceTestAnalysisStateView::ShowItem(int entry)
{
    if (entry < 0 || entry >= static_cast<int>(m_itemIndex.size()))
        return;
    CloseItemViews();
    m_splitHeight = 0;
    m_parts = 0;
    const auto file = m_state ? m_state->GetFile() : nullptr;
    const CScrRptList* list = file && file->GetScrReportOpt() ? &file->GetScrReportOpt()->GetList() : nullptr;
    const std::uint16_t number = m_itemIndex[static_cast<std::size_t>(entry)];
    if (list && number < list->GetCount() && list->GetAt(number)) {
        const CScrRpt& report = *list->GetAt(number);
        m_body->SetUpperItemView(MakeReportView(m_hosts[0], report, *file));
        m_parts = FillOptions(0, m_body->GetUpperItemView());
        if (m_parts >= 2) {
            m_body->SetLowerItemView(MakeReportView(m_hosts[1], report, *file));
            FillOptions(1, m_body->GetLowerItemView());
        } else {
            ShowOptionCombo(1, false);
        }
    } else {
        ShowOptionCombo(0, false);
        ShowOptionCombo(1, false);
    }
    Layout(width(), height() - kPaneMargin);
}

int CServiceTestAnalysisStateView::FillOptions(int pane, CScrRptDataView* view)
{
    CVXComboBoxField* combo = m_optionCombos[pane];
    if (combo)
        combo->ResetContent();
    if (!view || !combo) {
        ShowOptionCombo(pane, false);
        return 0;
    }
    ShowOptionCombo(pane, true);
    const int parts = view->FillList(*combo, pane);
    view->ShowEntry(*combo, m_hosts[pane]);
    return parts;
}

void CServiceTestAnalysisStateView::ShowOptionCombo(int pane, bool show)
{
    if (CVXComboBoxField* combo = m_optionCombos[pane]) {
        combo->Show(show);
        combo->Enable(show);
    }
    if (QWidget* label = GetDlgItem(pane == 0 ? kUpperOptionLabel : kLowerOptionLabel)) {
        label->setVisible(show);
        label->setEnabled(show);
    }
}

void CServiceTestAnalysisStateView::ApplyOption(int pane)
{
    CScrRptDataView* view = pane == 0 ? m_body->GetUpperItemView() : m_body->GetLowerItemView();
    if (!view || !m_optionCombos[pane])
        return;
    view->ShowEntry(*m_optionCombos[pane], m_hosts[pane]);
    m_splitHeight = height();
    ResizeBody();
    Layout(width(), height() - kPaneMargin);
}

void CServiceTestAnalysisStateView::ResizeBody()
{
    if (m_body)
        m_body->ResizeBody(width(), std::max(0, height() - kBodyMargin));
}

void CServiceTestAnalysisStateView::PlacePane(int pane, const SScrPaneRect& rect, bool shown)
{
    const int id = pane == 0 ? kUpperFrame : kLowerFrame;
    const QRect area(rect.left, rect.top, std::max(0, rect.width), std::max(0, rect.height));
    if (QWidget* frame = GetDlgItem(id)) {
        frame->setGeometry(area);
        frame->setVisible(shown);
    }
    CVXViewFrame* host = m_hosts[pane];
    if (!host)
        return;
    host->setGeometry(area.adjusted(1, 1, -1, -1));
    host->setVisible(shown);
    CScrRptDataView* view = pane == 0 ? m_body->GetUpperItemView() : m_body->GetLowerItemView();
    if (view && shown)
        view->OnSize(host->width(), host->height(), 0);
    host->update();
}

void CServiceTestAnalysisStateView::Layout(int w, int h)
{
    const SScrPaneLayout layout = LayoutScrPanes(w, h, m_parts, m_bodyPos);
    PlacePane(0, layout.upper, true);
    PlacePane(1, layout.lower, layout.lowerShown);
}

void CServiceTestAnalysisStateView::OnViewSize(int type, int cx, int cy)
{
    CVXFormView::OnViewSize(type, cx, cy);
    if (!m_body)
        return;
    if (m_body->GetLowerItemView())
        m_splitHeight = cy;
    m_body->ResizeBody(cx, std::max(0, cy - kBodyMargin));
    Layout(cx, cy - kPaneMargin);
}

void CServiceTestAnalysisStateView::OnViewMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int y)
{
    if (m_splitHeight == 0)
        return;
    m_overDivider = m_dragging || IsOverScrDivider(y, m_splitHeight, m_bodyPos) ? 1 : 0;
    setCursor(m_overDivider ? Qt::SizeVerCursor : Qt::ArrowCursor);
}

void CServiceTestAnalysisStateView::OnViewLButtonDown(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y)
{
    if (m_splitHeight == 0 || m_dragging || !m_overDivider)
        return;
    m_dragStart = QPoint(x, y);
    m_dragClient = size();
    setCursor(Qt::SizeVerCursor);
    grabMouse();
    m_dragging = 1;
}

void CServiceTestAnalysisStateView::OnViewLButtonUp(Qt::MouseButtons, Qt::KeyboardModifiers, int, int y)
{
    if (m_splitHeight == 0 || !m_dragging)
        return;
    releaseMouse();
    m_dragging = 0;
    m_bodyPos = DragScrDivider(y, height(), m_bodyPos);
    Layout(width(), height() - kPaneMargin);
    ResizeBody();
    WriteBodyPos(m_bodyPos);
    setCursor(Qt::ArrowCursor);
}

int CServiceTestAnalysisStateView::OnItemSelected(zEvent*)
{
    if (m_itemCombo)
        ShowItem(m_itemCombo->GetSelectedIndex());
    return 1;
}

int CServiceTestAnalysisStateView::OnUpperOptionSelected(zEvent*)
{
    ApplyOption(0);
    return 1;
}

int CServiceTestAnalysisStateView::OnLowerOptionSelected(zEvent*)
{
    ApplyOption(1);
    return 1;
}
