// CSampleBase: construction, the sample state and its agreement through the hub, the
// open status, the log, the file kind and creator, and the collected-data forwards.
#include "sample/base/SampleBase.h"

#include <boost/format.hpp>

#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "sample/base/SamplePathLength.h"
#include "sample/base/SampleRunFields.h"
#include "sample/base/SampleShellHooks.h"
#include "sample/info/SampleInformationBase.h"
#include "sample/log/SampleLog.h"
#include "storage/files/DocumentTypeFlags.h"
#include "storage/attributes/FileAttr.h"
#include "storage/hub/CodeRequest.h"
#include "storage/hub/Hub.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetErrors.h"
#include "storage/subset/SubsetFile.h"

namespace {

// Message numbers for LoadFormat. Each text is filled with the file's full path, and
// kCreatorRefused takes the creator as a second value, so the placeholders in the texts must match
// these arguments.
constexpr unsigned kFullOpenRefusedWarning = 2060;
constexpr unsigned kWritingOpenRefusedWarning = 2064;
constexpr unsigned kCreatorRefused = 3020;
constexpr unsigned kCreatorUnread = 38472;  // path
constexpr unsigned kFileInUse = 36105;
// Program option 8: changes and sample events are copied to the event log.
constexpr int kEventLogOption = 8;

// Packs the kind into the low four bits and the detail above them: kind 3 with detail 2 gives
// 0x23. Only the low twelve bits of the detail survive the cast.
std::uint16_t StatusWord(std::uint16_t kind, std::uint16_t detail)
{
    return static_cast<std::uint16_t>((kind & 0xF) | (detail << 4));
}

CStr Decimal(std::uint16_t value)
{
    return CStr::FromUtf8(std::to_string(value));
}

// The leading decimal digits of the text; 0 without any (or past 16 bits).
std::uint16_t DecimalValue(const CStr& text)
{
    std::uint32_t value = 0;
    for (char16_t c : text.Text()) {
        if (c < u'0' || c > u'9')
            break;
        // The range test follows each digit, so the 32-bit value cannot overflow however long the
        // text is. "12a" gives 12, "65535" gives 65535 and "65536" gives 0.
        value = value * 10 + static_cast<std::uint32_t>(c - u'0');
        if (value > 0xFFFF)
            return 0;
    }
    return static_cast<std::uint16_t>(value);
}

}  // namespace

// Only the state text counts; the first argument is ignored. Trimming works on a copy and is
// needed because DecimalValue stops at the first character that is no digit, so a leading blank
// would give 0.
std::uint16_t DecodeFileState(const CStr&, const CStr& stateText)
{
    CStr text = stateText;
    return DecimalValue(text.Trim());
}

// The base class tries to open the file first. The rest runs only when that gave no file and there
// is a hub to ask, and its one effect is to record a refusal in m_openStatus.
CSampleBase::CSampleBase(Hub* hub, const CFileSpec& spec, int openMode) : CCoordSubset(hub, spec, openMode, 1)
{
    if (GetFile() || !GetHub())
        return;
    // Only a file another holder keeps is refused here: a file that could not be read
    // (damaged, or no data file at all) is not open anywhere, and its open failure says so.
    if (GetBindError() != NSubsetFile::kErrorInUse)
        return;
    // -1 means that this open mode has no question to ask. Only modes 5 and 8 (full open) and 4
    // and 10 (writing) replace it; any other mode leaves the open status untouched.
    std::int32_t request = -1;
    std::uint16_t detail = 0;
    if (openMode == 5 || openMode == 8) {
        request = kRequestFullOpenRefused;
        detail = kDetailFullOpenRefused;
    } else if (openMode == 4 || openMode == 10) {
        request = kRequestWritingOpenRefused;
        detail = kDetailWritingOpenRefused;
    }
    if (request < 0)
        return;
    CBaseRequest ask(request, 0, 0);
    // Only an explicit kRefuse is recorded. Any other answer leaves m_openStatus as it was,
    // although the file is still not open.
    if (GetHub()->RequestIfHeld(this, GetFileKey(), ask) == kRefuse)
        m_openStatus = StatusWord(kStatusRefused, detail);
}

