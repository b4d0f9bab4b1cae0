/*
 * Drives the form on which a user edits one adsorptive record, with fields bound to the record's
 * own data. The constructor adds optional fields only where the form has their control, and the
 * record's flags hide or grey more of them, so handlers test field pointers before use. It then
 * runs the handlers once with a null event to bring ranges, enabled states and texts in line with
 * the record; user actions later run the same handlers. A dosing change flows on to the vapour
 * mode and from there to the gas mixture, where the active gas fills the record before the balance
 * gas is mixed in.
 */
#include "isotherm/gui/AdsorptiveDataEditor.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>

#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/adsorptive/AdsorptiveFlags.h"
#include "isotherm/adsorptive/AdsorptiveLibraryFiles.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/gas/NISTRefProp.h"
#include "isotherm/gui/AdsorptiveMixture.h"
#include "isotherm/gui/PSatTableEditor.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/WindowText.h"
#include "storage/attributes/FileAttr.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/hub/CodeRequest.h"
#include "storage/manager/FileManager.h"
#include "storage/options/SubsetOptions.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/CharFilter.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/fields/minmax/VXMinMaxSubEditor.h"

namespace F = NAdsorptiveFlags;

namespace {

constexpr std::int32_t kParameterDirectoryCategory = 7;
constexpr std::int32_t kOpenFileKind = 1;
constexpr std::int32_t kSaveFileKind = 2;
constexpr std::uint16_t kMixtureAttribute = 10;

// Prompts and units of the form.
constexpr int kShortNamePrompt = 115;
constexpr int kManifoldPrompt = 112;
constexpr int kManifoldUnit = 113;
constexpr int kDiameterPrompt = 123;
constexpr int kDiameterUnit = 124;
constexpr int kAreaPrompt = 103;
constexpr int kAreaUnit = 104;
constexpr int kWeightPrompt = 133;
constexpr int kMfcPrompt = 108;
constexpr int kConductivityPrompt = 152;
constexpr int kNonidealityPrompt = 118;
constexpr int kDensityPrompt = 106;
constexpr int kVaporRelationGroup = 170;
constexpr int kVaporRelationText = 175;
constexpr int kVaporParamA = 177;
constexpr int kVaporParamB = 179;
constexpr int kVaporParamC = 181;
constexpr int kVaporMinTemperature = 183;
constexpr int kVaporMaxTemperature = 186;
constexpr int kDosingGroup = 135;
constexpr int kVaporTemperaturePrompt = 126;
constexpr int kVaporTemperatureUnit = 127;
constexpr int kPercentPrompt = 163;
constexpr int kPercentUnit = 164;
constexpr int kBalanceGasPrompt = 166;
constexpr int kActiveGasPrompt = 168;
constexpr int kVaporModeButton = 143;
constexpr int kActiveGasLabels[] = {10013, 10014, 10015};

// Texts.
constexpr unsigned int kFileChangedValuesId = 3241;
constexpr unsigned int kLoadTitleId = 3242;
constexpr unsigned int kSaveTitleId = 3243;
constexpr unsigned int kOpenButtonTextId = 2421;
constexpr unsigned int kFirstStatusWarningId = 3300;  // statuses 1 to 10: 3300 to 3309
constexpr unsigned int kActiveGasLabelId = 3361;
constexpr unsigned int kMixtureMfcTextId = 3362;
constexpr unsigned int kMixtureTextId = 3363;

// The answer the editors take when nobody answered the update-mask question, and the
// other answer after which the property-file controls follow the correction.
constexpr std::uint16_t kNobodyAnswered = 8;
constexpr std::uint16_t kPropertyControlsFree = 4;

// The vapour mode's limit of the manifold pressure; older models' limits.
constexpr double kVaporManifoldLimit = 800.0;
constexpr double kHighManifoldLimit = 1050.0;
constexpr double kStandardManifoldLimit = 925.0;

CFileSelectorInfo& AdsorptiveCategory()
{
    // Without a file subsystem the combos get the shared empty selector info, so callers always
    // receive a valid reference and need no test of their own.
    CFileSubsystem* files = GetFileSubsystem();
    return files ? files->GetCategorySelectorInfo(kAdsorptiveLibraryCategory) : GetEmptySelectorInfo();
}

// The adsorptive-file pattern of the file-type table.
CStr AdsorptivePattern() { return CStr(u"*.ADP"); }

// "3", made once: the vapour mode's dosing-mode attribute, which the gas combos keep out.
const CStr& VaporModeText()
{
    static const CStr text = CStr::FromUtf8(std::to_string(static_cast<int>(eDosingVapor)));
    return text;
}

// The same value as its formatter shows it.
bool SameShown(const TFormattedNumeric<double>& quantity, double other)
{
    // Compares the formatted texts and not the doubles, so a difference beyond the displayed
    // digits does not count as a change. With two decimals shown, 28.013 and 28.0134 both read
    // 28.01 and are the same.
    return quantity.GetFormatter().Format(quantity.GetValue()) == quantity.GetFormatter().Format(other);
}

}  // namespace

// ---- Construction ------------------------------------------------------------------------------

CAdsorptiveDataEditor::CAdsorptiveDataEditor(unsigned int formId, CAdsorptiveDataSubset& subset,
                                             CVXViewFrame* frame, bool extendedModes)
    : CVXIEditor(formId, frame, &subset, subset.GetHub(), subset.GetFileSpec()), m_subset(subset)
{
    // The vapour check box is bound to this member, so it takes its value from the record before
    // the field is created.
    m_vaporMode = subset.GetData().dosingMode == eDosingVapor;
    CreateFields(extendedModes);
    InitFields();

    // Without a positive MFC factor in the gas table the field starts greyed. OnLoadPropertyFile
    // applies the same test to a newly read table.
    if (m_mfcGasConstant && !(subset.GetGasTable().GetData().mfcFactor > 0))
        m_mfcGasConstant->Disable();
    if (m_dosingMode) {
        // isHidden is asked and not isVisible, because Qt reports a child of a window that is not
        // yet shown as not visible although nobody hid it. CreateFields has hidden the modes the
        // flags rule out; with fewer than two left there is nothing to choose, so the whole group
        // goes.
        int visible = 0;
        for (QWidget* button : m_dosingMode->GetControls())
            if (!button->isHidden())
                ++visible;
        if (visible < 2) {
            m_dosingMode->Show(false);
            ShowField(kDosingGroup, false);
        }
    }
    // Both branches end in OnVaporModeChanged, because OnDosingModeChanged calls it as its last
    // step. A form that lacks one of the two fields has to call it directly, or the vapour
    // controls would keep the state the form template gave them.
    if (m_manifoldPressure && m_dosingMode) {
        OnManifoldPressureChanged(nullptr);
        OnDosingModeChanged(nullptr);
    } else {
        OnVaporModeChanged(nullptr);
    }
    OnCorrectionChanged(nullptr);
    OnVaporOptionChanged(nullptr);
    OnActiveGasChanged(nullptr);
}

