#include "sample/reportopt/gui/GasAdsReportOptEditor.h"

#include <memory>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "sample/info/EnteredPointsGuard.h"
#include "sample/info/gui/TemplateControls.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/hub/Hub.h"
#include "storage/options/SubsetOptions.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"

namespace {
constexpr std::int32_t kReportOptionsFileType = 4;
constexpr int kDiameterWidth = 5;
constexpr int kDiameterDecimals = 2;
}  // namespace

CGasAdsReportOptEditor::CGasAdsReportOptEditor(unsigned int templateId, CGasAdsReportOpt& section,
                                               CVXViewFrame* frame)
    : CROBaseEditor(templateId, &section, frame), m_options(section),
      m_thermTransListed(section.GetFlags().GetFlag(CGasAdsReportOpt::kThermTransOption))
{
    TakeFromSection();
    if (ViewTemplateHasControl(this, kThermTransCheck)) {
        m_thermTrans = AddField(std::make_unique<CVXCheckField>(kThermTransCheck, &m_useThermTrans));
        if (m_thermTrans) {
            m_thermTransMark.Take(m_thermTrans);
            m_thermTrans->AddClickHandler(this, &CGasAdsReportOptEditor::OnThermTransCommitted, kThermTransCheck);
        }
    }
    if (ViewTemplateHasControl(this, kDiameter)) {
        // The diameter is entered as stored: no unit conversion.
        m_diameter = AddField(std::make_unique<CVXNumericEditField<double>>(
            kDiameter, &m_insideDiameter, kDiameterWidth, kDiameterDecimals, kDiameterPrompt, kDiameterUnits,
            CUnitsTypeList()));
        if (m_diameter) {
            m_diameter->SetRange(CGasAdsReportOpt::kMinInsideDiameter, CGasAdsReportOpt::kMaxInsideDiameter);
            m_thermTransMark.Take(m_diameter);
            m_diameter->AddCommitHandler(this, &CGasAdsReportOptEditor::OnDiameterCommitted, kDiameter);
            if (m_thermTrans && m_thermTransListed)
                m_thermTrans->EnableWhenChecked(m_diameter, true);
        }
    }
    InitFields();
    if (!m_thermTransListed) {
        if (m_thermTrans)
            m_thermTrans->Disable();
        if (m_diameter)
            m_diameter->Disable();
    }
    RequestLockMask();
}

CGasAdsReportOptEditor::~CGasAdsReportOptEditor() = default;

void CGasAdsReportOptEditor::TakeFromSection()
{
    m_useThermTrans = m_options.GetUseThermTransCorrection();
    m_insideDiameter = m_options.GetInsideDiameterOfTube();
}

void CGasAdsReportOptEditor::LoadFields()
{
    TakeFromSection();
    CROBaseEditor::LoadFields();
    if (!m_thermTransListed) {
        if (m_thermTrans)
            m_thermTrans->Disable();
        if (m_diameter)
            m_diameter->Disable();
    }
}

namespace {

// The settings of the section the points are reduced with: the pressures' correction and
// the smoothing of the isotherm's low pressures (which moves the pressures at the sample,
// the column the absolute-pressure reports read and the sample file stores).
struct SReductionSettings {
    std::int16_t use = 0;
    double diameter = 0.0;
    std::uint16_t smoothing = 0;
};

SReductionSettings ReductionSettingsOf(const CGasAdsReportOpt& options)
{
    return {options.GetUseThermTransCorrection(), options.GetInsideDiameterOfTube(), options.GetSmoothingSwitch()};
}

// The points are reduced with the settings just changed; where that would recompute points
// the user imported or typed she is asked first, and No puts back the settings kept.
bool ApplyReductionChange(CGasAdsReportOpt& options, const SReductionSettings& kept)
{
    return KeepEnteredPointsOrApply(options.GetEnteredPointsGuard(), [&] {
        options.SetUseThermTransCorrection(kept.use);
        options.SetInsideDiameterOfTube(kept.diameter);
        options.SetSmoothingSwitch(kept.smoothing);
    });
}

}  // namespace

