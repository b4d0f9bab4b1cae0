/*
 * Connects the buttons and step list of a host dialog to a script, turning clicks into changes of
 * that script. A handler typically finds the selected row, changes the script, brings the list
 * rows into line, redraws through RenderRows and marks the host view as modified. Script and list
 * are separate, so each insertion or deletion has to be made in both at the same index. The list
 * has one row more than the script has steps, an end row that stands for appending. Steps that
 * enter the script may hold an entry in its recording registry, which has to be released if the
 * script refuses them.
 */
#include "scripts/editing/gui/AnlScriptSubedit.h"

#include <QListWidget>
#include <algorithm>
#include <memory>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "platform/gui/Wnd.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/editing/ScriptImportHost.h"
#include "scripts/editing/gui/ScrAnlSelStep.h"
#include "scripts/editing/gui/ScrStepsListCtrl.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/lists/VXFancyListField.h"
#include "ui/views/VXBaseView.h"

namespace {

constexpr unsigned int kStrImportTitle = 2082;
constexpr unsigned int kStrEditCaption = 2164;
constexpr unsigned int kStrViewCaption = 2165;
constexpr unsigned int kStrClearAllQuestion = 2387;
constexpr unsigned int kStrImportButton = 2431;
constexpr unsigned int kStrImportInsideBlock = 2562;
constexpr unsigned int kFmtImportClash = 2563;

// The two constants are equal but independent: the first picks the selector type in
// GetFileSelectType, the second the category whose selector info supplies the starting location.
constexpr std::int32_t kImportSelectKind = 3;
constexpr std::int32_t kServiceTestCategory = 3;

// True for either boundary of a block. Duplicating such a step alone would leave the blocks
// unbalanced, and swapping two of them could put a stop before its start.
bool IsBlockStep(const CScrAnlStep& step)
{
    return CScrAnlScript::IsBlockStart(step) || CScrAnlScript::IsBlockStop(step);
}

}  // namespace

// The editor keeps a reference to this script and pops the snapshot in its destructor, so the
// script has to outlive it.
CSubEditor* CScrAnlScript::CreateEditor(CVXBaseView* view, bool editable)
{
    return new CScrAnlScriptSubedit(view, GetKind(), *this, editable);
}

// The import host is the owner itself if it implements the interface. For another owner, or none,
// the pointer is null and import stays unavailable.
CScrAnlScriptSubedit::CScrAnlScriptSubedit(CVXBaseView* owner, std::int32_t kind, CScrAnlScript& script,
                                           bool editable)
    : CSubEditor(owner), m_kind(kind), m_script(script), m_importHost(dynamic_cast<IScrScriptImportHost*>(owner)),
      m_editable(editable)
{
    // Taken before the user can change anything, and paired with the PopSnapshot in the
    // destructor.
    m_script.PushSnapshot();
    AddButton(kInsertId, &CScrAnlScriptSubedit::OnInsert);
    AddButton(kEditId, &CScrAnlScriptSubedit::OnEdit);
    AddButton(kDeleteId, &CScrAnlScriptSubedit::OnDelete);
    AddButton(kClearAllId, &CScrAnlScriptSubedit::OnClearAll);
    AddButton(kDuplicateId, &CScrAnlScriptSubedit::OnDuplicate);
    AddButton(kImportId, &CScrAnlScriptSubedit::OnImport);
    AddButton(kMoveUpId, &CScrAnlScriptSubedit::OnMoveUp);
    AddButton(kMoveDownId, &CScrAnlScriptSubedit::OnMoveDown);
    // The view owns the list control as it owns this editor.
    m_list = new CScrStepsListCtrl(owner, script, *this);
    if (owner != nullptr && owner->GetDlgItem(kDetailsId) != nullptr) {
        auto details = std::make_unique<CVXStaticField>(kDetailsId);
        // The field is released from the unique_ptr once AddField has accepted it; if refused, it
        // is deleted here and m_details stays null.
        if (AddField(details.get()))
            m_details = details.release();
    }
    CVXFancyListField* list = m_list->GetListField();
    list->AddDoubleClickHandler(this, &CScrAnlScriptSubedit::OnDoubleClick, kListId, kListId);
    list->AddSelChangeHandler(this, &CScrAnlScriptSubedit::OnSelChange, kListId, kListId);
    if (owner != nullptr)
        owner->InitFields();
    m_list->Reload();
    UpdateButtons();
    // The explicit UpdateButtons after the selection sets the buttons for row 0 without relying on
    // a selection event.
    if (list->GetCount() > 0) {
        list->SetCurSel(0);
        if (auto* widget = qobject_cast<QListWidget*>(list->GetWindow()))
            widget->scrollToTop();
        UpdateButtons();
    }
}

