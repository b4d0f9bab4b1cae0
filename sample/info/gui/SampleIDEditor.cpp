/*
 * Binds the controls of a form to the naming settings of new samples and to the default sample
 * information, so that committed fields write into those objects. Fields are built for the
 * controls the template has, which lets one constructor serve several layouts. The check boxes
 * lead back to UpdateEnables, which greys the fields they rule. The second class adds mass, data
 * kind, import, tube and log comment, and calls InitFields once its own first fields are in. A new
 * data kind must be agreed by the holders, or it is taken back.
 */
#include "sample/info/gui/SampleIDEditor.h"

#include <memory>

#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "sample/base/SampleBase.h"
#include "sample/idcontrol/NewSampleIDControl.h"
#include "sample/idcontrol/gui/SampleIdFields.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/info/SampleInformationBase.h"
#include "sample/info/gui/MassFieldsSubEditor.h"
#include "sample/info/gui/SampleInfoCommentField.h"
#include "sample/info/gui/SampleInfoExtras.h"
#include "sample/info/gui/TemplateControls.h"
#include "sample/log/SampleLog.h"
#include "storage/gui/VXDirSelectEditField.h"
#include "storage/hub/BaseVXI.h"
#include "storage/hub/CodeRequest.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {

struct SLine {
    int check;  // 0: line 1, which cannot be switched off
    int prompt;
    int description;
    int descriptionLength;
};
// Row 0 has no check box and no mode, so the mode of row n is m_lineMode[n - 1]: row 2 pairs check
// 1167 with m_lineMode[1], prompt 1056 and description 1066.
constexpr SLine kLines[4] = {{0, 1000, 1012, 51}, {1166, 1031, 1043, 41}, {1167, 1056, 1066, 41}, {1168, 1224, 1222, 41}};
constexpr int kPromptLength = 21;
constexpr int kCollectedTypeFirstButton = 1074;
constexpr int kCommentButton = 501;

}  // namespace

SampleIDEditor::SampleIDEditor(unsigned int templateId, CVXViewFrame* frame, NewSampleIDControl& control,
                               CSampleInformationBase& info, Hub* hub, const CFileSpec& file)
    : CVXIEditor(templateId, frame, &info, hub, file), m_control(control), m_info(info)
{
    // The next identifier is worked out before its field is built on the same control object, so
    // the field does not start from an outdated one.
    m_control.m_nextId = m_control.NextId();
    if (HasControl(kNextIdField))
        AddField(std::make_unique<CSampleSeqEditField>(kNextIdField, m_control));
    if (HasControl(kDirectoryField)) {
        if (auto* check = AddField(std::make_unique<CVXCheckField>(kDirectoryCheck, &m_control.m_directoryFlag)))
            check->AddClickHandler(this, &SampleIDEditor::OnCheckChanged, kDirectoryCheck);
        AddField(std::make_unique<CVXDirSelectEditField>(kDirectoryField, &m_control.m_directory));
        // Numbering depends on the directory option, so its check box is built only in a layout
        // that has the directory field.
        if (HasControl(kNumberingCheck)) {
            if (auto* check = AddField(std::make_unique<CVXCheckField>(kNumberingCheck, &m_control.m_numberingFlag)))
                check->AddClickHandler(this, &SampleIDEditor::OnCheckChanged, kNumberingCheck);
        }
    }
    if (HasControl(kFileNameField))
        AddField(std::make_unique<CFileNameTemplateEditField>(kFileNameField, m_control));
    for (int line = 0; line < 4; ++line) {
        const SLine& l = kLines[line];
        if (l.check != 0 && HasControl(l.check)) {
            if (auto* check = AddField(std::make_unique<CVXCheckField>(l.check, &m_info.m_lineMode[line - 1])))
                check->AddClickHandler(this, &SampleIDEditor::OnCheckChanged, static_cast<std::uint32_t>(l.check));
        }
        if (HasControl(l.prompt))
            AddField(std::make_unique<CVXTextEditField>(l.prompt, &m_info.m_prompt[line], kPromptLength));
        if (HasControl(l.description))
            AddField(std::make_unique<CVXTextEditField>(l.description, &m_info.m_description[line],
                                                        l.descriptionLength));
    }
    if (HasControl(kSampleInfoCommentField))
        AddField(std::make_unique<CVXTextEditField>(kSampleInfoCommentField, &m_info.m_comment, 512,
                                                    kSampleInfoCommentFilter, 0, 0));
}

bool SampleIDEditor::HasControl(int controlId) const { return ViewTemplateHasControl(this, controlId); }

int SampleIDEditor::OnCheckChanged(zEvent*)
{
    UpdateEnables();
    return 1;
}

