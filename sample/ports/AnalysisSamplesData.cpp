/*
 * Keeps the samples assigned to analysis ports: for each port a file spec, the open sample and a
 * few small values, in parallel arrays indexed by port. The stored body carries the ready word and
 * the specs; ReadBody restores them and OpenSamples later opens the samples. A file chosen by the
 * operator goes from BrowsePortSamples through AssignFileToPort and OpenPortSample to SetSample.
 * Access by port passes IsValidPort, so in single-port mode the other ports look empty. Windows
 * are found through the port's spec, so a sample has to be released before its spec changes.
 */
#include "sample/ports/AnalysisSamplesData.h"

#include <istream>
#include <optional>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "sample/base/SampleBase.h"
#include "sample/base/SampleNaming.h"
#include "sample/ports/PortMessageFormat.h"
#include "sample/ports/PortSampleShell.h"
#include "storage/attributes/FileAttr.h"
#include "storage/files/ProgramFileKinds.h"
#include "storage/manager/FileManager.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// ReadBody accepts this version alone, so a changed body layout needs a new number.
constexpr std::uint8_t kBodyVersion = 1;
constexpr int kSampleDirectoryCategory = 1;
constexpr std::uint16_t kFirstFamilyType = 501;
constexpr std::uint16_t kSecondFamilyType = 300;
constexpr std::uint32_t kRestrictedAccountsOption = 8;

}  // namespace

// Keeps the low 16 bits of the number in a file's status text: "0x40" gives 64, and so does
// "0x10040". Text that does not start with a number gives 0, which matches no bit of a state mask.
std::uint16_t ParseHeaderState(const CStr& text)
{
    const std::string digits = text.ToUtf8();
    if (digits.empty())
        return CSampleBase::kNoDataState;
    // Base 0 reads "0x40" as hexadecimal and "010" as octal, as the header's writers may.
    return static_cast<std::uint16_t>(std::strtoul(digits.c_str(), nullptr, 0));
}

// The arrays and m_singlePortMode are set from the clamped m_portCount. Members are initialised in
// declaration order, so m_portCount has to be declared before them. A count of -1 gives no ports;
// a count of 1 turns single-port mode on.
CAnalysisSamplesData::CAnalysisSamplesData(std::uint16_t typeId, int portCount, std::uint32_t staleMask,
                                           std::uint32_t selectableMask)
    : m_staleMask(staleMask),
      m_selectableMask(selectableMask),
      m_portCount(portCount < 0 ? 0 : portCount),
      m_specs(m_portCount),
      m_samples(m_portCount),
      m_portFlags(m_portCount),
      m_portResults(m_portCount),
      m_newlyAssigned(m_portCount),
      m_typeId(typeId),
      m_singlePortMode(m_portCount == 1)
{
    m_extra[0].resize(m_portCount);
    m_extra[1].resize(m_portCount);
    Reset();
}

// Samples are released one by one rather than left to their shared pointers, so that an open
// window is first closed or given its own hold on the sample.
CAnalysisSamplesData::~CAnalysisSamplesData()
{
    for (int port = 0; port < m_portCount; ++port)
        if (IsValidPort(port))
            ReleaseSample(port);
}

// In single-port mode one port alone is valid: with 4 ports and m_singlePort 2, port 2 passes
// while 0, 1 and 3 are refused.
bool CAnalysisSamplesData::IsValidPort(int port) const
{
    if (port < 0 || port >= m_portCount)
        return false;
    return !m_singlePortMode || port == m_singlePort;
}

// A manager set on the list takes precedence over the subsystem's. The result is null when there
// is neither, and callers have to allow for that.
CFileManager* CAnalysisSamplesData::GetFileManager() const
{
    if (m_manager)
        return m_manager;
    CFileSubsystem* files = GetFileSubsystem();
    return files ? &files->GetFileManager() : nullptr;
}

// ---- Stored form ------------------------------------------------------------------------