// Puts back the state SetState saved before its first change. This happens only for a root
// document with a saved state other than 0, and only if the header now says something else, so an
// unchanged file is not committed again.
CSampleBase::~CSampleBase()
{
    // The header may have been committed with the provisional state meanwhile (another
    // section's write): the former state goes back to the file as well.
    if (m_savedState != 0 && GetParent() == nullptr)
        if (CSubsetFile* file = GetFile(); file && file->GetAttribute(FileAttrId::Status) != Decimal(m_savedState)) {
            file->SetAttribute(FileAttrId::Status, Decimal(m_savedState));
            file->Commit();
        }
    // The log was created with a pointer to this document, so the document lets go of it while its
    // own members and base class still exist.
    m_sampleLog.reset();
}

// ---- own record --------------------------------------------------------------------------

void CSampleBase::SetDefaults()
{
    // The state is reset in any mode, but the header attributes are written only by a root
    // document in mode 4. Without sample information the description and sample text become empty.
    // Nothing is committed here.
    m_state = kNoDataState;
    if (GetParent() == nullptr && GetFileMode() == 4) {
        if (CSubsetFile* file = GetFile()) {
            const CSampleInformationBase* info = GetSampleInformation();
            file->SetAttribute(FileAttrId::Status, Decimal(m_state));
            file->SetAttribute(FileAttrId::Description, info ? info->GetSampleID() : CStr());
            file->SetAttribute(FileAttrId::FormatVersion, CStr(u"V01.00"));
            file->SetAttribute(FileAttrId::ContentTag, CStr(u"Sample"));
            file->SetAttribute(FileAttrId::SampleText, info ? info->m_methodName : CStr());
        }
    }
    if (m_sampleLog)
        m_sampleLog->SetDefaults();
}

// Takes nothing from the stream: the state lives in the file's Status attribute, which OnAttach
// reads. WriteBody likewise adds no bytes, so the two must change together.
std::uint16_t CSampleBase::ReadBody(std::istream&)
{
    OnAttach(GetFile());
    return 1;
}

std::uint16_t CSampleBase::WriteBody(std::ostream& out) const
{
    return StreamOk(out);
}

void CSampleBase::OnAttach(CSubsetFile* file)
{
    if (!file)
        return;
    const std::uint16_t state = DecimalValue(file->GetAttribute(FileAttrId::Status));
    // A missing, unreadable or zero status counts as "no data", so m_state does not become 0 here.
    m_state = state == 0 ? kNoDataState : state;
}

void CSampleBase::OnOpened()
{
    // The base class finishes its opening before the sample-id settings open.
    CCoordSubset::OnOpened();
    m_sampleIdSettings.Open();
}

// ---- state -------------------------------------------------------------------------------

void CSampleBase::SetStateAttribute(std::uint16_t state)
{
    if (CSubsetFile* file = GetFile())
        file->SetAttribute(FileAttrId::Status, Decimal(state));
}

// Changes the state in memory and then spreads it according to the file mode. Modes 4, 8 and 10
// write the header attribute themselves and notify the hub; mode 5 first asks another holder
// through the hub. In any other mode, such as 9, only m_state changes.
void CSampleBase::SetState(std::uint16_t state)
{
    m_state = state;
    const std::int32_t mode = GetFileMode();
    const bool root = GetParent() == nullptr;
    Hub* hub = GetHub();
    if (mode == 4 || mode == 10 || mode == 8) {
        if (root) {
            // Taken before the header is overwritten, and kept once it is not 0: with "2" in the
            // header, SetState(4) and then SetState(8) leave 2 saved for the destructor.
            if (m_savedState == 0)
                if (const CSubsetFile* file = GetFile())
                    m_savedState = DecimalValue(file->GetAttribute(FileAttrId::Status));
            SetStateAttribute(state);
        }
        if (hub) {
            CodeRequest changed(0, kRequestStateChanged);
            changed.SetMask(state);
            hub->Notify(this, GetFileKey(), &changed);
        }
    } else if (mode == 5) {
        CodeRequest change(0, kRequestStateChange);
        change.SetMask(state);
        // No hub counts as a refusal. Another sample document holding the file in mode 4 or 9
        // answers in AnswerRequest by calling its own SetState. A refusal keeps the header
        // attribute unchanged, while m_state already has the new value.
        const int answer = hub ? hub->RequestIfHeld(this, GetFileKey(), change) : kRefuse;
        if (answer != kRefuse && root)
            SetStateAttribute(state);
    }
}

