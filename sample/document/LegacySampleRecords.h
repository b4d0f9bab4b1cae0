#pragma once
// The records of the older sample formats and the foreign ".MGD" files a sample can import,
// as bytes: reading them from their files, choosing the reader of a file, and the values
// the importers compute from a record before the sections read it.
//
// A legacy record is the first 3072 bytes of the file; a file that cannot be read whole
// gives a record whose type byte (byte 0) is 127. A ".MGD" record is the first 19,604 bytes,
// the part a shorter file lacks read as zeros.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/text/Str.h"

class CFileSpec;

namespace NLegacySample {

constexpr std::size_t kRecordSize = 3072;
constexpr std::size_t kMgdRecordSize = 19604;
constexpr std::uint8_t kUnreadableType = 127;
constexpr unsigned kUnknownFileText = 6603;
constexpr int kUnknownFilePathChars = 54;

enum class EReader { None, Mgd, HIsh, LegacySample, LegacyMethod, LegacyKrSample };

// Extension ".MGD" or ".HIsh" in any letter case, else the upper-cased first two letters of
// the name: "SI", "SM", "SK".
EReader ChooseReader(const CFileSpec& file);
// String 6603 with the file's path shortened to 54 characters.
CStr UnknownFileText(const CFileSpec& file);

std::vector<std::uint8_t> ReadLegacyRecord(const CFileSpec& file);
// False when the file cannot be opened (the record is then all zeros).
bool ReadMgdRecord(const CFileSpec& file, std::vector<std::uint8_t>& record);

// Where each legacy format keeps its averaging switch, the signed 16-bit count and the
// single-precision values.
struct SAveragePlace {
    std::size_t switchOffset;
    std::size_t countOffset;
    std::size_t valuesOffset;
};
constexpr SAveragePlace kSampleAverage{695, 2950, 2952};
constexpr SAveragePlace kKrSampleAverage{694, 2950, 2952};
constexpr SAveragePlace kMethodAverage{660, 2941, 2943};

// The mean of the record's values while the switch is on and the count positive; else 0.
// Only values that lie wholly inside the record count: a damaged count never reads beyond it.
double Average(std::span<const std::uint8_t> record, const SAveragePlace& place);

// The sample state a record type leaves: 1 for type 3 (points), 4 for type 4, else the
// reset's state (8).
std::uint16_t StateOfRecordType(std::uint8_t type);

// Before the sections read a record of a type other than 1, the 16-bit value the format
// keeps at from is copied to to (sample records 1746 to 743, method records 1739 to 727).
void MoveConditionWord(std::vector<std::uint8_t>& record, std::size_t from, std::size_t to);

}  // namespace NLegacySample
