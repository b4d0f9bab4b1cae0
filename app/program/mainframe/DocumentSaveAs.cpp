#include "app/program/mainframe/DocumentSaveAs.h"

#include <set>

#include "app/program/mainframe/DocumentWindowServices.h"
#include "app/program/mainframe/FileCommandConstants.h"
#include "app/mainframe/MainFrameBase.h"
#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "storage/accounts/SignedInAccount.h"
#include "storage/attributes/FileAttr.h"
#include "storage/files/FileNotWritable.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/container/ContainerServices.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/CoordSubset.h"
#include "storage/sections/DocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleFileProposal.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileTypeTitles.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr const char* kDocumentSaveAsObjectName = "DocumentSaveAs";
constexpr int kSampleSelectKind = 15;
constexpr int kOtherSelectKind = 16;
// The mode the old window's document keeps its own file in once the new file has taken
// its place.
constexpr int kKeepOldFileMode = 9;

void Warn(unsigned id, const CStr& text)
{
    CLogMessage().Warning(CStr(LoadFormat(id) % text));
}

}  // namespace

CDocumentSaveAs::CDocumentSaveAs(CMainFrameBase& frame) : QObject(&frame), m_frame(frame)
{
    setObjectName(kDocumentSaveAsObjectName);
}

void CDocumentSaveAs::RegisterCommandHandler()
{
    SEventHandler entry;
    entry.kind = kEventMenuCommand;
    entry.listener = &m_frame;
    entry.idFirst = entry.idLast = kSaveAsCommand;
    entry.handler = [this](zEvent* event) { return SaveAsActiveDocument(event); };
    m_frame.GetMainMenu().AddHandler(entry);
}

int CDocumentSaveAs::SaveAsActiveDocument(zEvent*)
{
    CContainer* window = m_frame.GetActiveContainer();
    if (!window || !window->GetDocument())
        return 1;
    if (window->HasError()) {
        CLogMessage().Warning(kFieldInError);
        return 1;
    }
    const CFileSpec file = window->GetDocument()->GetFileSpec();
    if (!m_frame.FindDocumentType(file.GetFullPath(), nullptr).second) {
        Warn(kUnknownType, file.GetFileName());
        return 1;
    }
    if (CContainer* own = m_frame.GetActiveContainer(0, true); own && own->GetDocument())
        window = own;

    switch (SaveContainerAs(window, true)) {
    case kSavedToSameFile:
        if (window->IsUntitled())
            window->SetUntitled(false);
        break;
    case kSavedToOtherFile:
        // The new window has taken its place; nothing is left unsaved in the old one.
        window->Close(false);
        m_frame.update();
        break;
    default:
        break;
    }
    return 1;
}

bool CDocumentSaveAs::SaveContainerAsIfRegistered(CContainer& container, bool replace)
{
    CCoordSubset* document = container.GetDocument();
    if (!document)
        return false;
    // The user asked for the save: one that cannot happen says why.
    if (!m_frame.FindDocumentType(document->GetFileSpec().GetFullPath(), document).second) {
        Warn(kUnknownType, document->GetFileSpec().GetFileName());
        return false;
    }
    const EResult result = SaveContainerAs(&container, replace);
    return result == kSavedToSameFile || result == kSavedToOtherFile;
}

bool CDocumentSaveAs::MaySaveAs(const CFileSpec& file) const
{
    if (!IsOptionSet(kUserAccountsOption))
        return true;
    const CFileSubsystem* files = GetFileSubsystem();
    if (files && files->GetUserType() == 1)
        return true;
    return m_frame.FindDocumentType(file.GetFullPath(), nullptr).first == kSampleType;
}

