/*
 * Runs the adsorptive form for a gas section of the analysis conditions, adding the mixture button
 * and a check on changes the collected points depend on. The constructor sets up the three watched
 * record values, the button and the first lock state; after that, control arrives through handlers
 * and overrides. A change is already in the record when the section's guard is asked, so a refusal
 * means writing the old value back. m_reductionValues holds the last accepted numbers and has to
 * follow each reload or accepted record change. RegisterGasAdsAdsorptiveEditors puts the form in
 * front of the plain one.
 */
#include "conditions/gui/GasAdsAdsorptiveDataEditor.h"

#include <functional>
#include <memory>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/gui/GasMixtureEditor.h"
#include "isotherm/adsorptive/AdsorptiveEditorMaker.h"
#include "isotherm/gui/PSatTableEditor.h"
#include "isotherm/massspec/MassSpecTable.h"
#include "platform/gui/Wnd.h"
#include "resources/ResourceModule.h"
#include "sample/base/SampleBase.h"
#include "sample/info/EnteredPointsGuard.h"
#include "storage/gui/container/Container.h"
#include "storage/hub/CodeRequest.h"
#include "ui/fields/EnableWithReason.h"
#include "ui/fields/VXField.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXRadioField.h"

namespace {
constexpr int kGasKindFirst = 140;
// The file combo's prompt, and why the combo is greyed over points entered by hand.
constexpr int kFileComboPrompt = 131;
constexpr unsigned int kEnteredPointsFileReason = 39808;
// The sections of this family register their fields with this mask.
constexpr std::uint16_t kSectionMask = 7;

void RunMixtureDialog(CGasAdsAdsorptiveDataEditor& editor);

CGasAdsAdsorptiveDataEditor::MixtureDialogRunner& CurrentMixtureDialogRunner()
{
    static CGasAdsAdsorptiveDataEditor::MixtureDialogRunner runner = &RunMixtureDialog;
    return runner;
}
}  // namespace

SStoredGasKind::SStoredGasKind(const CGasAdsAdsorptiveData& section)
    : kind(static_cast<int>(section.GetData().dosingMode))
{
}

// SStoredGasKind stands before CAdsorptiveDataEditor in the base list, so `kind` is read before
// the base form's constructor can touch the record. Swapping the two bases would make `kind` hold
// whatever the form left there.
CGasAdsAdsorptiveDataEditor::CGasAdsAdsorptiveDataEditor(unsigned int formId, CGasAdsAdsorptiveData& section,
                                                         CVXViewFrame* frame, bool mixtureOption)
    : SStoredGasKind(section), CAdsorptiveDataEditor(formId, section, frame, mixtureOption), m_section(section),
      m_fileComboReason(kFileComboPrompt, kEnteredPointsFileReason)
{
    auto* kindGroup = dynamic_cast<CVXRadioField*>(FindField(kGasKindFirst));
    // If attaching the group moved the kind, say from 6 to 0, the stored 6 goes back into the
    // record and the group is loaded again from it.
    if (static_cast<int>(section.GetData().dosingMode) != kind) {
        section.GetData().dosingMode = static_cast<decltype(section.GetData().dosingMode)>(kind);
        if (kindGroup)
            kindGroup->Load();
    }
    using SData = CAdsorptiveDataSubset::SData;
    AddReductionValue(kHardSphereDiameter, &SData::hardSphereDiameter);
    AddReductionValue(kDensityConversionFactor, &SData::densityConversionFactor);
    AddReductionValue(kNonidealityFactor, &SData::nonidealityFactor);
    const res::DialogTemplate* form = res::FindDialog(formId);
    if (!form || !form->FindControl(kMixtureButton))
        return;
    m_mixtureButton = AddField(std::make_unique<CVXButtonField>(kMixtureButton));
    if (!m_mixtureButton)
        return;
    AddNotifiedField(m_mixtureButton, kSectionMask);
    m_mixtureButton->AddClickHandler(this, &CGasAdsAdsorptiveDataEditor::OnMixtureButton, kMixtureButton);
    if (kindGroup) {
        // Gas kind n is the radio button 140 + n: kinds 0, 1 and 3 (controls 140, 141 and 143)
        // grey the button, and kind 4 (control 144) frees it.
        for (int id : {kGasKindFirst, kGasKindFirst + 1, kGasKindFirst + 3})
            kindGroup->DisableWhenSelected(m_mixtureButton, id);
        kindGroup->EnableWhenSelected(m_mixtureButton, kGasKindFirst + kMixtureGasKind);
    }
    InitFields();
    if (kindGroup)
        kindGroup->UpdateDependents();
    // The lock is asked for after the button is registered and the group has set its dependents,
    // so the sample's lock is applied last. With no answer (0) the fields keep the state they
    // have.
    CodeRequest request(0, CodeRequest::kAskLockMask);
    if (RequestHolders(request) != 0) {
        NotifySubEditors(request.GetMask(), true);
        ExplainFileCombo(request.GetMask());
    }
}