CAdsorptiveDataEditor::~CAdsorptiveDataEditor() = default;

bool CAdsorptiveDataEditor::Has(int controlId) const { return GetDlgItem(controlId) != nullptr; }

bool CAdsorptiveDataEditor::Flag(std::int32_t id) const { return m_subset.GetFlags().GetFlag(id); }

// The order of creation matters. A link such as EnableWhenUnchecked needs both fields, so the Psat
// button is made before the non-condensing box that governs it, and the correction group can be
// hidden only after CreateCompressibilityFields has set m_correction. The dosing and mixture
// fields come last and do not depend on each other.
void CAdsorptiveDataEditor::CreateFields(bool extendedModes)
{
    CAdsorptiveDataSubset::SData& d = m_subset.GetData();
    const std::uint16_t notifyMask = m_subset.GetNotifyMask();

    if (Has(kFileCombo)) {
        m_fileCombo = AddField(std::make_unique<CFileSelectComboField>(kFileCombo, AdsorptiveCategory(), &d.longName,
                                                                       AdsorptivePattern(), true, CStr()));
        m_fileCombo->AddSelChangeHandler(this, &CAdsorptiveDataEditor::OnAdsorptiveFileSelected, kFileCombo);
        // The choice marks the form changed only once it stands (OnAdsorptiveFileSelected): a
        // file the form refuses leaves it as modified as it was.
        m_fileCombo->DisableModifiedNotify();
        AddNotifiedField(m_fileCombo, notifyMask);
    }
    auto* shortName = AddField(
        std::make_unique<CVXTextEditField>(kShortName, &d.shortName, 6, char_filter::Printable, kShortNamePrompt, 0));
    // 0xFFFB clears the bit of value 4 and keeps the rest: a mask of 5 becomes 1, while 3 stays 3.
    AddNotifiedField(shortName, notifyMask & 0xFFFB);

    if (Has(kPsatTableButton)) {
        m_psatButton = AddField(std::make_unique<CVXButtonField>(kPsatTableButton));
        m_psatButton->AddClickHandler(this, &CAdsorptiveDataEditor::OnPsatTable, kPsatTableButton);
        if (m_subset.ArePropertiesFromModel())
            m_psatButton->Disable();
    }
    if (Has(kNonCondensing)) {
        m_nonCondensing = AddField(std::make_unique<CVXCheckField>(kNonCondensing, &d.nonCondensing));
        // Ticking the box greys the Psat table button, since a gas marked as non-condensing has no
        // saturation table to edit.
        if (m_psatButton)
            m_nonCondensing->EnableWhenUnchecked(m_psatButton);
        // This is the same condition as the else branch further down that hides the nonideality,
        // density and Psat controls. The box governs only the Psat button and the density factor,
        // so with those gone it would have no visible effect.
        if (Flag(F::kFlagCompressibilityChoices) && !Flag(F::kFlagEnteredNonideality))
            m_nonCondensing->Hide();
        if (m_subset.ArePropertiesFromModel())
            m_nonCondensing->Disable();
        m_nonCondensing->AddClickHandler(this, &CAdsorptiveDataEditor::OnCorrectionChanged, kNonCondensing);
    }
    if (Has(kManifoldPressure)) {
        m_manifoldPressure = AddField(std::make_unique<CVXNumericEditField<double>>(
            kManifoldPressure, d.maxManifoldPressure, kManifoldPrompt, kManifoldUnit));
        // With the flag set the field uses the fixed mask 5, the bits of value 1 and 4, in place
        // of the record's own mask.
        AddNotifiedField(m_manifoldPressure, Flag(F::kFlagManifoldNotifyMask) ? 5 : notifyMask);
        m_manifoldPressure->AddCommitHandler(this, &CAdsorptiveDataEditor::OnManifoldPressureChanged,
                                             kManifoldPressure);
    }
    if (Has(kHardSphereDiameter)) {
        m_hardSphereDiameter = AddField(std::make_unique<CVXNumericEditField<double>>(
            kHardSphereDiameter, &d.hardSphereDiameter, 6, 3, kDiameterPrompt, kDiameterUnit,
            CUnitsTypeList(SmallLength_T::Instance())));
        // The range is in the record's unit, which is ten times the nanometre figure of a property
        // file: 0.364 nm arrives from OnLoadPropertyFile as 3.64 and fits between 1 and 10.
        m_hardSphereDiameter->SetRange(1.0, 10.0);
        m_hardSphereDiameter->AddCommitHandler(this, &CAdsorptiveDataEditor::OnMoleculeValueChanged,
                                               kHardSphereDiameter);
    }
    // Like the short name, this field is added without a Has test, so a form used with this editor
    // is expected to carry both controls.
    m_crossSectionalArea = AddField(std::make_unique<CVXNumericEditField<double>>(
        kCrossSectionalArea, d.crossSectionalArea, kAreaPrompt, kAreaUnit));
    m_crossSectionalArea->SetRange(0.001, 1.0);
    m_crossSectionalArea->AddCommitHandler(this, &CAdsorptiveDataEditor::OnMoleculeValueChanged, kCrossSectionalArea);
    if (Has(kMolecularWeight)) {
        m_molecularWeight =
            AddField(std::make_unique<CVXNumericEditField<double>>(kMolecularWeight, d.molecularWeight, kWeightPrompt));
        m_molecularWeight->AddCommitHandler(this, &CAdsorptiveDataEditor::OnMoleculeValueChanged, kMolecularWeight);
    }
    if (Has(kMfcGasConstant)) {
        m_mfcGasConstant =
            AddField(std::make_unique<CVXNumericEditField<double>>(kMfcGasConstant, d.mfcGasConstant, kMfcPrompt));
        if (!Flag(F::kFlagMfcGasConstant))
            m_mfcGasConstant->Hide();
        m_mfcGasConstant->AddCommitHandler(this, &CAdsorptiveDataEditor::OnMoleculeValueChanged, kMfcGasConstant);
    }
    if (Has(kThermalConductivity)) {
        m_thermalConductivity = AddField(std::make_unique<CVXNumericEditField<double>>(
            kThermalConductivity, d.thermalConductivity, kConductivityPrompt));
        AddNotifiedField(m_thermalConductivity, notifyMask);
    }

    if (Flag(F::kFlagCompressibilityChoices)) {
        CreateCompressibilityFields(notifyMask);
    } else {
        // No fields are made for these controls in this case, so they are hidden by their ids.
        // Left visible, they would be dead controls bound to nothing.
        for (int id : {kPropertyFileLabel, kCompressibilitySwitch, kPropertyFileName,
                       kLoadPropertyFile, kSavePropertyFile})
            ShowField(id, false);
    }
    // There are three cases. With entered nonideality the two factors get fields. Without it, but
    // with the compressibility choices, their controls, the Psat button and the correction group
    // are hidden. With neither flag nothing is done here, and the controls stay as the steps above
    // left them.
    if (Flag(F::kFlagEnteredNonideality)) {
        if (Has(kNonidealityFactor)) {
            m_nonidealityFactor = AddField(std::make_unique<CVXNumericEditField<double>>(
                kNonidealityFactor, &d.nonidealityFactor, 9, 7, kNonidealityPrompt, 0));
            m_nonidealityFactor->SetRange(-1.0, 1.0);
            AddNotifiedField(m_nonidealityFactor, notifyMask);
        }
        if (Has(kDensityConversionFactor)) {
            m_densityConversionFactor = AddField(std::make_unique<CVXNumericEditField<double>>(
                kDensityConversionFactor, &d.densityConversionFactor, 9, 7, kDensityPrompt, 0));
            m_densityConversionFactor->SetRange(1e-07, 1.0);
        }
    } else if (Flag(F::kFlagCompressibilityChoices)) {
        for (int id : {kNonidealityFactor, kNonidealityPrompt,
                       kCorrectionFirst, kCorrectionLast,
                       kDensityConversionFactor, kDensityPrompt,
                       kPsatTableButton})
            ShowField(id, false);
        if (m_correction)
            m_correction->Show(false);
    }
    CreateDosingFields(extendedModes, notifyMask);
    CreateMixtureFields(notifyMask);
}

