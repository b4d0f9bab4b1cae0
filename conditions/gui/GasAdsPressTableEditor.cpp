/*
 * Shows a pressure table on a dialog page as a grid with four row buttons, and keeps the grid in
 * step with the lock mask and the section's absolute-pressure word. The constructor builds the
 * grid first, because the buttons, the current field and the lock registration all hang on it. It
 * then loads the fields, asks for the lock mask and lays the page out; later size changes run the
 * same layout again.
 */
#include "conditions/gui/GasAdsPressTableEditor.h"

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/gui/PTable.h"
#include "conditions/tables/PressureTable.h"
#include "resources/ResourceModule.h"
#include "storage/options/SubsetOptions.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/grid/VXGridField.h"

namespace {

// How much shorter and narrower than in the template (dialog units) the grid may become: it
// keeps its header and a few rows, and the page the width of its row of buttons.
constexpr int kGridShrink = 92;
constexpr int kGridNarrowing = 79;

}  // namespace

CGasAdsPressTableEditor::CGasAdsPressTableEditor(unsigned int templateId, CVXViewFrame* frame, CPressureTable& table,
                                                 Hub* hub, const CFileSpec& file, CGasAdsAnalysisCond* section)
    : CVXIEditor(templateId, frame, &table, hub, file), m_table(table), m_section(section)
{
    const bool highPressure = section && section->GetFlags().GetFlag(kHighPressureFlag);
    const int kind = section ? CPTable::kAnalysisDocument : CPTable::kAnalysisPlain;
    m_grid = new CPTable(this, kGridId, kind, table, true, highPressure);
    // Without a section there are no flags to ask, so the extra columns are on; with one, its flag
    // decides.
    m_grid->SetExtraColumns(section == nullptr || section->GetFlags().GetFlag(kExtraColumnsFlag));
    m_table.PushSnapshot();
    auto* insert = new CVXButtonField(kInsertButtonId);
    auto* remove = new CVXButtonField(kDeleteButtonId);
    auto* clear = new CVXButtonField(kClearButtonId);
    auto* append = new CVXButtonField(kAppendButtonId);
    m_grid->SetButtons(insert, remove, clear, append);
    SetCurrentField(m_grid->GetGridField());
    InitFields();
    if (m_section)
        SetAbsoluteMode(m_section->AbsolutePressure != 0);
    // A running analysis keeps the table from being edited: the grid follows the lock mask.
    const std::uint16_t mask = section && section->GetFlags().GetFlag(kEditCheckFlag) ? 5 : 7;
    // Registered before the mask is requested, so that the grid is already among the notified
    // fields when an answer comes.
    AddNotifiedField(m_grid->GetGridField(), mask);
    RequestLockMask();
    const QSize full = GetTemplateSize();
    const QSize spare = MapDialogRect(res::Rect{0, 0, kGridNarrowing, kGridShrink}).size();
    // The minimum is the template's size less 79 by 92 dialog units, converted to pixels first
    // because the template size is subtracted in the same measure.
    SetLayoutMinimum(full - spare);
    LayOutPage();
}

CGasAdsPressTableEditor::~CGasAdsPressTableEditor() = default;

void CGasAdsPressTableEditor::OnViewSize(int type, int cx, int cy)
{
    CVXIEditor::OnViewSize(type, cx, cy);
    LayOutPage();
}

void CGasAdsPressTableEditor::LayOutPage()
{
    PlaceTemplateControl(kGridId, kStretchWidth | kStretchHeight);
    for (const int id : {kInsertButtonId, kDeleteButtonId, kClearButtonId, kAppendButtonId})
        PlaceTemplateControl(id, kFollowBottom);
}

void CGasAdsPressTableEditor::EnableEditing(bool enable)
{
    if (enable)
        m_grid->EnableAll();
    else
        m_grid->DisableAll();
}

void CGasAdsPressTableEditor::SetAbsoluteMode(bool absolute)
{
    m_grid->SetAbsoluteMode(absolute);
    // A read-only grid skips this, so changing the mode leaves its row buttons as they were.
    if (!m_grid->IsReadOnly())
        m_grid->UpdateButtons(true);
}

void CGasAdsPressTableEditor::LoadFields()
{
    CVXIEditor::LoadFields();
    if (m_section && m_grid)
        SetAbsoluteMode(m_section->AbsolutePressure != 0);
}
