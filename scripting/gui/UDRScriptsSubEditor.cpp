/*
 * Lets the user import, replace, edit and remove the scripts of a report, and keeps the list box,
 * the buttons and the configurations in line with the shared script list. Each handler finds its
 * script by the id stored with the selected row, changes the script list, repairs the
 * configurations that used the id, and then calls Changed, which rebuilds the list box, marks the
 * owner modified and tells the observer. An id of 0 stands for no script throughout.
 */
#include "scripting/gui/UDRScriptsSubEditor.h"

#include <algorithm>

#include "core/log/LogMessage.h"
#include "scripting/gui/UDRScriptEditor.h"
#include "scripting/udr/UDRApprovals.h"
#include "scripting/udr/UDRScripts.h"
#include "scripting/udr/UDRScriptsChangeNotify.h"
#include "reports/framework/gui/ReportEditorFields.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/lists/VXListBoxField.h"
#include "ui/views/VXBaseView.h"

namespace {

// The warning of an import result that stops the import; 0 for the others.
unsigned int StoppingWarning(EScriptImportResult result)
{
    // A non-ASCII result is not listed here, so it yields 0: the import warns about it separately
    // and goes on.
    switch (result) {
    case EScriptImportResult::BadUtf8: return 3050;
    case EScriptImportResult::BadByteOrder: return 3052;
    case EScriptImportResult::TooLarge: return 3053;
    default: return 0;
    }
}

constexpr unsigned int kNonAsciiWarning = 3051;

}  // namespace

CUDRScriptsSubEditor::CUDRScriptsSubEditor(CVXBaseView* owner, std::shared_ptr<CUDRScripts> scripts, Configs configs,
                                           CUDRScriptsChangeNotify* notify)
    : CSubEditor(owner), m_scripts(std::move(scripts)), m_configs(std::move(configs)), m_notify(notify)
{
    // A page without this control gets no list field. The pointer then stays null, SelectedId
    // answers 0, and replace, edit and remove do nothing.
    if (owner && report_editor::HasControl(*owner, kList)) {
        auto* list = new CVXListBoxField(kList);
        if (AddField(list)) {
            m_list = list;
            list->AddDoubleClickHandler(this, &CUDRScriptsSubEditor::OnEdit, kList);
        } else {
            // A field that was not added is still owned here and must be deleted.
            delete list;
        }
    }
    const std::pair<int, int (CUDRScriptsSubEditor::*)(zEvent*)> buttons[] = {
        {kImport, &CUDRScriptsSubEditor::OnImport},
        {kReplace, &CUDRScriptsSubEditor::OnReplace},
        {kEdit, &CUDRScriptsSubEditor::OnEdit},
        {kRemove, &CUDRScriptsSubEditor::OnRemove},
    };
    for (const auto& [id, handler] : buttons) {
        if (!owner || !report_editor::HasControl(*owner, id))
            continue;
        auto* button = new CVXButtonField(id);
        if (!AddField(button)) {
            delete button;
            continue;
        }
        button->AddClickHandler(this, handler, static_cast<std::uint32_t>(id));
        m_buttons.push_back(button);
    }
}

CUDRScriptsSubEditor::~CUDRScriptsSubEditor() = default;

CVXButtonField* CUDRScriptsSubEditor::GetButton(int controlId) const
{
    for (CVXButtonField* button : m_buttons)
        if (button->GetControlId() == controlId)
            return button;
    return nullptr;
}

void CUDRScriptsSubEditor::Reload()
{
    const int count = m_scripts->GetCount();
    if (m_list) {
        // Read before the list is emptied, since that loses the selection.
        const int previous = m_list->GetSelectedIndex();
        m_list->ResetContent();
        for (const SUDRScriptEntry& entry : m_scripts->GetScripts()) {
            const int index = m_list->AddString(entry.name);
            // The row carries the script's id, so handlers need not rely on row and script
            // positions matching.
            m_list->SetItemData(index, static_cast<std::uint32_t>(entry.id));
        }
        // Keeps the place rather than the script: after removing the last of three rows, the old
        // index 2 is clamped to 1. A negative index, meaning no selection, becomes 0.
        if (count > 0)
            m_list->SetCurSel(std::clamp(previous, 0, count - 1));
    }
    for (int id : {kReplace, kEdit, kRemove})
        if (CVXButtonField* button = GetButton(id))
            button->Enable(count > 0);
    if (CVXButtonField* import = GetButton(kImport))
        import->Enable(count < m_scripts->GetCapacity());
}

std::int32_t CUDRScriptsSubEditor::SelectedId() const
{
    if (!m_list)
        return 0;
    const int index = m_list->GetSelectedIndex();
    if (index < 0 || index >= m_list->GetCount())
        return 0;
    const auto id = static_cast<std::int32_t>(m_list->GetItemData(index));
    // An id that is no longer in the script list counts as no selection.
    return m_scripts->HasScript(id) ? id : 0;
}

