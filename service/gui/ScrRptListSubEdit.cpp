/*
 * Lets the user build and order a report list through a check list and the buttons around it.
 * Button handlers take the selected index, change the list directly, then call Reload to show it
 * again and Changed to mark the owner modified. An index equal to the report count is the empty
 * last entry, so handlers check the range before they reach for a report. The list's snapshot
 * lives as long as the sub-editor.
 */
#include "service/gui/ScrRptListSubEdit.h"

#include <memory>

#include "core/log/LogMessage.h"
#include "service/gui/ScrRptEditing.h"
#include "service/reports/ScrRptData.h"
#include "service/reports/ScrRptList.h"
#include "service/reports/ScrRptLog.h"
#include "service/summary/ScrRptSummary.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/views/VXBaseView.h"

namespace {

constexpr unsigned int kRemoveAllQuestion = 2388;
constexpr std::uint32_t kNoReport = 0xFFFFFFFFu;

}  // namespace

// ---- The check list ------------------------------------------------------------------------

CScrRptListField::CScrRptListField(CScrRptList& list, bool emptyLastEntry)
    : CVXCheckListBoxField(kControlId), m_list(list), m_emptyLastEntry(emptyLastEntry)
{
}

void CScrRptListField::OnAttached()
{
    CVXCheckListBoxField::OnAttached();
    Fill();
}

void CScrRptListField::Fill()
{
    ResetContent();
    for (std::uint16_t i = 0; i < m_list.GetCount(); ++i) {
        const CScrRpt* report = m_list.GetAt(i);
        AddItemData(report->GetName(), i, report->IsEnabled());
    }
    // Positions are 16-bit, so kNoReport can't be mistaken for one of them.
    if (m_emptyLastEntry)
        AddItemData(CStr(), kNoReport, false);
}

// Works by index, not by report: after an insert at the selected place the new report is selected,
// and after a removal the next one. With 3 reports and the empty entry selected (index 3),
// clearing the list leaves one entry, so the selection falls back to 0.
void CScrRptListField::Reload()
{
    if (!GetWindow())
        return;
    int selection = GetSelectedIndex();
    Fill();
    if (selection < 0 || selection >= ControlCount())
        selection = 0;
    SetCurSel(selection);
}

bool CScrRptListField::ToggleCheck()
{
    const int selection = GetSelectedIndex();
    if (selection < 0 || selection >= m_list.GetCount())
        return false;
    CScrRpt* report = m_list.GetAt(static_cast<std::uint16_t>(selection));
    report->SetEnabled(report->IsEnabled() ? 0 : 1);
    return true;
}

// ---- The sub-editor ------------------------------------------------------------------------

CScrRptListSubEdit::CScrRptListSubEdit(CVXBaseView* owner, CScrRptList& list, const CRecordingRegistry* directory)
    : CSubEditor(owner), m_list(list), m_directory(directory)
{
    m_list.PushSnapshot();
    AddButton(kAddData, &CScrRptListSubEdit::OnAddData);
    AddButton(kAddSummary, &CScrRptListSubEdit::OnAddSummary);
    AddButton(kAddLog, &CScrRptListSubEdit::OnAddLog);
    AddButton(kEdit, &CScrRptListSubEdit::OnEdit);
    AddButton(kRemove, &CScrRptListSubEdit::OnRemove);
    AddButton(kRemoveAll, &CScrRptListSubEdit::OnRemoveAll);
    m_listField = new CScrRptListField(m_list, true);
    m_listField->AddSelChangeHandler(this, &CScrRptListSubEdit::OnSelectionChanged,
                                     static_cast<std::uint32_t>(CScrRptListField::kControlId));
    m_listField->AddCheckToggledHandler(this, &CScrRptListSubEdit::OnCheckToggled,
                                        static_cast<std::uint32_t>(CScrRptListField::kControlId));
    AddField(m_listField);
    AddButton(kMoveUp, &CScrRptListSubEdit::OnMoveUp);
    AddButton(kMoveDown, &CScrRptListSubEdit::OnMoveDown);
}

CScrRptListSubEdit::~CScrRptListSubEdit()
{
    // Drops the snapshot without restoring it, so the list stays as it is now. A cancelled dialog
    // has to restore it before this object goes.
    m_list.PopSnapshot();
}

// A missing control simply gets no field, so code that later looks a button up with FindField must
// expect null. Without an owner no button is made at all.
void CScrRptListSubEdit::AddButton(int id, int (CScrRptListSubEdit::*handler)(zEvent*))
{
    if (!m_owner || !m_owner->GetDlgItem(id))
        return;
    auto* button = new CVXButtonField(id);
    button->AddClickHandler(this, handler, static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(id));
    AddField(button);
}

int CScrRptListSubEdit::Selection() const
{
    return m_listField ? m_listField->GetSelectedIndex() : -1;
}

std::uint16_t CScrRptListSubEdit::InsertPosition() const
{
    const int s = Selection();
    return s >= 0 && s < m_list.GetCount() ? static_cast<std::uint16_t>(s) : m_list.GetCount();
}