CDocumentSaveAs::EResult CDocumentSaveAs::SaveContainerAs(CContainer* container, bool replace)
{
    if (!container)
        return kNotSaved;
    // Taken before anything moves the focus: the file dialog takes it while it is up.
    const SReplacedWindowPlace place = PlaceOfWindow(*container);
    container->ActivateFrame();
    CCoordSubset* document = container->GetDocument();
    if (!document)
        return kNotSaved;
    const CFileSpec current = document->GetFileSpec();
    if (!m_frame.FindDocumentType(current.GetFullPath(), document).second) {
        Warn(kUnknownType, current.GetFileName());
        return kNotSaved;
    }

    const CFileSpec chosen = ChooseSaveAsFile(*document);
    if (chosen.IsEmpty())
        return kNotSaved;
    if (!MaySaveAs(chosen)) {
        CLogMessage().Warning(CStr(LoadFormat(kSampleOnly) % chosen.GetFileName() % GetUserDescription()));
        return kNotSaved;
    }
    CFileManager* manager = document->GetFileManager();
    // Another window holds that file: writing it under that window would lose its data.
    if (!(chosen == current) && ((manager && manager->IsOpen(chosen)) || m_frame.IsFileOpen(chosen))) {
        Warn(kOpenElsewhere, chosen.GetFileName());
        return kNotSaved;
    }
    if (m_exporter) {
        const int exported = m_exporter(*document, chosen);
        if (exported >= 0)
            return exported > 0 ? kExported : kNotSaved;
    }

    const auto [type, found] = m_frame.FindDocumentType(chosen.GetFullPath(), document);
    if (!found) {
        Warn(kUnknownType, chosen.GetFileName());
        return kNotSaved;
    }
    CCoordSubset* saved = document;
    if (!document->IsFileTypeCompatible(type)) {
        saved = document->FindDescendant(type);
        if (!saved)
            return kNotSaved;
    }
    // Nothing is tried where nothing can be written: one message says why.
    if (!chosen.IsWritable(false)) {
        CLogMessage().Warning(FileNotWritableMessage(chosen));
        return kNotSaved;
    }
    if (!saved->Save(chosen)) {
        Warn(chosen.IsWritable(false) ? kNotWritten : kReadOnly, chosen.GetFullPath());
        return kNotSaved;
    }
    ForgetFileAttributes(chosen.GetFullPath());

    if (chosen == current) {
        container->SetModified(false);
        container->NotifyDocumentChanged();
        return kSavedToSameFile;
    }

    // Stamp the new file with its type, so that listings and later opens know it.
    if (manager) {
        const CStr identity = manager->GetAttributeText(saved->GetBlockId());
        CSubsetFile* file = saved->GetParent() ? nullptr : saved->GetFile();
        if (file) {
            if (file->GetAttribute(FileAttrId::Identity) != identity)
                file->SetAttribute(FileAttrId::Identity, identity);
            file->Commit();
        }
        manager->SetCachedAttribute(chosen, FileAttrId::Identity, identity);
    }
    if (replace) {
        const CFileSubsystem* files = GetFileSubsystem();
        if (!saved->GetParent() && (!files || files->FindRegisteredSubset(type) != saved))
            saved->Rebind(current, kKeepOldFileMode);
        CCoordSubset* fresh = ReplaceContainerDocument(*container, type, chosen, place);
        // A section saved alone: the new document writes its own complete file.
        if (fresh && type != document->GetBlockId())
            fresh->Save(chosen);
    }
    return kSavedToOtherFile;
}

CFileSpec CDocumentSaveAs::ChooseSaveAsFile(CCoordSubset& document)
{
    return m_chooser ? m_chooser(document) : RunFileSelector(document);
}

CFileSpec CDocumentSaveAs::ProposeSaveAsFile(CCoordSubset& document) const
{
    CFileSpec proposal = document.GetFileSpec();
    if (m_frame.IsDocumentFile(proposal)) {
        // An untitled sample proposes the name its sample id suggests.
        const auto* sample = dynamic_cast<const CGasAdsSample*>(&document);
        if (const CContainer* top = m_frame.GetActiveContainer(); sample && top && top->IsUntitled())
            ProposeSampleFile(*sample, proposal);
    } else if (!document.GetName().IsEmpty()) {
        // A document with a name of its own proposes it, dots and all ("N2 at 77.3 K"):
        // SetName would take it for a file name and cut it at its last dot.
        proposal.SetNameFromPath(document.GetName());
    }
    return proposal;
}

