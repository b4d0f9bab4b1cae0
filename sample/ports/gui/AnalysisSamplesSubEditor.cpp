#include "sample/ports/gui/AnalysisSamplesSubEditor.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "platform/gui/WindowText.h"
#include "resources/ResourceModule.h"
#include "sample/base/SampleBase.h"
#include "sample/base/SampleNaming.h"
#include "sample/base/ServiceTestSamples.h"
#include "sample/info/SampleInformationBase.h"
#include "sample/info/gui/MassFieldsSubEditor.h"
#include "sample/info/gui/TemplateControls.h"
#include "sample/ports/AnalysisSamplesData.h"
#include "sample/ports/gui/ContainerPortShell.h"
#include "sample/ports/gui/PortChangeReport.h"
#include "storage/attributes/FileAttr.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/events/Event.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/views/VXBaseView.h"

namespace {
constexpr int kWritingMode = 4;
constexpr int kSampleCategory = 1;
const CStr kSampleWildcard(u"*.SMP");
const CStr kMethodWildcard(u"*.MTH");
constexpr std::uint16_t kNoDataState = CSampleBase::kNoDataState;
}  // namespace

CAnalysisSamplesSubEditor::CAnalysisSamplesSubEditor(CVXBaseView* owner, CAnalysisSamplesData* list,
                                                     std::shared_ptr<void> listOwner, bool massFields,
                                                     std::uint16_t methodList)
    : CSubEditor(owner), m_list(list), m_listOwner(std::move(listOwner)), m_ports(list ? list->GetPortCount() : 0)
{
    for (int p = 0; p < static_cast<int>(m_ports.size()); ++p) {
        SPort& port = m_ports[p];
        auto addButton = [&](int base, int (CAnalysisSamplesSubEditor::*handler)(zEvent*)) -> CVXButtonField* {
            if (!HasControl(base + p))
                return nullptr;
            auto* button = new CVXButtonField(base + p);
            if (!AddField(button)) {
                delete button;
                return nullptr;
            }
            button->AddClickHandler(this, handler, static_cast<std::uint32_t>(base + p));
            return button;
        };
        port.newButton = addButton(kNewBase, &CAnalysisSamplesSubEditor::OnNewClicked);
        port.chooseButton = addButton(kChooseBase, &CAnalysisSamplesSubEditor::OnChooseClicked);
        port.showButton = addButton(kShowBase, &CAnalysisSamplesSubEditor::OnShowClicked);
        port.removeButton = addButton(kRemoveBase, &CAnalysisSamplesSubEditor::OnRemoveClicked);
        if (HasControl(kFileBase + p)) {
            auto* field = new CVXTextEditField(kFileBase + p, &port.fileText, 260);
            if (AddField(field)) {
                field->Disable();
                port.fileField = field;
            } else {
                delete field;
            }
        }
        if (HasControl(kIdBase + p)) {
            auto* field = new CVXTextEditField(kIdBase + p, &port.idText, kIdLength);
            if (AddField(field))
                port.idField = field;
            else
                delete field;
        }
        if (massFields) {
            SMassControlIds ids;
            ids.sampleMass = kMassBase + p;
            ids.density = kDensityBase + p;
            ids.tare = kTareBase + p;
            ids.gross = kGrossBase + p;
            ids.readOnlyMass = 0;
            ids.firstTypeButton = 0;
            port.massEditor = new CMassFieldsSubEditor(owner, &port.mass, ids);
        }
        if (m_list->IsValidPort(p))
            m_list->OpenPortSample(p, m_list->GetPortFileSpec(p), kWritingMode, true, 0);
        if (CContainerPortShell* shell = CContainerPortShell::Installed())
            Attach(shell->FindContainerForFile(m_list->GetPortFileSpec(p)));
        UpdatePortControls(p, false, false);
    }
    if (m_list && HasControl(kMethodList)) {
        m_methodText = CStr(kMethodCaption);
        auto* combo = new CMethodCombo(kMethodList, &m_methodText, methodList, m_list->GetModelName());
        if (AddField(combo)) {
            combo->AddSelChangeHandler(this, &CAnalysisSamplesSubEditor::OnMethodChosen, kMethodList);
            m_methodList = combo;
        } else {
            delete combo;
        }
    }
    for (int p = 0; p < static_cast<int>(m_ports.size()); ++p)
        LoadPort(p);
    ReportPortChange(false);
}

