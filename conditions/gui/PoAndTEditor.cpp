/*
 * Lets the user pick an adsorptive for a saturation pressure block and shows the resulting gas
 * name, pressure range and temperature range. The block is the shared state: a selection copies
 * the gas's values into it, and ShowPsatTexts reads them back for display. Local edits and reverts
 * are announced to other editors, whose own announcements come back through OnItemChanged and
 * refresh the texts. Controls are optional, so each step first asks whether the template has them.
 */
#include "conditions/gui/PoAndTEditor.h"

#include <memory>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/gui/AdsorptiveComboBox.h"
#include "conditions/gui/PoEditorWindows.h"
#include "conditions/pot/PoAndTDC.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/text/TrimmedText.h"
#include "core/units/UnitTypes.h"
#include "isotherm/gui/EditorChangeAnnouncement.h"
#include "storage/hub/CodeRequest.h"
#include "ui/fields/choice/VXButtonField.h"

using namespace po_editor_gui;

namespace {
constexpr unsigned int kPsatRangeFormat = 6250;
constexpr unsigned int kTemperatureRangeFormat = 6251;
}  // namespace

CPoAndTEditor::CPoAndTEditor(unsigned int templateId, Hub* hub, PoAndTDC& block, CVXViewFrame* frame,
                             const CFileSpec& file, const CSubsetOptions& flags)
    : CVXIEditor(templateId, frame, &block, hub, file), m_flags(flags), m_block(block), m_file(file)
{
}

CPoAndTEditor::~CPoAndTEditor() = default;

bool CPoAndTEditor::HasControl(int controlId) const
{
    return FormHasControl(static_cast<unsigned int>(GetTemplateId()), controlId);
}

// Takes the snapshot that RestoreAdsorptiveValues puts back. It covers the four block members
// OnAdsorptiveSelected overwrites, so a member added there must be added to both functions. It has
// to run before a restore can bring back meaningful values.
void CPoAndTEditor::SaveAdsorptiveValues()
{
    m_savedName = m_block.psatGasName;
    m_savedDescription = m_block.psatGasDescription;
    m_savedTable = m_block.psatGasPsatVsT;
    m_savedManifoldPressure = m_block.psatGasManifoldPressure;
}

void CPoAndTEditor::RestoreAdsorptiveValues()
{
    m_block.psatGasName = m_savedName;
    m_block.psatGasDescription = m_savedDescription;
    m_block.psatGasPsatVsT = m_savedTable;
    m_block.psatGasManifoldPressure = m_savedManifoldPressure;
}

void CPoAndTEditor::AddAdsorptiveFields(std::uint16_t mask)
{
    if (HasControl(kAdsorptiveCombo)) {
        m_combo = AddField(std::make_unique<CAdsorptiveComboBox>(kAdsorptiveCombo, m_block.psatGasDescription));
        AddNotifiedField(m_combo, mask);
        m_combo->AddSelChangeHandler(this, &CPoAndTEditor::OnAdsorptiveSelected, kAdsorptiveCombo);
    }
    if (HasControl(kPsatTableButton)) {
        auto* button = AddField(std::make_unique<CVXButtonField>(kPsatTableButton));
        button->AddClickHandler(this, &CPoAndTEditor::OnPsatTableButton, kPsatTableButton);
    }
}

// ---- Events ----------------------------------------------------------------------------------

int CPoAndTEditor::OnAdsorptiveSelected(zEvent*)
{
    if (!m_combo)
        return 1;
    const int selected = m_combo->GetSelectedIndex();
    // A null result has more than one cause, so the branch below also checks the entry's index
    // data before it restores anything.
    if (CGasAdsAdsorptiveData* chosen = m_combo->GetSelectedAdsorptive()) {
        m_block.psatGasName = chosen->GetAdsorptiveName();
        // The file's description, by which the combo finds the adsorptive again.
        m_block.psatGasDescription = m_combo->GetItemText(selected);
        m_block.psatGasPsatVsT = chosen->GetPsatVsT();
        m_block.psatGasManifoldPressure = chosen->GetData().maxManifoldPressure.GetValue();
        // The block is complete by now, which matters because SetModified announces the change at
        // once.
        SetModified(true);
    } else if (selected >= 0 && m_combo->GetItemIndexData(selected) < 0) {
        // Negative index data marks the entry that stands for the block's saved values. With
        // nothing selected (index -1) neither branch runs and the block stays as it is.
        RestoreAdsorptiveValues();
        SetModified(true);
    }
    // A library file that does not open leaves the block as it was.
    ShowPsatTexts();
    return 1;
}

