#include "isotherm/gui/PSatTableEditor.h"

#include "core/text/Format.h"
#include "isotherm/gui/EditorChangeAnnouncement.h"
#include "isotherm/gui/PSatVTTable.h"
#include "isotherm/psat/PsatVsTDC.h"
#include "resources/ResourceModule.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/grid/VXGridField.h"

namespace {

bool SameEntries(const CPsatVsT& a, const CPsatVsT& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    for (int i = 0; i < a.GetCount(); ++i)
        if (a.GetPsat(i) != b.GetPsat(i) || a.GetTemperature(i) != b.GetTemperature(i))
            return false;
    return true;
}

}  // namespace

PSatTableEditor::PSatTableEditor(CPsatVsTDC& table, CVXViewFrame* frame, const CStr& title, Hub* hub,
                                 const CFileSpec& file)
    : CVXIEditor(kTemplateId, frame, &table, hub, file), m_entries(table)
{
    m_table = new CPSatVTTable(this, table);
    m_table->SetButtons(new CVXButtonField(kInsertButtonId), new CVXButtonField(kDeleteButtonId), nullptr,
                        new CVXButtonField(kAppendButtonId));
    SetCurrentField(m_table->GetGridField());
    const res::DialogTemplate* form = res::FindDialog(kTemplateId);
    SetTitle(MakeFormat(form ? CStr(form->caption) : CStr(u"%1%")) % title.ToWide());
    InitFields();
    RequestLockMask();
}

PSatTableEditor::~PSatTableEditor()
{
    AnnounceEditorChange(*this);
}

void PSatTableEditor::SetModified(bool modified)
{
    if (modified && m_check && m_accepted) {
        // A grid change marks the editor more than once; only a table that differs from the
        // one last accepted is a change to pass the check.
        if (SameEntries(m_entries, *m_accepted))
            return;
        const bool stands = m_check([this] {
            // The pairs only: the table keeps the undo that Cancel puts back.
            static_cast<CPsatVsT&>(m_entries) = *m_accepted;
            m_table->Reload();
        });
        if (!stands)
            return;
        *m_accepted = m_entries;
    }
    if (modified)
        AnnounceEditorChange(*this);
    CVXIEditor::SetModified(modified);
}

void PSatTableEditor::RevertChanges()
{
    const bool restoring = CanRevert() || m_opened;
    CVXIEditor::RevertChanges();
    if (m_opened && !SameEntries(m_entries, *m_opened)) {
        // The undo was dropped (a refused change elsewhere put the record back by
        // assignment): the pairs the window found are put back all the same.
        static_cast<CPsatVsT&>(m_entries) = *m_opened;
        m_table->Reload();
    }
    if (m_accepted)
        *m_accepted = m_entries;
    if (restoring && m_reverted)
        m_reverted();
}

void PSatTableEditor::SetChangeCheck(ChangeCheck check, std::function<void()> reverted)
{
    m_check = std::move(check);
    m_reverted = std::move(reverted);
    m_accepted.reset();
    m_opened.reset();
    if (m_check) {
        m_accepted = static_cast<const CPsatVsT&>(m_entries);
        m_opened = m_accepted;
    }
}