// Runs only when the record has kFlagCompressibilityChoices. The correction group is made first
// and without a Has test, because the switch and the load and save buttons below are all linked to
// its first button through m_correction.
void CAdsorptiveDataEditor::CreateCompressibilityFields(std::uint16_t notifyMask)
{
    CAdsorptiveDataSubset::SData& d = m_subset.GetData();
    m_correction = AddField(std::make_unique<CVXRadioField>(kCorrectionFirst, kCorrectionLast,
                                                            &d.compressibilityCorrection));
    AddNotifiedField(m_correction, notifyMask);
    m_correction->AddClickHandler(this, &CAdsorptiveDataEditor::OnCorrectionChanged, kCorrectionFirst);

    if (Has(kVaporRelationLast)) {
        m_vaporRelation = AddField(std::make_unique<CVXRadioField>(kVaporRelationFirst, kVaporRelationLast,
                                                                   &d.vaporPressureRelation));
        m_vaporRelation->AddClickHandler(this, &CAdsorptiveDataEditor::OnVaporRelationChanged, kVaporRelationFirst);
        // The three parameters and both temperature limits matter only to the last relation
        // button, so each of them is greyed while another relation is selected.
        auto enableWithEquation = [this](CVXField* field) {
            if (field)
                m_vaporRelation->EnableWhenSelected(field, kVaporRelationLast);
        };
        enableWithEquation(AddField(std::make_unique<CVXNumericEditField<double>>(kVaporParamA, d.vaporParamA, 176)));
        enableWithEquation(AddField(std::make_unique<CVXNumericEditField<double>>(kVaporParamB, d.vaporParamB, 178)));
        enableWithEquation(AddField(std::make_unique<CVXNumericEditField<double>>(kVaporParamC, d.vaporParamC, 180)));
        auto* minimum = AddField(
            std::make_unique<CVXNumericEditField<double>>(kVaporMinTemperature, d.vaporMinTemperature, 182, 184));
        auto* maximum = AddField(
            std::make_unique<CVXNumericEditField<double>>(kVaporMaxTemperature, d.vaporMaxTemperature, 185, 187));
        enableWithEquation(minimum);
        enableWithEquation(maximum);
        if (minimum && maximum)
            new CVXMinMaxSubEditor<double>(this, minimum, maximum);
        // This text has no field and so cannot be linked to the radio group. Its state is set by
        // hand here and again in OnVaporRelationChanged.
        EnableField(kVaporRelationText, d.vaporPressureRelation == CAdsorptiveDataSubset::eVaporRelation1);
    }
    if (Has(kCompressibilitySwitch)) {
        m_compressibilitySwitch =
            AddField(std::make_unique<CVXCheckField>(kCompressibilitySwitch, &d.compressibility.useFSCorrection));
        AddNotifiedField(m_compressibilitySwitch, notifyMask);
        // This link is not the last word on the switch. UpdatePropertySourceDisplay sets the
        // switch and the two file buttons again from the record, and for the switch and the load
        // button only when the holders' answer allows it.
        m_correction->EnableWhenSelected(m_compressibilitySwitch, kCorrectionFirst);
        if (!Flag(F::kFlagCompressibilitySwitch))
            m_compressibilitySwitch->Hide();
    }
    if (Has(kLoadPropertyFile)) {
        m_loadPropertyFile = AddField(std::make_unique<CVXButtonField>(kLoadPropertyFile));
        AddNotifiedField(m_loadPropertyFile, notifyMask);
        m_loadPropertyFile->AddClickHandler(this, &CAdsorptiveDataEditor::OnLoadPropertyFile, kLoadPropertyFile);
        m_correction->EnableWhenSelected(m_loadPropertyFile, kCorrectionFirst);
    }
    if (Has(kSavePropertyFile)) {
        m_savePropertyFile = AddField(std::make_unique<CVXButtonField>(kSavePropertyFile));
        m_savePropertyFile->AddClickHandler(this, &CAdsorptiveDataEditor::OnSavePropertyFile, kSavePropertyFile);
        m_correction->EnableWhenSelected(m_savePropertyFile, kCorrectionFirst);
    }
}