CGasAdsAdsorptiveDataEditor::~CGasAdsAdsorptiveDataEditor() = default;

void CGasAdsAdsorptiveDataEditor::SetMixtureDialogRunner(MixtureDialogRunner runner)
{
    // Null puts the modal dialog back, so the stored runner is never null and OnMixtureButton can
    // call it unchecked.
    CurrentMixtureDialogRunner() = runner ? runner : &RunMixtureDialog;
}

int CGasAdsAdsorptiveDataEditor::OnMixtureButton(zEvent*)
{
    // The check reads the component list, so it must wait until the runner has returned.
    CurrentMixtureDialogRunner()(*this);
    CheckMixture();
    return 1;
}

void CGasAdsAdsorptiveDataEditor::AddReductionValue(int control, double CAdsorptiveDataSubset::SData::*member)
{
    // The base form made the field when its form has the control and the program's options
    // show it; only then can the value be typed here.
    CVXField* field = FindField(control);
    if (field == nullptr)
        return;
    // The value in the record now counts as accepted; a control the form lacks gets no entry and
    // is not watched.
    m_reductionValues.push_back({control, member, m_section.GetData().*member});
    m_reductionMark.Take(field);
    // Asked before the base's own handler of the value, which answers 1 and so must come after.
    field->AddCommitHandler(this, &CGasAdsAdsorptiveDataEditor::OnReductionValueCommitted,
                            static_cast<std::uint32_t>(control));
}

// Makes the record's present values the accepted ones. Skipping this after the record is replaced
// would leave old numbers here, and a later refusal would write them over the new record.
void CGasAdsAdsorptiveDataEditor::TakeAcceptedReductionValues()
{
    for (SReductionValue& value : m_reductionValues)
        value.accepted = m_section.GetData().*value.member;
}

void CGasAdsAdsorptiveDataEditor::LoadFields()
{
    CAdsorptiveDataEditor::LoadFields();
    TakeAcceptedReductionValues();
}

// The record already holds the typed number when this runs. With 0.30 accepted and 0.35 typed, a
// refusal writes 0.30 back and reloads the field, while consent makes 0.35 the accepted value.
// Each path returns 0, so the base form's own handler of the value still gets its turn.
int CGasAdsAdsorptiveDataEditor::OnReductionValueCommitted(zEvent* event)
{
    const std::uint32_t control = event != nullptr ? event->id : 0;
    for (SReductionValue& value : m_reductionValues) {
        if (static_cast<std::uint32_t>(value.control) != control)
            continue;
        double& held = m_section.GetData().*value.member;
        // Committing the accepted value again changes nothing, so the guard is not asked.
        if (held == value.accepted) {
            m_reductionMark.Kept();
            return 0;
        }
        const double kept = value.accepted;
        if (KeepEnteredPointsOrApply(m_section.GetEnteredPointsGuard(), [&] { held = kept; })) {
            value.accepted = held;
            m_reductionMark.Stood();
        } else {
            if (CVXField* field = FindField(value.control))
                field->Load();
            m_reductionMark.Kept();
        }
        return 0;
    }
    return 0;
}

void CGasAdsAdsorptiveDataEditor::OnItemChanged(const SHubCode& code, CBaseRequest* argument)
{
    CAdsorptiveDataEditor::OnItemChanged(code, argument);
    if (GetCode().IsNull() || code != GetCode())
        return;
    if (const CodeRequest* change = CodeRequest::Of(argument, CodeRequest::kLockMaskChanged))
        ExplainFileCombo(change->GetMask());
}

void CGasAdsAdsorptiveDataEditor::ExplainFileCombo(std::uint16_t lockMask)
{
    // Only a combo the lock greys (a section the sample's state locks) is explained.
    m_fileComboReason.Explain(this, FindField(kFileCombo), (lockMask & CSampleBase::kEnteredDataState) != 0);
}

