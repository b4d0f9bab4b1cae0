/*
 * Turns files of the older formats into fixed-size byte records and picks typed values out of them
 * by offset. A file is first matched to a reader, then loaded into a zero-filled buffer, and the
 * importers take texts, numbers and averages from that buffer. No state is kept between calls: the
 * record is passed in each time. Multi-byte values are assembled byte by byte as little-endian, so
 * neither alignment nor the machine's byte order matters. The public accessors check the record's
 * length, while the small readers at the top rely on their callers for that.
 */
#include "sample/document/LegacySampleRecords.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/files/FileSpec.h"
#include "core/text/Format.h"

namespace NLegacySample {

namespace {

constexpr std::uint16_t kResetState = 8;
constexpr std::uint8_t kPlainType = 1;

std::filesystem::path PathOf(const CFileSpec& file)
{
    return std::filesystem::path(file.GetFullPath().ToUtf8());
}

// The caller must ensure that offset + 1 is inside the record. The cast restores the sign: bytes
// FF FF give -1, which Average rejects as a count.
std::int16_t ReadInt16(std::span<const std::uint8_t> record, std::size_t offset)
{
    return static_cast<std::int16_t>(record[offset] | (record[offset + 1] << 8));
}

float ReadFloat(std::span<const std::uint8_t> record, std::size_t offset)
{
    // Each byte is widened to unsigned before the shift, so a top byte of 0x80 or more does not
    // run into the sign bit of an int.
    const std::uint32_t bits = static_cast<std::uint32_t>(record[offset]) |
                               (static_cast<std::uint32_t>(record[offset + 1]) << 8) |
                               (static_cast<std::uint32_t>(record[offset + 2]) << 16) |
                               (static_cast<std::uint32_t>(record[offset + 3]) << 24);
    return std::bit_cast<float>(bits);
}

}  // namespace

// The extension wins over the name: "SI1.MGD" goes to the Mgd reader, not to LegacySample.
EReader ChooseReader(const CFileSpec& file)
{
    CStr extension = file.GetExtension();
    extension.MakeUpper();
    if (extension == CStr(u".MGD"))
        return EReader::Mgd;
    if (extension == CStr(u".HISH"))
        return EReader::HIsh;
    CStr name = file.GetFileName();
    name.MakeUpper();
    // A name shorter than two letters gives a shorter prefix, which matches none of the readers.
    const std::string prefix = name.ToUtf8().substr(0, 2);
    if (prefix == "SI")
        return EReader::LegacySample;
    if (prefix == "SM")
        return EReader::LegacyMethod;
    if (prefix == "SK")
        return EReader::LegacyKrSample;
    return EReader::None;
}

CStr UnknownFileText(const CFileSpec& file)
{
    return CStr(LoadFormat(kUnknownFileText) % file.GetCompactPath(kUnknownFilePathChars).ToWide());
}

std::vector<std::uint8_t> ReadLegacyRecord(const CFileSpec& file)
{
    std::vector<std::uint8_t> record(kRecordSize, 0);
    std::ifstream in(PathOf(file), std::ios::binary);
    if (!in || !in.read(reinterpret_cast<char*>(record.data()), static_cast<std::streamsize>(kRecordSize))) {
        // A failed read may already have filled part of the buffer, so it is wiped before the type
        // byte marks the record unreadable.
        std::fill(record.begin(), record.end(), 0);
        record[0] = kUnreadableType;
    }
    return record;
}

bool ReadMgdRecord(const CFileSpec& file, std::vector<std::uint8_t>& record)
{
    record.assign(kMgdRecordSize, 0);
    std::ifstream in(PathOf(file), std::ios::binary);
    if (!in)
        return false;
    // The result is not tested because a short file is accepted: the bytes it lacks stay at the
    // zeros assigned above.
    in.read(reinterpret_cast<char*>(record.data()), static_cast<std::streamsize>(kMgdRecordSize));
    return true;
}

double Average(std::span<const std::uint8_t> record, const SAveragePlace& place)
{
    // In the three places defined in the header the count ends where the values begin, so this
    // size test also covers reading the count.
    if (record.size() < place.valuesOffset || place.switchOffset >= record.size() || record[place.switchOffset] == 0)
        return 0.0;
    const std::int16_t count = ReadInt16(record, place.countOffset);
    if (count <= 0)
        return 0.0;
    // Whole values that fit after valuesOffset: a 3072-byte sample record with values at 2952 has
    // room for 120 / 4 = 30, so a count of 500 averages 30 values.
    const std::size_t room = (record.size() - place.valuesOffset) / sizeof(float);
    const std::size_t used = std::min(static_cast<std::size_t>(count), room);
    if (used == 0)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < used; ++i)
        sum += ReadFloat(record, place.valuesOffset + i * sizeof(float));
    return sum / static_cast<double>(used);
}

