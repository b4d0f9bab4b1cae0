// The reader of the high-pressure data files: the fixed records, then the group
// count and the groups of four dose records, of which the first of each group is
// kept. Only the entries and the group records are checked as they are read; a
// damaged header or parameter record shows in the checks that follow it.
#include <fstream>

#include "core/files/FileSpec.h"
#include "core/io/BinaryIO.h"
#include "sample/highpressure/KelvraSample.h"

namespace {

constexpr int kTextShort = 10;
constexpr int kTextName = 12;
constexpr int kTextLong = 32;
constexpr int kTextAdsorptive = 40;

// The dropped fields between the entries and the parameter record: fifteen texts
// of 12 bytes, fifteen of 8 and two bytes.
constexpr std::streamsize kDroppedBeforeParameters = 15 * 12 + 15 * 8 + 2;

// Dose records per group; only the first is kept.
constexpr int kRecordsPerGroup = 4;

void Skip(std::istream& in, std::streamsize n)
{
    if (!in)
        return;
    in.ignore(n);
    if (in.gcount() != n)
        in.setstate(std::ios::failbit);
}

CStr ReadAnsiText(std::istream& in, int n)
{
    CStr text;
    text.ReadAnsi(in, n);
    return text;
}

double ReadSingle(std::istream& in)
{
    float value = 0.0f;
    ReadLE(in, value);
    return static_cast<double>(value);
}

// Whole degrees Celsius, held in kelvin.
double ReadCelsius(std::istream& in)
{
    std::int16_t celsius = 0;
    ReadLE(in, celsius);
    return celsius + CKelvraSample::kCelsiusOffset;
}

}  // namespace

bool CKelvraSample::SHeader::Read(std::istream& in)
{
    ReadLE(in, leadingWord);
    text1 = ReadAnsiText(in, kTextLong);
    text2 = ReadAnsiText(in, kTextLong);
    versionText = ReadAnsiText(in, kTextShort);
    text4 = ReadAnsiText(in, kTextName);
    block.fill(0);
    ReadBytes(in, block.data(), block.size());
    ReadLE(in, word1);
    ReadLE(in, word2);
    Skip(in, 4);
    value = ReadSingle(in);
    Skip(in, 250);
    return static_cast<bool>(in);
}

bool CKelvraSample::SParameters::Read(std::istream& in)
{
    temperature1 = ReadCelsius(in);
    Skip(in, 438);
    adsorptiveName = ReadAnsiText(in, kTextAdsorptive);
    std::uint8_t flagByte = 0;
    ReadLE(in, flagByte);
    flag = flagByte != 0;
    Skip(in, 205);
    temperature2 = ReadCelsius(in);
    Skip(in, 14);
    firstFreeSpace = ReadSingle(in);
    Skip(in, 12);
    secondFreeSpace = ReadSingle(in);
    Skip(in, 12);
    secondVolume = ReadSingle(in);
    firstVolume = ReadSingle(in);
    Skip(in, 20);
    return static_cast<bool>(in);
}

bool CKelvraSample::SData::Read(std::istream& in)
{
    ReadLE(in, word1);
    ReadLE(in, word2);
    for (double& value : values)
        ReadLE(in, value);
    // Only value 3 tells whether the record holds Celsius; a NaN is not below.
    if (values[3] < kCelsiusOffset) {
        for (int i : {3, 5, 7, 9, 11})
            values[i] += kCelsiusOffset;
    }
    return static_cast<bool>(in);
}

bool CKelvraSample::ReadDataFile(const CFileSpec& file)
{
    // Opened for reading only: the instrument program may keep the file open.
    std::ifstream in(file.GetFullPath().ToUtf8(), std::ios::binary);
    return ReadDataFile(in);
}

bool CKelvraSample::ReadDataFile(std::istream& in)
{
    m_header.Read(in);
    for (SEntry& entry : m_entries) {
        entry.text1 = ReadAnsiText(in, kTextLong);
        entry.text2 = ReadAnsiText(in, kTextLong);
        entry.text3 = ReadAnsiText(in, kTextLong);
        entry.text4 = ReadAnsiText(in, kTextLong);
        entry.value = ReadSingle(in);
        if (!in)
            break;
    }
    // The reads go on after a failed entry; they take nothing more from the file.
    Skip(in, kDroppedBeforeParameters);
    m_parameters.Read(in);
    std::uint32_t groups = 0;
    // A file that could not be opened or ends before its group count is unreadable,
    // whatever a count of 0 would mean.
    if (!ReadLE(in, groups))
        return false;
    for (std::uint32_t g = 0; g < groups; ++g) {
        for (int r = 0; r < kRecordsPerGroup; ++r) {
            if (r == 0) {
                auto record = std::make_shared<SData>();
                record->Read(in);
                m_data.push_back(std::move(record));
            } else {
                SData scratch;
                scratch.Read(in);
            }
            if (!in)
                return false;
        }
    }
    return true;
}

void CKelvraSample::ReadHeaderBlock(const CStr& path, std::array<std::uint8_t, kHeaderBlockSize>& buffer)
{
    buffer.fill(0);
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    // A file shorter than the block is no file of the older format either.
    if (!in || !ReadBytes(in, buffer.data(), buffer.size()))
        buffer[0] = 127;
}