bool CSampleBase::HasOpenFailure() const
{
    const int kind = m_openStatus & 0xF;
    return kind != 4 && kind != 5;
}

// The detail picks between the two refusal warnings, provided the kind is neither 4 nor 5. Every
// other status goes to ReportOpenFailure. The result is 0 on both paths.
int CSampleBase::ReportOpenError()
{
    const int kind = m_openStatus & 0xF;
    const int detail = m_openStatus >> 4;
    if (kind != 4 && kind != 5 && (detail == kDetailFullOpenRefused || detail == kDetailWritingOpenRefused)) {
        const unsigned id = detail == kDetailFullOpenRefused ? kFullOpenRefusedWarning : kWritingOpenRefusedWarning;
        CLogMessage().Warning(CStr(LoadFormat(id) % GetFileSpec().GetFullPath().ToWide()));
        return 0;
    }
    ReportOpenFailure();
    return 0;
}

bool CSampleBase::MatchesStateFilter() const
{
    // The state mask the main window accumulated from its document-type registrations.
    const std::uint32_t mask = GetDocumentTypeFlagMask();
    // One shared bit is enough. The state in memory is tried first and the header second, since
    // the two can differ: with mask 6, a state of 1 fails, but a header status of "4" still
    // matches.
    if ((m_state & mask) != 0)
        return true;
    const CSubsetFile* file = GetFile();
    if (!file)
        return false;
    const std::uint16_t headerState =
        DecodeFileState(file->GetAttribute(FileAttrId::Identity), file->GetAttribute(FileAttrId::Status));
    return (headerState & mask) != 0;
}

// ---- hub ---------------------------------------------------------------------------------

int CSampleBase::AnswerOpenRequest(const SHubCode& code, CBaseRequest& request)
{
    const std::int32_t held = GetFileMode();
    switch (request.GetMode()) {
    case 4:
        if (held == 4 || held == 8)
            return kRefuse;
        break;
    case 5:
        if (held == 4)
            return m_released ? kAgree : kRefuse;
        return held == 5 ? kRefuse : kAgree;
    case 8:
        if (held == 4)
            return m_released ? kAgree : kRefuse;
        return held == 8 ? kRefuse : kAgree;
    case 10:
        if (held == 8 || held == 10)
            return kRefuse;
        break;
    default:
        break;
    }
    return CCoordSubset::AnswerRequest(code, request);
}

// Open requests are judged here only while this document is open and the code names its own file;
// otherwise the base class answers. State requests are answered by holders in mode 4 or 9, and any
// other holder has no opinion.
int CSampleBase::AnswerRequest(const SHubCode& code, CBaseRequest& request)
{
    const std::int32_t held = GetFileMode();
    switch (request.GetKind()) {
    case kRequestAskOpen:
    case kRequestMayTake:
        if (IsOpen() && code == GetFileKey())
            return AnswerOpenRequest(code, request);
        break;
    case kRequestStateQuery:
        if (CodeRequest* query = CodeRequest::Of(&request, kRequestStateQuery); query && (held == 4 || held == 9)) {
            query->SetMask(m_state);
            return kAgree;
        }
        return kNoOpinion;
    case kRequestStateChange:
        if (CodeRequest* change = CodeRequest::Of(&request, kRequestStateChange); change && (held == 4 || held == 9)) {
            // The mask carries the complete new state, not bits to add. In mode 4 SetState also
            // updates this document's header and notifies the hub; in mode 9 it changes only
            // m_state.
            SetState(change->GetMask());
            return kAgree;
        }
        return kNoOpinion;
    default:
        break;
    }
    return CCoordSubset::AnswerRequest(code, request);
}

