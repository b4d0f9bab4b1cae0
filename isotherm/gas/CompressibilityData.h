#pragma once
// The legacy stored form of a compressibility container. Older sample and
// adsorptive files kept the gas property table in a section of its own: block B
// with the axes, per-temperature lines and the switch, and nine segments
// (blocks B + 1 to B + 9) that share the rows of the Z grid. Current files keep
// the container inside the owning record, so this section is only ever read
// into a container; writing it fails and writes nothing.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "isotherm/numeric/NumMatrix.h"
#include "storage/sections/CoordSubset.h"

class CCompressibilityDataContainer;
class CCompressibilitySegment;

class CCompressibilityData : public CCoordSubset {
public:
    static constexpr int SegmentCount = 9;
    // The newest layout of block B.
    static constexpr std::uint8_t NewestVersion = 6;
    // Owning records from this version on always wrote every segment.
    static constexpr std::uint8_t OwnerVersionWithAllSegments = 7;

    // A child of the owning section that reads into container; B is blockId
    // (the collected data uses 1600, the adsorptive-property record 1090).
    CCompressibilityData(CCoordSubset* owner, CCompressibilityDataContainer& container, std::uint16_t blockId);
    ~CCompressibilityData() override;

    std::uint16_t GetBlockId() const override { return m_blockId; }

    // Block B, then every segment. A segment that cannot be read counts as read
    // when the owning record is older than version 7. On failure the container
    // is reset, so no half-read table is left behind.
    int ReadFromFile(CSubsetFile* file) override;
    int WriteToFile(CSubsetFile* file) override;

    // Resets the container.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return 1; }
    // Accepts versions 0 to NewestVersion (the base refuses version 0).
    std::uint16_t Read(std::istream& in) override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override { return NewestVersion; }

private:
    CCompressibilityDataContainer& m_container;
    std::uint16_t m_blockId;
    // The grid being gathered from the segments; handed to the table at the end.
    CNumMatrix<double> m_z;
    std::vector<std::unique_ptr<CCompressibilitySegment>> m_segments;
};

// One segment of the Z grid: some consecutive rows, and in segment 0 the grid's
// size. Version 1: [segment 0: u16 rows, u16 columns] u16 n, u16 first, then n
// rows as stored vectors.
//
// The rows live in nine blocks, and the rows of a missing optional segment stay
// zero, so no single block backs the grid's size. Read from a file, segment 0
// refuses a grid whose values would take more bytes than the file's blocks hold
// together; read from a stream, more bytes than the stream holds (a stream that
// cannot tell its size backs no grid): a damaged size must not make it allocate
// gigabytes.
class CCompressibilitySegment : public CCoordSubset {
public:
    static constexpr std::uint8_t CurrentVersion = 1;
    // Segments from this index on may be missing from a file altogether.
    static constexpr int FirstOptionalSegment = 4;

    CCompressibilitySegment(CCompressibilityData* parent, int index, std::uint16_t blockId, CNumMatrix<double>& z);
    ~CCompressibilitySegment() override;

    std::uint16_t GetBlockId() const override { return m_blockId; }
    int GetIndex() const { return m_index; }

    // An optional segment that the file does not hold reads nothing and succeeds.
    int ReadFromFile(CSubsetFile* file) override;
    int WriteToFile(CSubsetFile* file) override;

    // The rows stay as they are: a segment that cannot be read changes nothing.
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    // Refuses (grid untouched) rows outside the grid or of another length than
    // the grid's columns, and in segment 0 a grid larger than the file or stream.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override { return CurrentVersion; }

private:
    int m_index;
    std::uint16_t m_blockId;
    CNumMatrix<double>& m_z;
    // The bytes the file being read holds; UINT64_MAX when not read from a file.
    std::uint64_t m_gridByteLimit = UINT64_MAX;
};
