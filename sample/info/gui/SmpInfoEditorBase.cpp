/*
 * Edits a sample's information: method, description lines, mass, comment and kind of collected
 * data. The base constructor adds the common fields and leaves InitFields to the derived one,
 * which first adds its own. Controls write into the information before their handlers run, so the
 * base keeps the last accepted kind and method name to fall back on. A new kind passes through the
 * user and then the holders; a new method is applied to the whole sample, after which the lines
 * and the surrounding window are refreshed. Prompts and line visibility are not fields, so
 * ApplyLines sets them separately after each load.
 */
#include "sample/info/gui/SmpInfoEditorBase.h"

#include <memory>

#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "platform/gui/WindowText.h"
#include "sample/base/SampleBase.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/info/SampleInformationBase.h"
#include "sample/info/gui/MassFieldsSubEditor.h"
#include "sample/info/gui/SampleInfoCommentField.h"
#include "sample/info/gui/SampleInfoExtras.h"
#include "sample/info/gui/TemplateControls.h"
#include "sample/log/SampleLog.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/gui/container/Container.h"
#include "storage/hub/BaseVXI.h"
#include "storage/hub/CodeRequest.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {

// The three line tables run in parallel: index 2 means label 1056, field 1066 and at most 41 as
// its length argument.
constexpr int kLineLabels[4] = {1000, 1031, 1056, 1224};
constexpr int kLineFields[4] = {1012, 1043, 1066, 1222};
constexpr int kLineLengths[4] = {51, 41, 41, 41};
constexpr int kCommentLength = 512;
constexpr int kHiddenControls[2] = {504, 503};
constexpr int kFirstUserParameterField = 2184;
constexpr int kLastUserParameterField = 2193;

}  // namespace

SmpInfoEditorBase::SmpInfoEditorBase(unsigned int templateId, CVXViewFrame* frame, CSampleInformationBase& info,
                                     Hub* hub, const CFileSpec& file)
    : CVXIEditor(templateId, frame, &info, hub, file), m_info(info)
{
    if (HasControl(kMethodCombo)) {
        // The combo is bound to the method name itself, so a selection overwrites the name; the
        // former one survives only in m_rememberedMethod.
        m_methodCombo = AddField(std::make_unique<CMethodCombo>(kMethodCombo, &m_info.m_methodName, kDefaultMethodId,
                                                                CStr()));
        if (m_methodCombo) {
            m_methodCombo->AddSelChangeHandler(this, &SmpInfoEditorBase::OnMethodChosen, kMethodCombo);
            AddNotifiedField(m_methodCombo, kMethodUpdateMask);
        }
    }
    for (int line = 0; line < 4; ++line) {
        if (HasControl(kLineFields[line]))
            AddField(std::make_unique<CVXTextEditField>(kLineFields[line], &m_info.m_description[line],
                                                        kLineLengths[line]));
    }
    m_mass = new CMassFieldsSubEditor(this, &m_info.m_mass);
    m_mass->SetEnteredPointsGuard(m_info.GetEnteredPointsGuard());
    if (HasControl(kSampleInfoCommentField))
        AddField(std::make_unique<CVXTextEditField>(kSampleInfoCommentField, &m_info.m_comment, kCommentLength,
                                                    kSampleInfoCommentFilter, 0, 0));
    // Taken from the information as it stands at opening; these are the values that a refused
    // change returns to.
    m_rememberedType = m_info.m_collectedDataType;
    m_rememberedMethod = m_info.m_methodName;
}

SmpInfoEditorBase::~SmpInfoEditorBase() = default;

bool SmpInfoEditorBase::HasControl(int controlId) const { return ViewTemplateHasControl(this, controlId); }

void SmpInfoEditorBase::AddCollectedTypeGroup(std::uint16_t updateMask)
{
    if (!HasControl(kCollectedTypeFirstButton))
        return;
    m_collectedType =
        AddField(std::make_unique<CVXRadioField>(kCollectedTypeFirstButton, kCollectedTypeFirstButton + 1,
                                                 &m_info.m_collectedDataType));
    if (!m_collectedType)
        return;
    m_collectedType->AddClickHandler(this, &SmpInfoEditorBase::OnCollectedTypeChanged, kCollectedTypeFirstButton);
    AddNotifiedField(m_collectedType, updateMask);
}

void SmpInfoEditorBase::LoadFields()
{
    CVXIEditor::LoadFields();
    // A reload can follow an import or another change of the information, so prompts and line
    // modes are applied again, and the kind is disabled again when user accounts are in use.
    ApplyLines();
    if (m_collectedType && IsOptionSet(kUserAccountsOption))
        m_collectedType->Disable();
}

void SmpInfoEditorBase::OnItemChanged(const SHubCode& code, CBaseRequest* argument)
{
    // The base class handles the notice first; the combo's reason then follows if the notice is
    // about this editor's own code.
    CVXIEditor::OnItemChanged(code, argument);
    m_methodReason.OnItemChanged(*this, m_methodCombo, code, argument);
}

void SmpInfoEditorBase::ExplainMethodCombo()
{
    m_methodReason.ExplainNow(*this, m_methodCombo);
}

void SmpInfoEditorBase::ApplyLines()
{
    for (int id : kHiddenControls)
        if (QWidget* control = GetDlgItem(id))
            control->hide();
    // Prompts and modes are numbered from 1, the tables from 0: index 1 takes prompt 2 and mode 2
    // and controls 1031 and 1043. The first line has no mode and is never hidden, so only its
    // label text is set.
    for (int line = 0; line < 4; ++line) {
        QWidget* label = GetDlgItem(kLineLabels[line]);
        if (label)
            platform::SetWindowText(label, ToQString(m_info.GetPrompt(line + 1)));
        if (line == 0)
            continue;
        // Mode 0 means the line is in use; any other value hides both its label and its field.
        const bool on = m_info.GetLineMode(line + 1) == 0;
        if (label)
            label->setVisible(on);
        if (CVXField* field = FindField(kLineFields[line]))
            field->Show(on);
    }
}