CScrAnlScriptSubedit::~CScrAnlScriptSubedit() { m_script.PopSnapshot(); }

// A control the dialog lacks gets no field and no entry in m_buttons, so GetButton returns null
// for it and the enabling code passes over it.
void CScrAnlScriptSubedit::AddButton(int controlId, int (CScrAnlScriptSubedit::*handler)(zEvent*))
{
    if (m_owner == nullptr || m_owner->GetDlgItem(controlId) == nullptr)
        return;
    auto button = std::make_unique<CVXButtonField>(controlId);
    CVXButtonField* raw = button.get();
    // Ownership leaves the unique_ptr after AddField succeeds; a refused field is deleted on
    // return. The handler is attached last, to a field that is known to stay.
    if (!AddField(raw))
        return;
    button.release();
    raw->AddClickHandler(this, handler, static_cast<std::uint32_t>(controlId), static_cast<std::uint32_t>(controlId));
    m_buttons.push_back(raw);
}

CVXButtonField* CScrAnlScriptSubedit::GetButton(int controlId) const
{
    for (CVXButtonField* button : m_buttons)
        if (button->GetControlId() == controlId)
            return button;
    return nullptr;
}

// A missing button counts as disabled, so OnDoubleClick cannot start an action that the dialog
// does not offer.
bool CScrAnlScriptSubedit::IsButtonEnabled(int controlId) const
{
    const CVXButtonField* button = GetButton(controlId);
    return button != nullptr && button->IsEnabled();
}

void CScrAnlScriptSubedit::EnableButton(int controlId, bool enable)
{
    if (CVXButtonField* button = GetButton(controlId))
        button->Enable(enable);
}

void CScrAnlScriptSubedit::Reload()
{
    m_list->Reload();
    UpdateButtons();
}

int CScrAnlScriptSubedit::SelectedRow() const { return m_list->GetListField()->GetSelectedIndex(); }

// With five steps, row 2 gives 2, the end row 5 gives 5, and no selection (-1) gives 5 as well.
// The result is therefore a valid insert index from 0 to the step count.
int CScrAnlScriptSubedit::InsertPosition() const
{
    const int row = SelectedRow();
    return row < 0 || row > m_script.GetStepCount() ? m_script.GetStepCount() : row;
}

// The pointers belong to the script. A list taken before a step is deleted may point at a step
// that is gone, so build it anew after a change.
std::vector<const CScrAnlStep*> CScrAnlScriptSubedit::StepList() const
{
    std::vector<const CScrAnlStep*> steps;
    for (std::uint16_t i = 0; i < m_script.GetStepCount(); ++i)
        steps.push_back(m_script.GetStep(i));
    return steps;
}

// Works from the selected row. With no selection it returns at once and the buttons and details
// keep their last state.
void CScrAnlScriptSubedit::UpdateButtons()
{
    int row = SelectedRow();
    if (row < 0)
        return;
    // A row past the end row is pulled back to it.
    if (row > m_script.GetStepCount()) {
        row = m_script.GetStepCount();
        m_list->GetListField()->SetCurSel(row);
    }
    // For the end row the index equals the step count and there is no step: editing, deleting and
    // duplicating are then disabled, while inserting is not.
    const CScrAnlStep* step = m_script.GetStep(static_cast<std::size_t>(row));
    // A read-only editor still opens a step's dialog, so the button stays usable and just changes
    // its caption.
    if (CVXButtonField* edit = GetButton(kEditId))
        edit->SetText(CStr(m_editable ? kStrEditCaption : kStrViewCaption));
    EnableButton(kEditId, step != nullptr && step->HasEditor());
    EnableButton(kInsertId, m_editable);
    EnableButton(kImportId, m_editable && m_importHost != nullptr);
    EnableButton(kDeleteId, m_editable && step != nullptr);
    // This method can disable the clear-all button but does not enable it.
    if (!m_editable)
        EnableButton(kClearAllId, false);
    const std::vector<const CScrAnlStep*> steps = StepList();
    // A duplicate has to be allowed directly after the original, hence the test at row + 1.
    // OnDuplicate repeats the same test before it acts.
    EnableButton(kDuplicateId, m_editable && step != nullptr && !IsBlockStep(*step) &&
                                   step->MayInsert(steps, static_cast<std::size_t>(row) + 1));
    if (m_details != nullptr)
        m_details->SetText(step != nullptr ? step->GetDetails() : CStr(L" "));
}

