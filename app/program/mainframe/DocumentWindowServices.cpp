/*
 * Creates new documents from the stored defaults, opens their windows and answers the frame's menu
 * commands for report windows and for editing a default sample. NewDocument hands its caller a
 * document it still owns, and ShowNewDocument passes that ownership on to the window. Attributes
 * of files not yet written sit in the file layer's table, which is emptied when the services
 * object goes. BindDocumentWindowServices makes the object as a child of the frame and binds the
 * report handlers after the save-as, an order the command handling depends on.
 */
#include "app/program/mainframe/DocumentWindowServices.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <algorithm>

#include "app/program/mainframe/DocumentSaveAs.h"
#include "app/program/mainframe/DocumentTypeQueries.h"
#include "app/program/mainframe/FileCommandConstants.h"
#include "app/mainframe/MainFrameBase.h"
#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/frame/ReportFrameList.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/cache/UnsavedAttributes.h"
#include "storage/files/FileTypeData.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/container/ContainerServices.h"
#include "storage/sections/CoordSubset.h"
#include "storage/sections/DocumentTypes.h"
#include "sample/base/NewSampleSteps.h"
#include "sample/base/SampleNaming.h"
#include "storage/sections/SampleDocumentOps.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// FindDocumentWindowServices looks the object up by this name and casts without a type check, so
// no other direct child of the frame may carry it.
constexpr const char* kDocumentWindowServicesObjectName = "DocumentWindowServices";

void WarnCannotCreate(const CFileSpec& file)
{
    CLogMessage().Warning(CStr(LoadFormat(CDocumentWindowServices::kCannotCreateDocument) % file.GetName()));
}

}  // namespace

CDocumentWindowServices::CDocumentWindowServices(CMainFrameBase& frame) : QObject(&frame), m_frame(frame)
{
    setObjectName(kDocumentWindowServicesObjectName);
    // The lambda keeps a reference to the frame, which holds because this object is the frame's
    // child and goes with it.
    m_chooseSampleType = [&frame] {
        bool chosen = false;
        const std::uint16_t type = ChooseSampleTypeForFile(frame, chosen);
        return chosen ? type : std::uint16_t{0};
    };
}

CDocumentWindowServices::~CDocumentWindowServices()
{
    // The documents not yet written go with the frame's windows.
    ClearUnsavedAttributes();
}

void CDocumentWindowServices::RegisterCommandHandlers()
{
    zMenu& menu = m_frame.GetMainMenu();
    SEventHandler entry;
    entry.kind = kEventMenuCommand;
    entry.listener = &m_frame;
    entry.idFirst = entry.idLast = kCloseAllReportsCommand;
    entry.handler = [this](zEvent* event) { return OnCloseAllReports(event); };
    menu.AddHandler(entry);
    entry.idFirst = entry.idLast = kEditDefaultSampleCommand;
    entry.handler = [this](zEvent* event) { return OnEditDefaultSample(event); };
    menu.AddHandler(entry);
}

// ---- Report windows ------------------------------------------------------------------------

void CDocumentWindowServices::RegisterReportWindowHandlers()
{
    SEventHandler entry;
    entry.kind = kEventMenuCommand;
    entry.listener = &m_frame;
    entry.idFirst = entry.idLast = CMainFrameBase::kSaveCommand;
    entry.handler = [this](zEvent* event) { return OnSaveReport(event); };
    m_frame.GetMainMenu().AddHandler(entry);
    // The handler set for Save stays in the entry, so both commands reach OnSaveReport, which
    // tells them apart by the event's id.
    entry.idFirst = entry.idLast = CMainFrameBase::kSaveAsCommand;
    m_frame.GetMainMenu().AddHandler(entry);
    entry.idFirst = entry.idLast = CMainFrameBase::kCloseCommand;
    entry.handler = [this](zEvent* event) { return OnCloseReport(event); };
    m_frame.GetMainMenu().AddHandler(entry);
}

int CDocumentWindowServices::OnSaveReport(zEvent* event)
{
    // The active window is looked up at each command. Answering 0 when it is no report leaves Save
    // and Save As to the document handlers.
    CReportFrame* report = FindActiveReportFrame(m_frame);
    if (!report)
        return 0;
    report->OnCommand(event->id == CMainFrameBase::kSaveCommand ? CReportFrame::kSaveCommand
                                                                 : CReportFrame::kSaveAsCommand);
    return 1;
}