bool CGasAdsAdsorptiveDataEditor::KeepsRecordChange(const CAdsorptiveDataSubset::SData& kept)
{
    CAdsorptiveDataSubset::SData& held = m_section.GetData();
    if (!KeepEnteredPointsOrApply(m_section.GetEnteredPointsGuard(), [&] { held = kept; }))
        return false;
    // The new record brings its own reduction values. After a refusal the accepted ones are left
    // alone, as the old record is back.
    TakeAcceptedReductionValues();
    return true;
}

void CGasAdsAdsorptiveDataEditor::OnPsatTableOpened(PSatTableEditor& window)
{
    if (m_section.GetEnteredPointsGuard() == nullptr)
        return;
    // The section outlives the window (both belong to the sample); its guard is asked at
    // each change, as the sample hands it out.
    CGasAdsAdsorptiveData& section = m_section;
    // Both callbacks capture the section and not the editor, so they do not depend on this form
    // staying open.
    window.SetChangeCheck(
        [&section](const std::function<void()>& restore) {
            return KeepEnteredPointsOrApply(section.GetEnteredPointsGuard(), restore);
        },
        [&section] {
            if (IEnteredPointsGuard* guard = section.GetEnteredPointsGuard())
                guard->ReduceWithKeptSetting();
        });
}

void CGasAdsAdsorptiveDataEditor::CheckMixture()
{
    const bool missing = static_cast<int>(m_section.GetDosingMode()) == kMixtureGasKind &&
                         m_section.GetMassSpecList().GetCount() == 0;
    if (missing) {
        // The flag is set on the first missing mixture, so pressing the button again without
        // adding a gas changes nothing here.
        if (m_mixtureErrorRaised || !m_mixtureButton)
            return;
        m_mixtureErrorRaised = true;
        m_mixtureButton->SetErrorState(false, 4, false);
        ShowMessage(CStr(kMissingMixtureMessage));
    } else if (!m_mixtureErrorRaised) {
        ShowMessage(CStr());
    } else if (m_mixtureButton) {
        // A mixture that has its components again clears the button's error; the flag
        // stays, so that a later missing mixture is not raised a second time.
        m_mixtureButton->SetErrorState(true, 0, true);
        ShowMessage(CStr(kMissingMixtureMessage));
    }
}

namespace {
void RunMixtureDialog(CGasAdsAdsorptiveDataEditor& editor)
{
    auto& section = static_cast<CGasAdsAdsorptiveData&>(editor.GetSubset());
    CGasMixtureEditor dialog(&editor, section.GetMassSpecList(), section.GetData().massSpecValues,
                             CMassSpecTable::Instance().GetList());
    dialog.RunModal();
}
}  // namespace

// Wraps the makers registered at the time of the call, so the plain ones must be set before this
// runs; otherwise adsorptives outside the family get no form.
void RegisterGasAdsAdsorptiveEditors()
{
    // The plain forms stay for every adsorptive outside the family. They are shared, not
    // copied, into the two makers: a copy per maker would double the chain at every
    // registration.
    const auto plain = std::make_shared<const SAdsorptiveEditorMakers>(GetAdsorptiveEditorMakers());
    SetAdsorptiveEditorMakers(
        {[plain](unsigned int formId, CAdsorptiveDataSubset& subset, CWnd* parent) -> CWnd* {
             auto* section = dynamic_cast<CGasAdsAdsorptiveData*>(&subset);
             if (!section)
                 return plain->inWindow ? plain->inWindow(formId, subset, parent) : nullptr;
             auto* frame = dynamic_cast<CVXViewFrame*>(parent ? parent->GetWidget() : nullptr);
             // The editor needs a view frame; without a parent, or with one whose widget is
             // another kind, no form is made and the caller gets null.
             if (!frame)
                 return nullptr;
             auto* editor = new CGasAdsAdsorptiveDataEditor(formId, *section, frame, false);
             return editor->GetWindowObject();
         },
         [plain](unsigned int formId, CAdsorptiveDataSubset& subset, CContainer& window) -> bool {
             auto* section = dynamic_cast<CGasAdsAdsorptiveData*>(&subset);
             if (!section)
                 return plain->inDocumentWindow && plain->inDocumentWindow(formId, subset, window);
             new CGasAdsAdsorptiveDataEditor(formId, *section, &window, false);
             return true;
         }});
}
