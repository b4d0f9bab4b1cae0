/*
 * Lets a file picked in a combo replace an adsorptive record, with a way back. By the time the
 * selection handler runs, the combo has already written the new name into the record, so the name
 * held before is kept separately in m_heldName. The handler takes a snapshot, loads the file, asks
 * the optional check and then refreshes the owner's fields. The snapshot stays until the check has
 * answered, because the restore it may call depends on it.
 */
#include "isotherm/gui/NoviceAdsDataSubEditor.h"

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/adsorptive/AdsorptiveLibraryFiles.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/gui/editors/VXIEditor.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/views/VXBaseView.h"

CNoviceAdsDataSubEditor::CNoviceAdsDataSubEditor(CVXBaseView* owner, CAdsorptiveDataSubset& subset, int controlId)
    : CSubEditor(owner), m_subset(subset)
{
    CFileSubsystem* files = GetFileSubsystem();
    CFileSelectorInfo& category =
        files ? files->GetCategorySelectorInfo(kAdsorptiveLibraryCategory) : GetEmptySelectorInfo();
    auto* combo = new CFileSelectComboField(controlId, category, &subset.GetData().longName, CStr(u"*.ADP"), true,
                                            CStr());
    // A combo that was not added is deleted here, and m_combo stays null, which makes the
    // selection handler return early.
    if (!AddField(combo)) {
        delete combo;
        return;
    }
    m_combo = combo;
    // The choice marks the form changed only once it stands: a file the change check refuses
    // leaves the form as it was.
    m_combo->DisableModifiedNotify();
    if (auto* editor = dynamic_cast<CVXIEditor*>(owner))
        editor->AddNotifiedField(m_combo, kUpdateMask);
    m_combo->AddSelChangeHandler(this, &CNoviceAdsDataSubEditor::OnNoviceFileSelected,
                                 static_cast<std::uint32_t>(controlId));
    owner->InitFields();
    m_heldName = subset.GetData().longName;
}

void CNoviceAdsDataSubEditor::Reload()
{
    m_heldName = m_subset.GetData().longName;
}

CNoviceAdsDataSubEditor::~CNoviceAdsDataSubEditor() = default;

int CNoviceAdsDataSubEditor::OnNoviceFileSelected(zEvent*)
{
    CFileSpec file;
    if (!m_combo || !m_combo->GetSelectedFile(file))
        return 1;
    // Taken before Load so that a refused file can be undone; both ways out below pop it once.
    m_subset.PushSnapshot();
    const CStr held = m_heldName;
    if (!m_subset.Load(file, kOpenReadOnly)) {
        m_subset.PopSnapshot();
        // The combo has written the file's name into the record.
        if (m_owner)
            m_owner->SetModified(true);
        CLogMessage().FileError(m_subset.GetLastError(), file);
        return 1;
    }
    // With no check set, a loaded file stands. The restore needs two steps: the snapshot was taken
    // after the combo wrote the new name, so the held name is put back over it.
    const bool taken = !m_changeCheck || m_changeCheck([this, &held] {
        m_subset.RestoreSnapshot();
        m_subset.GetData().longName = held;
    });
    m_subset.PopSnapshot();
    // Not taken, the combo shows the adsorptive held again.
    if (m_owner) {
        m_owner->LoadFields();
        if (taken)
            m_owner->SetModified(true);
    }
    return 1;
}

CNoviceAdsDataSubEditor* NewNoviceAdsDataSubEditor(CAdsorptiveDataSubset& subset, CVXBaseView* owner, int controlId)
{
    return new CNoviceAdsDataSubEditor(owner, subset, controlId);
}