CAnalysisSamplesSubEditor::~CAnalysisSamplesSubEditor()
{
    CContainerPortShell* shell = CContainerPortShell::Installed();
    for (int p = 0; p < static_cast<int>(m_ports.size()); ++p) {
        CContainer* window = shell ? shell->FindContainerForFile(m_list->GetPortFileSpec(p)) : nullptr;
        if (!window && shell)
            window = shell->FindContainerForFile(m_ports[p].waiting);
        if (!window)
            continue;
        window->RemoveObserver(this);
        // The window owns its document again unless the list still keeps that document.
        const auto held = m_list->GetSample(p).lock();
        if (!held || static_cast<CCoordSubset*>(held.get()) != window->GetDocument())
            window->SetMode(true);
    }
    for (const QPointer<CContainer>& window : m_newWindows)
        if (window && !ListKeeps(window->GetDocument()))
            window->SetMode(true);
    for (const QPointer<CContainer>& window : m_attached)
        if (window)
            window->RemoveObserver(this);
}

bool CAnalysisSamplesSubEditor::HasControl(int controlId) const { return ViewTemplateHasControl(m_owner, controlId); }

bool CAnalysisSamplesSubEditor::HoldsSample(int port) const { return m_list->GetSample(port).lock() != nullptr; }

bool CAnalysisSamplesSubEditor::WindowShows(int port) const
{
    CContainerPortShell* shell = CContainerPortShell::Installed();
    return shell && shell->FindContainerForFile(m_list->GetPortFileSpec(port)) != nullptr;
}

void CAnalysisSamplesSubEditor::Attach(CContainer* window)
{
    if (!window)
        return;
    for (const QPointer<CContainer>& known : m_attached)
        if (known == window)
            return;
    window->AddObserver(this);
    m_attached.emplace_back(window);
}

bool CAnalysisSamplesSubEditor::ListKeeps(const CCoordSubset* document) const
{
    for (int p = 0; p < static_cast<int>(m_ports.size()); ++p)
        if (const auto held = m_list->GetSample(p).lock(); held && static_cast<CCoordSubset*>(held.get()) == document)
            return true;
    return false;
}

void CAnalysisSamplesSubEditor::HandOverNewWindowOf(const CCoordSubset* document)
{
    // The list's hold gives the window its document back when it lets go.
    std::erase_if(m_newWindows, [document](const QPointer<CContainer>& window) {
        return !window || window->GetDocument() == document;
    });
}

bool CAnalysisSamplesSubEditor::TakeBackNewWindow(CContainer* window)
{
    const auto made = std::find(m_newWindows.begin(), m_newWindows.end(), QPointer<CContainer>(window));
    if (made == m_newWindows.end())
        return false;
    m_newWindows.erase(made);
    return window->GetDocument() && !ListKeeps(window->GetDocument());
}

void CAnalysisSamplesSubEditor::ObserveWindowsOfFile(const CFileSpec& file)
{
    if (CContainerPortShell* shell = CContainerPortShell::Installed())
        Attach(shell->FindContainerForFile(file));
}

// ---- Ports ------------------------------------------------------------------------------

void CAnalysisSamplesSubEditor::RefreshPorts()
{
    for (int p = 0; p < static_cast<int>(m_ports.size()); ++p)
        LoadPort(p);
}

void CAnalysisSamplesSubEditor::StorePorts()
{
    for (int p = 0; p < static_cast<int>(m_ports.size()); ++p)
        StorePort(p);
}