void CAnalysisSamplesData::Reset()
{
    // ReleaseAll finds windows through m_specs, so it runs before the specs are cleared. It passes
    // over ports that are not valid; the loop below empties those too.
    ReleaseAll();
    for (int port = 0; port < m_portCount; ++port) {
        m_specs[port] = CFileSpec();
        m_samples[port].reset();
        m_portFlags[port] = 0;
        m_portResults[port] = 0;
        m_newlyAssigned[port] = false;
        m_extra[0][port] = 0;
        m_extra[1][port] = 0;
    }
    m_ready = 0;
}

std::size_t CAnalysisSamplesData::GetStoredSize() const
{
    std::size_t size = 4;
    for (const CFileSpec& spec : m_specs)
        size += spec.GetStoredSize();
    return size;
}

// Reads exactly m_portCount specs, as the body stores no count: it has to come from a list with
// the same number of ports. Ports are replaced as they are read, so a failure halfway leaves
// m_ready and the earlier ports already changed. The samples are not touched.
std::uint16_t CAnalysisSamplesData::ReadBody(std::istream& in)
{
    std::uint8_t version = 0;
    if (!ReadLE(in, version))
        return 0;
    if (version != kBodyVersion) {
        in.setstate(std::ios::failbit);
        return 0;
    }
    std::uint16_t ready = 0;
    if (!ReadLE(in, ready))
        return 0;
    m_ready = ready;
    for (int port = 0; port < m_portCount; ++port) {
        CFileSpec spec;
        if (!spec.Read(in))
            return 0;
        // A stored file that is gone empties its port without failing the read, so the remaining
        // ports still load. With m_readAside set this happens without a message.
        if (!spec.IsEmpty() && !spec.Exists()) {
            if (!m_readAside)
                CLogMessage().Message(
                    FormatPortMessage(kStoredFileMissingMessage, spec.GetCompactPath(kShownPathLength)));
            spec = CFileSpec();
        }
        m_specs[port] = spec;
    }
    return StreamOk(in);
}

// Order and widths have to match ReadBody: one byte of version, two of m_ready, then the specs by
// port number.
std::uint16_t CAnalysisSamplesData::WriteBody(std::ostream& out) const
{
    WriteLE<std::uint8_t>(out, kBodyVersion);
    WriteLE<std::uint16_t>(out, m_ready);
    for (const CFileSpec& spec : m_specs)
        spec.Write(out);
    return StreamOk(out);
}

// ---- Samples ------------------------------------------------------------------------------

void CAnalysisSamplesData::SetListOption(std::int32_t) {}

std::weak_ptr<CSampleBase> CAnalysisSamplesData::GetSample(int port) const
{
    return IsValidPort(port) ? std::weak_ptr<CSampleBase>(m_samples[port]) : std::weak_ptr<CSampleBase>();
}

// Counts every slot, including those that IsValidPort hides in single-port mode.
int CAnalysisSamplesData::CountSamples() const
{
    int count = 0;
    for (const auto& sample : m_samples)
        count += sample ? 1 : 0;
    return count;
}

// Takes the port's spec from the sample, so a null sample clears the spec as well. The first
// sample in an empty list raises m_ready to 1; one whose state shares a bit with m_staleMask
// lowers it to 0, and later samples do not raise it again. With a stale sample in port 0 and then
// a current one in port 1, m_ready stays 0.
void CAnalysisSamplesData::SetSample(int port, std::shared_ptr<CSampleBase> sample)
{
    if (!IsValidPort(port))
        return;
    if (CountSamples() == 0)
        m_ready = 1;
    m_samples[port] = std::move(sample);
    if (const auto& held = m_samples[port]) {
        if ((held->GetState() & m_staleMask) != 0)
            m_ready = 0;
        m_specs[port] = held->GetFileSpec();
    } else {
        m_specs[port] = CFileSpec();
    }
    // Also takes back the 1 set above when null was put into an empty list.
    if (CountSamples() == 0)
        m_ready = 0;
}

// Leaves m_specs[port] and m_ready as they are; a caller that wants the port empty clears the spec
// afterwards.
void CAnalysisSamplesData::ReleaseSample(int port)
{
    if (!IsValidPort(port) || !m_samples[port])
        return;
    // The window is looked up by file, so it must also be showing this very object; a window with
    // another document for the same file is left alone.
    if (IPortSampleWindow* window = GetPortWindow(port);
        window && window->GetDocument() == static_cast<CCoordSubset*>(m_samples[port].get())) {
        window->SetMode(0);
        // A window that stays open keeps showing the document: it must outlive the list's hold.
        if (!window->Close())
            window->KeepSample(m_samples[port]);
    }
    m_samples[port].reset();
}