int CPoAndTEditor::OnPsatTableButton(zEvent*)
{
    if (!HasControl(kPsatNameText))
        return 1;
    // This title stays when no combo entry is selected.
    CStr title(kNoPsatGasTitle);
    if (m_combo && m_combo->GetSelectedIndex() >= 0)
        title = m_combo->GetItemText(m_combo->GetSelectedIndex());
    OpenPsatTableWindow(*this, m_block.psatGasPsatVsT, title, m_file);
    return 1;
}

void CPoAndTEditor::SetModified(bool modified)
{
    // Only a change to modified is announced; clearing the flag stays silent.
    if (modified)
        AnnounceEditorChange(*this);
    CVXIEditor::SetModified(modified);
}

void CPoAndTEditor::RevertChanges()
{
    // Asked before the base class reverts, since the answer may differ once the changes are gone.
    const bool restoring = CanRevert();
    CVXIEditor::RevertChanges();
    ShowPsatTexts();
    if (restoring)
        AnnounceEditorChange(*this);
}

void CPoAndTEditor::OnItemChanged(const SHubCode& code, CBaseRequest* argument)
{
    // Another editor's change needs only the texts redrawn and stops here. Of the remaining
    // requests, only a lock mask change is passed to the base class.
    if (argument && argument->GetKind() == kEditorDataChanged) {
        ShowPsatTexts();
        return;
    }
    if (CodeRequest::Of(argument, CodeRequest::kLockMaskChanged))
        CVXIEditor::OnItemChanged(code, argument);
}

// ---- Texts -----------------------------------------------------------------------------------

void CPoAndTEditor::ShowPsatTexts()
{
    if (HasControl(kPsatNameText))
        SetControlText(*this, kPsatNameText, m_block.psatGasName);
    const CPsatVsTDC& table = m_block.psatGasPsatVsT;
    if (table.GetCount() == 0)
        return;
    // The early return above keeps this index from becoming -1. The ranges run from the first
    // entry to the last, not from a searched minimum to maximum: with five entries, 0 and 4 are
    // shown.
    const int last = table.GetCount() - 1;
    if (HasControl(kPsatRangeText)) {
        const TFormatter<double>& po = DPoPress::StaticFormatter();
        SetControlText(*this, kPsatRangeText,
                       CStr(LoadFormat(kPsatRangeFormat) % Trimmed(po.Format(table.GetPsat(0))).ToWide() %
                            Trimmed(po.Format(table.GetPsat(last))).ToWide() % po.GetUnitsText().ToWide()));
    }
    if (HasControl(kTemperatureRangeText)) {
        const TFormatter<double>& t = DBathTemp::StaticFormatter();
        SetControlText(*this, kTemperatureRangeText,
                       CStr(LoadFormat(kTemperatureRangeFormat) % Trimmed(t.Format(table.GetTemperature(0))).ToWide() %
                            Trimmed(t.Format(table.GetTemperature(last))).ToWide() % t.GetUnitsText().ToWide()));
    }
}

void CPoAndTEditor::OnUnitChanged(const CUnitsType& type, std::uint16_t)
{
    // Pressure and temperature units alter the formatted numbers, while the pressure symbol alters
    // only the captions.
    if (type == GasPressure_T::Instance() || type == AbsAnlTemp_T::Instance())
        ShowPsatTexts();
    else if (type == GasPressureSym_T::Instance())
        UpdateCaptions();
}

// No unit type is given here, so both the texts and the captions are renewed.
void CPoAndTEditor::OnUnitsChanged()
{
    ShowPsatTexts();
    UpdateCaptions();
}