void CAnalysisSamplesSubEditor::LoadPort(int p)
{
    if (p < 0 || p >= static_cast<int>(m_ports.size()))
        return;
    SPort& port = m_ports[p];
    const auto sample = m_list->GetSample(p).lock();
    if (sample)
        HandOverNewWindowOf(sample.get());
    if (sample && (!port.fileField || !port.idField))
        return;
    if (sample) {
        port.fileText = sample->GetFileSpec().GetCompactPath(kShownPathLength);
        port.idText = sample->GetSampleID();
        if (const CSampleInformationBase* info = sample->GetSampleInformation())
            port.mass = info->m_mass;
    } else {
        port.fileText = CStr();
        port.idText = CStr();
        port.mass.SetDefaults();
    }
    if (port.fileField)
        port.fileField->Load();
    if (port.idField)
        port.idField->Load();
    if (port.massEditor)
        port.massEditor->Reload();
    UpdatePortControls(p, sample != nullptr, !port.waiting.IsEmpty() || WindowShows(p));
    m_list->ClearNewlyAssigned(p);
}

void CAnalysisSamplesSubEditor::StorePort(int p)
{
    if (p < 0 || p >= static_cast<int>(m_ports.size()))
        return;
    const auto sample = m_list->GetSample(p).lock();
    if (!sample)
        return;
    SPort& port = m_ports[p];
    if (port.idField)
        port.idField->Commit();
    sample->SetSampleID(port.idText);
    if (sample->GetFileSpec() != m_list->GetPortFileSpec(p))
        m_list->AssignFileToPort(p, sample->GetFileSpec());
    if (port.massEditor)
        port.massEditor->Commit();
    if (CSampleInformationBase* info = sample->GetSampleInformation())
        info->m_mass = port.mass;
}

bool CAnalysisSamplesSubEditor::ValidatePort(int p)
{
    if (p < 0 || p >= static_cast<int>(m_ports.size()))
        return false;
    if (m_ports[p].massEditor && m_ports[p].massEditor->HasError())
        return false;
    StorePort(p);
    UpdatePortControls(p, true, true);
    return true;
}

void CAnalysisSamplesSubEditor::UpdatePortControls(int p, bool hasSample, bool windowOpen)
{
    if (p < 0 || p >= static_cast<int>(m_ports.size()))
        return;
    SPort& port = m_ports[p];
    const bool editable = hasSample && !windowOpen;
    if (port.idField)
        port.idField->Enable(editable);
    if (port.removeButton)
        port.removeButton->Enable(editable);
    if (port.massEditor)
        port.massEditor->Enable(editable);
    if (port.newButton)
        port.newButton->Enable(!windowOpen);
    if (port.chooseButton)
        port.chooseButton->Enable(!windowOpen);
    if (port.showButton)
        port.showButton->Enable(hasSample);
}

void CAnalysisSamplesSubEditor::EnablePort(int p, bool enable)
{
    if (p < 0 || p >= static_cast<int>(m_ports.size()))
        return;
    SPort& port = m_ports[p];
    for (CVXField* field : {static_cast<CVXField*>(port.fileField), static_cast<CVXField*>(port.idField),
                            static_cast<CVXField*>(port.newButton), static_cast<CVXField*>(port.chooseButton),
                            static_cast<CVXField*>(port.showButton), static_cast<CVXField*>(port.removeButton)})
        if (field)
            field->Enable(enable);
    if (port.massEditor)
        port.massEditor->Enable(enable);
    UpdatePortControls(p, enable && HoldsSample(p), false);
}

bool CAnalysisSamplesSubEditor::HasPendingNewSample() const
{
    return std::any_of(m_ports.begin(), m_ports.end(), [](const SPort& port) { return !port.waiting.IsEmpty(); });
}

