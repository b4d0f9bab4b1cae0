#include "reports/output/gui/view/RSPrintDlg.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <vector>

#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "platform/gui/Wnd.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/ReportFrameTexts.h"
#include "resources/ResourceModule.h"

namespace {

constexpr unsigned int kNoReportChosen = 3075;
constexpr int kPrintedReportRole = Qt::UserRole;

const CReportTypeData* ReportOf(const QTreeWidgetItem* row)
{
    return reinterpret_cast<const CReportTypeData*>(row->data(0, kPrintedReportRole).value<quintptr>());
}

}  // namespace

CRSPrintDlg::CRSPrintDlg(CRSysView* view) : QDialog(view), m_view(view)
{
    Build();
}

CRSPrintDlg::~CRSPrintDlg() = default;

void CRSPrintDlg::Build()
{
    if (const res::DialogTemplate* dialogTemplate = res::FindDialog(kTemplate))
        m_instance = platform::BuildDialogTemplate(*dialogTemplate, this);
    if (!m_instance)
        return;
    m_list = qobject_cast<QTreeWidget*>(m_instance->GetDlgItem(kListId));
    if (m_list) {
        m_list->setColumnCount(1);
        m_list->setHeaderLabels({ToQString(CStr(kReportsCaption))});
        m_list->header()->setStretchLastSection(true);
        std::vector<CReportTypeData*> reports;
        m_view->CollectReportTypes(reports);
        for (CReportTypeData* report : reports) {
            auto* row = new QTreeWidgetItem(m_list, {ToQString(report->GetName())});
            row->setData(0, kPrintedReportRole, QVariant::fromValue(reinterpret_cast<quintptr>(report)));
        }
    }
    const std::pair<int, void (CRSPrintDlg::*)()> buttons[] = {
        {kSelectAllId, &CRSPrintDlg::SelectAll},     {kDeselectAllId, &CRSPrintDlg::DeselectAll},
        {kSelectShownId, &CRSPrintDlg::SelectShown}, {kSelectCurrentId, &CRSPrintDlg::SelectCurrent},
        {kOkId, &CRSPrintDlg::OnOK},                 {kCancelId, &CRSPrintDlg::reject},
    };
    for (const auto& [id, action] : buttons)
        if (auto* button = qobject_cast<QPushButton*>(m_instance->GetDlgItem(id)))
            connect(button, &QPushButton::clicked, this, [this, action = action] { (this->*action)(); });
    SelectShown();
}

template <class Test>
void CRSPrintDlg::SelectOnly(Test test)
{
    if (!m_list)
        return;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_list->topLevelItem(i);
        row->setSelected(test(ReportOf(row)));
    }
}

void CRSPrintDlg::SelectAll()
{
    SelectOnly([](const CReportTypeData*) { return true; });
}

void CRSPrintDlg::DeselectAll()
{
    SelectOnly([](const CReportTypeData*) { return false; });
}

void CRSPrintDlg::SelectShown()
{
    const CReportFrame* frame = m_view->GetFrame();
    SelectOnly([frame](const CReportTypeData* report) { return frame != nullptr && frame->IsReportTypeShown(report) != 0; });
}

void CRSPrintDlg::SelectCurrent()
{
    SelectOnly([this](const CReportTypeData* report) { return m_view->IsShownInSplitter(report); });
}

void CRSPrintDlg::OnOK()
{
    CSelectedReportList chosen;
    for (int i = 0; m_list && i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = m_list->topLevelItem(i);
        if (row->isSelected())
            chosen.emplace_back(static_cast<std::int32_t>(chosen.size()), FromQString(row->text(0)));
    }
    if (chosen.empty()) {
        CWnd owner(this);
        CLogMessage().Warning(kNoReportChosen, &owner);
        return;
    }
    m_chosen = std::move(chosen);
    accept();
}
