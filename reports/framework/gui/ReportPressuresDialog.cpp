/*
 * Runs the dialogs that edit a report's pressure range, its excluded points and, for BET, an
 * interpolation table. Constructors attach the sub-editors to the caller's objects, and InitFields
 * then loads them and sets what is enabled. In the BET dialog the switch value decides whether the
 * table, its row buttons and the preset button can be used. The range, table and switch are held
 * by reference and must outlive the dialog.
 */
#include "reports/framework/gui/ReportPressuresDialog.h"

#include <memory>

#include "conditions/tables/PressureTable.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/gui/PressureRangeSubEditor.h"
#include "isotherm/range/PressureRange.h"
#include "reports/framework/SurfaceAreaPresets.h"
#include "reports/framework/gui/ReportInterpTableSubEditor.h"
#include "reports/framework/gui/ReportPressuresSubEdit.h"
#include "reports/framework/gui/SurfaceAreaPresetDialog.h"
#include "reports/framework/isodata/GAD.h"
#include "sample/document/GasAdsSample.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/grid/VXGridField.h"

namespace {

// The points take the high-pressure format when the sample's collected data was taken with
// the gas-property library (its per-file flag, or the model text that names it).
bool IsHighPressureSample(const GAD& isotherm)
{
    // Each step may yield null: another kind of sample, or one without collected data, counts as
    // not high pressure.
    const auto* sample = dynamic_cast<const CGasAdsSample*>(isotherm.GetSample());
    const CGasAdsCollectedData* data = sample != nullptr ? sample->GetGasAdsCollectedData() : nullptr;
    return data != nullptr && data->IsRefpropData();
}

}  // namespace

CReportPressuresDialog::CReportPressuresDialog(QWidget* parent, unsigned int templateId, GAD* isotherm,
                                               std::uint16_t reportNumber, const CStr& title, CPressureRange& range)
    : CMessageFormDlg(parent, templateId, false, title), m_range(range)
{
    new CPressureRangeSubEditor(range, this, kMinimumId, kMinimumLabelId, kMaximumId, kMaximumLabelId);
    // Without an isotherm m_points stays null, which InitFields checks before using the grid.
    if (isotherm != nullptr) {
        m_highPressure = IsHighPressureSample(*isotherm);
        m_points = new CReportPressuresSubEdit(this, isotherm->Points, reportNumber, m_highPressure);
    }
}

CReportPressuresDialog::~CReportPressuresDialog() = default;

bool CReportPressuresDialog::InitFields()
{
    // The form's own fields are initialised first, then the points grid is filled.
    const bool result = CMessageFormDlg::InitFields();
    if (m_points != nullptr) {
        m_points->Reload();
    } else {
        // With no points to list, the grid and both of its buttons are turned off, leaving only
        // the range to edit.
        for (const int id : {CReportPressuresSubEdit::kIncludeAllId, CReportPressuresSubEdit::kExcludeAllId,
                             CReportPressuresSubEdit::kGridId})
            EnableField(id, false);
    }
    return result;
}

CReportPressuresDialogBET::CReportPressuresDialogBET(QWidget* parent, unsigned int templateId, GAD* isotherm,
                                                     std::uint16_t reportNumber, const CStr& title,
                                                     CPressureRange& range, CPressureTable& table,
                                                     std::uint16_t& tableSwitch)
    : CReportPressuresDialog(parent, templateId, isotherm, reportNumber, title, range),
      m_interpolation(table),
      m_switch(tableSwitch)
{
    // The box is bound to the caller's switch, and OnSwitchClicked reads that same variable, not
    // the box.
    if (auto* check = AddField(std::make_unique<CVXCheckField>(kSwitchId, &m_switch)))
        check->AddClickHandler(this, &CReportPressuresDialogBET::OnSwitchClicked, kSwitchId, kSwitchId);
    // The kind is fixed here from the range as it stands on opening; it also decides later whether
    // the preset button is shown.
    const int kind = range.IsRelative() ? CPTable::kReportRelative : CPTable::kReportAbsolute;
    m_table = new CReportInterpTableSubEditor(this, kind, m_interpolation);
    // The order of the buttons matters: insert, delete, clear, append.
    m_table->SetButtons(new CVXButtonField(kInsertId), new CVXButtonField(kDeleteId), new CVXButtonField(kClearId),
                        new CVXButtonField(kAppendId));
    // The base constructor may already have made the points grid current; this moves it to the BET
    // table.
    SetCurrentField(m_table->GetGridField());
    if (auto* preset = AddField(std::make_unique<CVXButtonField>(kPresetId)))
        preset->AddClickHandler(this, &CReportPressuresDialogBET::OnPresetClicked, kPresetId, kPresetId);
}

CReportPressuresDialogBET::~CReportPressuresDialogBET() = default;

bool CReportPressuresDialogBET::InitFields()
{
    const bool result = CReportPressuresDialog::InitFields();
    // Applies the stored switch at opening, so a table that is switched off starts disabled
    // without waiting for a click.
    EnableTableEditor(m_switch != 0);
    // Reloading the points grid made it current again: the BET form opens in its table.
    SetCurrentField(m_table->GetGridField());
    FocusCurrentField();
    return result;
}

void CReportPressuresDialogBET::EnableTableEditor(bool enable)
{
    if (enable)
        m_table->EnableAll();
    else
        m_table->DisableAll();
    m_table->GetGridField()->Enable(enable);
    // DisableAll leaves the row buttons to UpdateButtons, which keeps them off while the
    // grid is read-only; enabling asks it again.
    m_table->UpdateButtons(enable);
    const bool relative = m_table->GetKind() == CPTable::kReportRelative;
    // Presets are offered for a relative table only. With an absolute table the button stays
    // hidden and disabled even while the switch is on.
    ShowField(kPresetId, relative);
    EnableField(kPresetId, relative && enable);
}

int CReportPressuresDialogBET::OnSwitchClicked(zEvent*)
{
    EnableTableEditor(m_switch != 0);
    return 1;
}

int CReportPressuresDialogBET::OnPresetClicked(zEvent*)
{
    CSurfaceAreaPresetDialog presets(GetWnd(), kDefaultSurfaceArea);
    const bool accepted = presets.RunModal();
    // Cancelling still calls InsertPreset, with kSurfaceAreaNone as the set, so the grid is
    // reloaded and the row buttons updated either way.
    m_table->InsertPreset(accepted ? presets.GetValue() : static_cast<std::uint16_t>(kSurfaceAreaNone));
    return 1;
}