void CScrRptListSubEdit::Changed()
{
    if (m_owner)
        m_owner->SetModified(true);
}

// The report is edited before it enters the list, so cancelling its dialog just destroys it and
// leaves the list and the modified flag alone. A report without an editor goes in at once.
// EditScrRpt works on the report itself, which is still owned here.
void CScrRptListSubEdit::Add(std::unique_ptr<CScrRpt> report)
{
    if (report->HasEditor() && !EditScrRpt(*report, nullptr, m_directory))
        return;
    std::unique_ptr<CScrRpt> inserted = std::move(report);
    m_list.InsertAt(inserted, InsertPosition());
    m_listField->Reload();
    Changed();
}

int CScrRptListSubEdit::OnAddData(zEvent*)
{
    Add(std::make_unique<CScrRptData>(m_list.GetInstrumentKind()));
    return 1;
}

int CScrRptListSubEdit::OnAddSummary(zEvent*)
{
    Add(std::make_unique<CScrRptSummary>(m_list.GetInstrumentKind()));
    return 1;
}

int CScrRptListSubEdit::OnAddLog(zEvent*)
{
    Add(std::make_unique<CScrRptLog>());
    return 1;
}

int CScrRptListSubEdit::OnEdit(zEvent* event)
{
    const int s = Selection();
    // With no report selected, as on the empty entry, an edit request becomes adding a data
    // report.
    if (s < 0 || s >= m_list.GetCount())
        return OnAddData(event);
    CScrRpt* report = m_list.GetAt(static_cast<std::uint16_t>(s));
    if (report->HasEditor() && EditScrRpt(*report, nullptr, m_directory)) {
        m_listField->Reload();
        Changed();
    }
    return 1;
}

int CScrRptListSubEdit::OnRemove(zEvent* event)
{
    const int s = Selection();
    if (s < 0 || s >= m_list.GetCount())
        return 1;
    m_list.RemoveAt(static_cast<std::uint16_t>(s));
    m_listField->Reload();
    Changed();
    // The same index now holds the next report or the empty entry, so the Edit and Remove buttons
    // have to be set again.
    return OnSelectionChanged(event);
}

int CScrRptListSubEdit::OnRemoveAll(zEvent*)
{
    CLogMessage question;
    question.AskYesNoDefaultNo(kRemoveAllQuestion);
    if (!question.IsYes())
        return 1;
    m_list.Clear();
    m_listField->Reload();
    Changed();
    return 1;
}

int CScrRptListSubEdit::OnMoveUp(zEvent*)
{
    const int s = Selection();
    if (s < 1 || s >= m_list.GetCount())
        return 1;
    m_list.Swap(static_cast<std::uint16_t>(s), static_cast<std::uint16_t>(s - 1));
    m_listField->Reload();
    // Reload keeps the old index, which now shows the other report, so the selection is moved to
    // follow the one that was moved.
    m_listField->SetCurSel(s - 1);
    Changed();
    return 1;
}

int CScrRptListSubEdit::OnMoveDown(zEvent*)
{
    const int s = Selection();
    // The last report can't go down: with 3 reports, s = 2 gives 3, which is the empty entry and
    // not a place in the list.
    if (s < 0 || s + 1 >= m_list.GetCount())
        return 1;
    m_list.Swap(static_cast<std::uint16_t>(s), static_cast<std::uint16_t>(s + 1));
    m_listField->Reload();
    m_listField->SetCurSel(s + 1);
    Changed();
    return 1;
}

int CScrRptListSubEdit::OnSelectionChanged(zEvent*)
{
    const int s = Selection();
    const bool report = s >= 0 && s < m_list.GetCount();
    const bool editable = report && m_list.GetAt(static_cast<std::uint16_t>(s))->HasEditor();
    if (CVXField* edit = FindField(kEdit))
        edit->Enable(editable);
    if (CVXField* remove = FindField(kRemove))
        remove->Enable(report);
    return 1;
}

int CScrRptListSubEdit::OnCheckToggled(zEvent* event)
{
    const int index = event ? event->param : -1;
    // Copies the box's state rather than flipping the flag, so box and report can't drift apart.
    // The empty entry has a box too, but no report to store it in.
    if (index >= 0 && index < m_list.GetCount() && m_listField)
        m_list.GetAt(static_cast<std::uint16_t>(index))->SetEnabled(m_listField->IsItemChecked(index) ? 1 : 0);
    Changed();
    return 1;
}

void CScrRptListSubEdit::InsertCopiesOf(const CScrRptList& other)
{
    // Read once, before the inserts change the count that stands for the end. Adding k keeps the
    // other list's order: from position 2, three copies land at 2, 3 and 4.
    const std::uint16_t position = InsertPosition();
    for (std::uint16_t k = 0; k < other.GetCount(); ++k) {
        std::unique_ptr<CScrRpt> copy = other.GetAt(k)->Clone();
        m_list.InsertAt(copy, static_cast<std::uint16_t>(position + k));
    }
    m_listField->Reload();
    Changed();
}