void CScrAnlScriptSubedit::RemoveRow(int row) { m_list->DeleteItem(row); }

// Redraws rows first to last inclusive and then puts the selection and scroll position back. The
// list must already have its rows for the current steps when only part of it is redrawn, since
// that branch replaces rows one for one.
void CScrAnlScriptSubedit::RenderRows(int first, int selected, int last)
{
    CVXFancyListField* list = m_list->GetListField();
    auto* widget = qobject_cast<QListWidget*>(list->GetWindow());
    // Painting is held back while rows go and come, so the intermediate states do not show.
    if (widget != nullptr)
        widget->setUpdatesEnabled(false);
    // The row at the top of the viewport is remembered because deleting rows can scroll the list;
    // -1 means that there is none.
    const int top = widget != nullptr ? widget->indexAt(QPoint(0, 0)).row() : -1;
    // List events are off during the rebuild so that deletions do not run OnSelChange on a
    // half-built list. The earlier state is put back instead of simply switching them on, so a
    // caller that had them off keeps them off.
    const bool events = list->AreListEventsEnabled();
    list->EnableListEvents(false);
    const int end = last < 0 ? m_script.GetStepCount() : std::min<int>(last, m_script.GetStepCount());
    if (end == m_script.GetStepCount()) {
        // Up to the end row: the rows go from the end and come back in order, each at the
        // end of the list, so that no row's colour moves.
        for (int row = list->GetCount() - 1; row >= first; --row)
            m_list->DeleteItem(row);
        m_list->AppendRows(first, end);
    } else {
        // Each row is deleted and inserted again at its own index, so the rows after it keep their
        // positions.
        for (int row = first; row <= end; ++row) {
            m_list->DeleteItem(row);
            m_list->InsertRow(row);
        }
    }
    list->EnableListEvents(events);
    if (selected >= 0 && selected < list->GetCount())
        list->SetCurSel(selected);
    if (widget != nullptr) {
        // The rows above stay where they were unless the selection has to come into view.
        if (top >= 0 && top < widget->count())
            widget->scrollToItem(widget->item(top), QAbstractItemView::PositionAtTop);
        if (selected >= 0 && selected < widget->count())
            widget->scrollToItem(widget->item(selected), QAbstractItemView::EnsureVisible);
        widget->setUpdatesEnabled(true);
        widget->viewport()->update();
    }
    // Called directly because the step under the selection may have changed even when the selected
    // index has not.
    UpdateButtons();
}

void CScrAnlScriptSubedit::ReportChange()
{
    if (m_owner != nullptr)
        m_owner->SetModified(true);
}

int CScrAnlScriptSubedit::OnSelChange(zEvent*)
{
    UpdateButtons();
    return 0;
}

// A step's row acts like the edit button and the end row like the insert button, subject to those
// buttons being enabled. In a read-only editor a step can thus be opened, but a double click on
// the end row does nothing.
int CScrAnlScriptSubedit::OnDoubleClick(zEvent* event)
{
    const int row = SelectedRow();
    if (row >= 0 && row < m_script.GetStepCount()) {
        if (IsButtonEnabled(kEditId))
            OnEdit(event);
    } else if (row == m_script.GetStepCount() && IsButtonEnabled(kInsertId)) {
        OnInsert(event);
    }
    return 1;
}

