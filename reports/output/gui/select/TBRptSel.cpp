#include "reports/output/gui/select/TBRptSel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "core/gui/QtText.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/ReportFrameTexts.h"
#include "reports/output/gui/view/RSysView.h"
#include "reports/output/pages/FocusItem.h"
#include "resources/ResourceModule.h"
#include "ui/dialogs/VXFormDialog.h"

namespace {

// Column 0 keeps this much of the list's width free; the name column's width beyond its
// widest name.
constexpr int kCaptionColumnMargin = 14;
constexpr int kNameColumnMargin = 10;
// The room above and below a wrapped name's lines.
constexpr int kWrappedRowPadding = 4;
// The close button keeps this distance from the bar's bottom edge.
constexpr int kCloseBottomMargin = 8;

constexpr int kReportRole = Qt::UserRole;

bool IsPlainTab(const QKeyEvent& key)
{
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    return tab && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

// The bar's member of the report's focus ring: entered by Tab it puts the keyboard on the
// list, by Shift+Tab on the last button.
class CTBRptSel::CFocusStop : public CFocusItem {
public:
    explicit CFocusStop(CTBRptSel& bar) : m_bar(bar) {}
    bool CanFocus() const override { return !m_bar.TabStops().empty(); }
    void TakeFocus() override { EnterFocus(true); }
    void EnterFocus(bool forward) override
    {
        CFocusItem::TakeFocus();
        if (forward)
            m_bar.FocusFirstField();
        else
            m_bar.FocusLastField();
    }
    // The keyboard came into the bar some other way (a click): the ring's other members let go.
    void MarkFocus() { CFocusItem::TakeFocus(); }

private:
    CTBRptSel& m_bar;
};

CTBRptSel::CTBRptSel(CReportModel& model, CReportFrame& frame)
    : CVXFrameInterface(&frame), m_model(model), m_frame(frame), m_focusStop(std::make_unique<CFocusStop>(*this))
{
    Refresh();
}

CTBRptSel::~CTBRptSel()
{
    // Out of the ring before the controls it would focus go.
    m_focusStop.reset();
}

bool CTBRptSel::Create()
{
    if (m_instance)
        return false;
    const res::DialogTemplate* dialogTemplate = res::FindDialog(kTemplate);
    if (!dialogTemplate)
        return false;
    setParent(&m_frame);
    m_instance = platform::BuildDialogTemplate(*dialogTemplate, this);
    m_list = m_instance ? qobject_cast<QTreeWidget*>(m_instance->GetDlgItem(kListId)) : nullptr;
    if (!m_list) {
        m_instance.reset();
        return false;
    }
    // The name column may be narrower than its caption (a list without reports).
    m_list->header()->setMinimumSectionSize(0);
    m_list->setHeaderLabels({ToQString(CStr(kReportsCaption)), QStringLiteral("V")});
    m_list->setColumnWidth(0, m_list->contentsRect().width() - kCaptionColumnMargin);
    // The second column holds a shown mark the list keeps for itself.
    m_list->setColumnWidth(1, 0);
    m_list->setColumnHidden(1, true);
    // A name wider than the list wraps onto further lines, whole, rather than running on
    // behind the list's edge: "Horvath-Kawazoe Cumulative ..." and "... Differential ..."
    // stay told apart.
    m_list->setWordWrap(true);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setUniformRowHeights(false);
    m_list->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OnShow(); });
    connect(m_list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { OnRowClicked(item); });
    // A current row set where there was none (the list taking the keyboard by Tab) is no move.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item, QTreeWidgetItem* previous) {
        if (previous != nullptr)
            OnCurrentRowChanged(item);
    });

    ConnectButton(kShowId, &CTBRptSel::OnShow);
    ConnectButton(kDeleteId, &CTBRptSel::OnDelete);
    ConnectButton(kHideId, &CTBRptSel::OnHide);
    ConnectButton(kSaveAsId, &CTBRptSel::OnSaveAs);
    ConnectButton(kPrintId, &CTBRptSel::OnPrint);
    ConnectButton(kStylesId, &CTBRptSel::OnStyles);
    ConnectButton(kCloseId, &CTBRptSel::OnClose);
    for (QWidget* control : m_instance->Controls())
        control->installEventFilter(this);
    Refresh();
    return true;
}