// Returns 0 when nothing was held or at least one port was valid, otherwise the number of samples
// that could not be reached.
std::int32_t CAnalysisSamplesData::ReleaseAll()
{
    const int held = CountSamples();
    if (held == 0)
        return 0;
    bool anyValid = false;
    for (int port = 0; port < m_portCount; ++port) {
        if (IsValidPort(port)) {
            anyValid = true;
            ReleaseSample(port);
        }
    }
    return anyValid ? 0 : held;
}

// Opens the files named by the specs; ports that already hold a sample keep it, and missing files
// are not created. The count alone decides m_ready at the end, whatever SetSample left there
// during the loop.
bool CAnalysisSamplesData::OpenSamples(int openMode)
{
    for (int port = 0; port < m_portCount; ++port)
        if (IsValidPort(port))
            OpenPortSample(port, m_specs[port], openMode, true, 0);
    m_ready = CountSamples() > 0 ? 1 : 0;
    return m_ready != 0;
}

// Compares the file's identity text, ignoring case, with the text of each registered family type.
// Type 501 is tried first and so wins if both texts are equal; without a match the list's own type
// is used.
std::uint16_t CAnalysisSamplesData::ChooseTypeId(const CFileSpec& spec) const
{
    CFileManager* manager = GetFileManager();
    // Only a list of the family's samples chooses between the family's two kinds: a list of
    // another kind (the service tests) opens its own, as its files answer with this
    // program's name too.
    if (!manager || (m_typeId != kFirstFamilyType && m_typeId != kSecondFamilyType))
        return m_typeId;
    const CStr typeName = manager->GetFileAttribute(spec, FileAttrId::Identity);
    // A family without names of its own answers with this program's name: only a family
    // whose documents this program can make is taken, else its own files would be refused.
    if (!typeName.IsEmpty()) {
        if (IsDocumentTypeRegistered(kFirstFamilyType) &&
            typeName.CompareNoCase(manager->GetAttributeText(kFirstFamilyType)) == 0)
            return kFirstFamilyType;
        if (IsDocumentTypeRegistered(kSecondFamilyType) &&
            typeName.CompareNoCase(manager->GetAttributeText(kSecondFamilyType)) == 0)
            return kSecondFamilyType;
    }
    return m_typeId;
}

// Fills an empty port; typeId 0 leaves the choice to ChooseTypeId. Nothing is returned, so callers
// look at m_samples[port]. The early refusals keep m_specs[port], while reaching SetSample without
// a sample clears it. OpenSamples passes m_specs[port] itself as spec, so spec may be empty after
// SetSample and must not be read from then on.
void CAnalysisSamplesData::OpenPortSample(int port, const CFileSpec& spec, int openMode, bool onlyExisting,
                                          std::uint16_t typeId)
{
    IPortSampleShell* shell = GetPortSampleShell();
    if (!m_modelName.IsEmpty() && shell)
        shell->MakeModelCurrent(m_modelName);
    if (!IsValidPort(port) || m_samples[port] || spec.IsEmpty())
        return;
    if (!spec.DirectoryExists()) {
        CLogMessage().Warning(FormatPortMessage(kFolderMissingWarning, spec.GetFullPath()));
        return;
    }
    CFileManager* manager = GetFileManager();
    if (manager && manager->IsOpen(spec)) {
        CLogMessage().Warning(FormatPortMessage(kAlreadyOpenWarning, spec.GetFileName()));
        return;
    }
    // Mode 3 is the one mode that does without a writable file.
    if (openMode != 3 && !spec.IsWritable(false)) {
        CLogMessage().Warning(FormatPortMessage(kNotWritableWarning, spec.GetFullPath()));
        return;
    }
    // A window already showing the file as a sample without data shares that sample with the port,
    // so no second document is made for it.
    if (IPortSampleWindow* window = shell ? shell->FindWindowForFile(spec) : nullptr) {
        const auto* shown = dynamic_cast<const CSampleBase*>(window->GetDocument());
        if (shown && shown->GetState() == CSampleBase::kNoDataState) {
            SetSample(port, window->ShareSample());
            if (m_samples[port])
                window->SetMode(0);
            return;
        }
    }
    std::shared_ptr<CSampleBase> sample;
    // Read before CreateDocument, so that a file made by that call still counts as new and gets
    // the default template.
    const bool existed = spec.Exists();
    if ((!onlyExisting || existed) && manager) {
        const std::uint16_t type = typeId != 0 ? typeId : ChooseTypeId(spec);
        if (RefusesOtherKindOfFile(spec, type)) {
            SetSample(port, nullptr);
            return;
        }
        std::unique_ptr<CCoordSubset> document = CreateDocument(*manager, type, spec, openMode, 1);
        if (auto* asSample = dynamic_cast<CSampleBase*>(document.get())) {
            // Ownership moves to the shared pointer only for a sample; a document of another class
            // is destroyed with the unique_ptr.
            document.release();
            sample.reset(asSample);
            if (!existed)
                sample->UseDefaultTemplate();
        }
    }
    if (!sample || !sample->IsOpen()) {
        CLogMessage().Message(FormatPortMessage(kOpenFailedMessage, spec.GetFileName()));
        sample.reset();
    }
    SetSample(port, std::move(sample));
}

