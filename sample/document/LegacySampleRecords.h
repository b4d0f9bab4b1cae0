#pragma once
// The records of the older sample formats and the foreign ".MGD" files a sample can import,
// as bytes: reading them from their files, choosing the reader of a file, and the values
// the importers compute from a record before the sections read it.
//
// A legacy record is the first 3072 bytes of the file; a file that cannot be read whole
// gives a record whose type byte (byte 0) is 127. A ".MGD" record is the first 19,604 bytes,
// the part a shorter file lacks read as zeros.
//
// Where the records keep what the importers hand to the sections (single-precision values
// little-endian; texts zero-terminated ANSI inside their fields; the points and the run's
// identity: isotherm/collected/OldSamplePoints.h; the condition blocks' insides: the
// analysis conditions' imports):
//   legacy: type u8 @0; descriptions 1, 2, 3 @1 (41 bytes), @42 (31), @73 (31); report
//     title text @104 (89 bytes); sample mass f32 @193; evacuation byte @201; report block
//     @202; hard-sphere diameter f32 @232 ("SM"); condition block "SI" @656, "SK" @655,
//     "SM" @612; gas code "SI" @710, "SK" @717, "SM" @655; "SM" free spaces f32 @686, @690.
//   ".MGD": descriptions 1, 2, 3 @0, @64, @128 (64 bytes each); sample mass f32 @8520.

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
// Record types (byte 0) that bring points: measured points, entered points.
constexpr std::uint8_t kPointsType = 3;
constexpr std::uint8_t kEnteredType = 4;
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

constexpr std::size_t kReportTitleOffset = 104;
constexpr std::size_t kReportTitleWidth = 89;
constexpr std::size_t kReportBlockOffset = 202;
constexpr std::size_t kEvacuationByte = 201;
constexpr std::size_t kSampleConditions = 656;
constexpr std::size_t kKrSampleConditions = 655;
constexpr std::size_t kMethodConditions = 612;
constexpr std::size_t kSampleGasCode = 710;
constexpr std::size_t kKrSampleGasCode = 717;
constexpr std::size_t kMethodGasCode = 655;
constexpr std::size_t kMethodHardSphere = 232;
constexpr std::size_t kMethodWarmFreeSpace = 686;
constexpr std::size_t kMethodColdFreeSpace = 690;

// What a record says about the sample (the sample information's import).
struct SSampleTexts {
    CStr first;
    CStr second;
    CStr third;
    float mass = 0.0F;
};
SSampleTexts LegacySampleTexts(std::span<const std::uint8_t> record);
SSampleTexts MgdSampleTexts(std::span<const std::uint8_t> record);
// The zero-terminated ANSI text of the field; empty where the record ends before it.
CStr TextAt(std::span<const std::uint8_t> record, std::size_t offset, std::size_t width);
// 0 where the record ends before the value.
float SingleAt(std::span<const std::uint8_t> record, std::size_t offset);
// Changes nothing where the record ends before the value.
void PutSingle(std::vector<std::uint8_t>& record, std::size_t offset, float value);

// Before the sections read a record of a type other than 1, the 16-bit value the format
// keeps at from is copied to to (sample records 1746 to 743, method records 1739 to 727).
void MoveConditionWord(std::vector<std::uint8_t>& record, std::size_t from, std::size_t to);

}  // namespace NLegacySample