bool CGasAdsReportOptEditor::LoadReportFile(const CFileSpec& file)
{
    // The file's options stand; its pressure correction and smoothing only once the user
    // lets them recompute her points. The fields then show what stands.
    const SReductionSettings kept = ReductionSettingsOf(m_options);
    if (!CROBaseEditor::LoadReportFile(file))
        return false;
    ApplyReductionChange(m_options, kept);
    return true;
}

int CGasAdsReportOptEditor::OnThermTransCommitted(zEvent*)
{
    const SReductionSettings kept = ReductionSettingsOf(m_options);
    m_options.SetUseThermTransCorrection(m_useThermTrans);
    if (ApplyReductionChange(m_options, kept)) {
        m_thermTransMark.Stood();
    } else {
        ShowThermTransSettings();
        m_thermTransMark.Kept();
    }
    return 0;
}

int CGasAdsReportOptEditor::OnDiameterCommitted(zEvent*)
{
    const SReductionSettings kept = ReductionSettingsOf(m_options);
    m_options.SetInsideDiameterOfTube(m_insideDiameter);
    if (ApplyReductionChange(m_options, kept)) {
        m_thermTransMark.Stood();
    } else {
        ShowThermTransSettings();
        m_thermTransMark.Kept();
    }
    return 0;
}

void CGasAdsReportOptEditor::ShowThermTransSettings()
{
    TakeFromSection();
    if (m_thermTrans)
        m_thermTrans->Load();
    if (m_diameter)
        m_diameter->Load();
}

// ---- The short form ---------------------------------------------------------------------------

CNoviceReportsSubEditor::CNoviceReportsSubEditor(CVXBaseView* owner, CGasAdsReportOpt& section, int comboId)
    : CSubEditor(owner), m_options(section), m_descriptionText(section.GetHeaderText())
{
    CFileSubsystem* files = GetFileSubsystem();
    CFileSelectorInfo& category =
        files ? files->GetSelectorInfoForType(kReportOptionsFileType) : GetEmptySelectorInfo();
    auto* combo = new CFileSelectComboField(comboId, category, &m_descriptionText, CStr(u"*.RPO"), true, CStr());
    if (!AddField(combo)) {
        delete combo;
        return;
    }
    m_combo = combo;
    owner->SetCurrentField(m_combo);
    owner->InitFields();
    m_combo->AddSelChangeHandler(this, &CNoviceReportsSubEditor::OnReportOptionsFileChosen,
                                 static_cast<std::uint32_t>(comboId));
    m_combo->Load();
}

CNoviceReportsSubEditor::~CNoviceReportsSubEditor() = default;

void CNoviceReportsSubEditor::Reload()
{
    m_descriptionText = m_options.GetHeaderText();
    if (m_combo)
        m_combo->Load();
}

int CNoviceReportsSubEditor::OnReportOptionsFileChosen(zEvent*)
{
    CFileSpec file;
    if (!m_combo || !m_combo->GetSelectedFile(file))
        return 0;
    const SReductionSettings kept = ReductionSettingsOf(m_options);
    if (m_options.Load(file, Hub::kReadMode)) {
        // The file's options stand; its pressure correction and smoothing only once the
        // user lets them recompute her points.
        ApplyReductionChange(m_options, kept);
        if (m_owner) {
            m_owner->LoadFields();
            m_owner->SetModified(true);
        }
    } else {
        CLogMessage().FileError(m_options.GetLastError(), file);
    }
    return 0;
}

CNoviceReportsSubEditor* CreateNoviceReportsEditor(CVXBaseView* owner, CGasAdsReportOpt& section, int comboId)
{
    return owner ? new CNoviceReportsSubEditor(owner, section, comboId) : nullptr;
}