void CAdsorptiveDataEditor::CreateDosingFields(bool extendedModes, std::uint16_t notifyMask)
{
    CAdsorptiveDataSubset::SData& d = m_subset.GetData();
    if (Has(kDosingModeFirst)) {
        // modes counts the buttons in use from kDosingModeFirst on. With 3 the group ends at
        // kDosingModeFirst + 2 and the loop below hides the buttons at + 3 and + 4; with 4 it
        // hides only the one at + 4; with 5 its start lies past its end and it hides none.
        const int modes = extendedModes ? 5 : (Flag(F::kFlagVaporMode) ? 4 : 3);
        m_dosingMode = AddField(std::make_unique<CVXRadioField>(kDosingModeFirst, kDosingModeFirst + modes - 1,
                                                                &d.dosingMode));
        AddNotifiedField(m_dosingMode, notifyMask);
        m_dosingMode->AddClickHandler(this, &CAdsorptiveDataEditor::OnDosingModeChanged, kDosingModeFirst);
        for (int id = kDosingModeFirst + modes; id <= kDosingModeFirst + 4; ++id)
            ShowField(id, false);
        for (int id : {kDosingOptionA, kDosingOptionB}) {
            if (!Has(id))
                continue;
            auto* option = AddField(std::make_unique<CVXCheckField>(
                id, id == kDosingOptionA ? &d.dosingOptionA : &d.dosingOptionB));
            AddNotifiedField(option, notifyMask);
            // The options belong to the second and third mode, hence one link for each of the two
            // buttons. When the vapour mode is chosen, OnDosingModeChanged clears both options.
            m_dosingMode->EnableWhenSelected(option, kDosingModeFirst + 1);
            m_dosingMode->EnableWhenSelected(option, kDosingModeFirst + 2);
            (id == kDosingOptionA ? m_dosingOptionA : m_dosingOptionB) = option;
        }
    }
    if (Has(kVaporOption)) {
        m_vaporOption = AddField(std::make_unique<CVXCheckField>(kVaporOption, &d.vaporOption));
        AddNotifiedField(m_vaporOption, notifyMask);
        m_vaporOption->AddClickHandler(this, &CAdsorptiveDataEditor::OnVaporOptionChanged, kVaporOption);
    }
    if (Has(kVaporTemperature)) {
        m_vaporTemperature = AddField(std::make_unique<CVXNumericEditField<double>>(
            kVaporTemperature, d.vaporTemperature, kVaporTemperaturePrompt, kVaporTemperatureUnit));
        // With neither flag ArrangeDosingModeControls hides the second and third mode buttons. The
        // two options depend on exactly those, so they are hidden too.
        if (!Flag(F::kFlagDosingMode1) && !Flag(F::kFlagDosingMode2)) {
            ShowField(kDosingOptionA, false);
            ShowField(kDosingOptionB, false);
        }
        // Has to come after m_dosingMode, m_vaporOption and m_vaporTemperature are set, because it
        // links the last two to the vapour button of the first.
        ArrangeDosingModeControls();
    }
    if (Has(kVaporMode)) {
        // The box is bound to the editor's member and not to the record. OnVaporModeChanged turns
        // it into a dosing mode when the form has no radio group.
        m_vaporModeCheck = AddField(std::make_unique<CVXCheckField>(kVaporMode, &m_vaporMode));
        m_vaporModeCheck->AddClickHandler(this, &CAdsorptiveDataEditor::OnVaporModeChanged, kVaporMode);
    }
}

void CAdsorptiveDataEditor::CreateMixtureFields(std::uint16_t notifyMask)
{
    CAdsorptiveDataSubset::SData& d = m_subset.GetData();
    ShowText(kMixtureLabel, CStr(Flag(F::kFlagMfcGasConstant) ? kMixtureMfcTextId : kMixtureTextId));
    if (Has(kGasMixture)) {
        m_gasMixture = AddField(std::make_unique<CVXCheckField>(kGasMixture, &d.gasMixture));
        AddNotifiedField(m_gasMixture, notifyMask);
        m_gasMixture->AddClickHandler(this, &CAdsorptiveDataEditor::OnActiveGasChanged, kGasMixture);
    }
    if (Has(kActiveGasPercent)) {
        m_activeGasPercent = AddField(std::make_unique<CVXNumericEditField<double>>(
            kActiveGasPercent, d.activeGasPercent, kPercentPrompt, kPercentUnit));
        AddNotifiedField(m_activeGasPercent, notifyMask);
        if (m_gasMixture)
            m_gasMixture->EnableWhenChecked(m_activeGasPercent);
        m_activeGasPercent->AddCommitHandler(this, &CAdsorptiveDataEditor::OnActiveGasChanged, kActiveGasPercent);
    }
    if (Has(kBalanceGasCombo)) {
        m_balanceGasCombo = AddAdsorptiveFileCombo(kBalanceGasCombo, &d.balanceGasFile, CStr(),
                                                   &CAdsorptiveDataEditor::OnBalanceGasChanged, 0);
        AddNotifiedField(m_balanceGasCombo, notifyMask);
        if (m_gasMixture)
            m_gasMixture->EnableWhenChecked(m_balanceGasCombo);
    }
    if (Has(kActiveGasCombo)) {
        m_activeGasCombo = AddAdsorptiveFileCombo(kActiveGasCombo, &d.activeGasFile, CStr(),
                                                  &CAdsorptiveDataEditor::OnActiveGasChanged, 0);
        AddNotifiedField(m_activeGasCombo, notifyMask);
        if (m_gasMixture)
            m_gasMixture->EnableWhenChecked(m_activeGasCombo);
    }
    // The fields are created first and hidden afterwards, so the handlers find the same pointers
    // whether or not the record offers mixtures.
    if (!Flag(F::kFlagGasMixture)) {
        for (int id : {kGasMixture, kActiveGasPercent,
                       kBalanceGasCombo, kActiveGasCombo,
                       kMixtureLabel, kBalanceGasPrompt,
                       kActiveGasPrompt})
            ShowField(id, false);
    }
}

