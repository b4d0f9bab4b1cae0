/*
 * Builds the exact bytes a subset file should hold and supplies the item, clock and message
 * capture that its tests share. The image builders rest on U16 and U32 and use none of the storage
 * code, so they check that code independently. Their results are joined into whole files, which
 * WriteFile puts on disk and ReadFile brings back for comparison. FixedClock and MessageCapture
 * change state of the whole process when constructed and undo it when destroyed, so they belong in
 * a scope or fixture around the code under test.
 */
#include "tests/storage/subset/SubsetTestSupport.h"

#include <cstring>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/text/Str.h"
#include "storage/subset/FileHeader.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/TempFolder.h"

namespace subset_test {

// Reads the 16-bit count and then that many bytes. The payload is replaced only once all of them
// have arrived, so a short stream returns 0 and leaves the old text.
std::uint16_t CTestItem::ReadBody(std::istream& in)
{
    std::uint16_t n = 0;
    if (!ReadLE(in, n))
        return 0;
    std::string bytes(n, '\0');
    if (n > 0 && !ReadBytes(in, bytes.data(), n))
        return 0;
    payload = std::move(bytes);
    return StreamOk(in);
}

std::uint16_t CTestItem::WriteBody(std::ostream& out) const
{
    // The count has 16 bits, so a payload may have at most 65535 bytes. The version byte is not
    // written here, though GetStoredSize counts it among its 3 extra bytes.
    WriteLE(out, static_cast<std::uint16_t>(payload.size()));
    WriteBytes(out, payload.data(), payload.size());
    return StreamOk(out);
}

std::string U16(std::uint16_t value)
{
    // The low byte comes first: 0x1234 gives 34 12. The braces make a string of exactly two
    // characters, zeros included.
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string U32(std::uint32_t value)
{
    // The low half comes first: 0x00012345 gives 45 23 01 00.
    return U16(static_cast<std::uint16_t>(value)) + U16(static_cast<std::uint16_t>(value >> 16));
}

std::string Header(std::uint32_t directoryOffset, std::uint32_t directoryLength, std::int32_t created,
                   std::int32_t modified, const char* signature, const char* version, const char* reserved)
{
    // The sizes add up to 32: 11 + 1 for the signature, 2 + 2 for version and reserved, and four
    // 4-byte numbers. The signature passed in must have at least 11 characters, the other two
    // texts at least 2.
    std::string bytes(signature, 11);
    bytes.push_back('\0');
    bytes.append(version, 2);
    bytes.append(reserved, 2);
    bytes += U32(static_cast<std::uint32_t>(created)) + U32(static_cast<std::uint32_t>(modified));
    bytes += U32(directoryOffset) + U32(directoryLength);
    return bytes;
}

std::string BlockHeader(std::uint16_t id, std::uint32_t length)
{
    std::string bytes = "SUBSET";
    std::string digits = std::to_string(id);
    // Pads the decimal id with zero bytes, so 300 becomes "300" and three zeros. Even 65535 fits,
    // and the total is 6 + 6 + 2 + 4 = 18.
    digits.resize(6, '\0');
    return bytes + digits + U16(id) + U32(length);
}

std::string ReleasedHeader(std::uint32_t length)
{
    // Same layout as BlockHeader with id 1. The explicit length keeps the zero bytes after the
    // digit.
    return std::string("FREE  ") + std::string("1\0\0\0\0\0", 6) + U16(1) + U32(length);
}

std::string ItemRecord(const std::string& payload)
{
    // "abc" gives 01 03 00 and the three letters.
    return std::string(1, '\x01') + U16(static_cast<std::uint16_t>(payload.size())) + payload;
}

std::string DirectoryRecord(const std::vector<SEntryImage>& entries, const std::vector<SFreeImage>& free,
                            std::uint16_t capacity, std::uint8_t version, bool withFreeList, int countOverride,
                            int usedOverride)
{
    // Unused slots are written as zeros, so the size does not depend on the number of entries: 1 +
    // 2 + 1410 * 10 = 14103 bytes for version 2, or 603 for version 1. A free list of capacity 50
    // adds 5 + 400.
    const std::size_t slots = version == 1 ? 60 : 1410;
    std::string bytes(1, static_cast<char>(version));
    // An override changes only the stored number, not the entries that follow, which lets a test
    // build a directory whose count is untrue.
    bytes += U16(static_cast<std::uint16_t>(countOverride >= 0 ? countOverride : static_cast<int>(entries.size())));
    for (std::size_t i = 0; i < slots; ++i) {
        if (i < entries.size())
            bytes += U16(static_cast<std::uint16_t>(entries[i].id)) + U32(entries[i].offset) + U32(entries[i].length);
        else
            bytes += std::string(10, '\0');
    }
    if (!withFreeList)
        return bytes;
    bytes += '\x01';
    bytes += U16(capacity);
    bytes += U16(static_cast<std::uint16_t>(usedOverride >= 0 ? usedOverride : static_cast<int>(free.size() + 2)));
    // The list is enclosed by two end markers of size 0, this one and 0x7FFFFFFF. They count as
    // used, so one free block gives a used count of 3.
    bytes += U32(0xFFFFFFFF) + U32(0);
    for (const SFreeImage& block : free)
        bytes += U32(block.offset) + U32(block.size);
    bytes += U32(0x7FFFFFFF) + U32(0);
    const std::size_t used = free.size() + 2;
    // The check keeps the unsigned subtraction from wrapping when there are more blocks than the
    // capacity; nothing is padded then.
    if (capacity > used)
        bytes += std::string(8 * (capacity - used), '\0');
    return bytes;
}

std::string EmptyAttributeRecord()
{
    // Version 2, then the group: marker, table version 1, count 0, reserved 0, the
    // default element {0x7FFF, ""}.
    return std::string("\x02\xFF\xFF\x01\x00\x00\x00\x00\xFF\x7F\xE0\x01\x00\x00\x00\x00\x00", 17);
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

CFileSpec Spec(const std::filesystem::path& path)
{
    return CFileSpec(CStr::FromUtf8(path.string()));
}

FixedClock::FixedClock(std::int64_t now)
{
    NSubsetFile::SetClock([now] { return now; });
}

FixedClock::~FixedClock()
{
    // Sets an empty function instead of bringing back an earlier clock, so the lifetimes of two of
    // these must not overlap.
    NSubsetFile::SetClock({});
}

struct MessageCapture::State {
    TempFolder folder;
    // Shared with the fake display, which the logger owns, so the messages can be read from here.
    std::shared_ptr<LogUIRecord> record = std::make_shared<LogUIRecord>();
    std::shared_ptr<CLogger> saved;
};

MessageCapture::MessageCapture() : m_state(std::make_unique<State>())
{
    // Puts a fresh logger in place and keeps the earlier one for the destructor. The fake must be
    // attached afterwards, or it would go to the logger being replaced.
    m_state->saved = CLogger::Replace();
    CLogger::Get()->AttachUI(
        std::make_unique<FakeLogUI>(m_state->folder / "test.LOG", kDefaultLogLimit, m_state->record));
}

MessageCapture::~MessageCapture()
{
    // Runs before m_state is destroyed, so the earlier logger is back before the folder of the
    // test log goes.
    CLogger::Replace(m_state->saved);
}

std::vector<std::string> MessageCapture::Shown() const
{
    std::vector<std::string> texts;
    for (const ShownMessage& message : m_state->record->shown)
        texts.push_back(message.text);
    return texts;
}

bool MessageCapture::ShowedFileError(int number) const
{
    // The colon ends the number, so a search for 2 does not match "error 27:".
    const std::string needle = "error " + std::to_string(number) + ":";
    for (const ShownMessage& message : m_state->record->shown) {
        if (message.text.find(needle) != std::string::npos)
            return true;
    }
    return false;
}

void MessageCapture::Clear()
{
    m_state->record->shown.clear();
}

}  // namespace subset_test
