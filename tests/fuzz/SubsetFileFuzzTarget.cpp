#include "tests/fuzz/SubsetFileFuzzTarget.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "core/io/BinaryIO.h"
#include "core/log/Logger.h"
#include "storage/attributes/FAttrGroup.h"
#include "storage/hub/Hub.h"
#include "storage/subset/FileVXI.h"
#include "storage/subset/ReadDirectoryAndAttributes.h"
#include "storage/subset/SeqFileSegment.h"
#include "storage/subset/StorageFaultSeam.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subset/SubsetSave.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzScratchFolder.h"
#include "tests/fuzz/FuzzLoggerScope.h"

namespace {

namespace fs = std::filesystem;

// Beyond this a hostile directory would only make the writes slow, not different.
constexpr std::uint64_t kLargestEndForWrites = 64ull << 20;
constexpr std::uint16_t kNewItemId = 777;

// Reads and writes a block's record as raw bytes behind any version byte.
class CRawItem : public CFileVXI {
public:
    CRawItem(Hub* hub, std::uint16_t id, std::uint32_t bodyLength = 0)
        : CFileVXI(hub), m_id(id), m_bodyLength(bodyLength) {}
    std::uint16_t GetBlockId() const override { return m_id; }
    void SetDefaults() override { bytes.clear(); }
    std::uint8_t GetVersion() const override { return version; }
    bool AcceptsNewerVersion(std::uint8_t) const override { return true; }
    std::size_t GetStoredSize() const override { return 1 + bytes.size(); }
    std::uint16_t ReadBody(std::istream& in) override
    {
        version = GetVersionMember();
        bytes.assign(m_bodyLength > 0 ? m_bodyLength - 1 : 0, '\0');
        return bytes.empty() || ReadBytes(in, bytes.data(), bytes.size()) ? 1 : 0;
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteBytes(out, bytes.data(), bytes.size());
        return StreamOk(out);
    }

