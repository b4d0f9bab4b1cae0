#include "logs/gui/ErrorLogView.h"

#include <QWidget>

#include "logs/gui/ErrorLogListField.h"

CErrorLogView::CErrorLogView(CVXViewFrame* frame) : CVXFormView(frame, kTemplateId) {
    if (!IsCreated()) return;
    m_list = AddField(std::make_unique<CErrorLogListField>(kListControlId));
    InitFields();
}

CErrorLogView::~CErrorLogView() = default;

void CErrorLogView::AddLine(const CStr& line) {
    if (!m_list) return;
    if (m_list->GetWindow() && m_list->GetCount() > kMaxLines) {
        while (m_list->GetCount() > kMaxLines - 1) m_list->DeleteFirstItem();
    }
    const int index = m_list->AddItem(line);
    if (index >= 0) m_list->SetCurSel(index, true);
}

std::vector<CStr> CErrorLogView::GetLines() const {
    std::vector<CStr> lines;
    if (m_list)
        for (int i = 0; i < m_list->GetCount(); ++i) lines.push_back(m_list->GetItemText(i));
    return lines;
}

int CErrorLogView::GetSelectedIndex() const { return m_list ? m_list->GetSelectedIndex() : -1; }

void CErrorLogView::OnViewSize(int, int cx, int cy) {
    if (QWidget* list = GetDlgItem(kListControlId)) list->setGeometry(0, 0, cx, cy);
}
