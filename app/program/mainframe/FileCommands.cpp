#include "app/program/mainframe/FileCommands.h"

#include <memory>
#include <optional>

#include "app/defaults/Defaults.h"
#include "app/program/mainframe/DocumentTypeQueries.h"
#include "app/program/mainframe/DocumentWindowServices.h"
#include "app/program/mainframe/FileCommandConstants.h"
#include "app/mainframe/MainFrameBase.h"
#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "storage/cache/DeclinedBuilds.h"
#include "storage/files/FileTypeData.h"
#include "storage/files/ProgramFileKinds.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/sections/CoordSubset.h"
#include "storage/sections/DocumentTypes.h"
#include "sample/base/NewSampleSteps.h"
#include "sample/base/SampleNaming.h"
#include "storage/sections/SampleDocumentOps.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/menus/zMenu.h"

namespace {

constexpr const char* kFileCommandsObjectName = "FileCommands";
constexpr int kOpenMode = 4;
constexpr int kMethodType = 338;
constexpr int kCompactPathLength = 54;
constexpr std::uint16_t kStateAttribute = 3;
constexpr std::uint16_t kModelAttribute = 0;
// Status codes of a sample whose opening failed.
constexpr int kFailedStatusA = 4;
constexpr int kFailedStatusB = 5;

// The model texts of the maker's other instruments that the open command compares: files
// of an older member of this family take this family's text, and files of the
// high-pressure line are noted when this program's default sample is of this family.
const char16_t* const kOlderModel = u"V720";
const char16_t* const kOlderModelReplacement = u"V740";
const char16_t* const kFamilyModels[] = {u"V740", u"V745"};
const char16_t* const kOtherLineModels[] = {u"V780", u"V785"};

template <std::size_t N>
bool IsOneOf(const CStr& text, const char16_t* const (&texts)[N])
{
    for (const char16_t* candidate : texts) {
        if (text == CStr(candidate))
            return true;
    }
    return false;
}

// Attribute 3 empty or "0" means the file never got a state.
bool HasNoState(const CStr& text)
{
    const std::string narrow = text.ToUtf8();
    return narrow.empty() || narrow == "0";
}

}  // namespace

CFileCommands::CFileCommands(CMainFrameBase& frame) : QObject(&frame), m_frame(frame)
{
    setObjectName(kFileCommandsObjectName);
}

void CFileCommands::RegisterCommandHandlers()
{
    SEventHandler entry;
    entry.kind = kEventMenuCommand;
    entry.listener = &m_frame;
    entry.idFirst = entry.idLast = kOpenSampleFilesCommand;
    entry.handler = [this](zEvent* event) { return OpenSampleFiles(event); };
    m_frame.GetMainMenu().AddHandler(entry);
    entry.idFirst = entry.idLast = kNewSampleCommand;
    entry.handler = [this](zEvent* event) { return NewSample(event); };
    m_frame.GetMainMenu().AddHandler(entry);
}

// ---- New sample --------------------------------------------------------------------------------

int CFileCommands::NewSample(zEvent*)
{
    bool chosen = false;
    const std::uint16_t type = ChooseSampleType(m_frame, chosen);
    if (!chosen)
        return 0;
    CreateAndShowDocument(type);
    return 1;
}

CContainer* CFileCommands::CreateAndShowDocument(std::uint16_t type)
{
    // The new document looks its adsorptives up in their library folder, once for each of
    // its conditions' gases, and its window fills the lists of its forms from the same
    // folder: a No to building that folder's cache holds until the window is up.
    const CDeclinedBuildScope declined;
    CDocumentWindowServices& services = BindDocumentWindowServices(m_frame);
    std::unique_ptr<CCoordSubset> document = services.NewDocument(type);
    return document ? services.ShowNewDocument(std::move(document)) : nullptr;
}

// ---- Open or create sample files ---------------------------------------------------------------