// Settles a change of kind in two steps, the user's consent and then the holders'. It leaves the
// kind itself alone: the caller keeps or restores it according to the result.
bool SmpInfoEditorBase::ConfirmCollectedTypeChange(std::uint16_t newType)
{
    CodeRequest query(0, CodeRequest::kAskLockMask);
    const int answer = RequestHolders(query);
    // The question is skipped only when the holders answer and the mask is exactly the no-data
    // state. A refused query or any other mask counts as possible data, and the user is asked,
    // with No as the default.
    if (answer != CBaseVXI::kAgree || query.GetMask() != CSampleBase::kNoDataState) {
        CLogMessage ask;
        ask.AskYesNoDefaultNo(kNoDataChangeQuestion);
        if (!ask.IsYes())
            return false;
    }
    CodeRequest change(0, CodeRequest::kSetLockMask);
    // The state follows the new kind: 0 asks for no data, any other kind for entered data.
    change.SetMask(newType != 0 ? CSampleBase::kEnteredDataState : CSampleBase::kNoDataState);
    if (RequestHolders(change) != CBaseVXI::kAgree) {
        // The holders keep the old state: the kind would no longer match it.
        CLogMessage().Warning(kStateRefusedMessage);
        return false;
    }
    return true;
}

int SmpInfoEditorBase::OnCollectedTypeChanged(zEvent*)
{
    const std::uint16_t newType = m_info.m_collectedDataType;
    // Choosing the current kind again must not raise the question or ask the holders.
    if (newType == m_rememberedType)
        return 1;
    if (ConfirmCollectedTypeChange(newType)) {
        m_rememberedType = newType;
    } else {
        // The new kind is already in the information, so it is overwritten before the load; the
        // other way round the radio group would show the refused kind.
        m_info.m_collectedDataType = m_rememberedType;
        LoadFields();
    }
    return 1;
}

int SmpInfoEditorBase::OnMethodChosen(zEvent*)
{
    CFileSpec method;
    if (m_methodCombo && m_methodCombo->GetSelectedFile(method))
        ApplyMethod(method, m_rememberedMethod);
    // Read back from the information and not from the selection: if method B fails after A,
    // ApplyMethod has put A back, and A stays remembered.
    m_rememberedMethod = m_info.m_methodName;
    return 1;
}

bool SmpInfoEditorBase::ApplyMethod(const CFileSpec& method, const CStr& previousName)
{
    auto* sample = dynamic_cast<CSampleBase*>(m_info.GetRoot());
    if (!sample)
        return false;
    // The method initialises the sample as a whole, not only this section, which is why the root
    // is needed here.
    if (!sample->InitFromTemplate(method, false)) {
        CLogMessage().FileError(sample->GetLastError(), sample->GetFileSpec());
        // The combo has already stored the refused name, so the previous one is written back
        // before the combo loads it.
        m_info.m_methodName = previousName;
        if (m_methodCombo)
            m_methodCombo->Load();
        return false;
    }
    ApplyLines();
    // Other views in the container may show data the method has just replaced, so all of them are
    // refreshed.
    if (auto* window = dynamic_cast<CContainer*>(GetFrame()))
        window->RefreshAll();
    SetModified(true);
    return true;
}

CGasAdsSmpInfoEditor::CGasAdsSmpInfoEditor(CVXViewFrame* frame, CSampleInformationBase& info, Hub* hub,
                                           const CFileSpec& file)
    : SmpInfoEditorBase(kTemplateId, frame, info, hub, file),
      m_extras(std::make_unique<CSampleInfoExtras>(*this, info))
{
    AddCollectedTypeGroup(3);
    if (HasControl(kCommentButton)) {
        if (auto* button = AddField(std::make_unique<CVXButtonField>(kCommentButton)))
            button->AddClickHandler(this, &CGasAdsSmpInfoEditor::OnAddComment, kCommentButton);
    }
    m_extras->AddImportButton(kImportUpdateMask);
    // The fields added above are initialised here; the tube and user-parameter controls come later
    // because they build on an initialised form.
    InitFields();
    m_extras->AddTubeControls();
    m_extras->AddUserParameterFields();
    RequestLockMask();
    // Change notices only tell of later changes, so the state at opening has to be asked for once.
    ExplainMethodCombo();
    ApplyLines();
    if (m_collectedType && IsOptionSet(kUserAccountsOption))
        m_collectedType->Disable();
}

CGasAdsSmpInfoEditor::~CGasAdsSmpInfoEditor() = default;

int CGasAdsSmpInfoEditor::OnMethodChosen(zEvent* event)
{
    // The method must be applied first, since the loads below read the parameter values it brings.
    SmpInfoEditorBase::OnMethodChosen(event);
    // The parameter fields are fields of the view: loading them shows the method's values.
    for (int id = kFirstUserParameterField; id < kLastUserParameterField; ++id)
        if (CVXField* field = FindField(id))
            field->Load();
    // Which rows the display layout shows depends on the parameters, so this follows the method
    // change too.
    m_extras->ShowUserParameters();
    return 1;
}

int CGasAdsSmpInfoEditor::OnAddComment(zEvent*)
{
    auto* gas = dynamic_cast<CGasAdsSmpInfo*>(&GetInfo());
    // Only a comment that was really added marks the form as modified.
    if (gas && gas->GetSampleLog() && gas->GetSampleLog()->AddComment(nullptr))
        SetModified(true);
    return 1;
}
