/*
 * Turns the script's steps into numbered, indented and coloured list rows, and passes move keys on
 * to the editor. Reload rebuilds the whole list through AppendRows, which carries the block depth
 * along, while InsertRow works out a single row from the script. The rows are copies of text, so a
 * changed script shows only after its rows are loaded again.
 */
#include "scripts/editing/gui/ScrStepsListCtrl.h"

#include <QColor>

#include "core/text/Format.h"
#include "platform/gui/VirtualKeys.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/editing/gui/AnlScriptSubedit.h"
#include "scripts/steps/AnlStep.h"
#include "ui/fields/lists/VXFancyListField.h"

namespace {

// The script's colours are 0x00BBGGRR.
QColor RowColour(std::uint32_t colour)
{
    // The lowest byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace

CScrStepsListCtrl::CScrStepsListCtrl(CVXBaseView* owner, CScrAnlScript& script, CScrAnlScriptSubedit& editor)
    : CVXFancyListCtrl(owner, kControlId), m_script(script), m_editor(editor)
{
}

CScrStepsListCtrl::~CScrStepsListCtrl() = default;

CStr CScrStepsListCtrl::RowText(int row) const
{
    const CScrAnlStep* step = m_script.GetStep(static_cast<std::size_t>(row));
    if (step == nullptr)
        return {};
    return CStr(MakeFormat(CStr(L"%3d")) % (row + 1)) + CScrAnlScript::GetIndent(static_cast<std::size_t>(row), m_script) +
           step->GetDescription();
}

void CScrStepsListCtrl::InsertRow(int row)
{
    const bool isStep = row < m_script.GetStepCount();
    const std::uint32_t colour = isStep ? CScrAnlScript::GetRowColour(static_cast<std::size_t>(row), m_script) : 0;
    InsertItem(row, RowText(row), static_cast<std::uint32_t>(row), false, RowColour(colour));
}

void CScrStepsListCtrl::AppendRows(int first, int last)
{
    std::size_t depth = 0;
    // Replays the steps before first to find the depth there; from row 0 nothing is replayed.
    for (int i = 0; i < first && i < m_script.GetStepCount(); ++i)
        depth = CScrAnlScript::DepthAfter(*m_script.GetStep(static_cast<std::size_t>(i)), depth);
    for (int row = first; row <= last; ++row) {
        const CScrAnlStep* step = m_script.GetStep(static_cast<std::size_t>(row));
        if (step == nullptr) {
            InsertItem(-1, CStr(), static_cast<std::uint32_t>(row), false, RowColour(0));
            continue;
        }
        // The step is indented with the depth before it; its own effect on the depth counts from
        // the next row.
        const CStr text = CStr(MakeFormat(CStr(L"%3d")) % (row + 1)) + CScrAnlScript::IndentAt(*step, depth) +
                          step->GetDescription();
        const std::uint32_t colour = CScrAnlScript::GetRowColour(static_cast<std::size_t>(row), m_script);
        InsertItem(-1, text, static_cast<std::uint32_t>(row), false, RowColour(colour));
        depth = CScrAnlScript::DepthAfter(*step, depth);
    }
}

void CScrStepsListCtrl::Reload()
{
    CVXFancyListField* list = GetListField();
    const bool events = list->AreListEventsEnabled();
    // List events stay off while the rows are replaced; the earlier setting is back before the end
    // row is selected.
    list->EnableListEvents(false);
    ResetContent();
    // The last row is inclusive: 5 steps give rows 0 to 5, row 5 being the empty end row.
    AppendRows(0, m_script.GetStepCount());
    list->EnableListEvents(events);
    list->SetCurSel(m_script.GetStepCount());
}

void CScrStepsListCtrl::OnMoveEntry(WPARAM keyCode, LPARAM index)
{
    if (keyCode == platform::VK_UP)
        m_editor.MoveStep(static_cast<int>(index), -1);
    else if (keyCode == platform::VK_DOWN)
        m_editor.MoveStep(static_cast<int>(index), 1);
}
