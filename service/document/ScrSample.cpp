// CScrSample: construction, reading, writing, saving and the set-up copy.
#include "service/document/ScrSample.h"

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "sample/log/SampleLog.h"
#include "scripts/editing/AnlScript.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrReportOpt.h"
#include "service/document/ScrSampleInfo.h"
#include "service/rows/ScrCollectedData.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/FileErrorText.h"
#include "storage/subset/SubsetErrors.h"
#include "storage/subset/SubsetFile.h"

namespace {

constexpr unsigned kInUseWarning = 2060;
// Takes the path and then the numeric file error.
constexpr unsigned kCannotOpenWarning = 2061;
constexpr unsigned kHeldForWritingWarning = 2064;  // path
// Which parts of a file (path, captions) hold their defaults instead of the stored record.
constexpr unsigned kSectionsFellBack = 8949;
constexpr int kReadOnlyMode = 3;
constexpr int kRunningMode = 5;

// Accepts null so that BuildSections() can test a section that an earlier failure kept from being
// created.
bool IsOpenSection(const CCoordSubset* section)
{
    return section != nullptr && section->IsOpen();
}

}  // namespace

CScrSample::CScrSample(CScrServiceTestKind kind, Hub* hub, const CFileSpec& spec, int openMode, bool reportErrors)
    : CSampleBase(hub, spec, openMode), m_kind(kind)
{
    // The sample base asked the other holders of the file (requests 2 and 11); a refusal
    // leaves the document without sections, good only for telling why.
    if (!HasOpenFailure())
        BuildSections();
    // Comes after BuildSections() because ReadFromFile() fails unless every section and the log
    // exist.
    Open();
    if (reportErrors && !IsOpen())
        ReportOpenFailure();
    else
        SetHeaderIdLimit();
    // A running test (mode 5) saves neither section: only the window's and the whole
    // saves could put the defaults over them.
    if (IsOpen() && IsHeldForWriting() && GetFileMode() != kRunningMode)
        TellUnreadableSections();
}

// The casts give the braced list a single element type, which the loop needs to deduce it. A
// section that was never built is skipped. The returned pointers are borrowed from the document
// and must not outlive it.
std::vector<const CScrSegmentedSection*> CScrSample::UnreadableSections() const
{
    std::vector<const CScrSegmentedSection*> sections;
    for (const CScrSegmentedSection* section : {static_cast<const CScrSegmentedSection*>(m_conditions.get()),
                                                static_cast<const CScrSegmentedSection*>(m_reportOptions.get())})
        if (section && section->IsUnreadable())
            sections.push_back(section);
    return sections;
}

std::vector<std::uint16_t> CScrSample::GetUnreadableSections() const
{
    std::vector<std::uint16_t> blocks;
    for (const CScrSegmentedSection* section : UnreadableSections())
        blocks.push_back(section->GetBlockId());
    return blocks;
}

// Gathers the captions into one warning: a single unreadable section gives just its caption, two
// are joined by a comma, and with none nothing is shown.
void CScrSample::TellUnreadableSections() const
{
    CStr names;
    for (const CScrSegmentedSection* section : UnreadableSections()) {
        if (!names.IsEmpty())
            names += CStr(u", ");
        names += CStr(section->GetCaptionId());
    }
    if (!names.IsEmpty())
        CLogMessage().Warning(
            CStr(LoadFormat(kSectionsFellBack) % GetFileSpec().GetFullPath().ToWide() % names.ToWide()));
}

CScrSample::~CScrSample()
{
    // The report options point at the conditions' registry, the information at the log.
    m_collectedData.reset();
    m_reportOptions.reset();
    m_conditions.reset();
    m_info.reset();
}

// Each section is created only if the one before it opened. If the conditions fail to open, for
// example, the report options and collected data stay null, IsComplete() is false and
// ReadFromFile() returns 0.
void CScrSample::BuildSections()
{
    m_info = std::make_unique<CScrSampleInfo>(m_kind, this);
    if (m_info->IsOpen())
        m_conditions = std::make_unique<CScrAnalysisCond>(m_kind, this);
    if (IsOpenSection(m_conditions.get()))
        m_reportOptions = std::make_unique<CScrReportOpt>(m_kind, this);
    if (IsOpenSection(m_reportOptions.get()))
        m_collectedData = std::make_unique<CScrCollectedData>(this);
    // An open collected-data section implies that the three sections before it exist, so the
    // pointers below need no checks. The links wait until here because they need the log and the
    // conditions' script.
    if (IsOpenSection(m_collectedData.get()) && CreateSampleLog()) {
        m_info->SetSampleLog(GetSampleLog());
        m_reportOptions->SetDirectory(&m_conditions->GetScript().GetRecordingRegistry());
    }
}

// Also reached for a document that failed to open without error reporting, hence the test for a
// file.
void CScrSample::SetHeaderIdLimit()
{
    if (CSubsetFile* file = GetFile())
        file->SetFirstSequentialId(kHeaderIdLimit);
}

// Calls CCoordSubset directly, so the sample base's own handling of this event is bypassed on
// purpose.
void CScrSample::OnOpened()
{
    CCoordSubset::OnOpened();
}

CSampleInformationBase* CScrSample::GetSampleInformation()
{
    return m_info.get();
}

const CSampleInformationBase* CScrSample::GetSampleInformation() const
{
    return m_info.get();
}

CCoordSubset* CScrSample::GetCollectedData()
{
    return m_collectedData.get();
}

const CCoordSubset* CScrSample::GetCollectedData() const
{
    return m_collectedData.get();
}

