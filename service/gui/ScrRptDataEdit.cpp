/*
 * Connects the dialog's controls to handlers that change the report at once and then bring the
 * item list into line with it. A line's index in the list equals the item's index in the report,
 * and one empty line follows the last item; the handlers rely on this and must change both sides
 * together. Items are edited through RunItemEditor, which picks the editor by the item's class and
 * passes it the columns of the table now selected. After a change of content or selection,
 * UpdateButtons decides whether Edit and Delete apply.
 */
#include "service/gui/ScrRptDataEdit.h"

#include <memory>

#include "platform/gui/Wnd.h"
#include "service/gui/ScrReportOptionsTableEditor.h"
#include "service/gui/ScrRptGraphEditor.h"
#include "service/gui/ScrStatEditors.h"
#include "service/gui/ScrRptHistogramEditor.h"
#include "service/items/ScrRptGraph.h"
#include "service/items/ScrRptHistogram.h"
#include "service/items/ScrRptTable.h"
#include "service/stats/ScrRpt1DStat.h"
#include "service/stats/ScrRpt2DStat.h"
#include "service/reports/ScrRptData.h"
#include "storage/scriptservices/RecordingRegistry.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/fields/lists/VXComboBoxField.h"
#include "ui/fields/lists/VXListBoxField.h"

namespace {

// The add buttons and the item kind each adds.
constexpr std::pair<int, std::uint16_t> kAddButtons[] = {
    {CScrRptDataEdit::kAddTable, 0},  {CScrRptDataEdit::kAddGraph, 1},     {CScrRptDataEdit::kAdd1DStat, 2},
    {CScrRptDataEdit::kAdd2DStat, 3}, {CScrRptDataEdit::kAddHistogram, 4},
};

}  // namespace

CScrRptDataEdit::CScrRptDataEdit(QWidget* parent, CScrRptData& report, const CRecordingRegistry* directory)
    : CMessageFormDlg(parent, kTemplateId), m_report(report), m_directory(directory)
{
    AddField(std::make_unique<CVXTextEditField>(kName, &m_report.name, 0));
    m_table = AddField(std::make_unique<CVXComboBoxField>(kTable));
    m_table->AddSelChangeHandler(this, &CScrRptDataEdit::OnTableSelected, kTable, kTable);
    m_items = AddField(std::make_unique<CVXListBoxField>(kItems));
    m_items->AddSelChangeHandler(this, &CScrRptDataEdit::OnItemSelected, kItems, kItems);
    m_items->AddDoubleClickHandler(this, &CScrRptDataEdit::OnEdit, kItems, kItems);
    // The five add buttons share one handler, which finds the item kind again from the event's id.
    for (const auto& [id, kind] : kAddButtons)
        AddField(std::make_unique<CVXButtonField>(id))->AddClickHandler(this, &CScrRptDataEdit::OnAdd, id, id);
    m_edit = AddField(std::make_unique<CVXButtonField>(kEdit));
    m_edit->AddClickHandler(this, &CScrRptDataEdit::OnEdit, kEdit, kEdit);
    m_delete = AddField(std::make_unique<CVXButtonField>(kDelete));
    m_delete->AddClickHandler(this, &CScrRptDataEdit::OnDelete, kDelete, kDelete);
    AddField(std::make_unique<CVXButtonField>(kMoveUp))->AddClickHandler(this, &CScrRptDataEdit::OnMoveUp, kMoveUp, kMoveUp);
    AddField(std::make_unique<CVXButtonField>(kMoveDown))
        ->AddClickHandler(this, &CScrRptDataEdit::OnMoveDown, kMoveDown, kMoveDown);
}

CScrRptDataEdit::~CScrRptDataEdit() = default;

bool CScrRptDataEdit::InitFields()
{
    // The directory's tables in its order; a saved name it lacks goes first, so that it
    // stays selectable.
    const std::size_t tables = m_directory ? m_directory->GetCount() : 0;
    // Without a directory the saved name is the combo's only entry.
    if (!m_directory || !m_directory->Find(m_report.tableName))
        m_table->AddItem(m_report.tableName);
    for (std::size_t i = 0; i < tables; ++i)
        m_table->AddItem(m_directory->GetAt(i)->name);
    const bool result = CMessageFormDlg::InitFields();
    m_table->SelectString(m_report.tableName);
    FillItems(0);
    return result;
}

// The result is null without a directory or when the table is not in it, and the item editors are
// then run with null columns.
const ScrColumnList* CScrRptDataEdit::Columns() const
{
    const SRecordingSet* set = m_directory ? m_directory->Find(m_report.tableName) : nullptr;
    return set ? &set->channels : nullptr;
}

