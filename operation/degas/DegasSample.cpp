/*
 * Keeps at most one open sample document and carries it from a file choice through a degas run to
 * its end. The document is closed and opened again between these stages, in mode 8 for the choice
 * and mode 5 for the run, so a pointer to it does not last across them. While m_document is null,
 * the calls of the run do nothing and the queries give empty values. A new document stays in a
 * local until it has opened, saved and passed its checks.
 */
#include "operation/degas/DegasSample.h"

#include <ctime>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/SampleInformationBase.h"
#include "storage/subset/SubsetFile.h"

namespace {

constexpr unsigned kSameFileWarningId = 30201;
constexpr unsigned kWrongStatusNoticeId = 30246;
// The sample files' pattern of the selector; a chosen file must have its extension.
constexpr const char16_t* kSamplePattern = u"*.SMP";
// The sample-information flag word a degas start or release leaves.
constexpr std::uint16_t kDegasFlagWord = 1;
// The stored size of the record without the path text: version, start time and the
// file specification's marker and form.
constexpr std::size_t kFixedStoredSize = 8;

}  // namespace

CDegasSample::CDegasSample(CFileManager* files) : m_files(files) {}

CDegasSample::~CDegasSample() = default;

std::unique_ptr<CGasAdsSample> CDegasSample::Open(const CFileSpec& file, int mode) const
{
    // No manager, an empty name, a failed creation and a document that did not open all give null,
    // so callers test just the pointer.
    if (m_files == nullptr || file.IsEmpty())
        return nullptr;
    std::unique_ptr<CGasAdsSample> document = CreateGasAdsSample(*m_files, file, mode);
    if (document && !document->IsOpen())
        document.reset();
    return document;
}

// ---- Choosing ---------------------------------------------------------------------------

bool CDegasSample::IsHeldByAnother(const CStr& path, const Samples& samples) const
{
    // The sample itself is left out, so its own file can be chosen again.
    for (const CDegasSample* other : samples)
        if (other != nullptr && other != this && other->m_document && other->GetFileSpec().GetFullPath() == path)
            return true;
    return false;
}

bool CDegasSample::TakeChosenFile(const CStr& path, const Samples* among)
{
    const CFileSpec chosen(path);
    // Tested before anything is closed, so a wrong extension keeps the former document, and the
    // answer tells whether there was one.
    if (!chosen.HasExtensionOf(CStr(kSamplePattern)))
        return m_document != nullptr;
    const bool heldByAnother = among != nullptr && IsHeldByAnother(path, *among);
    if (heldByAnother)
        CLogMessage().Warning(CStr(LoadFormat(kSameFileWarningId) % path.ToWide()));
    // Closed even when the choice is refused, and before the opening, because the new path may be
    // the very file held here.
    m_document.reset();
    if (heldByAnother)
        return false;
    std::unique_ptr<CGasAdsSample> document = Open(chosen, kChosenMode);
    if (!document || document->Save(CFileSpec::Empty()) == 0)
        return false;
    const std::uint16_t status = document->GetState();
    if (status != kNoDataStatus && status != kDegassedStatus) {
        CLogMessage().Notice(kWrongStatusNoticeId, 1);
        return false;
    }
    m_document = std::move(document);
    if (CSubsetFile* file = m_document->GetFile())
        file->Reopen();
    return true;
}

// Needs a document; its callers test for one first. Without sample information the save still
// takes place.
void CDegasSample::MarkAndSave()
{
    if (CSampleInformationBase* info = m_document->GetSampleInformation())
        info->m_flagWord = kDegasFlagWord;
    m_document->Save(CFileSpec::Empty());
}

void CDegasSample::Release()
{
    if (!m_document)
        return;
    MarkAndSave();
    const CFileSpec file = m_document->GetFileSpec();
    m_document.reset();
    // A pass in the run's mode lets the file go as a run would leave it.
    Open(file, kDegassingMode).reset();
}

// ---- The run ------------------------------------------------------------------------------

void CDegasSample::Reopen(const CFileSpec& file)
{
    // Dropped first, so that a failure below leaves no document instead of the former one.
    m_document.reset();
    std::unique_ptr<CGasAdsSample> document = Open(file, kDegassingMode);
    if (!document)
        return;
    document->SetState(kDegassingStatus);
    if (document->Save(CFileSpec::Empty()) != 0)
        m_document = std::move(document);
}

void CDegasSample::Start(CDegasCond* conditions)
{
    if (!m_document)
        return;
    if (conditions != nullptr) {
        conditions->Save(CFileSpec::Empty());
        // The conditions must be in the document before MarkAndSave writes it, because the run
        // works on the file as opened again.
        if (CDegasCond* own = m_document->GetDegasCond())
            own->CopyFrom(*conditions);
    }
    MarkAndSave();
    const CFileSpec file = m_document->GetFileSpec();
    m_document.reset();
    Reopen(file);
    // Set whether or not the reopening kept a document; GetDocument tells if the run has one.
    m_startTime = static_cast<std::uint32_t>(std::time(nullptr));
}

void CDegasSample::Finish()
{
    if (!m_document)
        return;
    m_document->SetState(kDegassedStatus);
    m_document->Save(CFileSpec::Empty());
    m_document.reset();
}

void CDegasSample::AddLogEntry(const CTimeStamp& time, const CStr& text)
{
    if (!m_document)
        return;
    m_document->AddLogEntry(time, text);
    // Saved per entry, so the log in the file does not wait for Finish.
    m_document->Save(CFileSpec::Empty());
}

CStr CDegasSample::GetSampleId() const { return m_document ? m_document->GetSampleID() : CStr(); }

std::shared_ptr<CSampleLog> CDegasSample::GetSampleLog() const
{
    return m_document ? m_document->GetSampleLog() : nullptr;
}

CFileSpec CDegasSample::GetFileSpec() const { return m_document ? m_document->GetFileSpec() : CFileSpec(); }

CDegasCond* CDegasSample::GetDegasCond() const { return m_document ? m_document->GetDegasCond() : nullptr; }

// Changes the open document alone; a later save, such as that of AddLogEntry, writes the status.
void CDegasSample::SetStatus(std::uint16_t status)
{
    if (m_document)
        m_document->SetState(status);
}

// ---- Stored form ----------------------------------------------------------------------------

void CDegasSample::SetDefaults() { m_document.reset(); }

std::size_t CDegasSample::GetStoredSize() const
{
    // The 8 is one version byte, four bytes of start time and three for the marker and form.
    return kFixedStoredSize + GetFileSpec().GetFullPath().GetStreamSize();
}

std::uint16_t CDegasSample::ReadBody(std::istream& in)
{
    std::uint32_t startTime = 0;
    CFileSpec file;
    // Both values go to locals first, so a short record leaves the start time and the document as
    // they were.
    if (!ReadLE(in, startTime) || file.Read(in) == 0)
        return 0;
    m_startTime = startTime;
    // A damaged record may name any path: only an existing file is reopened, so that
    // reading never creates a sample file.
    if (m_files != nullptr && !file.IsEmpty() && file.Exists())
        Reopen(file);
    else
        m_document.reset();
    return 1;
}

// Stores the file of the open document, so a finished sample writes an empty specification. The
// order must match ReadBody.
std::uint16_t CDegasSample::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_startTime);
    GetFileSpec().Write(out);
    return StreamOk(out);
}
