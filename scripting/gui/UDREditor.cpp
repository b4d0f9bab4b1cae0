#include "scripting/gui/UDREditor.h"

#include "reports/framework/gui/ReportEditorFields.h"
#include "scripting/gui/UDRScriptsSubEditor.h"
#include "scripting/report/UDRType.h"
#include "scripting/udr/UDRScripts.h"
#include "storage/gui/container/Container.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {
constexpr unsigned int kNoScriptText = 2841;
constexpr int kTitleLength = 80;
}  // namespace

// ---- CUDRScriptsCombo ---------------------------------------------------------------------

CUDRScriptsCombo::CUDRScriptsCombo(int controlId, std::shared_ptr<SUDRConfigBase> config,
                                   std::shared_ptr<CUDRScripts> scripts)
    : CVXComboBoxField(controlId), m_config(std::move(config)), m_scripts(std::move(scripts))
{
}

void CUDRScriptsCombo::Fill()
{
    const bool listed = m_scripts->HasScript(m_config->scriptId);
    if ((m_config->enabled != 0) != listed) {
        m_config->enabled = 0;
        m_config->scriptId = 0;
    }
    ResetContent();
    SetItemData(AddString(CStr(kNoScriptText)), 0);
    int selected = 0;
    for (const SUDRScriptEntry& entry : m_scripts->GetScripts()) {
        const int index = AddString(entry.name);
        SetItemData(index, static_cast<std::uint32_t>(entry.id));
        if (entry.id == m_config->scriptId)
            selected = index;
    }
    SetCurSel(selected);
}

void CUDRScriptsCombo::TakeChoice()
{
    const int count = GetCount();
    int choice = GetSelectedIndex();
    if (count == 0 || count > m_scripts->GetCapacity() + 1 || choice < 0 || choice >= count)
        choice = -1;
    const auto id = choice >= 0 ? static_cast<std::int32_t>(GetItemData(choice)) : 0;
    m_config->enabled = id != 0 ? 1 : 0;
    m_config->scriptId = id;
}

// ---- CUDREditor -----------------------------------------------------------------------------

CUDREditor::CUDREditor(unsigned int templateId, NGasAds::CUDRType& report, CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &report, report.GetHub(), report.GetFileSpec()),
      m_report(report),
      m_configs(report.GetGasAdsState().GetConfigs()),
      m_scripts(report.GetGasAdsState().scripts)
{
    using report_editor::AddIfPresent;
    PushSnapshot();
    for (int row = 0; row < kUDRConfigCount; ++row) {
        const std::shared_ptr<SUDRConfigBase>& config = m_configs[row];
        m_combos[row] = AddIfPresent(*this, std::make_unique<CUDRScriptsCombo>(kComboBase + row, config, m_scripts));
        if (m_combos[row])
            m_combos[row]->AddSelChangeHandler(this, &CUDREditor::OnScriptChosen, kComboBase + row);
        m_buttons[row] = AddIfPresent(*this, std::make_unique<CVXButtonField>(kPressureBase + row));
        if (m_buttons[row])
            m_buttons[row]->AddClickHandler(this, &CUDREditor::OnPressures, kPressureBase + row);
        m_overlays[row] = report_editor::AddCheck(*this, kOverlayBase + row, &config->overlays);
        m_titles[row] =
            AddIfPresent(*this, std::make_unique<CVXTextEditField>(kTitleBase + row, &config->title, kTitleLength));
        if (m_titles[row])
            m_titles[row]->AddCommitHandler(this, &CUDREditor::OnTitleCommitted, kTitleBase + row);
    }
    m_scriptsEditor = new CUDRScriptsSubEditor(this, m_scripts, m_configs, this);
    InitFields();
    LoadFields();
    RequestLockMask();
}

CUDREditor::~CUDREditor() = default;

void CUDREditor::LoadFields()
{
    for (CUDRScriptsCombo* combo : m_combos)
        if (combo)
            combo->SetNotifyOwner(false);
    CVXIEditor::LoadFields();
    ScriptsChanged(0);
    if (m_scriptsEditor)
        m_scriptsEditor->Reload();
}

void CUDREditor::ScriptsChanged(std::int32_t)
{
    for (int row = 0; row < kUDRConfigCount; ++row) {
        if (m_combos[row])
            m_combos[row]->Fill();
        EnableRow(row);
    }
    ShowPageTitles();
}

void CUDREditor::ShowPageTitles()
{
    // The configurations' titles name the sample window's interactive pages.
    if (CContainer* window = GetContainer())
        window->GetTopContainer()->FillViewCombo();
}

int CUDREditor::OnTitleCommitted(zEvent*)
{
    ShowPageTitles();
    return 0;
}

void CUDREditor::EnableRow(int row)
{
    const bool on = m_configs[row]->scriptId != 0;
    if (m_buttons[row])
        m_buttons[row]->Enable(on);
    if (m_overlays[row])
        m_overlays[row]->Enable(on);
    if (m_titles[row])
        m_titles[row]->Enable(on);
}

int CUDREditor::OnScriptChosen(zEvent* event)
{
    const int row = static_cast<int>(event->id) - kComboBase;
    if (row < 0 || row >= kUDRConfigCount || !m_combos[row])
        return 1;
    m_combos[row]->TakeChoice();
    EnableRow(row);
    // A configuration with a script has a page in the sample window's view list.
    ShowPageTitles();
    SetModified(true);
    return 1;
}

int CUDREditor::OnPressures(zEvent* event)
{
    const int row = static_cast<int>(event->id) - kPressureBase;
    if (row < 0 || row >= kUDRConfigCount)
        return 1;
    std::uint16_t noTable = 0;
    m_report.EditPressureRange(this, m_report.GetGasAdsState().configs[row]->range, nullptr, noTable);
    return 1;
}