int CDocumentWindowServices::OnCloseReport(zEvent*)
{
    CReportFrame* report = FindActiveReportFrame(m_frame);
    if (!report)
        return 0;
    // Posted, as Close All Reports does: the window may still be handling what led here.
    report->PostClose();
    return 1;
}

int CDocumentWindowServices::OnCloseAllReports(zEvent*)
{
    // Posted, not closed at once: a report window may still be handling what led here.
    for (CReportFrame* frame : GetReportFrames())
        frame->PostClose();
    return 1;
}

// ---- Attributes of files not written yet -------------------------------------------------------

void CDocumentWindowServices::AddOpenFileAttributes(const CStr& fullPath, const CFAttrGroup& group)
{
    KeepUnsavedAttributes(fullPath, group);
}

void CDocumentWindowServices::ForgetOpenFile(const CStr& fullPath)
{
    ForgetUnsavedAttributes(fullPath);
}

const CFAttrGroup* CDocumentWindowServices::FindOpenFileAttributes(const CStr& fullPath) const
{
    return FindUnsavedAttributes(fullPath);
}

// ---- New documents -------------------------------------------------------------------------

std::unique_ptr<CCoordSubset> CDocumentWindowServices::NewDocument(std::uint16_t type)
{
    // The steps build on each other: the type's wildcard gives the folder, the wildcard in that
    // folder becomes a file name, and the document is created under that name. Only then does a
    // sample get its id and identification.
    CFileSubsystem* files = GetFileSubsystem();
    // A new document is named as a file of its own type, in that type's folder: a file
    // name of another type (a service test named as a sample) leaves its Save As nothing
    // to save it as.
    CStr pattern = m_frame.GetDocTypeWildcard(type);
    // A type without a wildcard of its own is named and placed like a sample.
    if (pattern.IsEmpty())
        pattern = SamplePattern();
    CFileSpec spec;
    if (files) {
        // The folder comes from the file type that the wildcard belongs to; a wildcard of no known
        // file type falls back to the sample folder.
        const std::int32_t fileType = CFileTypeData().FindType(pattern).typeId;
        spec = fileType != FileTypeId::None ? files->GetSelectorInfoForType(fileType).GetLocationSpec()
                                            : files->GetSelectorInfo(kSampleCategory).GetLocationSpec();
    }
    // The name is still a wildcard here; the next call works it in place into the file name the
    // document gets.
    spec.SetFileName(pattern);
    MakeNextSampleFileSpec(spec, type);
    // Tested only now, so that the warning can give the file name that was worked out.
    if (!files) {
        WarnCannotCreate(spec);
        return nullptr;
    }
    // The newest stored default, whatever another window or program wrote since.
    CCoordSubset* defaultDocument = files->FindRegisteredSubset(type);
    if (defaultDocument && defaultDocument->GetFile())
        defaultDocument->GetFile()->Reopen();

    std::unique_ptr<CCoordSubset> document = CreateDocument(files->GetFileManager(), type, spec, kNewDocumentMode, 1);
    if (document && document->IsOpen() && defaultDocument && IsSampleDocument(*document)) {
        // The id is advanced in the default document first, because the new sample is then started
        // from the default. Other document types, and documents that did not open, skip all three
        // steps.
        AdvanceDefaultSampleId(*defaultDocument, true);
        StartSampleFromDefault(*document);
        ApplySampleIdentification(*document, CStr());
    }
    // Only a missing document warns here. One that was made but is not open is returned as it is,
    // and ShowNewDocument then deletes it with the same warning.
    if (!document)
        WarnCannotCreate(spec);
    return document;
}

CContainer* CDocumentWindowServices::ShowNewDocument(std::unique_ptr<CCoordSubset> document)
{
    // No message for null: NewDocument has already given the warning.
    if (!document)
        return nullptr;
    // A copy, since the warning at the end needs the name after the document has been deleted.
    const CFileSpec file = document->GetFileSpec();
    if (document->IsOpen()) {
        if (const CSubsetFile* stored = document->GetFile())
            AddOpenFileAttributes(file.GetFullPath(), stored->GetAttributes());
        // Ownership is released only once a window exists; until then the pointer still deletes
        // the document on the way out.
        if (CContainer* window = document->OpenWindow()) {
            // The window owns the document now.
            (void)document.release();
            window->SetUntitled(true);
            return window;
        }
    }
    document.reset();
    WarnCannotCreate(file);
    return nullptr;
}