// ---- log ---------------------------------------------------------------------------------

bool CSampleBase::CreateSampleLog()
{
    // Replaces any log held before. The new one stays in m_sampleLog even if opening fails, so
    // callers learn of a failure only from the result.
    m_sampleLog = std::make_shared<CSampleLog>(this);
    m_sampleLog->Open();
    return m_sampleLog->IsOpen();
}

// The two targets are independent: without a sample log the text still reaches the event log when
// the option is set, there with the shortened file path in front.
void CSampleBase::AddLogEntry(const CTimeStamp& time, const CStr& text)
{
    if (m_sampleLog)
        m_sampleLog->AddEntry(time, text);
    if (IsOptionSet(kEventLogOption))
        CLogMessage().Log(GetFileSpec().GetCompactPath(kSampleCompactPathLength) + CStr(u": ") + text);
}

// ---- file kind and creator ---------------------------------------------------------------

bool CSampleBase::IsHeldForWriting() const
{
    const std::int32_t mode = GetFileMode();
    // The same modes in which SetState tries to change the header.
    return mode == 4 || mode == 5 || mode == 8 || mode == 10;
}

bool CSampleBase::IsFileOfKind(const CStr& kind) const
{
    const CSubsetFile* file = GetFile();
    if (!file)
        return false;
    // Either the present or the original identity may match, so a file whose identity was changed
    // later is still recognised by its first one.
    return file->GetAttribute(FileAttrId::Identity) == kind || file->GetAttribute(FileAttrId::OriginalIdentity) == kind;
}

// Accepts a file whose original identity the file manager knows. Without a manager no creator is
// accepted. Messages are appended, each with its own line end, so a caller can collect the
// problems of several files in one text.
bool CSampleBase::CheckCreator(CStr& problems) const
{
    const CSubsetFile* file = GetFile();
    const CStr creator = file ? file->GetAttribute(FileAttrId::OriginalIdentity) : CStr();
    const CFileManager* manager = GetFileManager();
    if (manager && manager->IsKnownProgram(creator))
        return true;
    // A file whose attributes could not be read names no creator: that is what is said.
    if (file && !file->AttributesRead()) {
        problems += CStr(LoadFormat(kCreatorUnread) % GetFileSpec().GetFullPath().ToWide());
        problems += CStr(u"\n");
        return false;
    }
    // Also reached without a file or manager; without a file the creator in the message is empty.
    problems += CStr(LoadFormat(kCreatorRefused) % GetFileSpec().GetFullPath().ToWide() % creator.ToWide());
    problems += CStr(u"\n");
    return false;
}

bool CSampleBase::CheckNotHeldFrom(std::int32_t mode, CStr& problems)
{
    Hub* hub = GetHub();
    // With no hub, or with this document not open, there is nobody to ask and the check passes.
    if (!hub || !IsOpen())
        return true;
    // Other sample documents holding this file compare the wanted mode with their own in
    // AnswerOpenRequest. An answer of 0 is what produces the message.
    CBaseRequest ask(kRequestMayTake, mode, 0);
    if (hub->Request(this, GetFileKey(), ask) != 0)
        return true;
    problems += CStr(LoadFormat(kFileInUse) % GetFileSpec().GetFullPath().ToWide());
    problems += CStr(u"\n");
    return false;
}

// ---- what concrete documents supply: nothing here ------------------------------------------

CStr CSampleBase::GetSampleID() const
{
    const CSampleInformationBase* info = GetSampleInformation();
    return info ? info->GetSampleID() : CStr();
}

