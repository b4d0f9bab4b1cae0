// CSubsetFile: opening, reading items, attributes and users.
#include "storage/subset/SubsetFile.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/log/LogMessage.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/hub/BaseRequest.h"
#include "storage/hub/Hub.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/FAttrSubset.h"
#include "storage/subset/FileErrorGathering.h"
#include "storage/subset/ReadBlock.h"
#include "storage/subset/SegmentHeader.h"
#include "storage/subset/SeqFileSegment.h"
#include "storage/subset/SubsetErrors.h"
#include "storage/subset/SubsetFileSaveState.h"
#include "storage/subset/SubsetStream.h"

namespace {

constexpr unsigned int kUnexpectedAnswerMessage = 1394;
constexpr std::uint16_t kReservedBlockId = 102;

// The block a load is reading, for the errors it meets: what could not be read is said by
// the part it belongs to. Loads do not nest within one file, but a fallback file's load
// runs inside another's; each load puts back what it found.
std::uint16_t& BlockInLoad()
{
    static std::uint16_t block = 0;
    return block;
}

class CBlockInLoad {
public:
    explicit CBlockInLoad(std::uint16_t block) : m_outer(BlockInLoad()) { BlockInLoad() = block; }
    ~CBlockInLoad() { BlockInLoad() = m_outer; }
    CBlockInLoad(const CBlockInLoad&) = delete;
    CBlockInLoad& operator=(const CBlockInLoad&) = delete;

private:
    std::uint16_t m_outer;
};

}  // namespace

CSubsetFile::CSubsetFile(Hub* hub, const CFileSpec& spec, const SHubCode& code, int openMode)
    : CBaseVXI(hub), m_readOnly(openMode == kModeRead || openMode == kModeReadOnly), m_spec(spec), m_code(code)
{
    InitFileHeader(m_header);
    if (m_spec.Exists()) {
        auto stream = std::make_unique<CSubsetStream>();
        const int error = stream->Open(m_spec.GetFullPath().ToUtf8(), m_readOnly ? CSubsetStream::Access::ReadOnly
                                                                                 : CSubsetStream::Access::ReadWrite);
        if (error) {
            OnFileError(NSubsetFile::RuntimeErrorNumber(error));
            return;
        }
        unsigned char bytes[SFileHeader::kSize];
        std::size_t got = 0;
        if (stream->ReadAt(0, bytes, sizeof bytes, got) != 0 || got != sizeof bytes ||
            !CheckFileHeader(SFileHeader::FromBytes(bytes))) {
            m_lastError = NSubsetFile::kErrorNotSubsetFile;
            return;
        }
        m_stream = std::move(stream);
        m_header = SFileHeader::FromBytes(bytes);
        m_directory = std::make_unique<CDirectory>(hub, m_header.IsVersion01());
        m_directoryRead = LoadItem(*m_directory);
        if (!m_directoryRead) {
            m_stream.reset();
            m_directory.reset();
            return;
        }
        m_attributes = std::make_unique<CFAttrSubset>(hub);
        m_attributes->SetReadSucceeded(LoadItem(*m_attributes));
        m_diskHeader = m_header;
        MarkDurable();
    } else if (openMode == kModeCreate && m_spec.DirectoryExists()) {
        m_header.directoryOffset = SFileHeader::kNoDirectory;
        m_header.directoryLength = 0;
        m_directory = std::make_unique<CDirectory>(hub);
        m_attributes = std::make_unique<CFAttrSubset>(hub);
        m_directoryRead = true;
    } else {
        OnFileError(NSubsetFile::kErrorNoSuchFile);
    }
}

CSubsetFile::~CSubsetFile()
{
    // A save still open here never completed: the file stays as it was.
    if (m_copy) {
        m_saveFailed = true;
        AbandonCopy();
    }
    while (!m_segments.empty())
        m_segments.front()->Close(CSeqFileSegment::kClosedNormally);
    m_stream.reset();
    m_attributes.reset();
    m_directory.reset();
}

void CSubsetFile::OnItemChanged(const SHubCode&, CBaseRequest*) {}

int CSubsetFile::AnswerRequest(const SHubCode&, CBaseRequest&)
{
    return kNoOpinion;
}

void CSubsetFile::OnFileError(int code)
{
    m_lastError = code;
    if (CFileErrorGathering* gathering = CFileErrorGathering::Current()) {
        gathering->Add(code, m_spec, BlockInLoad());
        return;
    }
    CFileErrorGathering one;
    one.Add(code, m_spec, BlockInLoad());
    one.End();
    one.ShowFirst();
}

bool CSubsetFile::HasStream() const
{
    return m_stream && m_stream->IsOpen();
}

bool CSubsetFile::FlushAndRewind()
{
    return HasStream();
}

bool CSubsetFile::Reopen()
{
    return HasStream();
}

bool CSubsetFile::LoadItem(CFileVXI& item)
{
    const std::uint16_t id = item.GetBlockId();
    FlushAndRewind();
    const CBlockInLoad reading(id);
    // A block the user was told cannot be read fails as it did, without a word of its own.
    std::optional<CFileErrorGathering> said;
    if (m_saidUnreadable.count(id) != 0)
        said.emplace();
    const bool ok = ReadBlock(HasStream() ? m_stream.get() : nullptr, m_header,
                              m_directory ? &m_directory->Data() : nullptr, id, &item, m_lastError, this);
    if (ok || id == CDirectory::kBlockId || id == kReservedBlockId)
        return ok;
    // Only a block the file does not hold (an older file, a new one) comes from the
    // fallback file. One it holds but cannot read is reported: the default sample's
    // record in its place would be saved over the user's data unnoticed.
    const bool absent = !m_directory || m_directory->FindEntry(id).IsEmpty();
    if (!absent)
        return false;
    if (auto* manager = dynamic_cast<CFileManager*>(GetHub()))
        return manager->ReadFromFallbackFile(item, id);
    return false;
}