// Builds a combo over the adsorptive category without a browse entry, so the user can pick only
// files that pass the two filters, or the empty entry. The control id is also handed over as the
// handler's argument. AddField takes ownership of the combo, and the plain pointer it returns is
// for use only while the form keeps the field. The last parameter has no name and no effect.
CFileSelectComboField* CAdsorptiveDataEditor::AddAdsorptiveFileCombo(int controlId, CStr* boundText,
                                                                     const CStr& requiredText,
                                                                     int (CAdsorptiveDataEditor::*handler)(zEvent*),
                                                                     int)
{
    auto combo = std::make_unique<CFileSelectComboField>(controlId, AdsorptiveCategory(), boundText,
                                                         AdsorptivePattern(), true, requiredText);
    combo->SetShowBrowse(false);
    // A record that names no gas shows none (not the library's first file).
    combo->SetEmptyEntry(true);
    // Neither mixtures nor vapour-mode adsorptives make up a mixture.
    combo->AddAttributeFilter(kMixtureAttribute, 0);
    combo->AddAttributeFilter(NAdsorptiveFlags::kDosingModeAttribute, VaporModeText(), false);
    combo->AddSelChangeHandler(this, handler, static_cast<std::uint32_t>(controlId));
    return AddField(std::move(combo));
}

// ---- View operations ---------------------------------------------------------------------------

void CAdsorptiveDataEditor::OnItemChanged(const SHubCode& code, CBaseRequest* argument)
{
    CVXIEditor::OnItemChanged(code, argument);
    // The vapour button's state is derived from whether the whole dosing group is enabled. A new
    // lock mask can change that, so the state is worked out again once the base class has dealt
    // with the change.
    if (!GetCode().IsNull() && code == GetCode() && CodeRequest::Of(argument, CodeRequest::kLockMaskChanged))
        OnManifoldPressureChanged(nullptr);
}

void CAdsorptiveDataEditor::LoadFields()
{
    // The base class puts the record's values into the fields. Ranges, enabled states and the
    // property file name are derived from those values, so they are refreshed afterwards and in
    // this order.
    CVXIEditor::LoadFields();
    OnManifoldPressureChanged(nullptr);
    OnDosingModeChanged(nullptr);
    UpdatePropertySourceDisplay();
}

// ---- Helpers -------------------------------------------------------------------------------------

void CAdsorptiveDataEditor::ShowText(int controlId, const CStr& text)
{
    // An id that the form does not contain is passed over, so callers can set a text without
    // asking Has first.
    if (QWidget* control = GetDlgItem(controlId))
        platform::SetWindowText(control, ToQString(text));
}

CWnd* CAdsorptiveDataEditor::GetWindowObject()
{
    // Made at the first message and then kept, so an editor that never shows one does not create
    // it. The editor owns the object; callers must not delete the pointer they get.
    if (!m_messageOwner)
        m_messageOwner = std::make_unique<CWnd>(this);
    return m_messageOwner.get();
}

// Sends the question to the holders, who leave their answer in the request's mask. The mask counts
// only when the result is kAgree; otherwise the answer is 8. Callers treat 8 and 4 alike and let
// the controls follow the correction, while any other value makes them leave those controls as
// they are.
std::uint16_t CAdsorptiveDataEditor::AskUpdateMask()
{
    CodeRequest request(0, CodeRequest::kAskLockMask);
    return RequestHolders(request) == CBaseVXI::kAgree ? request.GetMask() : kNobodyAnswered;
}

// ---- Dosing ------------------------------------------------------------------------------------

void CAdsorptiveDataEditor::ArrangeDosingModeControls()
{
    // The second button shows with either flag and the third only with both. Mode 1 alone
    // therefore gives the second button to mode 1, mode 2 alone gives it to mode 2, and with both
    // flags mode 2 moves to the third.
    const bool mode1 = Flag(F::kFlagDosingMode1);
    const bool mode2 = Flag(F::kFlagDosingMode2);
    if (m_dosingMode) {
        m_dosingMode->ShowButton(kDosingModeFirst + 1, mode1 || mode2);
        m_dosingMode->ShowButton(kDosingModeFirst + 2, mode1 && mode2);
    }
    if (m_vaporOption && m_vaporTemperature) {
        // With the flag and a radio group, the option and its temperature follow the vapour
        // button. Otherwise the option is loaded once, so that it shows the record's value, and
        // both are greyed.
        if (Flag(F::kFlagKeepVaporOption) && m_dosingMode) {
            m_dosingMode->EnableWhenSelected(m_vaporOption, kVaporModeButton);
            m_dosingMode->EnableWhenSelected(m_vaporTemperature, kVaporModeButton);
        } else {
            m_vaporOption->Load();
            m_vaporOption->Disable();
            m_vaporTemperature->Disable();
        }
    }
    // The caption must land on the button that stands for mode 2: kDosingModeFirst + 2 when mode 1
    // takes the one before it, kDosingModeFirst + 1 when it does not.
    if (mode2 && m_dosingMode) {
        if (QWidget* button = GetDlgItem(mode1 ? kDosingModeFirst + 2 : kDosingModeFirst + 1))
            platform::SetWindowText(button, ToQString(m_subset.GetDosingModeCaption()));
    }
    if (!Flag(F::kFlagVaporMode)) {
        for (int id : {kVaporModeButton, kVaporOption,
                       kVaporTemperaturePrompt, kVaporTemperature,
                       kVaporTemperatureUnit})
            ShowField(id, false);
        if (m_dosingMode)
            m_dosingMode->ShowButton(kVaporModeButton, false);
    }
    // With neither flag CreateDosingFields has already hidden options A and B. Together with this
    // step they remain only when mode 2 is on.
    if (mode1 && !mode2) {
        for (int id : {kDosingOptionA, kDosingOptionB,
                       kVaporOption, kVaporTemperaturePrompt,
                       kVaporTemperature, kVaporTemperatureUnit})
            ShowField(id, false);
    }
}

int CAdsorptiveDataEditor::OnManifoldPressureChanged(zEvent*)
{
    // Records whose properties come from a fluid model are exempt from the pressure limit on the
    // vapour mode, so their button is left as it is.
    if (!Has(kVaporModeButton) || Flag(F::kFlagFluidModelProperties) || !m_dosingMode)
        return 1;
    // A maximum of 925 greys the vapour button, while exactly 800 still allows it. The group's own
    // state is asked as well, so that a greyed group does not end up with one live button.
    const bool tooHigh = m_subset.GetMaxManifoldPressure(0.0).GetValue() > kVaporManifoldLimit;
    m_dosingMode->EnableButton(kVaporModeButton, !tooHigh && m_dosingMode->IsEnabled());
    return 1;
}

