/*
 * Shows log lines in one list and keeps it short, counting the lines dropped. That count appears
 * in a notice at index 0, which m_hasLeftOutLine tracks so that it is not taken for a log line.
 * The notice is not edited in place: it is deleted and inserted again with the new count.
 */
#include "logs/gui/ErrorLogView.h"

#include <QWidget>

#include "core/text/Format.h"
#include "logs/gui/ErrorLogListField.h"

CErrorLogView::CErrorLogView(CVXViewFrame* frame) : CVXFormView(frame, kTemplateId) {
    if (!IsCreated()) return;
    m_list = AddField(std::make_unique<CErrorLogListField>(kListControlId));
    InitFields();
}

CErrorLogView::~CErrorLogView() = default;

int CErrorLogView::LogLineCount() const { return m_list->GetCount() - (m_hasLeftOutLine ? 1 : 0); }

void CErrorLogView::AddLine(const CStr& line) {
    if (!m_list) return;
    // With 101 log lines the notice goes first, two old lines are deleted to leave 99, m_leftOut
    // grows by 2, and the new line makes 100.
    if (m_list->GetWindow() && LogLineCount() > kMaxLines) {
        // The oldest log line stands below the line on those left out.
        if (m_hasLeftOutLine) {
            m_list->DeleteString(0);
            m_hasLeftOutLine = false;
        }
        while (m_list->GetCount() > kMaxLines - 1) {
            m_list->DeleteFirstItem();
            ++m_leftOut;
        }
        ShowLeftOutLine();
    }
    const int index = m_list->AddItem(line);
    if (index >= 0) m_list->SetCurSel(index, true);
}

void CErrorLogView::AddLeftOut(std::size_t count) {
    if (!m_list || count == 0) return;
    m_leftOut += count;
    if (m_hasLeftOutLine) {
        m_list->DeleteString(0);
        m_hasLeftOutLine = false;
    }
    ShowLeftOutLine();
}

void CErrorLogView::ShowLeftOutLine() {
    if (!m_list || m_leftOut == 0 || m_hasLeftOutLine) return;
    const CStr text(LoadFormat(kLeftOutLineFormat) % m_leftOut % kMaxLines % m_logFile.GetFullPath().ToWide());
    // The flag is set only if the insertion worked; otherwise a log line would later be deleted in
    // the notice's place.
    m_hasLeftOutLine = m_list->InsertItem(0, text) >= 0;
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
