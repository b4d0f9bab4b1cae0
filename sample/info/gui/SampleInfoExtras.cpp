/*
 * Adds import, tube and user-parameter controls to an editor that it refers to but does not own.
 * Import runs from the chosen file through a read-only document and a stream copy into the
 * editor's section, after which the window is refreshed and the form marked modified. The tube can
 * be edited in the short form or in its own window, but not in both: opening the window disables
 * the combo, and its closing event restores it and reloads the editor. The pointer to that window
 * therefore also tells which of the two is active.
 */
#include "sample/info/gui/SampleInfoExtras.h"

#include <QWidget>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "core/files/FileSpec.h"
#include "sample/gui/SampleFileChooser.h"
#include "sample/gui/SectionEditorWindow.h"
#include "core/log/LogMessage.h"
#include "platform/gui/Wnd.h"
#include "sample/base/SampleBase.h"
#include "sample/gui/UserParameterFields.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/info/SampleInformationBase.h"
#include "sample/tube/SampleTube.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/editors/VXIEditor.h"
#include "storage/manager/FileManager.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subset/SubsetErrors.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/events/Event.h"
#include "ui/fields/choice/VXButtonField.h"
#include "core/hooks/SeamSlot.h"

namespace {

constexpr unsigned kImportTitle = 1613;
constexpr unsigned kImportButtonText = 2429;
constexpr std::int32_t kSampleDirectoryCategory = 1;
constexpr int kReadOnlyMode = 3;
constexpr std::uint32_t kWindowDestroyed = 2;

// Returns the slot by reference, so the same function serves to install a chooser and to read it;
// an empty slot means the program's own selector.
SampleInfoSourceChooser& InstalledSourceChooser()
{
    return SeamSlot<SampleInfoSourceChooser, SSampleInfoSourceChooserSeam>();
}

bool RunSourceSelector(CFileSpec& chosen)
{
    return ChooseExistingSampleFile(kSampleDirectoryCategory, kImportTitle, kImportButtonText, chosen);
}

bool ChooseSource(CFileSpec& chosen)
{
    return InstalledSourceChooser() ? InstalledSourceChooser()(chosen) : RunSourceSelector(chosen);
}

}  // namespace

void SetSampleInfoSourceChooser(SampleInfoSourceChooser chooser) { InstalledSourceChooser() = std::move(chooser); }

bool ImportSampleInformation(CSampleInformationBase& info, const CFileSpec& source, int& error)
{
    // Set first, so that each early return below reports an error even when the document gives no
    // code of its own, for instance when writing a stream fails.
    error = NSubsetFile::kErrorNoItem;
    // Information without a file manager of its own uses the one of the file subsystem; with
    // neither, no file can be opened.
    CFileManager* manager = info.GetFileManager();
    if (!manager) {
        CFileSubsystem* files = GetFileSubsystem();
        manager = files ? &files->GetFileManager() : nullptr;
    }
    if (!manager)
        return false;
    // The document owns the information that is copied, so it must live until the copy has been
    // written.
    std::unique_ptr<CCoordSubset> document = OpenDocument(*manager, source, kReadOnlyMode, 0);
    auto* sample = dynamic_cast<CSampleBase*>(document.get());
    const CSampleInformationBase* from = sample && sample->IsOpen() ? sample->GetSampleInformation() : nullptr;
    // The exact class must match, not just a common base: the copy is one object's written form
    // read by the other, and a derived class may write more or other data.
    if (!from || typeid(*from) != typeid(info)) {
        if (document && document->GetLastError() != 0)
            error = document->GetLastError();
        return false;
    }
    std::stringstream copy;
    std::stringstream backup;
    // Both streams are filled before the section is touched, so a failed write leaves it as it
    // was.
    if (!from->Write(copy) || !info.Write(backup))
        return false;
    // Reading replaces the section's contents, so its own kind is held aside here and put back
    // after a successful read.
    const std::uint16_t kind = info.m_collectedDataType;
    if (!info.Read(copy)) {
        info.Read(backup);  // nothing half taken
        return false;
    }
    info.m_collectedDataType = kind;
    error = 0;
    return true;
}

CSampleInfoExtras::CSampleInfoExtras(CVXIEditor& editor, CSampleInformationBase& info) : m_editor(editor), m_info(info)
{
}

CSampleInfoExtras::~CSampleInfoExtras()
{
    // The tube window can outlive this object, and its closing handler would then be called on a
    // destroyed one. The pointer is null when no window is open or it has already gone.
    if (m_tubeEditor)
        m_tubeEditor->RemoveHandlers(this, kEventFrameClosing, kWindowDestroyed);
}

void CSampleInfoExtras::AddImportButton(std::uint16_t updateMask)
{
    if (!m_editor.GetDlgItem(kImportButton))
        return;
    if (auto* button = m_editor.AddField(std::make_unique<CVXButtonField>(kImportButton))) {
        button->AddClickHandler(this, &CSampleInfoExtras::OnImportClicked, kImportButton);
        m_editor.AddNotifiedField(button, updateMask);
    }
}