CFileSpec CFileCommands::MakeProposal() const
{
    CFileSpec proposal;
    if (CFileSubsystem* files = GetFileSubsystem()) {
        const SFileTypeEntry& sampleType = CFileTypeData().FindType(SamplePattern());
        proposal = files->GetSelectorInfoForType(sampleType.typeId).GetLocationSpec();
        proposal.SetFileName(SamplePattern());
        if (const CCoordSubset* defaultDocument = files->FindRegisteredSubset(0))
            MakeNextSampleFileSpec(proposal, defaultDocument->GetBlockId());
        return proposal;
    }
    proposal.SetFileName(SamplePattern());
    return proposal;
}

std::vector<CStr> CFileCommands::RunFileSelector(const CFileSpec& proposal)
{
    CFileSubsystem* files = GetFileSubsystem();
    SFileSelectType type;
    GetFileSelectType(type, kOpenSelectKind);
    type.LoadTitle(kOpenSampleTitle);
    type.SetColumn5(1);
    type.SetColumn6(1);
    CFileSelector selector(type, proposal.GetFullPath(), files ? &files->GetSelectorInfo(CDocumentWindowServices::kSampleCategory) : nullptr, 0,
                           CStr(), &m_frame);
    m_frame.AddOpenFileFilters(&selector);
    if (!selector.OnOK() || selector.IsCancelled())
        return {};
    return selector.GetSelection();
}

int CFileCommands::OpenSampleFiles(zEvent*)
{
    // A No to building a folder's cache, in the selection or while a chosen file is made a
    // document and its window fills its lists, holds until the last chosen file is shown.
    const CDeclinedBuildScope declined;
    const CFileSpec proposal = MakeProposal();
    const std::vector<CStr> chosen = m_chooser ? m_chooser(proposal) : RunFileSelector(proposal);
    // Only the proposed name itself, chosen alone, makes the next sample of the default.
    const bool proposalTaken = chosen.size() == 1 && chosen.front() == proposal.GetFullPath();
    for (const CStr& path : chosen)
        OpenChosenFile(CFileSpec(path), proposalTaken);
    return 1;
}

void CFileCommands::OpenChosenFile(const CFileSpec& file, bool proposalTaken)
{
    if (CContainer* shown = m_frame.FindContainerForFile(file)) {
        m_frame.ActivateContainer(shown);
        return;
    }
    CFileSubsystem* files = GetFileSubsystem();
    if (!files)
        return;
    CDocumentWindowServices& services = BindDocumentWindowServices(m_frame);
    std::unique_ptr<CCoordSubset> document;
    if (!file.Exists()) {
        std::uint16_t type = 0;
        if (!services.GetDocumentTypeOfFile(type, file))
            return;
        document = CreateDocument(files->GetFileManager(), type, file, kOpenMode, 1);
        if (document && document->IsOpen() && document->GetFile())
            services.AddOpenFileAttributes(file.GetFullPath(), document->GetFile()->GetAttributes());
        else
            document.reset();
    } else if (files->FindRegisteredSubsetId(file) != 0) {
        // A default document is edited in place: the subsystem keeps it.
        CCoordSubset* defaultDocument = files->FindRegisteredSubset(files->FindRegisteredSubsetId(file));
        if (defaultDocument && defaultDocument->IsOpen()) {
            if (CContainer* window = defaultDocument->OpenWindow())
                window->SetMode(false);
        }
        return;
    } else if (RefusesOtherKindOfFile(file)) {
        return;
    } else {
        document = OpenDocument(files->GetFileManager(), file, kOpenMode, 1);
        if (!document || !document->IsOpen()) {
            CLogMessage().Warning(CStr(LoadFormat(kCannotOpen) % file.GetCompactPath(kCompactPathLength)));
        } else if (CSubsetFile* stored = document->GetFile();
                   stored && HasNoState(stored->GetAttribute(kStateAttribute)) && !file.HasExtensionOf(SamplePattern())) {
            // Files other than samples that never got a state are shown as "new". The state
            // is the open document's only: opening writes nothing, and the file takes it with
            // the user's next save.
            stored->SetAttribute(kStateAttribute, CStr(u"8"));
        }
    }
    if (!document)
        return;

    const bool sample = IsSampleDocument(*document);
    if (sample && document->IsOpen()) {
        CCoordSubset* defaultDocument = files->FindRegisteredSubset(0);
        if (proposalTaken && defaultDocument && document->GetBlockId() == defaultDocument->GetBlockId()) {
            AdvanceDefaultSampleId(*defaultDocument, true);
            StartSampleFromDefault(*document);
        }
        const CDefaults* defaults = GetDefaults();
        if (defaults && defaults->GetDefaultPattern(document->GetBlockId()) != defaults->GetDefaultPattern(kMethodType))
            ApplySampleIdentification(*document, CStr());
    }
    if (document->IsOpen()) {
        if (document->OpenWindow()) {
            // The window owns the document now.
            CCoordSubset* shown = document.release();
            CheckModelOfFile(*shown);
        } else {
            // The user chose the file: one that shows no window is not silently dropped.
            CLogMessage().Warning(
                CStr(LoadFormat(CDocumentWindowServices::kCannotCreateDocument) % file.GetFileName()));
        }
        return;
    }
    if (sample) {
        const int status = SampleStatusCodeOf(*document);
        if (status == kFailedStatusA || status == kFailedStatusB)
            CLogMessage().Warning(
                CStr(LoadFormat(CDocumentWindowServices::kCannotCreateDocument) % file.GetName()));
    }
}

