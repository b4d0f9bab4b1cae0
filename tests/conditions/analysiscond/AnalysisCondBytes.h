#pragma once
// Hand-built stored bodies of the analysis-condition record, version by version, with
// the values the tests expect to find after reading them. The option blocks inside a
// body are written by the blocks themselves (their own tests fix their bytes); what is
// spelled out here is the record's own framing around them.

#include <cstdint>
#include <string>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"

namespace anlcond_test {

// Little-endian pieces of a body.
std::string U8(std::uint8_t value);
std::string U16(std::uint16_t value);
std::string F64(double value);
// The CStr stream form: 0xE0, u16 1, u32 byte count, UTF-16LE text and terminator.
std::string StreamText(const std::u16string& text);
// n bytes of single-byte text, zero-padded.
std::string Ansi(const std::string& text, std::size_t n);
// The versioned record of a block as the block writes it.
std::string BlockBytes(const CDataContainer& block);

// The values the bodies carry.
inline const std::string kOldDescription = "Moisture run \xE9t\xE9";           // Windows-1252 "été"
inline const std::string kFullAnsiDescription(41, 'D');                      // no terminator in 41 bytes
inline const std::u16string kStreamDescription = u"Micropore Ar 87 K";
constexpr std::uint16_t kLegacyInterval = 7;
constexpr std::uint16_t kLegacyMaxIncrementOn = 1;
constexpr double kLegacyMaxVolumeIncrement = 12.5;
constexpr double kLegacyRelTolerance = 3.5;
constexpr double kLegacyAbsTolerance = 2.25;
constexpr std::uint16_t kLegacyDelay = 900;
constexpr std::uint16_t kLegacyEvacRateOff = 1;
constexpr double kLegacyEvacPress = 0.5;
constexpr std::uint16_t kLegacyTimedStepOn = 1;
constexpr std::uint16_t kLegacyTimedStepTime = 60;
constexpr double kLegacyEvacTime = 2.5;
constexpr std::uint16_t kVersion6Method = 1;
constexpr double kVersion6EvacRateMin = 123.5;
constexpr std::uint16_t kVersion6Parameter = 42;

// A record of blocks with values unlike the reset ones, to write block bytes from:
// preparation evacuation time 7.75, free-space cold value 33.0, equilibration method 1
// with parameter 77 and two entries, backfill gas "Ar" with both switches off, a
// pressure table of two rows in absolute mode, pressure options second dose 0.5 and
// maximum volume increment 99.0, one dosing row, Po entered 612.0.
void FillSourceBlocks(CGasAdsAnalysisCond& record);

// The body (without the version byte) of the version, from the source record's blocks:
// collection type 1, absolute-pressure flag 1 and model option flag 1 where the version
// holds them; gas selector 0 with both backfill switches 0 in versions 3 and 4.
std::string Body(std::uint8_t version, const CGasAdsAnalysisCond& source);
// The version byte and the body.
std::string Record(std::uint8_t version, const CGasAdsAnalysisCond& source);

}  // namespace anlcond_test