// True means that files were chosen, not that each of them was assigned.
bool CAnalysisSamplesData::BrowsePortSamples(int port, bool allowSeveral)
{
    if (!IsValidPort(port))
        return false;
    IPortSampleShell* shell = GetPortSampleShell();
    if (!shell)
        return false;
    CFileSpec suggested;
    if (CFileSubsystem* files = GetFileSubsystem())
        suggested.SetDirectory(files->GetSelectorInfo(kSampleDirectoryCategory).GetLocation());
    suggested.SetFileName(CStr(u"*.SMP"));
    MakeNextSampleFileSpec(suggested, m_typeId);

    SPortBrowseRequest request;
    request.titleId = kBrowseTitle;
    request.suggested = suggested;
    request.secondFilter = CStr(u"*.SMP");
    // Several files fill consecutive ports, so they are offered only from port 0 of a list with
    // more than one port.
    request.allowSeveral = allowSeveral && port == 0 && m_portCount > 1;
    request.stateFilter = m_selectableMask;
    for (const std::string& name : m_typeNames)
        request.typeNames.push_back(CStr::FromUtf8(name));
    std::vector<CFileSpec> chosen;
    if (!shell->BrowseFiles(request, chosen))
        return false;
    // Checked before anything is assigned: 3 files from port 0 of a 2-port list give 3 > 2, and
    // none of them is taken.
    if (static_cast<std::size_t>(port) + chosen.size() > static_cast<std::size_t>(m_portCount)) {
        CLogMessage().Warning(CStr(LoadFormat(kTooManyFilesWarning) % m_portCount));
        return false;
    }
    int target = port;
    for (const CFileSpec& file : chosen) {
        // The port number moves on even when a file is skipped, so each file keeps the port that
        // matches its place in the selection.
        const int p = target++;
        if (IPortSampleWindow* window = shell->FindWindowForFile(file); window && !window->Close())
            continue;
        if (AssignFileToPort(p, file) && file == suggested) {
            if (CSampleBase* defaults = FindDefaultSampleDocument(m_typeId))
                defaults->MakeSampleId(true, defaults->GetSampleIdSettings().m_fileNameTemplate);
        }
    }
    return true;
}

// The file's own document type is asked first; the path is matched against known program file
// kinds only when no type could be read. An empty what lets the file pass. The warning has been
// given by the time this returns true, so callers add none.
bool CAnalysisSamplesData::RefusesOtherKindOfFile(const CFileSpec& spec, std::uint16_t typeId) const
{
    CFileManager* manager = GetFileManager();
    const std::optional<std::uint16_t> held = manager ? ReadDocumentTypeOfFile(*manager, spec) : std::nullopt;
    CStr what;
    if (held && IsOtherKindOfFile(*held, typeId))
        what = DocumentKindName(*held);
    else if (const SProgramFileKind* kind = held ? nullptr : FindProgramFileKind(spec.GetFullPath().ToUtf8()))
        what = CStr(kind->kindName);
    if (what.IsEmpty())
        return false;
    CLogMessage().Warning(CStr(LoadFormat(kOtherKindWarning) % spec.GetFileName() % what % DocumentKindName(typeId)));
    return true;
}