void CUDRScriptsSubEditor::Changed(std::int32_t id)
{
    // The list box is rebuilt first, so the observer is called when it already shows the new
    // state.
    Reload();
    if (m_owner)
        m_owner->SetModified(true);
    if (m_notify)
        m_notify->ScriptsChanged(id);
}

std::vector<std::int32_t> CUDRScriptsSubEditor::ImportScripts(const CStr& title, std::int32_t replacedId, bool single)
{
    // With a capacity of 10 and 7 scripts, an import may bring 3 files. A replacement takes one
    // file even when the list is full, because the old script leaves first.
    const int free = std::max(0, m_scripts->GetCapacity() - m_scripts->GetCount());
    const int maxFiles = single ? 1 : free;
    const SScriptFilesRead read =
        ImportScriptFiles(title, maxFiles, m_owner ? m_owner->GetWnd() : nullptr, m_chooser);
    if (read.result == EScriptImportResult::Cancelled)
        return {};
    if (const unsigned int warning = StoppingWarning(read.result)) {
        CLogMessage().Warning(warning);
        return {};
    }
    if (read.result == EScriptImportResult::NonAscii)
        CLogMessage().Warning(kNonAsciiWarning);
    // Done only after the files were read, so a cancelled dialog or a stopping warning leaves the
    // old script in place, and before adding, so that its slot is free.
    if (replacedId != 0)
        m_scripts->RemoveScript(replacedId);
    std::vector<std::int32_t> ids;
    for (std::size_t i = 0; i < read.names.size(); ++i) {
        const std::int32_t id = m_scripts->AddScript(read.names[i], read.texts[i]);
        // An id of 0 means the script was not added. The loop ends there, and the scripts added
        // before it stay and are returned.
        if (id == 0)
            break;
        // The user chose this file here: it may run on this computer.
        ApproveUDRScript(read.texts[i]);
        ids.push_back(id);
    }
    return ids;
}

int CUDRScriptsSubEditor::OnImport(zEvent*)
{
    if (m_scripts->GetCount() >= m_scripts->GetCapacity())
        return 1;
    const std::vector<std::int32_t> ids = ImportScripts(CStr(kImportTitle), 0, false);
    // One notification covers the whole import and carries the first new id.
    if (!ids.empty())
        Changed(ids.front());
    return 1;
}

int CUDRScriptsSubEditor::OnReplace(zEvent*)
{
    const std::int32_t oldId = SelectedId();
    if (oldId == 0)
        return 1;
    // Taken now because the import removes the old entry, and its name with it.
    const CStr oldName = m_scripts->GetScriptName(oldId);
    const std::vector<std::int32_t> ids = ImportScripts(CStr(kReplaceTitle), oldId, true);
    if (ids.size() != 1 || ids.front() == 0)
        return 1;
    const std::int32_t newId = ids.front();
    // The replacement keeps the name the user knows instead of the one that came from the file.
    if (SUDRScriptEntry* entry = m_scripts->Find(newId))
        entry->name = oldName;
    // The new script has its own id, so every configuration that named the old one is pointed to
    // it.
    for (const std::shared_ptr<SUDRConfigBase>& config : m_configs)
        if (config && config->scriptId == oldId)
            config->scriptId = newId;
    Changed(newId);
    return 1;
}

int CUDRScriptsSubEditor::OnEdit(zEvent*)
{
    const std::int32_t id = SelectedId();
    SUDRScriptEntry* entry = id != 0 ? m_scripts->Find(id) : nullptr;
    if (!entry)
        return 1;
    // The dialog works on copies, so cancelling leaves the entry as it was.
    CStr name = entry->name;
    CStr text = entry->text;
    const bool ok = m_editRunner ? m_editRunner(name, text)
                                 : CUDRScriptEditor(m_owner ? m_owner->GetWnd() : nullptr, name, text).Run(name, text);
    // OK without any difference counts as no change: the page is not marked modified and no
    // notification goes out.
    if (!ok || (name.Text() == entry->name.Text() && text.Text() == entry->text.Text()))
        return 1;
    entry->name = name;
    entry->text = text;
    // The user wrote this text here: it may run on this computer.
    ApproveUDRScript(text);
    Changed(id);
    return 1;
}

int CUDRScriptsSubEditor::OnRemove(zEvent*)
{
    const std::int32_t id = SelectedId();
    if (id == 0 || !m_scripts->RemoveScript(id))
        return 1;
    for (const std::shared_ptr<SUDRConfigBase>& config : m_configs)
        if (config && config->scriptId == id) {
            // A configuration cannot run without its script, so it is switched off as well as
            // cleared.
            config->enabled = 0;
            config->scriptId = 0;
        }
    // The removed id no longer names a script, so the observer is given 0.
    Changed(0);
    return 1;
}