bool CDocumentWindowServices::GetDocumentTypeOfFile(std::uint16_t& type, const CFileSpec& file) const
{
    bool chosen = false;
    // More than a query despite the const: an accepted file also opens its group's keyed file and
    // selects the type's options, and the user may be asked to pick a group.
    const std::uint16_t found = ChooseDocumentType(m_frame, file, false, chosen);
    // A type exactly when the file was accepted.
    type = chosen ? found : 0;
    return chosen;
}

// ---- Edit the default sample ---------------------------------------------------------------

std::vector<CCoordSubset*> CDocumentWindowServices::RegisteredDefaultDocuments() const
{
    std::vector<CCoordSubset*> documents;
    CFileSubsystem* files = GetFileSubsystem();
    if (!files)
        return documents;
    // Every registered document type may have a default document registered under its id;
    // an id without one answers the general default, listed once.
    for (const auto& [typeId, type] : GetDocumentTypes()) {
        // Documents are compared by address. If types 300 and 301 both answer the general default,
        // the second finds it in the list and adds nothing.
        CCoordSubset* document = files->FindRegisteredSubset(typeId);
        if (document && std::find(documents.begin(), documents.end(), document) == documents.end())
            documents.push_back(document);
    }
    // Id 0 is asked for separately, so the general default is listed even when each type has a
    // default of its own.
    if (CCoordSubset* general = files->FindRegisteredSubset(0);
        general && std::find(documents.begin(), documents.end(), general) == documents.end())
        documents.push_back(general);
    return documents;
}

int CDocumentWindowServices::OnEditDefaultSample(zEvent*)
{
    // A default already shown in a window is brought to the front and no type is asked for. With
    // several shown, the first in the list's order wins.
    for (CCoordSubset* document : RegisteredDefaultDocuments()) {
        if (!document->IsOpen())
            continue;
        if (CContainer* window = m_frame.FindContainerForFile(document->GetFileSpec())) {
            m_frame.ActivateContainer(window);
            return 1;
        }
    }
    // An empty chooser ends the command without a question. It still counts as handled, as does
    // each other way out of this method.
    if (!m_chooseSampleType)
        return 1;
    const std::uint16_t typeId = m_chooseSampleType();
    if (typeId == 0)
        return 1;
    CFileSubsystem* files = GetFileSubsystem();
    // For a type without its own default this can be the general one, which is then what the
    // window edits.
    CCoordSubset* document = files ? files->FindRegisteredSubset(typeId) : nullptr;
    if (document && document->IsOpen()) {
        // The file subsystem keeps the default document: the window must not delete it.
        if (CContainer* window = document->OpenWindow())
            window->SetMode(false);
    }
    return 1;
}

// ---- The frame's services ----------------------------------------------------------------------

CDocumentWindowServices& BindDocumentWindowServices(CMainFrameBase& frame)
{
    if (CDocumentWindowServices* services = FindDocumentWindowServices(frame))
        return *services;
    // Not leaked: the constructor makes the frame the parent, and Qt deletes children with their
    // parent.
    auto* services = new CDocumentWindowServices(frame);
    services->RegisterCommandHandlers();
    // The save-as must be bound before the report handlers. The newest binding is asked first, and
    // the save-as always reports command 1000 as handled, so in the opposite order an active
    // report window would not get its own Save As.
    BindDocumentSaveAs(frame);
    services->RegisterReportWindowHandlers();
    return *services;
}

CReportFrame* FindActiveReportFrame(const CMainFrameBase& frame)
{
    const QMdiArea* area = frame.GetMdiArea();
    const QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
    // The cast gives null for a document window, which is how the report handlers know to pass a
    // command on.
    return sub ? dynamic_cast<CReportFrame*>(sub->widget()) : nullptr;
}

CDocumentWindowServices* FindDocumentWindowServices(const CMainFrameBase& frame)
{
    // Only this file names its object so: the cast is safe.
    return static_cast<CDocumentWindowServices*>(
        frame.findChild<QObject*>(kDocumentWindowServicesObjectName, Qt::FindDirectChildrenOnly));
}