// Compares specs rather than samples, so a port that names the file without having it open counts
// too. Ports hidden in single-port mode are searched as well. The port itself is left out, so its
// own file can be chosen again.
bool CAnalysisSamplesData::CheckUniqueFile(int port, const CFileSpec& spec)
{
    if (!IsValidPort(port))
        return false;
    for (int other = 0; other < m_portCount; ++other) {
        if (other != port && !m_specs[other].IsEmpty() && m_specs[other] == spec) {
            CLogMessage().Warning(FormatPortMessage(kUsedByOtherPortWarning, spec.GetFileName()));
            return false;
        }
    }
    return true;
}

// Without a manager the text is empty, which ParseHeaderState turns into kNoDataState.
std::uint16_t CAnalysisSamplesData::ReadFileState(const CFileSpec& spec) const
{
    CFileManager* manager = GetFileManager();
    return ParseHeaderState(manager ? manager->GetFileAttribute(spec, FileAttrId::Status) : CStr());
}

// Names the port's file without opening it, so the port then has a spec but no sample. The release
// comes first because it finds the window through the old spec.
void CAnalysisSamplesData::SetTakenUpPortFile(int port, const CFileSpec& spec)
{
    if (!IsValidPort(port))
        return;
    ReleaseSample(port);
    m_specs[port] = spec;
}

// A refusal before ReleaseSample leaves the port's old sample and file in place; after that call
// the old sample is gone from the port, whatever the outcome.
bool CAnalysisSamplesData::AssignFileToPort(int port, const CFileSpec& spec)
{
    if (!IsValidPort(port) || !CheckUniqueFile(port, spec))
        return false;
    // One common bit is enough: with a mask of 0x60 a state of 0x40 passes and 0x10 is refused.
    if ((ReadFileState(spec) & m_selectableMask) == 0) {
        CLogMessage().Warning(FormatPortMessage(kNotSelectableWarning, spec.GetFullPath()));
        return false;
    }
    // Refused before the port lets go of the sample it holds.
    if (RefusesOtherKindOfFile(spec, ChooseTypeId(spec)))
        return false;
    ReleaseSample(port);
    m_specs[port] = spec;
    const bool existed = spec.Exists();
    // Here onlyExisting is false, so a file that does not exist yet is created, unlike in
    // OpenSamples.
    OpenPortSample(port, spec, kWritingOpenMode, false, 0);
    const auto& sample = m_samples[port];
    if (!sample)
        return false;
    // A file another run or holder keeps from the run's mode is refused now, while the
    // operator chooses, not at Start.
    if (CStr problems; m_runOpenMode != 0 && !sample->CheckNotHeldFrom(m_runOpenMode, problems)) {
        CLogMessage().Warning(problems);
        // Released while the spec still names the file, so that its window can be found.
        ReleaseSample(port);
        m_specs[port] = CFileSpec();
        return false;
    }
    sample->ApplySampleId(CStr());
    // A chosen file stays as it is until its run is accepted (the start saves it); only a
    // sample made for the port is written, so that it exists on disk.
    if (!existed)
        sample->Save(CFileSpec());
    MarkNewlyAssigned(port);
    return true;
}

// The reference is to the port's own slot and changes with it; a caller that needs the old spec
// after SetSample has to copy it first.
const CFileSpec& CAnalysisSamplesData::GetPortFileSpec(int port) const
{
    return IsValidPort(port) ? m_specs[port] : CFileSpec::Empty();
}

IPortSampleWindow* CAnalysisSamplesData::GetPortWindow(int port) const
{
    IPortSampleShell* shell = GetPortSampleShell();
    if (!shell || !IsValidPort(port) || m_specs[port].IsEmpty())
        return nullptr;
    return shell->FindWindowForFile(m_specs[port]);
}