// ---- Keyboard ---------------------------------------------------------------------------------

std::vector<QWidget*> CTBRptSel::TabStops() const
{
    std::vector<QWidget*> stops;
    if (!m_instance)
        return stops;
    for (QWidget* control : m_instance->Controls())
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisibleTo(this))
            stops.push_back(control);
    return stops;
}

void CTBRptSel::StepFocus(QWidget* from, bool forward)
{
    const std::vector<QWidget*> stops = TabStops();
    const auto at = std::find(stops.begin(), stops.end(), m_instance->ControlContaining(from));
    if (at != stops.end()) {
        const auto index = at - stops.begin() + (forward ? 1 : -1);
        if (index >= 0 && index < static_cast<std::ptrdiff_t>(stops.size())) {
            stops[static_cast<std::size_t>(index)]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
    if (forward)
        m_focusStop->FocusNext();
    else
        m_focusStop->FocusPrevious();
}

void CTBRptSel::JoinFocusRing(CFocusItem& member)
{
    m_focusStop->LeaveRing();
    member.JoinRing(m_focusStop.get());
}

bool CTBRptSel::ActivateView()
{
    FocusFirstField();
    return m_list != nullptr && m_list->hasFocus();
}

void CTBRptSel::FocusFirstField()
{
    const std::vector<QWidget*> stops = TabStops();
    if (!stops.empty())
        stops.front()->setFocus(Qt::TabFocusReason);
}

void CTBRptSel::FocusLastField()
{
    const std::vector<QWidget*> stops = TabStops();
    if (!stops.empty())
        stops.back()->setFocus(Qt::BacktabFocusReason);
}

QWidget* CTBRptSel::GetViewWindow() const
{
    return const_cast<CTBRptSel*>(this);
}

bool CTBRptSel::ProcessMnemonic(QChar key)
{
    return m_instance != nullptr && m_instance->ProcessMnemonic(key);
}

void CTBRptSel::OnCurrentRowChanged(QTreeWidgetItem* item)
{
    // Only the user's move: a refill of the list changes its current row too.
    if (item == nullptr || m_list == nullptr || !m_list->hasFocus())
        return;
    OnRowClicked(item);
    // Showing a page gives the keyboard to the tab strip; the user goes on in the list.
    m_list->setFocus(Qt::OtherFocusReason);
}

void CTBRptSel::ConnectButton(int id, void (CTBRptSel::*action)())
{
    if (auto* button = qobject_cast<QPushButton*>(m_instance->GetDlgItem(id)))
        connect(button, &QPushButton::clicked, this, action);
}

void CTBRptSel::Refresh()
{
    if (m_refreshLock != 0 || !m_list)
        return;
    m_list->clear();
    const QFontMetrics metrics(m_list->font());
    int widest = 0;
    for (const auto& node : m_model.GetReportTypes()) {
        CReportTypeData* report = node.GetObject();
        if (!report)
            continue;
        const QString name = ToQString(report->GetName());
        auto* item = new QTreeWidgetItem(m_list, {name});
        item->setData(0, kReportRole, QVariant::fromValue(static_cast<void*>(report)));
        widest = std::max(widest, metrics.horizontalAdvance(name));
    }
    // The name column fits the widest name, within the room beside the vertical scroll bar;
    // a longer name's row is as tall as its wrapped lines.
    const int room = m_list->contentsRect().width() - m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int column = std::min(widest + kNameColumnMargin, std::max(room, 0));
    m_list->setColumnWidth(0, column);
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_list->topLevelItem(row);
        if (metrics.horizontalAdvance(item->text(0)) + kNameColumnMargin <= column)
            continue;
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, column - kNameColumnMargin, 0),
                                                   Qt::TextWordWrap, item->text(0));
        item->setSizeHint(0, QSize(column, wrapped.height() + kWrappedRowPadding));
    }
    // A sample report's window saves and prints nothing through the bar, rows or not.
    EnableControl(kSaveAsId, m_list->topLevelItemCount() > 0 && !m_model.IsSampleReport());
}