    std::uint8_t version = 1;
    std::string bytes;

private:
    std::uint16_t m_id;
    std::uint32_t m_bodyLength;
};

class COwner : public CBaseVXI {
public:
    using CBaseVXI::CBaseVXI;
    void OnItemChanged(const SHubCode&, CBaseRequest*) override {}
    int AnswerRequest(const SHubCode&, CBaseRequest&) override { return kNoOpinion; }
};

const fs::path& ScratchFolder()
{
    static const CFuzzScratchFolder folder("vestra-fuzz-");
    return folder.Path();
}

// The items whose record lies within their block (a block of length 0 has none).
// Id 101 always reads the directory (whatever an entry of that id says), and 100 is
// the attribute subset that every commit rewrites.
std::map<std::uint16_t, std::string> ReadItems(CSubsetFile& file)
{
    std::map<std::uint16_t, std::string> items;
    for (std::uint16_t id : file.GetBlockIds()) {
        if (id >= CSeqFileSegment::kFirstId || id == 100 || id == 101 || file.GetBlockLength(id) == 0)
            continue;
        CRawItem item(nullptr, id, file.GetBlockLength(id));
        if (file.LoadItem(item))
            items[id] = item.bytes;
    }
    return items;
}

void ReadSegments(CSubsetFile& file)
{
    char buffer[4096];
    for (std::uint16_t id : file.GetBlockIds()) {
        if (id < CSeqFileSegment::kFirstId)
            continue;
        auto reader = file.OpenReadSegment(nullptr, id, false);
        // A segment holds at most about 40 MB; the file bounds it long before that.
        for (int round = 0; round < 20000 && reader->IsOpen(); ++round) {
            std::uint32_t count = 0;
            reader->Read(buffer, sizeof buffer, &count);
        }
    }
}

void WriteAndCheck(const fs::path& path)
{
    const CFileSpec spec(CStr::FromUtf8(path.string()));
    Hub hub;
    COwner owner(&hub);
    const SHubCode code = hub.AcquireCode(&owner, 0, spec.GetFullPath(), 4);

    std::map<std::uint16_t, std::string> expected;
    std::string segmentData;
    std::uint16_t segmentId = 0;
    {
        CSubsetFile file(&hub, spec, code, CSubsetFile::kModeReadWrite);
        if (!file.IsDirectoryRead())
            return;
        if (file.GetDirectory()->EndOfData(0) > kLargestEndForWrites || fs::file_size(path) > kLargestEndForWrites)
            return;
        expected = ReadItems(file);
        expected.erase(kNewItemId);

        // A new item, an item that grows and one that goes.
        CRawItem added(nullptr, kNewItemId);
        added.bytes = "a new item of the fuzz target";
        if (file.WriteItem(added))
            expected[kNewItemId] = added.bytes;
        else
            return;  // the file could not take a write (e.g. past what offsets address)
        if (!expected.empty() && expected.begin()->first != kNewItemId) {
            const std::uint16_t id = expected.begin()->first;
            CRawItem grown(nullptr, id);
            grown.bytes = expected[id] + std::string(40, 'g');
            if (file.WriteItem(grown))
                expected[id] = grown.bytes;
        }
        if (expected.size() > 2) {
            const std::uint16_t id = std::prev(expected.end())->first;
            if (id != kNewItemId) {
                file.RemoveItem(id);
                expected.erase(id);
            }
        }
        // A segment, and an item written while it is open.
        auto writer = file.OpenWriteSegment(&owner, 0);
        if (writer->IsOpen()) {
            segmentData.assign(300, 's');
            if (writer->Write(segmentData.data(), static_cast<std::uint32_t>(segmentData.size())).IsOpen())
                segmentId = writer->GetId();
            CRawItem late(nullptr, kNewItemId + 1);
            late.bytes = std::string(100, 'l');
            if (file.WriteItem(late))
                expected[kNewItemId + 1] = late.bytes;
            writer->Close(CSeqFileSegment::kClosedNormally);
        }
        file.Commit();
    }

    CSubsetFile reopened(nullptr, spec, SHubCode(), CSubsetFile::kModeRead);
    Check(reopened.IsDirectoryRead(), "a file we wrote opens again");
    const auto items = ReadItems(reopened);
    for (const auto& [id, bytes] : expected) {
        const auto found = items.find(id);
        Check(found != items.end(), "an item reads back");
        Check(found->second == bytes, "an item reads back unchanged");
    }
    if (segmentId != 0) {
        auto reader = reopened.OpenReadSegment(nullptr, segmentId, false);
        std::string data(segmentData.size(), '\0');
        reader->Read(data.data(), static_cast<std::uint32_t>(data.size()));
        Check(reader->IsOpen() && data == segmentData, "a segment reads back");
    }
}

std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A save whose n-th write fails leaves the file as it was and no copy beside it; the
// same save without the fault then goes through the same object.
void FailedSaveLeavesTheFile(const fs::path& path, int failingWrite)
{
    const CFileSpec spec(CStr::FromUtf8(path.string()));
    const std::string before = FileBytes(path);
    CSubsetFile file(nullptr, spec, SHubCode(), CSubsetFile::kModeReadWrite);
    if (!file.IsDirectoryRead() || file.GetDirectory()->EndOfData(0) > kLargestEndForWrites ||
        before.size() > kLargestEndForWrites)
        return;
    const auto save = [&file] {
        CSubsetSave scope(&file);
        CRawItem added(nullptr, kNewItemId);
        added.bytes = std::string(200, 'n');
        const bool ok = file.WriteItem(added) && file.Commit();
        return scope.End(ok ? 1 : 0) != 0;
    };
    NStorageFaultSeam::Arm(NStorageFaultSeam::EStep::Write, failingWrite, ENOSPC);
    const bool saved = save();
    const bool faulted = NStorageFaultSeam::Count(NStorageFaultSeam::EStep::Write) >= failingWrite;
    NStorageFaultSeam::Reset();
    if (!saved) {
        Check(FileBytes(path) == before, "a failed save leaves the file unchanged");
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(path.parent_path()))
            ++entries;
        Check(entries == 1, "a failed save leaves no copy behind");
        if (faulted)
            save();  // may still fail for the file's own reasons, never crash
    }
}

}  // namespace

int FuzzSubsetFile(const std::uint8_t* data, std::size_t size)
{
    CFuzzLoggerScope logger;
    const fs::path path = ScratchFolder() / "input.smp";
    {
        fs::remove(path);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        CSubsetFile file(nullptr, CFileSpec(CStr::FromUtf8(path.string())), SHubCode(), CSubsetFile::kModeRead);
        if (file.IsDirectoryRead()) {
            ReadItems(file);
            ReadSegments(file);
            file.GetAttributes().GetCount();
        }
    }
    FailedSaveLeavesTheFile(path, size > 0 ? 1 + data[size - 1] % 16 : 1);
    WriteAndCheck(path);
    fs::remove(path);
    return 0;
}

int FuzzDirectoryAndAttributes(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    const SDirectoryAndAttributes result = ReadDirectoryAndAttributes(in);
    if (result.ok) {
        for (std::uint16_t i = 0; i < result.attributes->GetCount(); ++i)
            result.attributes->GetValueAt(i).GetLength();
    }
    return 0;
}