int CAdsorptiveDataEditor::OnDosingModeChanged(zEvent*)
{
    CAdsorptiveDataSubset::SData& d = m_subset.GetData();
    CFileManager* manager = m_subset.GetFileManager();
    // For a family program file, as for a record with fluid model properties, the manifold field
    // keeps the range it has. The rest of the handler runs for them all the same.
    const bool familyProgram = manager && manager->IsFamilyProgramFile(0);
    if (m_manifoldPressure && !Flag(F::kFlagFluidModelProperties) && !familyProgram) {
        const TFormatter<double>& format = DManifoldPress::StaticFormatter();
        // Later tests win over earlier ones. The formatter's maximum holds only when
        // kFlagManifoldLimit is set and the high-pressure flag is not; the high-pressure flag
        // gives 1050 whatever the other says; with neither the limit is 925. Vapour dosing lowers
        // each of these to 800.
        double limit = format.GetMaximum();
        if (Flag(F::kFlagHighManifoldPressure))
            limit = kHighManifoldLimit;
        else if (!Flag(F::kFlagManifoldLimit))
            limit = kStandardManifoldLimit;
        if (d.dosingMode == eDosingVapor)
            limit = kVaporManifoldLimit;
        m_manifoldPressure->SetRange(format.GetMinimum(), limit);
        m_manifoldPressure->Load();
    }
    // The options of the modes not chosen are set to zero in the record and not just greyed, so
    // that no setting from an earlier choice stays behind. Each field is then loaded again to show
    // it.
    if (d.dosingMode == eDosingVapor) {
        d.dosingOptionA = 0;
        d.dosingOptionB = 0;
        if (m_dosingOptionA)
            m_dosingOptionA->Load();
        if (m_dosingOptionB)
            m_dosingOptionB->Load();
    } else {
        d.vaporOption = 0;
        if (m_vaporOption)
            m_vaporOption->Load();
        OnVaporOptionChanged(nullptr);
    }
    // With a radio group the mode flows from the record to m_vaporMode. OnVaporModeChanged writes
    // the other way only when there is no group, so the two cannot overwrite each other.
    m_vaporMode = d.dosingMode == eDosingVapor;
    OnVaporModeChanged(nullptr);
    return 1;
}

int CAdsorptiveDataEditor::OnVaporOptionChanged(zEvent*)
{
    if (!m_vaporTemperature)
        return 1;
    const TFormatter<double>& format = DVaporTemperature::StaticFormatter();
    // Without the option the vapour temperature may lie anywhere down to -200.
    const double minimum = m_subset.GetData().vaporOption ? format.GetMinimum() : -200.0;
    m_vaporTemperature->SetRange(minimum, format.GetMaximum());
    m_vaporTemperature->Load();
    return 1;
}

int CAdsorptiveDataEditor::OnVaporModeChanged(zEvent*)
{
    CAdsorptiveDataSubset::SData& d = m_subset.GetData();
    for (int id : {kVaporRelationFirst, kVaporRelationGroup,
                   kVaporRelationText, kVaporParamA,
                   kVaporParamB, kVaporParamC,
                   kVaporMinTemperature, kVaporMaxTemperature})
        ShowField(id, m_vaporMode);
    // A vapour adsorptive is no mixture. The mark has to be cleared before OnActiveGasChanged runs
    // at the end, which then takes its path without a mixture and empties the active-gas labels.
    if (m_vaporMode) {
        d.gasMixture = 0;
        if (m_gasMixture)
            m_gasMixture->Load();
    }
    EnableField(kGasMixture, !m_vaporMode);
    // Without the radio group the check box decides alone, so such a form knows just two modes,
    // vapour and mode 0.
    if (!m_dosingMode)
        d.dosingMode = m_vaporMode ? eDosingVapor : eDosingMode0;
    return OnActiveGasChanged(nullptr);
}

int CAdsorptiveDataEditor::OnVaporRelationChanged(zEvent*)
{
    // A form with the dosing group keeps the property file controls enabled under every relation.
    // On other forms any relation but 0 greys them.
    const bool enable = m_dosingMode || m_subset.GetData().vaporPressureRelation == 0;
    for (int id : {kPropertyFileLabel, kPropertyFileName,
                   kSavePropertyFile, kLoadPropertyFile})
        EnableField(id, enable);
    EnableField(kVaporRelationText,
                m_subset.GetData().vaporPressureRelation == CAdsorptiveDataSubset::eVaporRelation1);
    return 1;
}

// ---- Record values -------------------------------------------------------------------------------

int CAdsorptiveDataEditor::OnAdsorptiveFileSelected(zEvent*)
{
    CFileSpec file;
    if (!m_fileCombo || !m_fileCombo->GetSelectedFile(file))
        return 1;
    // KeepsRecordChange gets this copy to compare with the loaded record, so it has to be taken
    // before Load.
    const CAdsorptiveDataSubset::SData kept = m_subset.GetData();
    if (!m_subset.Load(file, kOpenReadOnly)) {
        // The combo has written the file's name into the record.
        SetModified(true);
        CLogMessage().FileError(m_subset.GetLastError(), file);
    } else if (KeepsRecordChange(kept)) {
        LoadFields();
        SetModified(true);
    } else {
        // The record is back as it was: the combo shows its adsorptive again.
        LoadFields();
    }
    // Needed for the path on which Load failed, since LoadFields makes the same call itself.
    UpdatePropertySourceDisplay();
    return 1;
}

int CAdsorptiveDataEditor::OnPsatTable(zEvent*)
{
    CContainer* container = GetContainer();
    if (!container)
        return 1;
    // A container holds one table window at most. If one is open it is shown again, so that the
    // same table is not edited in two windows at once.
    const int existing = container->FindChild(static_cast<int>(PSatTableEditor::kTemplateId));
    if (existing >= 0) {
        container->ShowChild(existing, 5);
        return 1;
    }
    const int created = container->CreateChild(this);
    if (created < 0)
        return 1;
    auto* window = new PSatTableEditor(m_subset.GetPsatVsT(), container->GetChild(created),
                                       m_subset.GetData().longName, GetHub(), m_subset.GetFileSpec());
    // Called before the layout is recalculated, so that anything it adds to the new window is
    // still counted in.
    OnPsatTableOpened(*window);
    container->RecalcChildLayout(created);
    return 1;
}

