/*
 * Builds the subset-file seeds in memory as name and bytes. Most start as a real file that Written
 * creates in a scratch folder and reads back, while LegacyImage lays out its bytes by hand. The
 * mutants are copies of the plain sample with one field overwritten at a fixed offset, so they
 * depend on the layout CSubsetFile writes. The logger and the file clock are shared by the process
 * and are replaced only while the seeds are made.
 */
#include "tests/fuzz/SeedFiles.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/io/BinaryIO.h"
#include "core/log/Logger.h"
#include "storage/hub/Hub.h"
#include "storage/subset/FileHeader.h"
#include "storage/subset/FileVXI.h"
#include "storage/subset/SeqFileSegment.h"
#include "storage/subset/SubsetFile.h"
#include "tests/fuzz/FuzzScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// An item that is only ever written, so ReadBody reads nothing and returns 0. The stored size must
// agree with the bytes written: WriteBody accounts for the payload and two of the three extra
// bytes. The length is a u16, so a payload must stay below 65,536 bytes.
class CSeedItem : public CFileVXI {
public:
    CSeedItem(std::uint16_t id, std::string payload) : CFileVXI(nullptr), m_id(id), m_payload(std::move(payload)) {}
    std::uint16_t GetBlockId() const override { return m_id; }
    void SetDefaults() override { m_payload.clear(); }
    std::size_t GetStoredSize() const override { return 3 + m_payload.size(); }
    std::uint16_t ReadBody(std::istream&) override { return 0; }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteLE(out, static_cast<std::uint16_t>(m_payload.size()));
        WriteBytes(out, m_payload.data(), m_payload.size());
        return StreamOk(out);
    }

private:
    std::uint16_t m_id;
    std::string m_payload;
};

class COwner : public CBaseVXI {
public:
    using CBaseVXI::CBaseVXI;
    void OnItemChanged(const SHubCode&, CBaseRequest*) override {}
    int AnswerRequest(const SHubCode&, CBaseRequest&) override { return kNoOpinion; }
};

// Stores the value low byte first and does not grow the string: all four bytes from the offset on
// must already exist.
void Put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

void Put16(std::string& bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<char>(value);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

// Writes a file through CSubsetFile; what builds it is told by the flags.
std::string Written(const fs::path& folder, const char* name, bool withSegment, bool withReleased)
{
    const fs::path path = folder / name;
    const CFileSpec spec(CStr::FromUtf8(path.string()));
    Hub hub;
    COwner owner(&hub);
    const SHubCode code = hub.AcquireCode(&owner, 0, spec.GetFullPath(), 4);
    {
        // The inner scope destroys the file object before SlurpFile reads the path, and before the
        // owner and hub it was given.
        CSubsetFile file(&hub, spec, code, CSubsetFile::kModeCreate);
        CSeedItem sample(300, "sample information");
        CSeedItem method(338, "method");
        CSeedItem options(304, std::string(40, 'o'));
        file.WriteItem(sample);
        file.WriteItem(method);
        file.WriteItem(options);
        // Writes id 300 a second time with a larger stored size, 3 + 25 = 28 bytes after 3 + 18 =
        // 21.
        if (withReleased) {
            CSeedItem grown(300, "sample information, grown");
            file.WriteItem(grown);
        }
        if (withSegment) {
            auto writer = file.OpenWriteSegment(&owner, 0);
            const std::string data(200, 'd');
            writer->Write(data.data(), static_cast<std::uint32_t>(data.size()));
        }
        file.SetAttribute(0, CStr(u"Vestra"));
        file.SetAttribute(4, CStr(u"A seed"));
        file.Commit();
    }
    return SlurpFile(path);
}

// Lays out a 32-byte header, the directory block and one item block. Each block has an 18-byte
// head (12 of tag, u16 id, u32 length), and the lengths leave that head out. The single directory
// entry therefore points at 32 + 18 + 603 = 653, and the image ends at 653 + 18 + 6 = 677.
std::string LegacyImage()
{
    // The literal is split after the zero because \0 followed by 01 in one literal would be read
    // as the single octal escape \001, leaving fewer than the 16 characters asked for.
    std::string bytes = std::string("C++ IS GOOD\0" "01" "00", 16) + std::string(8, '\0');
    const std::uint32_t length = 603;
    bytes += std::string(8, '\0');
    Put32(bytes, 24, 32);
    Put32(bytes, 28, length);
    std::string block = std::string("SUBSET101\0\0\0", 12) + std::string(6, '\0');
    Put16(block, 12, 101);
    Put32(block, 14, length);
    std::string directory(length, '\0');
    directory[0] = 1;
    Put16(directory, 1, 1);
    Put16(directory, 3, 300);
    Put32(directory, 5, 32 + 18 + length);
    Put32(directory, 9, 6);
    std::string item = std::string("SUBSET300\0\0\0", 12) + std::string(6, '\0');
    Put16(item, 12, 300);
    Put32(item, 14, 6);
    item += std::string("\x01\x03\x00old", 6);
    return bytes + block + directory + item;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> MakeSubsetFileSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    std::string pattern = (fs::temp_directory_path() / "vestra-seeds-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return seeds;
    const fs::path folder(pattern);
    const std::shared_ptr<CLogger> saved = CLogger::Replace();
    // A fixed time keeps the current clock out of the seed files.
    NSubsetFile::SetClock([] { return std::int64_t{1700000000}; });

    const std::string sample = Written(folder, "sample.smp", false, false);
    seeds.emplace_back("seed-sample", sample);
    seeds.emplace_back("seed-released-block", Written(folder, "released.smp", false, true));
    seeds.emplace_back("seed-segment", Written(folder, "segment.smp", true, false));
    seeds.emplace_back("seed-legacy-01", LegacyImage());

    // Hostile copies of the sample: directory at 32, count at 51, entries from 53,
    // the free list's capacity at 14,154.
    std::string truncated = sample.substr(0, sample.size() / 2);
    seeds.emplace_back("mutant-truncated", truncated);
    std::string count = sample;
    Put16(count, 51, 1411);
    seeds.emplace_back("mutant-count-over-1410", count);
    std::string capacity = sample;
    Put16(capacity, 14154, 60000);
    seeds.emplace_back("mutant-free-list-capacity", capacity);
    std::string length = sample;
    // With ten-byte entries as in LegacyImage (id, offset, length), the first length is at 53 + 6
    // = 59 and the second offset at 53 + 10 + 2 = 65, the 53 + 12 used below.
    Put32(length, 53 + 6, 0x00FFFFFF);
    seeds.emplace_back("mutant-block-past-end", length);
    std::string overlap = sample;
    Put32(overlap, 53 + 12, 40);  // the second entry's block inside the directory
    seeds.emplace_back("mutant-block-inside-directory", overlap);

    NSubsetFile::SetClock({});
    CLogger::Replace(saved);
    // The error code overload keeps a failed cleanup from throwing, so the seeds are still
    // returned.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return seeds;
}