void CAnalysisSamplesSubEditor::MovePendingNewSample(int from, int to)
{
    const int count = static_cast<int>(m_ports.size());
    if (from < 0 || to < 0 || from >= count || to >= count || from == to)
        return;
    SPort& source = m_ports[from];
    if (source.waiting.IsEmpty() && source.savedAs.IsEmpty())
        return;
    SPort& target = m_ports[to];
    if (target.waiting.IsEmpty() && target.savedAs.IsEmpty()) {
        target.waiting = source.waiting;
        target.savedAs = source.savedAs;
    }
    source.waiting = CFileSpec();
    source.savedAs = CFileSpec();
    UpdatePortControls(from, HoldsSample(from), WindowShows(from));
    UpdatePortControls(to, HoldsSample(to), !target.waiting.IsEmpty() || !target.savedAs.IsEmpty() || WindowShows(to));
}

void CAnalysisSamplesSubEditor::ReopenKeyedFile()
{
    if (CFileManager* manager = m_list->GetFileManager()) {
        manager->OpenKeyedFile(m_list->GetTypeId());
        if (CContainerPortShell* shell = CContainerPortShell::Installed())
            shell->MakeModelCurrent(manager->GetAttributeText(m_list->GetTypeId()));
    }
}

bool CAnalysisSamplesSubEditor::ChoosePortSamples(int p, bool several)
{
    ReopenKeyedFile();
    if (!m_list->BrowsePortSamples(p, several && !HasPendingNewSample()))
        return false;
    for (int q = 0; q < static_cast<int>(m_ports.size()); ++q)
        if (m_list->IsNewlyAssigned(q))
            OnPortChanged(q);
    for (int q = 0; q < static_cast<int>(m_ports.size()); ++q)
        if (auto sample = m_list->GetSample(q).lock())
            ShowSampleInfo(sample);
    ReportPortChange(true);
    return true;
}

bool CAnalysisSamplesSubEditor::MayDeleteFile(const CFileSpec& file, std::uint16_t heldState) const
{
    if (file.IsEmpty() || !file.Exists() || !m_madeFiles.count(file.GetFullPath().ToUtf8()))
        return false;
    // The document the port held knows its state best; the file's header must agree.
    if (heldState != 0 && heldState != kNoDataState)
        return false;
    CFileManager* manager = m_list->GetFileManager();
    const CStr state = manager ? manager->GetFileAttribute(file, FileAttrId::Status) : CStr();
    return ParseHeaderState(state) == kNoDataState;
}

std::uint16_t CAnalysisSamplesSubEditor::HeldState(int port) const
{
    const auto sample = m_list->GetSample(port).lock();
    return sample ? sample->GetState() : 0;
}

void CAnalysisSamplesSubEditor::ReportPortChange(bool post)
{
    ReportViewErrorState(m_owner);
    if (post)
        PostPortSamplesChanged();
}

void CAnalysisSamplesSubEditor::RemovePortSample(int p)
{
    if (p < 0 || p >= static_cast<int>(m_ports.size()))
        return;
    const CFileSpec file = m_list->GetPortFileSpec(p);
    const std::uint16_t state = HeldState(p);
    m_list->ReleaseSample(p);
    // With the method list, a file this editor made for the port and that still holds no
    // analysis data goes; any other file stays.
    if (m_methodList && MayDeleteFile(file, state)) {
        file.Delete();
        m_madeFiles.erase(file.GetFullPath().ToUtf8());
    }
    m_list->SetSample(p, nullptr);
    OnPortChanged(p);
    ReportPortChange(true);
}

void CAnalysisSamplesSubEditor::NewSampleWindow(int p)
{
    if (p < 0 || p >= static_cast<int>(m_ports.size()))
        return;
    // The New pressed, taken before the port's controls change under the keyboard: the new
    // sample's window hands the keyboard back to it when it closes.
    const QPointer<QWidget> pressed = QApplication::focusWidget();
    RemovePortSample(p);
    ReopenKeyedFile();
    CContainerPortShell* shell = CContainerPortShell::Installed();
    CContainer* window = shell ? shell->OpenNewSampleWindow(m_list->GetTypeId()) : nullptr;
    if (!window || !window->GetDocument())
        return;
    window->SetOpener(pressed);
    Attach(window);
    m_ports[p].waiting = window->GetDocument()->GetFileSpec();
    m_ports[p].savedAs = CFileSpec();
    m_madeFiles.insert(m_ports[p].waiting.GetFullPath().ToUtf8());
    UpdatePortControls(p, false, true);
    window->SetMode(false);
    m_newWindows.emplace_back(window);
}

