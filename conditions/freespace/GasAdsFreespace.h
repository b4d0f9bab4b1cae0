#pragma once
// CGasAdsFreespace: the free-space part of a sample's analysis conditions -- how the free
// space of the sample tube is obtained (the type) and the values each way needs. The
// analysis set-up hands the type and GetWarmFreeSpace / GetColdFreeSpace to the
// collected free-space block.
//
// Stored form (version 5, 63 bytes with the version byte, little-endian): u16 type,
// u16 MeasureSwitch, f64 EvacuationTime, i16 OutgasSwitch, f64 OutgasDuration (s),
// f64 WarmFreeSpace, ColdFreeSpace, PresetEvacuationTime, PresetWarmFreeSpace,
// PresetColdFreeSpace. Versions 0 to 3 hold an older body (see ReadBody); versions 3 and
// 4 end with one more word that means nothing now.
//
// A record that cannot be read (cut short, newer than 5) leaves the block at its defaults
// and fails the stream.

#include <cstddef>
#include <cstdint>

#include "conditions/freespace/FreeSpaceType.h"
#include "core/data/DataContainer.h"
#include "core/quantities/QuantityTypes.h"
#include "storage/options/LinkSubsetOptions.h"

class CCoordSubset;
class CReportDataItemBase;
class CSubsetOptions;
struct SReportTablePlace;

class CGasAdsFreespace : public CDataContainer, public CLinkSubsetOptions {
public:
    static constexpr std::uint8_t kVersion = 5;
    static constexpr std::size_t kStoredSize = 63;
    static constexpr double kDefaultWarm = 16.0;
    static constexpr double kDefaultCold = 45.0;

    // Capability and program flags the block and its page test.
    static constexpr std::int32_t kFlagColdOffsetOnly = 1031;  // cold value is a small offset, no warm line
    static constexpr std::int32_t kFlagPresetValues = 1043;
    static constexpr std::int32_t kFlagFreeSpaceWording = 7180;

    explicit CGasAdsFreespace(CCoordSubset* owner = nullptr);
    CGasAdsFreespace(const CGasAdsFreespace&) = default;
    CGasAdsFreespace& operator=(const CGasAdsFreespace&) = default;
    ~CGasAdsFreespace() override;

    void Reset();
    void SetDefaults() override { Reset(); }

    // Versions 0 to 5 (0 is a real old layout here, unlike most records); the record
    // whole or, failing that, the defaults and a failed stream.
    std::uint16_t Read(std::istream& in) override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::uint8_t GetOldestVersion() const override { return 0; }
    std::size_t GetStoredSize() const override { return kStoredSize; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    EnumFreeSpaceType GetType() const { return FreeSpaceType; }
    // What an analysis uses: the preset values with type 1, the entered ones otherwise.
    const DFreespaceVolume& GetWarmFreeSpace() const;
    const DFreespaceVolume& GetColdFreeSpace() const;

    // The block's parameter table, under the owner's flags or the given ones; returns it.
    CReportDataItemBase* AppendReportTable(const SReportTablePlace& place) const;
    CReportDataItemBase* AppendReportTable(const SReportTablePlace& place, const CSubsetOptions& flags) const;

    EnumFreeSpaceType FreeSpaceType = EnumFreeSpaceType::Measured;
    std::uint16_t MeasureSwitch = 1;
    DEvacuationTime EvacuationTime;
    std::int16_t OutgasSwitch = 0;
    DOutgasDuration OutgasDuration;
    DFreespaceVolume WarmFreeSpace;  // 16.0 and 45.0 from Reset, not the quantity default
    DFreespaceVolume ColdFreeSpace;
    DEvacuationTime PresetEvacuationTime;
    DFreespaceVolume PresetWarmFreeSpace;
    DFreespaceVolume PresetColdFreeSpace;

private:
    bool ReadOldBody(std::istream& in);
    // Versions 0 and 1 could hold values outside the ranges; each goes back to its start value.
    void ReplaceOutOfRangeValues();
};

// Registers the member description of the block.
void RegisterFreeSpaceConditionsType();