bool CSubsetFile::ReadItem(CFileVXI& item, bool askHub)
{
    Hub* hub = GetHub();
    if (!askHub || m_users < 2 || !hub)
        return LoadItem(item);
    const SHubCode code = hub->FindCode(item.GetBlockId(), m_spec.GetFullPath());
    if (code.IsNull())
        return LoadItem(item);
    CDataRequest request;
    switch (hub->Request(&item, code, request)) {
    case kRefuse:
        OnFileError(NSubsetFile::kErrorRefused);
        return false;
    case kAgree:
        return item.Read(request.GetStream()) != 0;
    case kNoOpinion:
        return LoadItem(item);
    default:
        CLogMessage().Warning(kUnexpectedAnswerMessage);
        return false;
    }
}

void CSubsetFile::RemoveItem(std::uint16_t id)
{
    if (m_directory)
        m_directory->RemoveEntry(id);
}

void CSubsetFile::RemoveAllItems()
{
    if (!m_directory)
        return;
    for (std::uint16_t id : GetBlockIds()) {
        if (id >= CFAttrSubset::kBlockId)
            m_directory->RemoveEntry(id);
    }
}

std::vector<std::uint16_t> CSubsetFile::GetMismatchedBlocks() const
{
    std::vector<std::uint16_t> mismatched;
    if (!m_directory || !HasStream())
        return mismatched;
    const std::uint64_t size = m_stream->Size();
    const CDirectoryData& data = m_directory->Data();
    for (std::uint16_t i = 0; i < data.count; ++i) {
        const SDirEntry& entry = data.entries[i];
        if (entry.IsEmpty() || entry.BlockId() == CDirectory::kBlockId || m_directory->IsSequentialId(entry.BlockId()))
            continue;
        // As ReadBlock checks the block before its record is read.
        unsigned char bytes[SegmentHeader::kSize];
        std::size_t got = 0;
        bool matches = entry.offset <= size && m_stream->ReadAt(entry.offset, bytes, sizeof bytes, got) == 0 &&
                       got == sizeof bytes;
        if (matches) {
            const SegmentHeader block = SegmentHeader::FromBytes(bytes);
            matches = block.id == entry.BlockId() && block.length == entry.length &&
                      std::uint64_t{entry.offset} + SegmentHeader::kSize + entry.length <= size;
        }
        if (!matches)
            mismatched.push_back(entry.BlockId());
    }
    return mismatched;
}

bool CSubsetFile::DropBlocks(const std::vector<std::uint16_t>& ids)
{
    if (!m_directory)
        return false;
    BeginSave();
    for (std::uint16_t id : ids)
        m_directory->DropEntry(id);
    const bool written = WriteItem(*m_directory);
    return EndSave(written) && written;
}

void CSubsetFile::KeepAsItIs(const std::set<std::uint16_t>& said)
{
    m_keptAsItIs = true;
    m_saidUnreadable.insert(said.begin(), said.end());
}

void CSubsetFile::EndKeepingAsItIs()
{
    m_keptAsItIs = false;
    m_saidUnreadable.clear();
}

std::uint32_t CSubsetFile::GetBlockLength(std::uint16_t id) const
{
    return m_directory ? m_directory->FindEntry(id).length : 0;
}

std::set<std::uint16_t> CSubsetFile::GetBlockIds() const
{
    std::set<std::uint16_t> ids;
    if (!m_directory)
        return ids;
    const CDirectoryData& data = m_directory->Data();
    for (std::uint16_t i = 0; i < data.count; ++i) {
        if (!data.entries[i].IsEmpty())
            ids.insert(data.entries[i].BlockId());
    }
    return ids;
}

void CSubsetFile::SetFirstSequentialId(std::uint16_t id)
{
    if (m_directory)
        m_directory->SetFirstSequentialId(id);
}

bool CSubsetFile::AttributesRead() const
{
    return !m_attributes || m_attributes->ReadSucceeded();
}

CFAttrGroup& CSubsetFile::GetAttributes()
{
    if (!m_attributes)
        m_attributes = std::make_unique<CFAttrSubset>(GetHub());
    return m_attributes->GetGroup();
}

const CFAttrGroup& CSubsetFile::GetAttributes() const
{
    static const CFAttrGroup empty;
    return m_attributes ? m_attributes->GetGroup() : empty;
}

CStr CSubsetFile::GetAttribute(std::uint16_t id) const
{
    return GetAttributes().GetValue(id);
}

bool CSubsetFile::SetAttribute(std::uint16_t id, const CStr& text)
{
    GetAttributes().SetAttribute(id, text);
    return true;
}

void CSubsetFile::SetAttributeNumber(std::uint16_t n)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%u", static_cast<unsigned>(n));
    CStr text;
    text = digits;
    SetAttribute(3, text);
}

bool CSubsetFile::HasAttribute(const SFileAttr& attribute) const
{
    return GetAttributes().HasValue(attribute.id);
}

bool CSubsetFile::AttributeMatches(const SFileAttr& attribute)
{
    return GetAttributes().Matches(attribute);
}

std::int16_t CSubsetFile::DropUser()
{
    Hub* hub = GetHub();
    // Closing unlinks, so walk a copy.
    const std::vector<CSeqFileSegment*> open = m_segments;
    for (CSeqFileSegment* segment : open) {
        if (segment->GetFile() && (!hub || !hub->IsHeld(segment->GetOwner(), m_code)))
            segment->Close(CSeqFileSegment::kOwnerLetGo);
    }
    return --m_users;
}