CFileSpec CDocumentSaveAs::RunFileSelector(CCoordSubset& document)
{
    const CFileSpec proposal = ProposeSaveAsFile(document);
    CFileSubsystem* files = GetFileSubsystem();
    CFileSelectorInfo* info = nullptr;
    int kind = kOtherSelectKind;
    if (m_frame.IsDocumentFile(proposal)) {
        kind = kSampleSelectKind;
        if (files)
            info = &files->GetSelectorInfo(kSampleCategory);
    } else {
        if (proposal.HasExtensionOf(CStr(u"*.MTH")))
            kind = kSampleSelectKind;
        const std::set<std::int32_t> types = m_frame.GetSaveAsFileTypes(&document);
        if (files && !types.empty())
            info = &files->GetSelectorInfoForType(*types.begin());
    }
    SFileSelectType selectType;
    GetFileSelectType(selectType, kind);
    // A method or a conditions file is not saved under the sample's title of its kind.
    TitleSelectionForType(selectType, proposal.GetFullPath(), true);
    CFileSelector selector(selectType, proposal.GetFullPath(), info, 0, CStr(), &m_frame);
    m_frame.AddSaveAsFilters(&document, &selector);
    if (!selector.OnOK() || selector.IsCancelled() || selector.GetSelection().empty())
        return CFileSpec();
    return CFileSpec(selector.GetFirstSelection());
}

CCoordSubset* CDocumentSaveAs::ReplaceContainerDocument(CContainer& container, std::uint16_t type,
                                                        const CFileSpec& file, const SReplacedWindowPlace& place)
{
    m_frame.setUpdatesEnabled(false);

    container.SetModified(false);
    // An untitled window has no file of its own left to show: it goes after its save.
    if (container.IsUntitled() || container.NeedsSaveAs())
        container.SetCloseAfterSave();

    CCoordSubset* fresh = nullptr;
    CContainer* window = nullptr;
    CFileManager* manager = container.GetDocument() ? container.GetDocument()->GetFileManager() : nullptr;
    if (manager) {
        std::unique_ptr<CCoordSubset> document = CreateDocument(*manager, type, file, kNewDocumentMode, 1);
        if (document && document->IsOpen())
            window = document->OpenWindow();
        if (window)
            fresh = document.release();  // the window owns it
    }
    if (!window) {
        m_frame.setUpdatesEnabled(true);
        CLogMessage().Warning(CStr(LoadFormat(CDocumentWindowServices::kCannotCreateDocument) % file.GetFileName()));
        return nullptr;
    }
    container.NotifyReplaced(window);
    window->RefreshAll();
    // The user goes on in the new window as in the old one, which closes behind it.
    TakeOverPlace(*window, place);
    // The new window shows the file just written: its pages' reloading (a list choosing its
    // row again) changed nothing the user would be asked to save.
    window->SetModified(false);
    m_frame.setUpdatesEnabled(true);
    window->NotifyDocumentChanged();
    return fresh;
}

CDocumentSaveAs& BindDocumentSaveAs(CMainFrameBase& frame)
{
    if (CDocumentSaveAs* saveAs = FindDocumentSaveAs(frame))
        return *saveAs;
    auto* saveAs = new CDocumentSaveAs(frame);
    saveAs->RegisterCommandHandler();
    return *saveAs;
}

CDocumentSaveAs* FindDocumentSaveAs(const CMainFrameBase& frame)
{
    // Only this file names its object so: the cast is safe.
    return static_cast<CDocumentSaveAs*>(
        frame.findChild<QObject*>(kDocumentSaveAsObjectName, Qt::FindDirectChildrenOnly));
}