// Derives the enabled state from the bound values and not from the event, so the constructor can
// call it as well as the click handler.
void SampleIDEditor::UpdateEnables()
{
    if (FindField(kDirectoryField)) {
        const bool directory = m_control.m_directoryFlag != 0;
        EnableField(kDirectoryField, directory);
        EnableField(kNumberingCheck, directory);
        // Numbering counts only while the directory option is on: with directory 0 and numbering 1
        // the next identifier stays disabled.
        EnableField(kNextIdField, directory && m_control.m_numberingFlag != 0);
    }
    for (int line = 1; line < 4; ++line) {
        const SLine& l = kLines[line];
        // Without its check box a line cannot be switched here, so its fields keep the state they
        // have.
        if (!FindField(l.check))
            continue;
        // The mode is inverted: 0 means the line is in use, any other value switches it off.
        const bool on = m_info.m_lineMode[line - 1] == 0;
        EnableField(l.prompt, on);
        EnableField(l.description, on);
    }
}

CGasAdsDefSmpInfoEditor::CGasAdsDefSmpInfoEditor(unsigned int templateId, CVXViewFrame* frame,
                                                 NewSampleIDControl& control, CSampleInformationBase& info, Hub* hub,
                                                 const CFileSpec& file)
    : SampleIDEditor(templateId, frame, control, info, hub, file),
      m_extras(std::make_unique<CSampleInfoExtras>(*this, info))
{
    m_mass = new CMassFieldsSubEditor(this, &info.m_mass);
    const bool method = templateId == kMethodTemplate;
    // A method always has kind 0. It is set before the radio group is bound and before the kind is
    // remembered, so both start from 0.
    if (method)
        info.m_collectedDataType = 0;
    if (HasControl(kCollectedTypeFirstButton)) {
        m_collectedType = AddField(std::make_unique<CVXRadioField>(
            kCollectedTypeFirstButton, kCollectedTypeFirstButton + 1, &info.m_collectedDataType));
        // In a method the group is disabled below and can never change the kind, so it needs
        // neither a handler nor a notification.
        if (m_collectedType && !method) {
            m_collectedType->AddClickHandler(this, &CGasAdsDefSmpInfoEditor::OnCollectedTypeChanged,
                                             kCollectedTypeFirstButton);
            AddNotifiedField(m_collectedType, 3);
        }
    }
    if (HasControl(kCommentButton)) {
        if (auto* button = AddField(std::make_unique<CVXButtonField>(kCommentButton)))
            button->AddClickHandler(this, &CGasAdsDefSmpInfoEditor::OnAddComment, kCommentButton);
    }
    m_extras->AddImportButton(kImportUpdateMask);
    // This is the last kind the holders are known to go with; OnCollectedTypeChanged compares with
    // it and falls back to it.
    m_rememberedType = info.m_collectedDataType;
    InitFields();
    m_extras->AddTubeControls();
    m_extras->AddUserParameterFields();
    RequestLockMask();
    UpdateEnables();
    if (m_collectedType && (method || IsOptionSet(kUserAccountsOption)))
        m_collectedType->Disable();
}

CGasAdsDefSmpInfoEditor::~CGasAdsDefSmpInfoEditor() = default;

int CGasAdsDefSmpInfoEditor::OnCollectedTypeChanged(zEvent*)
{
    CSampleInformationBase& info = GetInfo();
    const std::uint16_t newType = info.m_collectedDataType;
    // A click on the button already chosen changes nothing, so the holders are not asked.
    if (newType == m_rememberedType)
        return 1;
    CodeRequest change(0, CodeRequest::kSetLockMask);
    // Going from kind 0 to 1 asks for the entered-data state, going from 1 to 0 for the no-data
    // state. The remembered kind moves only after the holders agree.
    change.SetMask(newType != 0 ? CSampleBase::kEnteredDataState : CSampleBase::kNoDataState);
    if (RequestHolders(change) == CBaseVXI::kAgree) {
        m_rememberedType = newType;
        return 1;
    }
    CLogMessage().Warning(kStateRefusedMessage);
    // The radio group has already written the new kind into the information, so the value is put
    // back first and the group then loaded from it.
    info.m_collectedDataType = m_rememberedType;
    if (m_collectedType)
        m_collectedType->Load();
    return 1;
}

int CGasAdsDefSmpInfoEditor::OnAddComment(zEvent*)
{
    auto* gas = dynamic_cast<CGasAdsSmpInfo*>(&GetInfo());
    // The form is marked modified only when a comment was really added; information of another
    // class, or without a log, leaves it unmarked.
    if (gas && gas->GetSampleLog() && gas->GetSampleLog()->AddComment(nullptr))
        SetModified(true);
    return 1;
}