// Asks for a step type, clones the catalogue's prototype, lets the user fill it in and inserts it
// with its closing step, if it has one. Leaving either dialog ends the method before the script is
// touched.
int CScrAnlScriptSubedit::OnInsert(zEvent*)
{
    const int position = InsertPosition();
    std::vector<const CScrAnlStep*> steps = StepList();
    CScrAnlSelStep choice(m_owner != nullptr ? m_owner->GetWnd() : nullptr, m_kind, steps,
                          static_cast<std::size_t>(position));
    if (!choice.RunModal())
        return 1;
    const auto* prototype =
        dynamic_cast<const CScrAnlStep*>(GetInstrumentFileNames(m_kind).GetObject(choice.GetTypeCode()));
    if (prototype == nullptr)
        return 1;
    // The catalogue's object is shared, so the dialog and the script work on a clone.
    std::unique_ptr<CScrAnlStep> step = prototype->Clone();
    CRecordingRegistry& registry = m_script.GetRecordingRegistry();
    if (step->HasEditor()) {
        CWnd parent(m_owner != nullptr ? m_owner->GetWnd() : nullptr);
        if (!step->EditInScript(parent.GetSafeHwnd(), true, &registry, true, steps, static_cast<std::size_t>(position)))
            return 1;
    }
    // The closing step is made and the raw pointer kept while step still owns the object;
    // InsertStep takes the ownership away.
    std::unique_ptr<CScrAnlStep> closing = step->CreateClosingStep();
    CScrAnlStep* inserted = step.get();
    // InsertStep hands the step back when it does not take it. Its recording is released then, so
    // the registry keeps no entry for a step outside the script.
    if (std::unique_ptr<CScrAnlStep> refused = m_script.InsertStep(std::move(step), static_cast<std::uint16_t>(position))) {
        refused->ReleaseRecording(registry);
        return 1;
    }
    if (closing && m_script.InsertStep(std::move(closing), static_cast<std::uint16_t>(position + 1))) {
        // A full script cannot take the block's stop: the start does not stay alone.
        if (m_script.GetStep(static_cast<std::size_t>(position)) == inserted)
            m_script.DeleteStep(static_cast<std::uint16_t>(position));
        return 1;
    }
    // The new rows go into the list one by one, and RenderRows then redraws from the next row to
    // the end. For a block inserted at 3 the start is row 3 and the stop row 4, which gets
    // selected: the next insertion at 4 lands inside the block.
    m_list->InsertRow(position);
    if (CScrAnlScript::IsBlockStart(*inserted))
        m_list->InsertRow(position + 1);
    RenderRows(position + 1, position + 1);
    ReportChange();
    return 1;
}

int CScrAnlScriptSubedit::OnEdit(zEvent*)
{
    const int row = SelectedRow();
    // No selection is mapped to the index after the last step, so it takes the same null exit as
    // the end row.
    CScrAnlStep* step = m_script.GetStep(static_cast<std::size_t>(row < 0 ? m_script.GetStepCount() : row));
    if (step == nullptr || !step->HasEditor())
        return 1;
    CWnd parent(m_owner != nullptr ? m_owner->GetWnd() : nullptr);
    if (!step->EditInScript(parent.GetSafeHwnd(), m_editable, &m_script.GetRecordingRegistry(), false, StepList(),
                            static_cast<std::size_t>(row)))
        return 1;
    // Editing leaves the number of rows alone, so redrawing this one row is enough.
    RenderRows(row, row, row);
    ReportChange();
    return 1;
}