void CAnalysisSamplesSubEditor::ShowPortSampleWindow(int p)
{
    CContainerPortShell* shell = CContainerPortShell::Installed();
    if (CContainer* window = shell ? shell->FindContainerForFile(m_list->GetPortFileSpec(p)) : nullptr) {
        window->ActivateFrame();
        return;
    }
    if (!HoldsSample(p) || !ValidatePort(p))
        return;
    m_list->ShowPortSample(p);
    ObserveWindowsOfFile(m_list->GetPortFileSpec(p));
    UpdatePortControls(p, true, true);
    ReportPortChange(false);
}

bool CAnalysisSamplesSubEditor::StoreIntoSamples()
{
    for (int p = 0; p < static_cast<int>(m_ports.size()); ++p) {
        if (!m_list->IsValidPort(p))
            continue;
        if (!m_list->CloseWindowOfFile(m_list->GetPortFileSpec(p)))
            return false;
        UpdatePortControls(p, true, false);
    }
    StorePorts();
    return true;
}

bool CAnalysisSamplesSubEditor::CommitSamples()
{
    if (!StoreIntoSamples())
        return false;
    for (int p = 0; p < static_cast<int>(m_ports.size()); ++p)
        if (auto sample = m_list->GetSample(p).lock())
            sample->Save(CFileSpec());
    return true;
}

void CAnalysisSamplesSubEditor::MakeNewSampleSpec(CFileSpec&, const CFileSpec&) {}

void CAnalysisSamplesSubEditor::OnNewSample(const CFileSpec&, const std::shared_ptr<CSampleBase>&) {}

int CAnalysisSamplesSubEditor::OnMethodChosen(zEvent*)
{
    CFileSpec method;
    if (m_methodList && m_methodList->GetSelectedFile(method) && method.Exists())
        ApplyMethod(method);
    return 1;
}

void CAnalysisSamplesSubEditor::ApplyMethod(const CFileSpec& method)
{
    for (int p = 0; p < static_cast<int>(m_ports.size()); ++p) {
        if (!m_list->IsValidPort(p))
            continue;
        const CFileSpec old = m_list->GetPortFileSpec(p);
        if (old.Exists()) {
            const std::uint16_t state = HeldState(p);
            m_list->ReleaseSample(p);
            if (MayDeleteFile(old, state))
                old.Delete();
            LoadPort(p);
        }
        CFileSpec spec;
        if (const CSampleBase* defaults = FindDefaultSampleDocument(m_list->GetTypeId()))
            spec = defaults->GetFileSpec();
        if (CFileSubsystem* files = GetFileSubsystem())
            spec.SetDirectory(files->GetSelectorInfo(kSampleCategory).GetLocation());
        MakeNewSampleSpec(spec, method);
        if (spec.IsEmpty() || spec.Exists())
            continue;  // never written over: an existing file may hold measured data
        m_madeFiles.insert(spec.GetFullPath().ToUtf8());
        m_list->AssignFileToPort(p, spec);
        if (auto sample = m_list->GetSample(p).lock()) {
            if (!sample->InitFromTemplate(method, false)) {
                CLogMessage().FileError(sample->GetLastError(), spec);
                break;
            }
            sample->Save(CFileSpec());
            LoadPort(p);
        }
    }
    ReportPortChange(true);
}

void CAnalysisSamplesSubEditor::ShowSampleInfo(const std::shared_ptr<CSampleBase>& sample)
{
    if (sample && m_owner)
        ShowSampleInformation(*m_owner, *sample);
}

