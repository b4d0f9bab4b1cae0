#pragma once
// CSampleTubeSystemData: the per-stem-size volume tables of a sample tube (cm3): a
// base volume added to every ambient volume, and for each of the three stem sizes the
// ambient and analysis volumes and their correction volumes.
//
// Stored form (version 2, little-endian after the version byte): f64 ambient base
// volume, then for stem size 0, 1, 2 in turn f64 ambient, analysis, ambient-correction
// and analysis-correction volume: 105 bytes with the version byte. Version 1 has no
// analysis volumes (they read as 0).

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "core/data/DataContainer.h"

class CSampleTubeSystemData : public CDataContainer {
public:
    static constexpr std::uint8_t kVersion = 2;
    static constexpr unsigned kStemSizes = 3;
    static constexpr std::size_t kStoredSize = 105;

    CSampleTubeSystemData() { Reset(); }

    // Every value the tube-volume default (1.0).
    void Reset();
    void SetDefaults() override { Reset(); }
    void CopyFrom(const CSampleTubeSystemData& other) { *this = other; }
    bool operator==(const CSampleTubeSystemData& other) const;

    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override { return kStoredSize; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    // The body of the given version into a copy, taken only when every value arrived.
    bool ReadValues(std::istream& in, std::uint8_t version);

    static void RegisterType();

    double ambientBaseVolume = 1.0;
    std::array<double, kStemSizes> ambientVolumes{1.0, 1.0, 1.0};
    std::array<double, kStemSizes> analysisVolumes{1.0, 1.0, 1.0};
    std::array<double, kStemSizes> ambientCorrectionVolumes{1.0, 1.0, 1.0};
    std::array<double, kStemSizes> analysisCorrectionVolumes{1.0, 1.0, 1.0};
};