bool CFileCommands::RefusesOtherKindOfFile(const CFileSpec& file) const
{
    const std::uint16_t named = m_frame.FindDocumentType(file.GetFullPath(), nullptr).first;
    CFileSubsystem* files = GetFileSubsystem();
    if (named == 0 || !files)
        return false;
    const std::optional<std::uint16_t> held = ReadDocumentTypeOfFile(files->GetFileManager(), file);
    CStr what;
    if (held && IsOtherKindOfFile(*held, named))
        what = DocumentKindName(*held);
    else if (const SProgramFileKind* kind = held ? nullptr : FindProgramFileKind(file.GetFullPath().ToUtf8()))
        what = CStr(kind->kindName);
    if (what.IsEmpty())
        return false;
    CLogMessage().Warning(CStr(LoadFormat(kOtherKindFile) % file.GetFileName() % what % DocumentKindName(named)));
    return true;
}

void CFileCommands::CheckModelOfFile(CCoordSubset& document) const
{
    CSubsetFile* stored = document.GetFile();
    if (!stored)
        return;
    CStr model = stored->GetAttribute(kModelAttribute);
    if (model == CStr(kOlderModel)) {
        model = CStr(kOlderModelReplacement);
        stored->SetAttribute(kModelAttribute, model);
    }
    CFileSubsystem* files = GetFileSubsystem();
    const CCoordSubset* defaultDocument = files ? files->FindRegisteredSubset(0) : nullptr;
    if (!defaultDocument || !defaultDocument->GetFile())
        return;
    const CStr defaultModel = defaultDocument->GetFile()->GetAttribute(kModelAttribute);
    if (IsOneOf(defaultModel, kFamilyModels) && IsOneOf(model, kOtherLineModels))
        CLogMessage().Warning(CStr(LoadFormat(kOtherModelFile) % defaultModel));
}

// ---- The frame's file commands -------------------------------------------------------------------

CFileCommands& BindFileCommands(CMainFrameBase& frame)
{
    if (CFileCommands* commands = FindFileCommands(frame))
        return *commands;
    auto* commands = new CFileCommands(frame);
    commands->RegisterCommandHandlers();
    return *commands;
}

CFileCommands* FindFileCommands(const CMainFrameBase& frame)
{
    // Only this file names its object so: the cast is safe.
    return static_cast<CFileCommands*>(frame.findChild<QObject*>(kFileCommandsObjectName, Qt::FindDirectChildrenOnly));
}
