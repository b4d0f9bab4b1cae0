#pragma once
// The set-up block of one analysis port: 166,372 little-endian bytes that tell the
// analyser how to run the port (mass, gas inlets, preparation, free space, equilibration,
// pressure targets or dose increments, Po and temperature, the adsorptive's saturation
// table and property grid). Every byte not written is 0. The analysis state builds it
// before a port starts and after every write of the port's sample, and sends it as it is.
//
// Tables longer than their room in the block are cut, never refused: the saturation
// pressure tables, the equilibration table and the dose table keep their first 10
// entries and give 10 as their count; the pressure targets their first 2,000.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "operation/analysis/AnalysisKind.h"

class CAdsorptiveDataSubset;
class CGasAdsAnalysisCond;
class CGasAdsSample;
class CInstConfig4810;
class CPsatVsT;

namespace setup_block {

constexpr std::size_t kSize = 166372;
// Room of the short tables and of the pressure targets.
constexpr std::uint32_t kTableRoom = 10;
constexpr std::uint32_t kMaxTargets = 2000;

// Offsets the analyser reads (only those the builder names more than once).
constexpr std::size_t kPoTypeAt = 44;
constexpr std::size_t kTargetsAt = 220;
constexpr std::size_t kTargetCountAt = 12220;
constexpr std::size_t kAdsorptionCountAt = 12222;
constexpr std::size_t kAdsorptiveAt = 12260;
constexpr std::size_t kGridAt = 12364;

// What the block of one port is built from.
struct SPortSource {
    // The port's sample; none leaves the block all 0.
    CGasAdsSample* sample = nullptr;
    int port = 0;
    // Targets left out of the pressure table: first index and count (count 0: none).
    std::uint32_t leftOutFirst = 0;
    std::uint32_t leftOutCount = 0;
    EAnalysisKind kind = EAnalysisKind::Standard;
    // The run's gas rules: set the configuration's gas names from a sample. Run only
    // while the analysis-gas name is empty.
    std::function<void(CGasAdsSample&)> gasRules;
};

// The 0-based port's block: zeroed first, then filled from the source.
void BuildSetupBlock(const SPortSource& source, CInstConfig4810& config, std::span<std::uint8_t, kSize> block);

// Offsets 44-147: Po type code, Po, bath temperature, manifold pressure and the Po and
// temperature conditions' saturation table.
void FillPoAndTemperatureFields(std::span<std::uint8_t, kSize> block, const CGasAdsAnalysisCond& conditions);

// Offsets 12260 to the end: the adsorptive's manifold pressure, nonideality factor,
// saturation table, source flags and property grid (when it fits).
void FillAdsorptiveFields(std::span<std::uint8_t, kSize> block, const CAdsorptiveDataSubset& adsorptive);

// A saturation table as a block hands it to the analyser: its first 10 entries, each in
// single precision. The Po the analyser reads off it is the one the start checks name.
CPsatVsT AnalyserPsatTable(const CPsatVsT& table);

// The code at offset 44 for a Po type of the conditions (absolute tables force 1).
std::uint8_t PoTypeCode(std::uint16_t poType);

// The points the analyser's store holds for a run of the conditions: its 2,000 entries, less
// one where the analyser reads p° with each point (the p° codes 0, 2 and 4), as it reads p°
// once more before the first point and a point is stored only with its reading.
std::uint16_t PointRoom(const CGasAdsAnalysisCond& conditions);

}  // namespace setup_block