void CTBRptSel::EnableControl(int id, bool enable)
{
    if (QWidget* control = m_instance ? m_instance->GetDlgItem(id) : nullptr)
        control->setEnabled(enable);
}

bool CTBRptSel::IsControlEnabled(int id) const
{
    const QWidget* control = m_instance ? m_instance->GetDlgItem(id) : nullptr;
    return control != nullptr && control->isEnabled();
}

std::vector<CReportTypeData*> CTBRptSel::SelectedReports() const
{
    std::vector<CReportTypeData*> reports;
    if (!m_list)
        return reports;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = m_list->topLevelItem(row);
        if (item->isSelected())
            reports.push_back(static_cast<CReportTypeData*>(item->data(0, kReportRole).value<void*>()));
    }
    return reports;
}

void CTBRptSel::OnShow()
{
    const std::vector<CReportTypeData*> reports = SelectedReports();
    if (reports.empty())
        return;
    for (CReportTypeData* report : reports)
        m_frame.ShowReportType(report);
    if (CRSysView* view = m_frame.GetView())
        view->SelectReportTab(reports.front());
}

// A click on a shown report brings its page to the front; a hidden one waits for Show.
void CTBRptSel::OnRowClicked(QTreeWidgetItem* item)
{
    auto* report = item != nullptr ? static_cast<CReportTypeData*>(item->data(0, kReportRole).value<void*>()) : nullptr;
    CRSysView* view = m_frame.GetView();
    if (report == nullptr || view == nullptr)
        return;
    const std::vector<std::int32_t>& shown = m_frame.GetShownFlags();
    std::size_t index = 0;
    for (const auto& node : m_model.GetReportTypes()) {
        if (node.GetObject() == report) {
            if (index < shown.size() && shown[index] != 0)
                view->SelectReportTab(report);
            return;
        }
        ++index;
    }
}

void CTBRptSel::OnDelete()
{
    const std::vector<CReportTypeData*> reports = SelectedReports();
    if (reports.empty())
        return;
    CVXFormDialog confirmation(this, kConfirmDeleteTemplate);
    if (!confirmation.RunModal())
        return;
    // One rebuild after the last report is gone, not one per report.
    ++m_refreshLock;
    for (CReportTypeData* report : reports)
        m_frame.DeleteReportType(report);
    --m_refreshLock;
    Refresh();
}

void CTBRptSel::OnHide()
{
    for (CReportTypeData* report : SelectedReports())
        m_frame.HideReportType(report);
}

void CTBRptSel::OnSaveAs()
{
    m_frame.OnCommand(CReportFrame::kSaveAsCommand);
}

void CTBRptSel::OnPrint()
{
    m_frame.OnCommand(CReportFrame::kPrintCommand);
}

void CTBRptSel::OnStyles()
{
    m_frame.EditDefaultStyles();
}

void CTBRptSel::OnClose()
{
    m_frame.PostClose();
}

bool CTBRptSel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && m_focusStop)
        m_focusStop->MarkFocus();
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == m_list && key->key() == Qt::Key_Delete) {
            OnDelete();
            return true;
        }
        if (IsPlainTab(*key) && m_instance && m_instance->ControlContaining(qobject_cast<QWidget*>(watched))) {
            StepFocus(qobject_cast<QWidget*>(watched), key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CTBRptSel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QWidget* styles = m_instance ? m_instance->GetDlgItem(kStylesId) : nullptr;
    QWidget* close = m_instance ? m_instance->GetDlgItem(kCloseId) : nullptr;
    if (!styles || !close)
        return;
    const int height = event->size().height();
    if (height >= styles->geometry().bottom() + 1 + 2 * styles->height())
        close->move(close->x(), height - kCloseBottomMargin - close->height());
}
