#include "conditions/gui/AnlCondNoviceSubEditor.h"

#include <cstdint>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/gui/ConditionPageConstants.h"
#include "conditions/gui/ConditionsFileLoad.h"
#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/gui/editors/VXIEditor.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/views/VXBaseView.h"

CAnlCondNoviceSubEditor::CAnlCondNoviceSubEditor(CVXBaseView* owner, CGasAdsAnalysisCond& record, int controlId)
    : CSubEditor(owner), m_record(record)
{
    CFileSubsystem* files = GetFileSubsystem();
    CFileSelectorInfo& category =
        files ? files->GetCategorySelectorInfo(kConditionLibraryCategory) : GetEmptySelectorInfo();
    auto* combo = new CFileSelectComboField(controlId, category, &record.Description, CStr(u"*.ANC"), true, CStr());
    if (!AddField(combo)) {
        delete combo;
        return;
    }
    m_combo = combo;
    // The choice marks the form changed only once it stands: a file refused over the user's
    // points leaves the form as it was.
    m_combo->DisableModifiedNotify();
    if (auto* editor = dynamic_cast<CVXIEditor*>(owner))
        editor->AddNotifiedField(m_combo, kUpdateMask);
    if (owner)
        owner->SetCurrentField(m_combo);
    m_combo->AddSelChangeHandler(this, &CAnlCondNoviceSubEditor::OnNoviceFileSelected,
                                 static_cast<std::uint32_t>(controlId));
    if (owner)
        owner->InitFields();
    m_heldDescription = record.Description;
}

void CAnlCondNoviceSubEditor::Reload()
{
    // The conditions' name the combo shows: a file choice that is not kept puts it back.
    m_heldDescription = m_record.Description;
}

CAnlCondNoviceSubEditor::~CAnlCondNoviceSubEditor() = default;

int CAnlCondNoviceSubEditor::OnNoviceFileSelected(zEvent*)
{
    CFileSpec file;
    if (!m_combo || !m_combo->GetSelectedFile(file))
        return 1;
    const EConditionsFileLoad load = LoadConditionsFileAsked(m_record, file, m_heldDescription);
    if (load == EConditionsFileLoad::Unread) {
        // The combo has written the file's description into the record.
        if (m_owner)
            m_owner->SetModified(true);
        CLogMessage().FileError(m_record.GetLastError(), file);
        return 1;
    }
    // Kept, the combo shows the conditions held again.
    if (m_owner) {
        m_owner->LoadFields();
        if (load == EConditionsFileLoad::Taken)
            m_owner->SetModified(true);
    }
    return 1;
}

CAnlCondNoviceSubEditor* CreateAnlCondNoviceSubEditor(CGasAdsAnalysisCond& record, CVXBaseView* owner, int controlId)
{
    return new CAnlCondNoviceSubEditor(owner, record, controlId);
}