// Looks only at the root's direct children and returns the first tube among them; null when there
// is no root or no tube.
CSampleTube* CSampleInfoExtras::GetSampleTube() const
{
    CCoordSubset* root = m_info.GetRoot();
    if (!root)
        return nullptr;
    for (CCoordSubset* child : root->GetChildren())
        if (auto* tube = dynamic_cast<CSampleTube*>(child))
            return tube;
    return nullptr;
}

void CSampleInfoExtras::AddTubeControls()
{
    CCoordSubset* root = m_info.GetRoot();
    CSampleTube* tube = GetSampleTube();
    const bool withTube = tube && root && root->GetFlags().GetFlag(kSampleTubeFlag);
    // The order of the tests matters: the short form is created only once the tube is known to
    // exist and the file's flag is set. If creation fails, the three controls are hidden as well.
    if (!withTube || !tube->CreateNoviceEditor(&m_editor, kTubeChoice, kTubeLabel)) {
        for (int id : {kTubeLabel, kTubeChoice, kTubeButton})
            m_editor.ShowField(id, false);
        return;
    }
    // The tube combo's sub-editor makes it current; the form still opens on its first field.
    m_editor.SetCurrentField(nullptr);
    if (auto* button = m_editor.AddField(std::make_unique<CVXButtonField>(kTubeButton))) {
        button->AddClickHandler(this, &CSampleInfoExtras::OnTubeClicked, kTubeButton);
        // The editor's own InitFields ran before this button was added, so it is called again to
        // take the button in.
        m_editor.InitFields();
    }
    QWidget* choice = m_editor.GetDlgItem(kTubeChoice);
    // Remembered so that closing the tube window does not enable a combo that was already
    // disabled; a missing control counts as enabled.
    m_tubeChoiceWasEnabled = !choice || choice->isEnabled();
}

bool CSampleInfoExtras::AddUserParameterFields()
{
    auto* gas = dynamic_cast<CGasAdsSmpInfo*>(&m_info);
    return gas != nullptr && CreateUserParameterFields(gas->GetUserParameters(), m_editor) != nullptr;
}

void CSampleInfoExtras::ShowUserParameters()
{
    // Only the display layout hides rows; the editable one keeps every row in view.
    auto* gas = dynamic_cast<CGasAdsSmpInfo*>(&m_info);
    if (gas != nullptr && m_editor.GetDlgItem(user_parameter_ids::kFirstSwitch) == nullptr)
        ::ShowUserParameters(gas->GetUserParameters(), m_editor);
}

int CSampleInfoExtras::OnImportClicked(zEvent*)
{
    CFileSpec source;
    if (!ChooseSource(source))
        return 1;
    int error = 0;
    if (!ImportSampleInformation(m_info, source, error)) {
        CLogMessage().FileError(error, source);
        return 1;
    }
    // Inside a container the other views may show the imported data too, so the whole window is
    // refreshed; otherwise only this editor's fields are loaded.
    if (auto* window = dynamic_cast<CContainer*>(m_editor.GetFrame()))
        window->RefreshAll();
    else
        m_editor.LoadFields();
    m_editor.SetModified(true);
    return 1;
}

int CSampleInfoExtras::OnTubeClicked(zEvent*)
{
    // One tube window at a time: a second click brings the open one to the front.
    if (m_tubeEditor) {
        m_tubeEditor->ActivateFrame();
        return 1;
    }
    CSampleTube* tube = GetSampleTube();
    // The tube's editor opens beside the editor, as a child of the document window around it.
    CWnd parent(&m_editor);
    if (!tube || !tube->OpenEditor(&parent))
        return 1;
    m_tubeEditor = FindTubeWindow(*tube);
    // Without a window to watch, no closing event would ever enable the combo again, so it is left
    // enabled.
    if (!m_tubeEditor)
        return 1;
    // While the tube's window is open the short form would edit the same data behind its back.
    m_tubeEditor->AddFrameClosingHandler(this, &CSampleInfoExtras::OnTubeEditorClosed, kWindowDestroyed);
    m_editor.EnableField(kTubeChoice, false);
    return 1;
}

CContainer* CSampleInfoExtras::FindTubeWindow(const CSampleTube& tube)
{
    CContainer* window = DocumentWindowAround(&m_editor);
    return window ? window->GetChild(window->FindChild(tube.GetEditorTemplateId())) : nullptr;
}

int CSampleInfoExtras::OnTubeEditorClosed(zEvent*)
{
    // Cleared so that the next click on the button opens a new window instead of activating the
    // one that is closing.
    m_tubeEditor = nullptr;
    m_editor.EnableField(kTubeChoice, m_tubeChoiceWasEnabled);
    // The short form is a sub-editor of the editor: reloading shows the tube's description.
    m_editor.LoadFields();
    return 0;
}
