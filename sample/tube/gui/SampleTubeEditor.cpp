/*
 * Lets the user replace a tube section's contents by picking a tube file, either in the short form
 * inside another view or in the full editor window. Both build their combo with NewTubeFileCombo
 * and load through LoadTubeFile, then refresh the view and mark it modified only if the load
 * succeeded. The window leaves the tube's own fields to CSampleTubeDataEditor.
 */
#include "sample/tube/gui/SampleTubeEditor.h"

#include <cstdint>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "sample/info/gui/TemplateControls.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/SampleTubeData.h"
#include "sample/tube/gui/SampleTubeDataEditor.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/gui/container/Container.h"
#include "storage/hub/CodeRequest.h"
#include "storage/hub/Hub.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {
constexpr std::int32_t kTubeFileType = 8;
}  // namespace

CFileSelectComboField* NewTubeFileCombo(int controlId, CStr* boundText)
{
    CFileSubsystem* files = GetFileSubsystem();
    // Without a file subsystem the combo is still created, on the empty selector info, so callers
    // need no null test.
    CFileSelectorInfo& category = files ? files->GetSelectorInfoForType(kTubeFileType) : GetEmptySelectorInfo();
    return new CFileSelectComboField(controlId, category, boundText, CStr(u"*.STB"), true, CStr());
}

bool LoadTubeFile(CSampleTube& tube, const CFileSpec& file)
{
    // A library file is only read: sharing it read-only leaves it to others.
    if (tube.Load(file, Hub::kReadMode))
        return true;
    // The error is taken from the tube that failed to load, so it must be reported before that
    // tube is used for another load.
    CLogMessage().FileError(tube.GetLastError(), file);
    return false;
}

// ---- The short form ---------------------------------------------------------------------------

CNoviceSampleTubeEditor::CNoviceSampleTubeEditor(CVXBaseView* owner, CSampleTube& tube, int comboId)
    : CSubEditor(owner), m_tube(tube), m_name(tube.GetName())
{
    auto* combo = NewTubeFileCombo(comboId, &m_name);
    // If the view refuses the combo, m_combo stays null and the other methods do nothing with it.
    if (!AddField(combo)) {
        delete combo;
        return;
    }
    m_combo = combo;
    // Only an owner that is a CVXIEditor takes notified fields; in other views this step is
    // skipped.
    if (auto* editor = dynamic_cast<CVXIEditor*>(owner))
        editor->AddNotifiedField(m_combo, kUpdateMask);
    owner->SetCurrentField(m_combo);
    m_combo->AddSelChangeHandler(this, &CNoviceSampleTubeEditor::OnNoviceTubeFileChosen,
                                 static_cast<std::uint32_t>(comboId));
    owner->InitFields();
}

CNoviceSampleTubeEditor::~CNoviceSampleTubeEditor() = default;

void CNoviceSampleTubeEditor::SetCurrentFile(const CStr& text)
{
    if (m_combo)
        m_combo->SetValue(text);
}

void CNoviceSampleTubeEditor::Reload()
{
    // The combo is bound to m_name, so the name is refreshed before the combo loads.
    m_name = m_tube.GetName();
    if (m_combo)
        m_combo->Load();
}

int CNoviceSampleTubeEditor::OnNoviceTubeFileChosen(zEvent*)
{
    CFileSpec file;
    if (!m_combo || !m_combo->GetSelectedFile(file))
        return 0;
    // The whole owner reloads, not just the combo, since other fields in the view may show values
    // of the replaced tube.
    if (LoadTubeFile(m_tube, file) && m_owner) {
        m_owner->LoadFields();
        m_owner->SetModified(true);
    }
    return 0;
}

// ---- The editor window ---------------------------------------------------------------------------

CSampleTubeEditor::CSampleTubeEditor(unsigned int templateId, CSampleTube& tube, CVXViewFrame* frame)
    : CVXIEditor(templateId, frame, &tube, tube.GetHub(), tube.GetFileSpec()), m_tube(tube), m_name(tube.GetName())
{
    if (ViewTemplateHasControl(this, kNoviceControl))
        new CNoviceSampleTubeEditor(this, m_tube, kNoviceControl);
    m_dataEditor = new CSampleTubeDataEditor(m_tube.GetTubeData(), this);
    if (ViewTemplateHasControl(this, kFileCombo)) {
        m_fileCombo = AddField(std::unique_ptr<CFileSelectComboField>(NewTubeFileCombo(kFileCombo, &m_name)));
        if (m_fileCombo)
            m_fileCombo->AddSelChangeHandler(this, &CSampleTubeEditor::OnTubeFileChosen, kFileCombo);
    }
    // This follows the creation of the sub-editors and the file combo, so that their fields exist
    // when the view initialises its fields.
    InitFields();
    RequestLockMask();
}

CSampleTubeEditor::~CSampleTubeEditor() = default;

void CSampleTubeEditor::LoadFields()
{
    // The base class loads the fields, among them the combo bound to m_name, so the copy must be
    // current before that call.
    m_name = m_tube.GetName();
    CVXIEditor::LoadFields();
}

int CSampleTubeEditor::OnTubeFileChosen(zEvent*)
{
    CFileSpec file;
    if (!m_fileCombo || !m_fileCombo->GetSelectedFile(file))
        return 1;
    if (LoadTubeFile(m_tube, file)) {
        // Inside a container the whole window is refreshed; under another frame, or none, this
        // editor reloads just its own fields.
        if (auto* window = dynamic_cast<CContainer*>(GetFrame()))
            window->RefreshAll();
        else
            LoadFields();
        SetModified(true);
    }
    return 1;
}