void ShowSampleInformation(CVXBaseView& view, const CSampleBase& sample)
{
    using Controls = CAnalysisSamplesSubEditor;
    const CSampleInformationBase* info = sample.GetSampleInformation();
    if (!info)
        return;
    if (QWidget* comment = view.GetDlgItem(Controls::kCommentControl))
        platform::SetWindowText(comment, ToQString(info->m_comment));
    if (QWidget* line2 = view.GetDlgItem(Controls::kLine2Control))
        platform::SetWindowText(line2, ToQString(info->GetDescription(2)));
    // The service tests' sample information keeps a number and a flag after its own fields.
    const auto* script = dynamic_cast<const IScrSampleFlags*>(info);
    if (QWidget* number = view.GetDlgItem(IScrSampleFlags::kNumberControl))
        platform::SetWindowText(number, script ? QString::number(script->GetNumber()) : QString());
    if (QWidget* flag = view.GetDlgItem(IScrSampleFlags::kFlagControl))
        platform::SetWindowText(flag, script && script->GetFlag() ? ToQString(CStr(IScrSampleFlags::kFlagText))
                                                                  : QStringLiteral(" "));
}

// ---- Button handlers -------------------------------------------------------------------------

namespace {
// Button handlers get the control id; the port is its distance from the row's base id.
int PortOf(zEvent* event, int base) { return event ? static_cast<int>(event->id) - base : -1; }
}  // namespace

int CAnalysisSamplesSubEditor::OnChooseClicked(zEvent* event)
{
    ChoosePortSamples(PortOf(event, kChooseBase), true);
    return 1;
}

int CAnalysisSamplesSubEditor::OnRemoveClicked(zEvent* event)
{
    RemovePortSample(PortOf(event, kRemoveBase));
    return 1;
}

int CAnalysisSamplesSubEditor::OnNewClicked(zEvent* event)
{
    NewSampleWindow(PortOf(event, kNewBase));
    return 1;
}

int CAnalysisSamplesSubEditor::OnShowClicked(zEvent* event)
{
    ShowPortSampleWindow(PortOf(event, kShowBase));
    return 1;
}

// ---- Window and sample events ------------------------------------------------------------------

void CAnalysisSamplesSubEditor::OnDocumentChanged(CContainer*) { RefreshPorts(); }

void CAnalysisSamplesSubEditor::OnSaved(CContainer* window)
{
    const CFileSpec file = window && window->GetDocument() ? window->GetDocument()->GetFileSpec() : CFileSpec();
    for (int p = 0; p < static_cast<int>(m_ports.size()); ++p) {
        if (!file.IsEmpty() && m_list->GetPortFileSpec(p) == file) {
            LoadPort(p);
            return;
        }
    }
}

void CAnalysisSamplesSubEditor::OnCreated(CContainer* window)
{
    const CFileSpec file = window && window->GetDocument() ? window->GetDocument()->GetFileSpec() : CFileSpec();
    std::shared_ptr<CSampleBase> first;
    for (int p = 0; p < static_cast<int>(m_ports.size()); ++p) {
        if (file.IsEmpty() || m_ports[p].waiting != file)
            continue;
        m_list->AssignFileToPort(p, file);
        m_ports[p].waiting = CFileSpec();
        m_ports[p].savedAs = CFileSpec();
        OnNewSample(file, m_list->GetSample(p).lock());
        OnPortChanged(p);
        UpdatePortControls(p, HoldsSample(p), true);
        ReportPortChange(false);
        if (!first)
            first = m_list->GetSample(p).lock();
    }
    if (first)
        ShowSampleInfo(first);
}

void CAnalysisSamplesSubEditor::OnReplaced(CContainer* oldWindow, CContainer* newWindow)
{
    if (!oldWindow || !newWindow || !oldWindow->GetDocument() || !newWindow->GetDocument())
        return;
    const CFileSpec newFile = newWindow->GetDocument()->GetFileSpec();
    if (!newFile.HasExtensionOf(kSampleWildcard))
        return;
    const CFileSpec oldFile = oldWindow->GetDocument()->GetFileSpec();
    for (SPort& port : m_ports) {
        if (!port.waiting.IsEmpty() && port.waiting == oldFile) {
            port.waiting = CFileSpec();
            port.savedAs = newFile;
        }
    }
    Attach(newWindow);
}