// True means that no window is left on the file, also when there was none; false means that the
// window stayed open.
bool CAnalysisSamplesData::CloseWindowOfFile(const CFileSpec& spec)
{
    IPortSampleShell* shell = GetPortSampleShell();
    IPortSampleWindow* window = shell && !spec.IsEmpty() ? shell->FindWindowForFile(spec) : nullptr;
    return !window || window->Close();
}

// Stops at the first window that stays open; those closed before it are not reopened.
bool CAnalysisSamplesData::CloseSampleWindows()
{
    for (int port = 0; port < m_portCount; ++port)
        if (IsValidPort(port) && !CloseWindowOfFile(m_specs[port]))
            return false;
    return true;
}

// A window that is already open is activated with its mode unchanged; a newly opened one is set to
// mode 0. The new window is found again through the port's file, and null means that none was
// found.
IPortSampleWindow* CAnalysisSamplesData::ShowPortSample(int port)
{
    if (IPortSampleWindow* window = GetPortWindow(port)) {
        window->Activate();
        return window;
    }
    IPortSampleShell* shell = GetPortSampleShell();
    if (!shell || !IsValidPort(port) || !m_samples[port])
        return nullptr;
    const auto& sample = m_samples[port];
    if (!sample->GetFileSpec().Exists())
        sample->Save(CFileSpec());
    shell->OpenSampleWindow(sample);
    if (IPortSampleWindow* window = GetPortWindow(port)) {
        window->SetMode(0);
        return window;
    }
    return nullptr;
}

// ---- Per-port values ----------------------------------------------------------------------

std::uint16_t CAnalysisSamplesData::GetPortFlag(int port) const { return IsValidPort(port) ? m_portFlags[port] : 0; }

void CAnalysisSamplesData::SetPortFlag(int port, std::uint16_t value)
{
    if (IsValidPort(port))
        m_portFlags[port] = value;
}

// For a port that is not valid the caller gets a shared dummy, set back to 0 on each such call, so
// a value written to it does not reach any port or the next caller.
std::uint16_t& CAnalysisSamplesData::PortFlagRef(int port)
{
    static std::uint16_t sharedZero = 0;
    if (!IsValidPort(port)) {
        sharedZero = 0;
        return sharedZero;
    }
    return m_portFlags[port];
}

std::uint16_t CAnalysisSamplesData::GetPortResult(int port) const
{
    return IsValidPort(port) ? m_portResults[port] : 0;
}

void CAnalysisSamplesData::SetPortResult(int port, std::uint16_t value)
{
    if (IsValidPort(port))
        m_portResults[port] = value;
}

// Ports hidden in single-port mode are passed over, so a result left on one of them does not
// count.
bool CAnalysisSamplesData::HasPortResult(std::uint16_t value) const
{
    for (int port = 0; port < m_portCount; ++port)
        if (IsValidPort(port) && m_portResults[port] == value)
            return true;
    return false;
}

bool CAnalysisSamplesData::HasPortResult1Unrestricted() const
{
    return !IsOptionSet(kRestrictedAccountsOption) && HasPortResult1();
}

// A list other than 0 or 1, or a port that is not valid, reads as 0, and SetExtraValue ignores
// writes to it.
std::int32_t CAnalysisSamplesData::GetExtraValue(int list, int port) const
{
    return (list == 0 || list == 1) && IsValidPort(port) ? m_extra[list][port] : 0;
}

void CAnalysisSamplesData::SetExtraValue(int list, int port, std::int32_t value)
{
    if ((list == 0 || list == 1) && IsValidPort(port))
        m_extra[list][port] = value;
}

bool CAnalysisSamplesData::IsNewlyAssigned(int port) const { return IsValidPort(port) && m_newlyAssigned[port]; }

// AssignFileToPort sets the mark as its last step, once the file is accepted; ClearNewlyAssigned
// and Reset take it away.
void CAnalysisSamplesData::MarkNewlyAssigned(int port)
{
    if (IsValidPort(port))
        m_newlyAssigned[port] = true;
}

void CAnalysisSamplesData::ClearNewlyAssigned(int port)
{
    if (IsValidPort(port))
        m_newlyAssigned[port] = false;
}