void CAdsorptiveDataEditor::OnPsatTableOpened(PSatTableEditor&) {}

// Accepts each change as it stands. An implementation that answers false must have put the record
// back first, with its table and file name, because the callers then only reload the fields and do
// not mark the form as modified.
bool CAdsorptiveDataEditor::KeepsRecordChange(const CAdsorptiveDataSubset::SData&) { return true; }

int CAdsorptiveDataEditor::OnCorrectionChanged(zEvent*)
{
    const CAdsorptiveDataSubset::SData& d = m_subset.GetData();
    UpdatePropertySourceDisplay();
    const std::uint16_t answer = AskUpdateMask();
    const bool byFactor = d.compressibilityCorrection == CAdsorptiveDataSubset::eCorrectionByNonidealityFactor;
    if (m_correction) {
        EnableField(kPropertyFileLabel, !byFactor);
        EnableField(kPropertyFileName, !byFactor);
    }
    // The density factor needs a gas that condenses as well as correction by factor. With that
    // correction chosen and the non-condensing box ticked, this field is greyed while the
    // nonideality factor can still be edited. The holders' answer plays no part in it.
    if (m_densityConversionFactor)
        m_densityConversionFactor->Enable(byFactor && d.nonCondensing == 0);
    if (m_nonidealityFactor && (answer == kNobodyAnswered || answer == kPropertyControlsFree))
        m_nonidealityFactor->Enable(byFactor);
    return 1;
}

int CAdsorptiveDataEditor::OnMoleculeValueChanged(zEvent* event)
{
    const CAdsorptiveDataSubset::SData& d = m_subset.GetData();
    // In a mixture the values on the form are those of the active gas, so an edit is copied into
    // that gas before the mix is worked out again. Without this the mix would start from the
    // figures read from its file. The file itself is opened read-only, and only the loaded copy
    // changes.
    if (d.gasMixture && m_activeGas) {
        CAdsorptiveDataSubset::SData& active = m_activeGas->GetData();
        active.hardSphereDiameter = d.hardSphereDiameter;
        active.crossSectionalArea = d.crossSectionalArea.GetValue();
        active.molecularWeight = d.molecularWeight.GetValue();
        active.mfcGasConstant = d.mfcGasConstant.GetValue();
    }
    return OnBalanceGasChanged(event);
}

void CAdsorptiveDataEditor::UpdatePropertySourceDisplay()
{
    const CAdsorptiveDataSubset::SData& d = m_subset.GetData();
    const bool fromModel = m_subset.ArePropertiesFromModel();
    const bool tableEmpty = m_subset.GetGasTable().IsEmpty();
    CFileSpec file(d.propertyFileName);
    CStr text = file.GetName() + file.GetExtension();
    bool found = true;
    // With a fluid model the source is the fluid file found by the record's short name, and the
    // property file name is not shown. If no fluid file is found the text stays empty, whatever
    // the gas table holds.
    if (fromModel) {
        const CStr fluid = CNISTRefProp::Instance().FindFluidFile(d.shortName);
        found = !fluid.IsEmpty();
        text = found ? fluid + CStr(u".fld") : CStr();
    }
    const bool showNothing = fromModel ? !found : tableEmpty;
    ShowText(kPropertyFileName, showNothing ? CStr() : text);
    // Saving needs a table with content that does not come from a model. It leaves the record
    // unchanged, so unlike the load button and the switch below it does not wait for the holders'
    // answer.
    if (m_savePropertyFile)
        m_savePropertyFile->Enable(d.compressibilityCorrection != CAdsorptiveDataSubset::eCorrectionByNonidealityFactor &&
                                   !tableEmpty && !fromModel);
    const std::uint16_t answer = AskUpdateMask();
    if (answer == kNobodyAnswered || answer == kPropertyControlsFree) {
        const bool enable = d.compressibilityCorrection != CAdsorptiveDataSubset::eCorrectionByNonidealityFactor;
        if (m_loadPropertyFile)
            m_loadPropertyFile->Enable(enable);
        if (m_compressibilitySwitch)
            m_compressibilitySwitch->Enable(enable);
    }
}

// ---- Gas property files --------------------------------------------------------------------------

bool CAdsorptiveDataEditor::ChoosePropertyFile(bool save, CStr& path)
{
    CFileSubsystem* files = GetFileSubsystem();
    SFileSelectType type;
    GetFileSelectType(type, save ? kSaveFileKind : kOpenFileKind);
    type.LoadTitle(save ? kSaveTitleId : kLoadTitleId);
    // Only loading insists on one existing file. Saving has to accept a name that does not exist
    // yet, so these settings are left out for it.
    if (!save) {
        type.LoadButtonText(kOpenButtonTextId);
        type.SetMultiSelect(0);
        type.SetMustExist(1);
    }
    CFileSelector selector(type, CStr(u"*.FPI"), files ? &files->GetSelectorInfo(kParameterDirectoryCategory) : nullptr,
                           0, CStr(), this);
    // path is written only after a real choice, so the caller's text is untouched when the user
    // cancels.
    if (!selector.OnOK() || selector.GetFirstSelection().IsEmpty())
        return false;
    path = selector.GetFirstSelection();
    return true;
}

bool CAdsorptiveDataEditor::CheckPropertyFileStatus(int status, const CStr& path)
{
    if (status == NGasFileStatus::Ok)
        return true;
    // A status outside the range that has warning texts counts as a failure and gives no message,
    // because the text id worked out below would belong to something else.
    if (status < NGasFileStatus::MissingGridValues || status > NGasFileStatus::TooLarge)
        return false;
    // Status 3 gives text 3300 + 3 - 1 = 3302. The warning also appears for files that were read
    // with reservations: a status up to LastReadable still returns true, and the caller goes on
    // with the loaded table.
    CLogMessage().Warning(CStr(LoadFormat(kFirstStatusWarningId + static_cast<unsigned int>(status) - 1) %
                               path.ToWide()),
                          GetWindowObject());
    return status <= NGasFileStatus::LastReadable;
}

