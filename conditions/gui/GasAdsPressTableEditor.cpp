#include "conditions/gui/GasAdsPressTableEditor.h"

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/gui/PTable.h"
#include "conditions/tables/PressureTable.h"
#include "storage/options/SubsetOptions.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/grid/VXGridField.h"

CGasAdsPressTableEditor::CGasAdsPressTableEditor(unsigned int templateId, CVXViewFrame* frame, CPressureTable& table,
                                                 Hub* hub, const CFileSpec& file, CGasAdsAnalysisCond* section)
    : CVXIEditor(templateId, frame, &table, hub, file), m_table(table), m_section(section)
{
    const bool highPressure = section && section->GetFlags().GetFlag(kHighPressureFlag);
    const int kind = section ? CPTable::kAnalysisDocument : CPTable::kAnalysisPlain;
    m_grid = new CPTable(this, kGridId, kind, table, true, highPressure);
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
    AddNotifiedField(m_grid->GetGridField(), mask);
    RequestLockMask();
}

CGasAdsPressTableEditor::~CGasAdsPressTableEditor() = default;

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
    if (!m_grid->IsReadOnly())
        m_grid->UpdateButtons(true);
}

void CGasAdsPressTableEditor::LoadFields()
{
    CVXIEditor::LoadFields();
    if (m_section && m_grid)
        SetAbsoluteMode(m_section->AbsolutePressure != 0);
}