namespace {

struct STextPlace {
    std::size_t offset;
    std::size_t width;
};
constexpr STextPlace kLegacyTexts[3] = {{1, 41}, {42, 31}, {73, 31}};
constexpr std::size_t kLegacyMass = 193;
constexpr STextPlace kMgdTexts[3] = {{0, 64}, {64, 64}, {128, 64}};
constexpr std::size_t kMgdMass = 8520;

// Both formats share this routine and differ only in their tables of places; the array reference
// makes the compiler insist on exactly three texts.
SSampleTexts SampleTexts(std::span<const std::uint8_t> record, const STextPlace (&places)[3], std::size_t mass)
{
    SSampleTexts texts;
    texts.first = TextAt(record, places[0].offset, places[0].width);
    texts.second = TextAt(record, places[1].offset, places[1].width);
    texts.third = TextAt(record, places[2].offset, places[2].width);
    texts.mass = SingleAt(record, mass);
    return texts;
}

}  // namespace

SSampleTexts LegacySampleTexts(std::span<const std::uint8_t> record)
{
    return SampleTexts(record, kLegacyTexts, kLegacyMass);
}

SSampleTexts MgdSampleTexts(std::span<const std::uint8_t> record)
{
    return SampleTexts(record, kMgdTexts, kMgdMass);
}

CStr TextAt(std::span<const std::uint8_t> record, std::size_t offset, std::size_t width)
{
    CStr text;
    if (offset >= record.size())
        return text;
    // The width is cut to what the record still holds, so a field at the end of a short record is
    // read in part.
    const std::span<const std::uint8_t> field = record.subspan(offset, std::min(width, record.size() - offset));
    // Without a terminator the find stops at the field's end and the text takes the full width.
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    text.Assign(reinterpret_cast<const char*>(field.data()), static_cast<int>(end - field.begin()));
    return text;
}

float SingleAt(std::span<const std::uint8_t> record, std::size_t offset)
{
    // The offset is tested first because the unsigned subtraction would otherwise wrap to a huge
    // size and let the read through.
    if (offset > record.size() || record.size() - offset < sizeof(float))
        return 0.0F;
    return ReadFloat(record, offset);
}

void PutSingle(std::vector<std::uint8_t>& record, std::size_t offset, float value)
{
    if (offset > record.size() || record.size() - offset < sizeof(float))
        return;
    // Writes the lowest byte first, the order ReadFloat expects: 1.0F is 0x3F800000 and is stored
    // as 00 00 80 3F.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < sizeof bits; ++i)
        record[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::uint16_t StateOfRecordType(std::uint8_t type)
{
    if (type == kPointsType)
        return 1;
    if (type == kEnteredType)
        return 4;
    return kResetState;
}

// The type byte is looked at only after the empty test. The two words must not overlap, since
// memcpy does not allow it.
void MoveConditionWord(std::vector<std::uint8_t>& record, std::size_t from, std::size_t to)
{
    if (record.empty() || record[0] == kPlainType || from + 2 > record.size() || to + 2 > record.size())
        return;
    std::memcpy(record.data() + to, record.data() + from, 2);
}

}  // namespace NLegacySample