bool CScrSample::IsComplete() const
{
    return m_info && m_conditions && m_reportOptions && m_collectedData && GetSampleLog();
}

void CScrSample::ReportOpenFailure()
{
    if (IsOpen() || m_openFailureReported)
        return;
    // Set before the cause is known, so a status that matches no branch below also counts as
    // reported.
    m_openFailureReported = true;
    // The low four bits are the kind and the bits above them the detail. Status 0x25 (37) splits
    // into kind 5 and detail 2; the kind is tested first, so it is reported as a file error and
    // not as a file in use.
    const int kind = GetOpenStatus() & 0xF;
    const int detail = GetOpenStatus() >> 4;
    const CStr path = GetFileSpec().GetFullPath();
    if (kind == 4 || kind == 5) {
        const CFileManager* manager = GetFileManager();
        // The first nonzero error wins: the bind error, then the manager's last error, then the
        // document's own.
        int error = GetBindError();
        if (error == 0 && manager)
            error = manager->GetLastError();
        if (error == 0)
            error = GetLastError();
        if (error == NSubsetFile::kErrorNotSubsetFile)
            ShowFileError(error, GetFileSpec());
        else
            CLogMessage().Warning(CStr(LoadFormat(kCannotOpenWarning) % path.ToWide() % error));
    } else if (detail == kDetailFullOpenRefused) {
        CLogMessage().Warning(CStr(LoadFormat(kInUseWarning) % path.ToWide()));
    } else if (detail == kDetailWritingOpenRefused) {
        CLogMessage().Warning(CStr(LoadFormat(kHeldForWritingWarning) % path.ToWide()));
    }
}

int CScrSample::ReadFromFile(CSubsetFile* file)
{
    // The chain stops at the first failure. IsComplete() has to precede the section reads, since
    // it is what guarantees that the pointers and the log are not null.
    const bool read = CCoordSubset::ReadFromFile(file) != 0 && IsComplete() && m_info->ReadFromFile(file) != 0 &&
                      m_conditions->ReadFromFile(file) != 0 && m_reportOptions->ReadFromFile(file) != 0 &&
                      m_collectedData->ReadFromFile(file) != 0 && GetSampleLog()->ReadFromFile(file) != 0;
    if (!read) {
        // Clears what the sections before the failing one have already read, so no half-read
        // document remains.
        SetDefaults();
        return 0;
    }
    return 1;
}

int CScrSample::WriteToFile(CSubsetFile* file)
{
    if (!file)
        return 0;
    // Set again on every write because the target may be a file other than the one the constructor
    // prepared.
    file->SetFirstSequentialId(kHeaderIdLimit);
    // Every save writes the script and the report list anew; the old segments go.
    if (file == GetFile()) {
        // Only for the document's own file; a write to another file must leave the segments held
        // in this one alone.
        if (m_conditions)
            m_conditions->ReleaseSegment();
        if (m_reportOptions)
            m_reportOptions->ReleaseSegment();
    }
    // Only a root document writes the identity attribute; one with a parent leaves the file's
    // attribute untouched.
    if (GetParent() == nullptr)
        if (const CFileManager* manager = GetFileManager())
            file->SetAttribute(FileAttrId::Identity, manager->GetAttributeText(GetBlockId()));
    return CSampleBase::WriteToFile(file);
}

bool CScrSample::WriteSections(CSubsetFile* file)
{
    // A document without all its sections or its log writes nothing of itself.
    return IsComplete() && m_info->WriteToFile(file) != 0 && m_conditions->WriteToFile(file) != 0 &&
           m_reportOptions->WriteToFile(file) != 0 && m_collectedData->WriteToFile(file) != 0;
}

// Writes the log only after the collected data has been written. A missing log also gives 0,
// although the data is in the file by then.
int CScrSample::SaveCollectedData(CSubsetFile* file)
{
    if (!file || !m_collectedData)
        return 0;
    // In a running test the shared write is used, which also informs the other holders of the
    // file.
    const int written =
        GetFileMode() == kRunningMode ? m_collectedData->WriteShared(file) : m_collectedData->WriteToFile(file);
    if (written == 0)
        return 0;
    const std::shared_ptr<CSampleLog> log = GetSampleLog();
    return log && log->WriteToFile(file) != 0 ? 1 : 0;
}

// ReadFromFile() calls this for incomplete documents too, so each section is checked before its
// reset.
void CScrSample::SetDefaults()
{
    CSampleBase::SetDefaults();
    if (m_info)
        m_info->SetDefaults();
    if (m_conditions)
        m_conditions->SetDefaults();
    if (m_reportOptions)
        m_reportOptions->SetDefaults();
    if (m_collectedData)
        m_collectedData->SetDefaults();
}

// Refuses unless the document has no data yet and all three set-up sections exist. Loading stops
// at the first failure, so false can also mean that an earlier section has already been loaded
// from the file.
bool CScrSample::CopySetupFrom(const CFileSpec& spec)
{
    if (GetState() != kNoDataState || !m_info || !m_conditions || !m_reportOptions)
        return false;
    return m_info->Load(spec, kReadOnlyMode) != 0 && m_conditions->Load(spec, kReadOnlyMode) != 0 &&
           m_reportOptions->Load(spec, kReadOnlyMode) != 0;
}

// Neither file influences the result: it is a copy of the document's current ID settings.
NewSampleIDControl CScrSample::MakeSampleIdSettings(const CFileSpec&, const CFileSpec&)
{
    return NewSampleIDControl(GetSampleIdSettings());
}