// Each branch returns the editor's own result, and the callers change the list only when it is
// true. An item of none of the five classes falls through to its own Edit, which takes a native
// window handle instead of a widget.
bool CScrRptDataEdit::RunItemEditor(CScrRptItem& item)
{
    // The graph, histogram and table items are model code without dialogs of their own:
    // their editors live beside this one.
    if (auto* graph = dynamic_cast<CScrRptGraph*>(&item))
        return CScrRptGraphEditor::Edit(GetWnd(), *graph, Columns());
    if (auto* histogram = dynamic_cast<CScrRptHistogram*>(&item))
        return CScrRptHistogramEditor::Edit(GetWnd(), *histogram, Columns());
    if (auto* table = dynamic_cast<CScrRptTable*>(&item))
        return CScrReportOptionsTableEditor::Edit(GetWnd(), *table, Columns());
    if (auto* stat = dynamic_cast<CScrRpt1DStat*>(&item)) {
        CScrRpt1DStatEditor editor(GetWnd(), *stat, m_report.tableName, Columns());
        return editor.RunModal();
    }
    if (auto* stat = dynamic_cast<CScrRpt2DStat*>(&item)) {
        CScrRpt2DStatEditor editor(GetWnd(), *stat, m_report.tableName, Columns());
        return editor.RunModal();
    }
    CWnd parent(GetWnd());
    return item.Edit(parent.GetSafeHwnd(), Columns());
}

int CScrRptDataEdit::SelectedItem() const
{
    const int line = m_items->GetSelectedIndex();
    return line >= 0 && static_cast<std::size_t>(line) < m_report.GetItems().size() ? line : -1;
}

// The list is rebuilt from the report, so the order shown is the report's order even after a swap.
void CScrRptDataEdit::FillItems(int select)
{
    m_items->ResetContent();
    for (const auto& item : m_report.GetItems())
        m_items->AddString(item->GetTitle());
    m_items->AddString(CStr());
    m_items->SetCurSel(select);
    UpdateButtons();
}

void CScrRptDataEdit::UpdateButtons()
{
    const bool itemLine = SelectedItem() >= 0;
    m_edit->Enable(itemLine);
    m_delete->Enable(itemLine);
}

int CScrRptDataEdit::OnItemSelected(zEvent*)
{
    UpdateButtons();
    return 0;
}

// Only the table name changes here; the existing items are left as they are, and editors opened
// later get the new table's columns.
int CScrRptDataEdit::OnTableSelected(zEvent*)
{
    const int index = m_table->GetSelectedIndex();
    if (index >= 0)
        m_report.tableName = m_table->GetItemText(index);
    return 0;
}

int CScrRptDataEdit::OnAdd(zEvent* event)
{
    const int position = m_items->GetSelectedIndex();
    // Equality with the item count is allowed, as that is the empty line.
    if (position < 0 || static_cast<std::size_t>(position) > m_report.GetItems().size())
        return 1;
    std::uint16_t kind = 0;
    for (const auto& [id, itemKind] : kAddButtons)
        if (static_cast<std::uint32_t>(id) == event->id)
            kind = itemKind;
    std::unique_ptr<CScrRptItem> item = CScrRptItem::MakeItem(kind, m_report.GetInstrumentKind());
    // The editor runs before the item joins the report, so a cancelled add just drops the item and
    // leaves report and list untouched.
    if (!item || !RunItemEditor(*item))
        return 1;
    // The title is taken first because the item is moved away in the next step.
    const CStr title = item->GetTitle();
    m_report.InsertItem(static_cast<std::size_t>(position), std::move(item));
    m_items->InsertString(position, title);
    m_items->SetCurSel(position + 1);
    UpdateButtons();
    return 1;
}

int CScrRptDataEdit::OnEdit(zEvent*)
{
    const int line = SelectedItem();
    if (line < 0 || !RunItemEditor(*m_report.GetItems()[static_cast<std::size_t>(line)]))
        return 1;
    // Editing can change the title, so the line is replaced with one that carries the current
    // title.
    m_items->DeleteString(line);
    m_items->InsertString(line, m_report.GetItems()[static_cast<std::size_t>(line)]->GetTitle());
    m_items->SetCurSel(line);
    UpdateButtons();
    return 1;
}

int CScrRptDataEdit::OnDelete(zEvent*)
{
    const int line = SelectedItem();
    if (line < 0)
        return 1;
    m_report.RemoveItem(static_cast<std::size_t>(line));
    m_items->DeleteString(line);
    // The same index now holds the next item or the empty line, so it exists even after the last
    // item is deleted; on the empty line UpdateButtons disables Edit and Delete.
    m_items->SetCurSel(line);
    UpdateButtons();
    return 1;
}

int CScrRptDataEdit::OnMoveUp(zEvent*)
{
    const int line = SelectedItem();
    // This covers the first item, which has nothing above it, and -1 for the empty line or no
    // selection.
    if (line <= 0)
        return 1;
    m_report.SwapItems(static_cast<std::size_t>(line), static_cast<std::size_t>(line - 1));
    // The selection follows the moved item, so pressing the button again moves it further.
    FillItems(line - 1);
    return 1;
}

int CScrRptDataEdit::OnMoveDown(zEvent*)
{
    const int line = SelectedItem();
    if (line < 0 || static_cast<std::size_t>(line) + 1 >= m_report.GetItems().size())
        return 1;
    m_report.SwapItems(static_cast<std::size_t>(line), static_cast<std::size_t>(line + 1));
    FillItems(line + 1);
    return 1;
}
