#pragma once
// Helpers of the subset-file tests: a small stored item, a fixed clock, a message
// capture, byte-exact file images built field by field, and child processes for
// the cases that need another user or a file-size limit.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/log/Logger.h"
#include "storage/subset/FileVXI.h"
#include "tests/support/ChildProcess.h"

namespace subset_test {

// An item whose record is the version byte 1, u16 n and n bytes of payload.
class CTestItem : public CFileVXI {
public:
    CTestItem(Hub* hub, std::uint16_t id, std::string payload = {})
        : CFileVXI(hub), payload(std::move(payload)), m_id(id) {}

    std::uint16_t GetBlockId() const override { return m_id; }
    void SetDefaults() override { payload = "default"; }
    std::size_t GetStoredSize() const override { return 3 + payload.size(); }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    std::string payload;

private:
    std::uint16_t m_id;
};

// A participant that only holds codes (the owner of segments).
class CTestOwner : public CBaseVXI {
public:
    using CBaseVXI::CBaseVXI;
    void OnItemChanged(const SHubCode&, CBaseRequest*) override {}
    int AnswerRequest(const SHubCode&, CBaseRequest&) override { return kNoOpinion; }
};

// An item that declares a size other than what it writes.
class CMisSizedItem : public CTestItem {
public:
    CMisSizedItem(Hub* hub, std::uint16_t id, std::string payload, int declaredDifference)
        : CTestItem(hub, id, std::move(payload)), m_difference(declaredDifference) {}
    std::size_t GetStoredSize() const override { return CTestItem::GetStoredSize() + m_difference; }

private:
    int m_difference;
};

// Little-endian pieces of an image.
std::string U16(std::uint16_t value);
std::string U32(std::uint32_t value);

// The 32-byte header.
std::string Header(std::uint32_t directoryOffset, std::uint32_t directoryLength, std::int32_t created = 1000,
                   std::int32_t modified = 1000, const char* signature = "^vORX##&&FS", const char* version = "02",
                   const char* reserved = "00");
// An 18-byte block header.
std::string BlockHeader(std::uint16_t id, std::uint32_t length);
std::string ReleasedHeader(std::uint32_t length);
// The record of a test item.
std::string ItemRecord(const std::string& payload);

struct SEntryImage {
    std::int16_t id;
    std::uint32_t offset;
    std::uint32_t length;
};
struct SFreeImage {
    std::uint32_t offset;
    std::uint32_t size;
};
// A directory record (version byte included). Version 1 has 60 entries. Without
// a free list nothing follows the entries.
std::string DirectoryRecord(const std::vector<SEntryImage>& entries, const std::vector<SFreeImage>& free = {},
                            std::uint16_t capacity = 50, std::uint8_t version = 2, bool withFreeList = true,
                            int countOverride = -1, int usedOverride = -1);
// The stored form of an empty attribute group inside its version-2 subset record.
std::string EmptyAttributeRecord();

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
CFileSpec Spec(const std::filesystem::path& path);

// Sets the subset files' clock to a fixed time for its lifetime.
class FixedClock {
public:
    explicit FixedClock(std::int64_t now = 1000);
    ~FixedClock();
};

// A fresh logger with a display side that records the messages shown, for the
// lifetime of the object.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    std::vector<std::string> Shown() const;
    // A file-error message naming the error number was shown.
    bool ShowedFileError(int number) const;
    void Clear();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Runs body in a forked child (see tests/support/ChildProcess.h).
inline std::string RunInChild(const std::function<std::string()>& body, bool asNobody = false,
                              std::uint64_t fileSizeLimit = 0) {
    return RunInChildProcess(body, asNobody, fileSizeLimit);
}

}  // namespace subset_test