void CAnalysisSamplesSubEditor::OnClosed(CContainer* window)
{
    const CFileSpec file = window && window->GetDocument() ? window->GetDocument()->GetFileSpec() : CFileSpec();
    // Decided before the ports change: a port letting go of the window's document deletes it.
    const bool giveBack = TakeBackNewWindow(window);
    m_attached.erase(std::remove(m_attached.begin(), m_attached.end(), QPointer<CContainer>(window)),
                     m_attached.end());
    std::shared_ptr<CSampleBase> first;
    for (int p = 0; p < static_cast<int>(m_ports.size()); ++p) {
        SPort& port = m_ports[p];
        const bool hadSavedAs = !port.savedAs.IsEmpty();
        if (hadSavedAs) {
            const CFileSpec savedAs = port.savedAs;
            port.waiting = CFileSpec();
            port.savedAs = CFileSpec();
            if (savedAs == file) {
                // The closing window saved it under this name and holds it until it is gone.
                AssignOnceClosed(p, savedAs);
            } else {
                m_list->AssignFileToPort(p, savedAs);
                // A sample came to the port, as when a file is chosen: the page takes its values.
                OnPortChanged(p);
            }
        }
        if (!file.IsEmpty() && port.waiting == file) {
            port.waiting = CFileSpec();
            port.savedAs = CFileSpec();
            // A new sample saved under the name its window gave it is the port's sample
            // (its window is no longer untitled); one never saved is given up.
            if (!window->IsUntitled() && file.Exists()) {
                AssignOnceClosed(p, file);
            } else if (!HoldsSample(p)) {
                window->SetMode(true);
            }
        }
        if (!file.IsEmpty() && m_list->GetPortFileSpec(p) == file) {
            // The window goes: the list opens its own copy of the file again.
            m_list->ReleaseSample(p);
            m_list->OpenPortSample(p, file, kWritingMode, true, 0);
            LoadPort(p);
        }
        UpdatePortControls(p, HoldsSample(p), WindowShows(p) && !(file == m_list->GetPortFileSpec(p)));
        ReportPortChange(false);
        if (hadSavedAs && WindowShows(p))
            ObserveWindowsOfFile(m_list->GetPortFileSpec(p));
        if (!first)
            first = m_list->GetSample(p).lock();
    }
    if (giveBack)
        window->SetMode(true);
    if (first)
        ShowSampleInfo(first);
}

void CAnalysisSamplesSubEditor::AssignOnceClosed(int p, const CFileSpec& file)
{
    // The closing window still holds its document and the file: the port opens it once
    // the window is gone, unless the port was given another sample meanwhile.
    QWidget* context = m_owner ? m_owner->GetWnd() : nullptr;
    if (!context)
        return;
    QMetaObject::invokeMethod(
        context,
        [this, p, file] {
            if (!m_list->GetPortFileSpec(p).IsEmpty() || !m_ports[p].waiting.IsEmpty())
                return;
            if (!m_list->AssignFileToPort(p, file))
                return;
            OnPortChanged(p);
            ShowSampleInfo(m_list->GetSample(p).lock());
            ReportPortChange(true);
        },
        Qt::QueuedConnection);
}

void CAnalysisSamplesSubEditor::OnSampleWritten(const CFileSpec& attached, const CFileSpec& written)
{
    if (written.HasExtensionOf(kSampleWildcard) || written.HasExtensionOf(kMethodWildcard))
        return;
    for (int p = 0; p < static_cast<int>(m_ports.size()); ++p) {
        SPort& port = m_ports[p];
        if (WindowShows(p) && m_list->GetPortFileSpec(p) == attached) {
            port.waiting = CFileSpec();
            port.savedAs = written == attached ? CFileSpec() : written;
            LoadPort(p);
            PostPortSamplesChanged();
        } else if (!port.waiting.IsEmpty() && port.waiting == attached) {
            port.waiting = CFileSpec();
            port.savedAs = written;
        }
    }
}