void CSampleBase::SetSampleID(const CStr& id)
{
    if (CSampleInformationBase* info = GetSampleInformation())
        info->SetSampleID(id);
}

void CSampleBase::GenerateReports(CReportModel&) {}
void CSampleBase::ExportXml(std::ostream&) {}
int CSampleBase::LoadSectionsFrom(const CFileSpec&, int)
{
    return 0;
}
bool CSampleBase::SelectReports()
{
    return true;
}
int CSampleBase::GetSelectedReportCount()
{
    return 0;
}
void CSampleBase::PrintContents(CReportTypeData&, CReportModel&, CReportDest*) {}

// ---- forwarded to the collected data --------------------------------------------------------

ISampleRunFields* CSampleBase::GetRunFields()
{
    // Gives null both when there is no collected data and when that data does not offer the run
    // fields. That is why each forward below tests the pointer first.
    return dynamic_cast<ISampleRunFields*>(GetCollectedData());
}

const ISampleRunFields* CSampleBase::GetRunFields() const
{
    // Borrows the non-const lookup so the cast is written once; the result is const again for the
    // caller.
    return const_cast<CSampleBase*>(this)->GetRunFields();
}

CStr CSampleBase::GetStartTimeText() const
{
    const ISampleRunFields* run = GetRunFields();
    return run ? run->GetRunStartText() : CStr();
}

CStr CSampleBase::GetEndTimeText() const
{
    const ISampleRunFields* run = GetRunFields();
    return run ? run->GetRunEndText() : CStr();
}

std::uint16_t CSampleBase::GetInstrumentNumber() const
{
    const ISampleRunFields* run = GetRunFields();
    return run ? run->GetRunInstrumentNumber() : 0;
}

char16_t CSampleBase::GetInstrumentKindLetter() const
{
    // Codes below 32 count from 'A' (2 gives 'C'), codes from 32 to 126 are the character itself
    // (68 gives 'D'), and higher ones give 'Z'. Without run fields the code is 0, so the answer is
    // 'A'.
    const ISampleRunFields* run = GetRunFields();
    const std::uint8_t code = run ? run->GetRunInstrumentKind() : 0;
    if (code < 32)
        return static_cast<char16_t>(u'A' + code);
    if (code < 127)
        return static_cast<char16_t>(code);
    return u'Z';
}

CStr CSampleBase::GetSerialNumber() const
{
    const ISampleRunFields* run = GetRunFields();
    return run ? run->GetRunSerialNumber() : CStr();
}

std::uint16_t CSampleBase::GetDataMark() const
{
    // 0 can mean an unmarked run or no run fields at all.
    const ISampleRunFields* run = GetRunFields();
    return run ? run->GetRunMark() : 0;
}

void CSampleBase::SetDataMark()
{
    // The mark can only be set here, to 1; no value is passed in and nothing here clears it.
    if (ISampleRunFields* run = GetRunFields())
        run->SetRunMark(1);
}

// This setter and those below drop the value without any report when there are no run fields, so
// the collected data must exist before they are called.
void CSampleBase::SetStartTime(std::int64_t time)
{
    if (ISampleRunFields* run = GetRunFields())
        run->SetRunStart(time);
}

void CSampleBase::SetEndTime(std::int64_t time)
{
    if (ISampleRunFields* run = GetRunFields())
        run->SetRunEnd(time);
}

void CSampleBase::SetInstrumentNumber(std::uint16_t number)
{
    if (ISampleRunFields* run = GetRunFields())
        run->SetRunInstrumentNumber(number);
}

void CSampleBase::SetInstrumentKind(std::uint8_t code)
{
    if (ISampleRunFields* run = GetRunFields())
        run->SetRunInstrumentKind(code);
}

void CSampleBase::SetSerialNumber(const CStr& text)
{
    if (ISampleRunFields* run = GetRunFields())
        run->SetRunSerialNumber(text);
}