// Removes the selected step and, for a block boundary, its partner, found by counting nesting
// depth. The partner goes first, and deleteAt then holds the index at which the selected step
// stands.
int CScrAnlScriptSubedit::OnDelete(zEvent*)
{
    const int row = SelectedRow();
    const CScrAnlStep* step = m_script.GetStep(static_cast<std::size_t>(row < 0 ? m_script.GetStepCount() : row));
    if (step == nullptr)
        return 1;
    const int count = m_script.GetStepCount();
    int first = row;
    int deleteAt = row;
    if (CScrAnlScript::IsBlockStart(*step)) {
        int depth = 0;
        // With starts at 0 and 1 and stops at 2 and 3, deleting row 0 counts depth 2 at row 1,
        // drops to 1 at the stop in row 2 and finds the partner at 3. The partner lies below, so
        // the selected row keeps its index.
        for (int i = row; i < count; ++i) {
            const CScrAnlStep& scanned = *m_script.GetStep(static_cast<std::size_t>(i));
            if (CScrAnlScript::IsBlockStart(scanned))
                ++depth;
            if (!CScrAnlScript::IsBlockStop(scanned))
                continue;
            if (depth == 1) {
                m_script.DeleteStep(static_cast<std::uint16_t>(i));
                RemoveRow(i);
                break;
            }
            --depth;
        }
    } else if (CScrAnlScript::IsBlockStop(*step)) {
        // A script read from a file may hold a stop without its start: it goes alone.
        int depth = 0;
        // The same count upwards: from the stop at row 3 the partner is the start at 0.
        for (int i = row; i >= 0; --i) {
            const CScrAnlStep& scanned = *m_script.GetStep(static_cast<std::size_t>(i));
            if (CScrAnlScript::IsBlockStop(scanned))
                ++depth;
            if (!CScrAnlScript::IsBlockStart(scanned))
                continue;
            if (depth == 1) {
                m_script.DeleteStep(static_cast<std::uint16_t>(i));
                RemoveRow(i);
                first = i;
                // Removing the start above moves the selected stop up one place, from 3 to 2 in
                // that example. Deleting at the old index would hit the step after it.
                deleteAt = row - 1;
                break;
            }
            --depth;
        }
    }
    m_script.DeleteStep(static_cast<std::uint16_t>(deleteAt));
    RemoveRow(deleteAt);
    // Redraws from the upper of the two removed places and selects the row that moved into the
    // place of the deleted step.
    RenderRows(first, deleteAt);
    ReportChange();
    return 1;
}

// The whole list is reloaded since no row survives. Nothing happens unless the user answers yes,
// which is not the default answer.
int CScrAnlScriptSubedit::OnClearAll(zEvent*)
{
    CWnd parent(m_owner != nullptr ? m_owner->GetWnd() : nullptr);
    CLogMessage question;
    question.AskYesNoDefaultNo(kStrClearAllQuestion, &parent);
    if (!question.IsYes())
        return 1;
    m_script.Clear();
    Reload();
    ReportChange();
    return 1;
}

int CScrAnlScriptSubedit::OnDuplicate(zEvent*)
{
    const int row = SelectedRow();
    const CScrAnlStep* step = m_script.GetStep(static_cast<std::size_t>(row < 0 ? m_script.GetStepCount() : row));
    if (step == nullptr || IsBlockStep(*step) || !step->MayInsert(StepList(), static_cast<std::size_t>(row) + 1))
        return 1;
    std::unique_ptr<CScrAnlStep> copy = step->Clone();
    CRecordingRegistry& registry = m_script.GetRecordingRegistry();
    // The copy is registered before the insertion, while it is still held here; the refused branch
    // undoes exactly this registration.
    copy->RegisterRecording(registry);
    if (std::unique_ptr<CScrAnlStep> refused = m_script.InsertStep(std::move(copy), static_cast<std::uint16_t>(row))) {
        // The script is full: the copy goes again.
        refused->ReleaseRecording(registry);
        return 1;
    }
    // The copy goes in at the row itself and the original moves to row + 1, so the selection stays
    // on the original.
    m_list->InsertRow(row);
    RenderRows(row, row + 1);
    ReportChange();
    return 1;
}

// Exchanges a step with its neighbour; at the first or last step, or without a selection, nothing
// happens.
void CScrAnlScriptSubedit::MoveStep(int row, int direction)
{
    const int count = m_script.GetStepCount();
    const int target = row + direction;
    if (row < 0 || row >= count || target < 0 || target >= count)
        return;
    const CScrAnlStep& moved = *m_script.GetStep(static_cast<std::size_t>(row));
    const CScrAnlStep& neighbour = *m_script.GetStep(static_cast<std::size_t>(target));
    // Two neighbouring boundaries keep their order: swapping a start with its own stop would turn
    // the block inside out. A boundary may pass an ordinary step, which thereby enters or leaves
    // the block.
    if (IsBlockStep(moved) && IsBlockStep(neighbour))
        return;
    // SwapSteps takes the upper index of the pair. Moving row 4 up gives upper 3 and target 3,
    // redraws rows 3 and 4, and keeps the moved step selected at 3.
    const int upper = std::min(row, target);
    m_script.SwapSteps(static_cast<std::uint16_t>(upper));
    RenderRows(upper, target, upper + 1);
    ReportChange();
}

int CScrAnlScriptSubedit::OnMoveUp(zEvent*)
{
    MoveStep(SelectedRow(), -1);
    return 1;
}

