/*
 * Reads and writes an attribute block whose contents live in m_table. ReadBody branches on the
 * first word: the marker hands over to the table's own record, while any other value is already
 * the first entry's id of a form-A block, which ReadLegacyA completes. ReadBody does not detect
 * form B, so the caller has to choose ReadVersion1 itself. Both legacy readers copy the whole
 * block into a fixed buffer and decode it from there; writing produces only the marker form.
 */
#include "storage/attributes/FAttrGroup.h"

#include <array>
#include <istream>
#include <ostream>
#include <string_view>

#include "core/io/BinaryIO.h"
#include "platform/TextCodec.h"

namespace {

constexpr int kLegacyEntries = 12;
constexpr std::size_t kPoolABytes = 128;
constexpr std::size_t kPoolBUnits = 32;
constexpr std::uint16_t kMaxLengthB = 63;

struct LegacyEntry {
    std::uint16_t id = 0;
    std::uint16_t length = 0;
    std::uint16_t offset = 0;
};

// Low byte first on any machine: 0x34, 0x12 gives 0x1234. The caller keeps offset + 1 inside the
// buffer.
std::uint16_t WordAt(const unsigned char* bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

LegacyEntry EntryAt(const unsigned char* bytes, int index)
{
    const std::size_t base = static_cast<std::size_t>(index) * 6;
    return {WordAt(bytes, base), WordAt(bytes, base + 2), WordAt(bytes, base + 4)};
}

}  // namespace

CFAttrGroup::CFAttrGroup(const CFAttrTable& attributes)
{
    m_table.Assign(attributes);
}

CFAttrGroup::CFAttrGroup(const CFAttrGroup& other) : CBaseDataContainer(other)
{
    m_table.Assign(other.m_table);
}

CFAttrGroup& CFAttrGroup::operator=(const CFAttrGroup& other)
{
    if (this != &other)
        m_table.Assign(other.m_table);
    return *this;
}

CFAttrGroup::~CFAttrGroup() = default;

void CFAttrGroup::SetDefaults()
{
    m_table.Clear();
}

std::size_t CFAttrGroup::GetStoredSize() const
{
    // The 2 bytes are the marker that WriteBody puts before the table.
    return m_table.GetStoredSize() + 2;
}

std::uint16_t CFAttrGroup::WriteBody(std::ostream& out) const
{
    WriteLE(out, Marker);
    if (!m_table.Write(out))
        return 0;
    return StreamOk(out);
}

std::uint16_t CFAttrGroup::ReadBody(std::istream& in)
{
    std::uint16_t first = 0;
    if (!ReadLE(in, first))
        return 0;
    m_table.Clear();
    if (first == Marker) {
        if (!m_table.Read(in) || in.fail())
            return 0;
    } else if (!ReadLegacyA(in, first)) {
        return 0;
    }
    // The first attribute of an id stays, the one FindIndex finds anyway, so lookups by id give
    // the same result as before.
    m_table.RemoveDuplicateIds();
    return StreamOk(in);
}

// Form A: the first entry's id is already read; 202 bytes follow.
std::uint16_t CFAttrGroup::ReadLegacyA(std::istream& in, std::uint16_t firstId)
{
    std::array<unsigned char, LegacyASize> block{};
    // Puts back the word ReadBody consumed, so that entry 0 and the later offsets count from the
    // block's start.
    block[0] = static_cast<unsigned char>(firstId & 0xFF);
    block[1] = static_cast<unsigned char>(firstId >> 8);
    if (!ReadBytes(in, block.data() + 2, LegacyASize - 2))
        return 0;
    // 12 entries of 6 bytes put the pool at byte 72; it ends at 200, and the count follows the
    // unused word at 202.
    const unsigned char* pool = block.data() + 6 * kLegacyEntries;
    const std::uint16_t inUse = WordAt(block.data(), 202);
    if (inUse > kLegacyEntries)
        return 0;  // not an attribute block
    for (int i = 0; i < inUse; ++i) {
        const LegacyEntry entry = EntryAt(block.data(), i);
        if (entry.length == 0)
            break;
        // Offset 100 with length 28 ends exactly at 128 and is kept; length 29 is skipped. A
        // length of 128 is refused even at offset 0.
        if (entry.length >= kPoolABytes || std::size_t{entry.offset} + entry.length > kPoolABytes)
            continue;  // its text would lie outside the pool
        std::string_view text(reinterpret_cast<const char*>(pool) + entry.offset, entry.length);
        text = text.substr(0, text.find('\0'));
        if (!m_table.Append(CFAttrDesc(entry.id, CStr(platform::DecodeWindows1252(text)))))
            break;
    }
    return 1;
}

std::uint16_t CFAttrGroup::ReadVersion1(std::istream& in)
{
    m_table.Clear();
    std::array<unsigned char, LegacyBSize> block{};
    if (!ReadBytes(in, block.data(), LegacyBSize))
        return 0;
    const unsigned char* pool = block.data() + 6 * kLegacyEntries;
    for (int i = 0; i < kLegacyEntries; ++i) {
        const LegacyEntry entry = EntryAt(block.data(), i);
        // Lengths above the limit, and texts that would start outside the
        // pool, are skipped; a text running past the pool's end is cut there.
        if (entry.length > kMaxLengthB || entry.offset >= kPoolBUnits)
            continue;
        std::u16string text;
        // Offset 30 with length 10 gives end 32, so two units are read.
        const std::size_t end = std::min<std::size_t>(std::size_t{entry.offset} + entry.length, kPoolBUnits);
        for (std::size_t unit = entry.offset; unit < end; ++unit) {
            const char16_t value = static_cast<char16_t>(WordAt(pool, 2 * unit));
            if (value == 0)
                break;
            text.push_back(value);
        }
        // A length of 0 or a zero first unit ends the list here, whereas the entries skipped above
        // do not.
        if (text.empty())
            break;
        m_table.Append(CFAttrDesc(entry.id, CStr(std::move(text))));
    }
    return StreamOk(in);
}