int CAdsorptiveDataEditor::OnLoadPropertyFile(zEvent*)
{
    CStr path;
    if (!ChoosePropertyFile(false, path))
        return 1;
    CAdsorptiveDataSubset::SData& d = m_subset.GetData();
    const CAdsorptiveDataSubset::SData kept = d;
    CGasCompressibilityTable& table = m_subset.GetGasTable();
    int status = 0;
    {
        // Large tables take a moment to read.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        status = table.Load(path);
        QGuiApplication::restoreOverrideCursor();
    }
    // A refused file leaves the table as it was, so the record keeps naming the file it
    // was taken from.
    if (!CheckPropertyFileStatus(status, path))
        return 1;
    d.propertyFileName = path;

    const SGasPropertyData& values = table.GetData();
    // Collects whether the file brought a value other than the record's, so each comparison has to
    // stand before its assignment. A value of zero or less means that the file gives none, and the
    // record then keeps its own.
    bool changed = false;
    if (values.hardSphereDiameter > 0) {
        const double diameter = values.hardSphereDiameter * 10.0;  // the file gives nanometres
        changed |= diameter != d.hardSphereDiameter;
        d.hardSphereDiameter = diameter;
        if (m_hardSphereDiameter)
            m_hardSphereDiameter->Load();
    }
    if (values.molecularWeight > 0) {
        // Compared as shown on the form, so that digits the user cannot see do not raise the
        // warning. The record still takes the file's full value.
        changed |= !SameShown(d.molecularWeight, values.molecularWeight);
        d.molecularWeight = values.molecularWeight;
        if (m_molecularWeight)
            m_molecularWeight->Load();
    }
    if (values.mfcFactor > 0) {
        changed |= values.mfcFactor != d.mfcGasConstant.GetValue();
        d.mfcGasConstant = values.mfcFactor;
        if (m_mfcGasConstant)
            m_mfcGasConstant->Load();
    } else if (m_mfcGasConstant) {
        m_mfcGasConstant->Disable();
    }
    if (values.thermalConductivity > 0) {
        changed |= !SameShown(d.thermalConductivity, values.thermalConductivity);
        d.thermalConductivity = values.thermalConductivity;
        if (m_thermalConductivity)
            m_thermalConductivity->Load();
    }
    if (!KeepsRecordChange(kept)) {
        // The record is back as it was, table, file name and values.
        LoadFields();
        return 1;
    }
    // Comes after KeepsRecordChange, so a change that was turned down does not also warn about
    // values that are no longer in the record.
    if (changed)
        CLogMessage().Warning(kFileChangedValuesId, GetWindowObject());
    UpdatePropertySourceDisplay();
    // Set even when no value differed, because the table and the file name are new in any case.
    SetModified(true);
    return 1;
}

int CAdsorptiveDataEditor::OnSavePropertyFile(zEvent*)
{
    CGasCompressibilityTable& table = m_subset.GetGasTable();
    // There is nothing to write, so the user is not asked for a file name.
    if (table.IsEmpty())
        return 1;
    CStr path;
    if (ChoosePropertyFile(true, path))
        table.Save(path);
    return 1;
}

// ---- Gas mixture ---------------------------------------------------------------------------------

int CAdsorptiveDataEditor::OnActiveGasChanged(zEvent* event)
{
    CAdsorptiveDataSubset::SData& d = m_subset.GetData();
    CFileSpec file;
    // Asking the combo takes the gas it shows into the record: only a mixture has one.
    if (d.gasMixture && m_activeGasCombo && m_activeGasCombo->GetSelectedFile(file, true))
        m_activeGas = OpenAdsorptiveFile(m_subset.GetHub(), file, kOpenReadOnly);
    // A gas whose file did not open is dropped here, so the tests of m_activeGas below and in
    // OnMoleculeValueChanged need to look only at the pointer.
    if (m_activeGas && !m_activeGas->IsOpen())
        m_activeGas.reset();

    // m_activeGas can still hold a gas from the time when the mixture box was ticked, so the
    // record's mark is tested as well.
    if (d.gasMixture && m_activeGas) {
        CAdsorptiveDataSubset::CopyGasProperties(d, m_activeGas->GetData());
        // The base version is named on purpose. This class's own LoadFields runs
        // OnDosingModeChanged, which goes through OnVaporModeChanged back to this handler, and the
        // calls would never end.
        CVXBaseView::LoadFields();
        UpdatePropertySourceDisplay();
        const CStr label = LoadFormat(kActiveGasLabelId) % m_activeGas->GetAdsorptiveName().ToWide();
        for (int id : kActiveGasLabels)
            ShowText(id, label);
        return OnBalanceGasChanged(event);
    }
    for (int id : kActiveGasLabels)
        ShowText(id, CStr());
    return 1;
}

int CAdsorptiveDataEditor::OnBalanceGasChanged(zEvent* event)
{
    // An adsorptive that is no mixture keeps its own MFC constant and conductivity, and the
    // greyed gas combos give it no gas.
    if (!m_subset.GetData().gasMixture)
        return 1;
    CFileSpec file;
    if (!m_balanceGasCombo || !m_balanceGasCombo->GetSelectedFile(file, true))
        return 1;
    // The balance gas is needed only during this call and is released on return. The active gas is
    // kept as a member instead, because OnMoleculeValueChanged writes edits into it.
    const std::unique_ptr<CAdsorptiveDataSubset> balance = OpenAdsorptiveFile(m_subset.GetHub(), file, kOpenReadOnly);
    if (!balance || !balance->IsOpen())
        return 1;
    // An event arrives here only from the mixture controls or an edited molecule value. Setup,
    // LoadFields and changes of the dosing mode pass null; the mixing is then left out and the two
    // fields are just loaded again.
    if (event && m_activeGas && m_activeGas->IsOpen())
        MixGasProperties(*m_activeGas, *balance);
    if (m_thermalConductivity)
        m_thermalConductivity->Load();
    if (m_mfcGasConstant)
        m_mfcGasConstant->Load();
    return 1;
}

void CAdsorptiveDataEditor::MixGasProperties(const CAdsorptiveDataSubset& activeGas,
                                             const CAdsorptiveDataSubset& balanceGas)
{
    // Both gases are handed over as const, so of the three records only the edited one can take
    // the result.
    MixAdsorptiveGases(m_subset.GetData(), activeGas.GetData(), balanceGas.GetData());
}