int CScrAnlScriptSubedit::OnMoveDown(zEvent*)
{
    MoveStep(SelectedRow(), 1);
    return 1;
}

// The selector starts at the category's location with the kind's wildcard in place of a file name,
// and accepts a single file. Without a file subsystem the location is empty.
CStr CScrAnlScriptSubedit::ChooseImportFile() const
{
    const SInstrumentFileNames& names = GetInstrumentFileNames(m_kind);
    CFileSubsystem* files = GetFileSubsystem();
    CFileSelectorInfo* info = files ? &files->GetSelectorInfo(kServiceTestCategory) : nullptr;
    CFileSpec initial = info ? info->GetLocationSpec() : CFileSpec();
    initial.SetFileName(CStr(names.GetSvtWildcard()));
    SFileSelectType type;
    GetFileSelectType(type, kImportSelectKind);
    type.LoadTitle(kStrImportTitle);
    type.LoadButtonText(kStrImportButton);
    type.SetSecondFilter(CStr(names.GetSvtWildcard()));
    type.SetMultiSelect(0);
    CFileSelector selector(type, initial.GetFullPath(), info, 0, CStr(), m_owner ? m_owner->GetWnd() : nullptr);
    selector.AddCategoryFilter(CStr(names.GetSacWildcard()));
    selector.AddCategoryFilter(CStr(names.GetSvtWildcard()));
    if (!selector.OnOK() || selector.IsCancelled() || selector.GetSelection().empty())
        return {};
    return selector.GetFirstSelection();
}

// Imports in two passes: the first checks every step of the file, the second inserts copies. A
// clash is thus reported while the script is still unchanged.
int CScrAnlScriptSubedit::OnImport(zEvent*)
{
    if (m_importHost == nullptr)
        return 1;
    CWnd parent(m_owner != nullptr ? m_owner->GetWnd() : nullptr);
    const int position = InsertPosition();
    // Starts count 1 and stops -1 over the steps above the position. With a start at 0 and its
    // stop at 3, position 2 gives 1 and the import is refused, while position 4 gives 0 and it
    // goes on.
    if (position > 0) {
        int open = 0;
        for (int i = 0; i < position; ++i) {
            const CScrAnlStep& step = *m_script.GetStep(static_cast<std::size_t>(i));
            open += CScrAnlScript::IsBlockStart(step) ? 1 : 0;
            open -= CScrAnlScript::IsBlockStop(step) ? 1 : 0;
        }
        if (open != 0) {
            CLogMessage().Warning(kStrImportInsideBlock, &parent);
            return 1;
        }
    }
    const CStr path = ChooseImportFile();
    if (path.IsEmpty())
        return 1;
    CStr error;
    std::unique_ptr<CScrImportFile> file = m_importHost->OpenServiceTestFile(m_kind, path, error);
    if (!file) {
        CLogMessage().Warning(error, &parent);
        return 1;
    }
    const CScrAnlScript& source = file->GetScript();
    CRecordingRegistry& registry = m_script.GetRecordingRegistry();
    for (std::uint16_t i = 0; i < source.GetStepCount(); ++i) {
        const CScrAnlStep& step = *source.GetStep(i);
        if (!step.CanImport(registry)) {
            CLogMessage().Warning(CStr(LoadFormat(kFmtImportClash) % step.GetImportName()), &parent);
            return 1;
        }
    }
    int next = position;
    for (std::uint16_t i = 0; i < source.GetStepCount(); ++i) {
        // The opened file keeps its own steps, so the script receives clones.
        std::unique_ptr<CScrAnlStep> copy = source.GetStep(i)->Clone();
        copy->RegisterRecording(registry);
        if (std::unique_ptr<CScrAnlStep> refused = m_script.InsertStep(std::move(copy), static_cast<std::uint16_t>(next))) {
            // The script is full: what did not fit is dropped, what went in stays.
            refused->ReleaseRecording(registry);
            break;
        }
        m_list->InsertRow(next);
        ++next;
    }
    // Skipped when not one step went in, so the view is not marked as modified. Three steps
    // imported at 2 take rows 2 to 4, and the selection moves to 5, the row after them.
    if (next > position) {
        RenderRows(next, next);
        ReportChange();
    }
    return 1;
}
