#include "sample/log/SampleLogKeptRecords.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "core/io/BinaryIO.h"
#include "sample/log/SampleLog.h"
#include "storage/subset/Directory.h"
#include "storage/subset/FileErrorGathering.h"
#include "storage/subset/FileVXI.h"
#include "storage/subset/SegmentHeader.h"
#include "storage/subset/SubsetFile.h"

namespace {

constexpr std::uint8_t kKeptVersion = 1;

// A block's body as it is stored, read and written without a look inside.
class CStoredBlockBytes : public CFileVXI {
public:
    explicit CStoredBlockBytes(std::uint16_t id, std::string bytes = {})
        : CFileVXI(nullptr), m_id(id), m_bytes(std::move(bytes))
    {
    }

    std::uint16_t GetBlockId() const override { return m_id; }
    void SetDefaults() override { m_bytes.clear(); }
    std::uint16_t Read(std::istream& in) override
    {
        m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return 1;
    }
    std::uint16_t Write(std::ostream& out) const override
    {
        out.write(m_bytes.data(), static_cast<std::streamsize>(m_bytes.size()));
        return StreamOk(out);
    }
    std::size_t GetStoredSize() const override { return m_bytes.size(); }
    std::uint16_t ReadBody(std::istream& in) override { return Read(in); }
    std::uint16_t WriteBody(std::ostream& out) const override { return Write(out); }

    const std::string& Bytes() const { return m_bytes; }

private:
    std::uint16_t m_id;
    std::string m_bytes;
};

// The block's stored bytes; nothing when the file holds no such block (never the fallback
// file's) or it cannot be read.
std::optional<std::string> StoredBytes(CSubsetFile& file, std::uint16_t id)
{
    if (file.GetBlockLength(id) == 0)
        return std::nullopt;
    CStoredBlockBytes block(id);
    if (!file.LoadItem(block))
        return std::nullopt;
    return block.Bytes();
}

// The bytes the file's directory lists for a block that cannot be loaded (its header does
// not match the directory, or the file ends inside it), read from the file on disk as far
// as they go: what the block held is there all the same. Nothing when the directory does
// not list it or no byte of it can be read.
std::optional<std::string> ListedBytes(const CSubsetFile& file, std::uint16_t id)
{
    const CDirectory* directory = file.GetDirectory();
    const SDirEntry entry = directory ? directory->FindEntry(id) : SDirEntry{};
    if (entry.IsEmpty())
        return std::nullopt;
    std::ifstream in(file.GetFileSpec().GetFullPath().ToUtf8(), std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    const std::streamoff body = static_cast<std::streamoff>(entry.offset) + SegmentHeader::kSize;
    if (size <= body)
        return std::nullopt;
    // The length comes from the file: no more is taken than the file holds.
    std::string bytes(static_cast<std::size_t>(std::min<std::streamoff>(entry.length, size - body)), '\0');
    in.seekg(body);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    if (bytes.empty())
        return std::nullopt;
    return bytes;
}

void AddOnce(std::vector<std::string>& records, const std::string& record)
{
    if (std::find(records.begin(), records.end(), record) == records.end())
        records.push_back(record);
}

// The file's log block, when it holds one that does not read whole; one that cannot be
// loaded at all, as the directory lists it.
void AddUnreadableLog(CSubsetFile& file, std::vector<std::string>& records)
{
    if (file.GetBlockLength(CSampleLog::kBlockId) == 0)
        return;
    std::optional<std::string> log;
    {
        // Its fault was said when the log was read.
        CFileErrorGathering quiet;
        log = StoredBytes(file, CSampleLog::kBlockId);
    }
    if (!log) {
        if (const std::optional<std::string> listed = ListedBytes(file, CSampleLog::kBlockId))
            AddOnce(records, *listed);
        return;
    }
    if (!SampleLogRecordReadsWhole(*log))
        AddOnce(records, *log);
}

}  // namespace

bool SampleLogBlockLoads(CSubsetFile& file)
{
    // What could not be read was said when the log was read.
    CFileErrorGathering quiet;
    return StoredBytes(file, CSampleLog::kBlockId).has_value();
}

std::string SampleLogKeptBody(const std::vector<std::string>& records)
{
    std::ostringstream out(std::ios::binary);
    WriteLE(out, kKeptVersion);
    WriteLE(out, static_cast<std::uint16_t>(records.size()));
    for (const std::string& record : records) {
        WriteLE(out, static_cast<std::uint32_t>(record.size()));
        out.write(record.data(), static_cast<std::streamsize>(record.size()));
    }
    return std::move(out).str();
}

std::optional<std::vector<std::string>> ReadSampleLogKeptBody(const std::string& body)
{
    std::istringstream in(body);
    std::uint8_t version = 0;
    std::uint16_t count = 0;
    if (!ReadLE(in, version) || version != kKeptVersion || !ReadLE(in, count))
        return std::nullopt;
    std::vector<std::string> records;
    for (std::uint16_t i = 0; i < count; ++i) {
        std::uint32_t length = 0;
        if (!ReadLE(in, length))
            return std::nullopt;
        // The length comes from the file: no more is taken than the body holds.
        const std::size_t at = static_cast<std::size_t>(in.tellg());
        if (length > body.size() - at)
            return std::nullopt;
        records.push_back(body.substr(at, length));
        in.seekg(static_cast<std::streamoff>(at + length));
    }
    if (in.peek() != std::char_traits<char>::eof())
        return std::nullopt;
    return records;
}

bool SampleLogRecordReadsWhole(const std::string& record)
{
    CSampleLog probe(static_cast<Hub*>(nullptr));
    std::istringstream in(record);
    return probe.Read(in) != 0 && !probe.HasUnreadEntries();
}

bool KeepUnreadableSampleLogs(CSubsetFile& target, CSubsetFile* source)
{
    std::vector<std::string> kept;
    if (target.GetBlockLength(kSampleLogKeptBlockId) != 0) {
        const std::optional<std::string> body = StoredBytes(target, kSampleLogKeptBlockId);
        if (!body)
            return false;
        // A kept block that is itself damaged is kept whole, as the first record of the
        // block that replaces it.
        std::optional<std::vector<std::string>> records = ReadSampleLogKeptBody(*body);
        kept = records ? std::move(*records) : std::vector<std::string>{*body};
    }
    const std::size_t before = kept.size();
    AddUnreadableLog(target, kept);
    if (source && source != &target) {
        if (const std::optional<std::string> body = StoredBytes(*source, kSampleLogKeptBlockId))
            if (const std::optional<std::vector<std::string>> records = ReadSampleLogKeptBody(*body))
                for (const std::string& record : *records)
                    AddOnce(kept, record);
        AddUnreadableLog(*source, kept);
    }
    if (kept.size() == before)
        return true;
    if (kept.size() > 0xFFFF)
        return false;
    CStoredBlockBytes block(kSampleLogKeptBlockId, SampleLogKeptBody(kept));
    return target.WriteItem(block);
}
