#pragma once
// CGasAdsPressureOpt: the pressure-dosing options of the analysis conditions -- how the
// analyser doses at low pressure and how closely a point must reach its target: a
// low-pressure dose, a maximum volume increment, the pressure tolerance (relative and
// absolute), a second dose with its own limits, the maximum number of decants and the
// high-pressure equilibration delay. (CGasAdsDoseOpt is the other way of collecting: by
// dosing rows.)
//
// Stored form (version 5, 79 bytes with the version byte, little-endian), in the order
// of the members below. Version 1 ends after the second dose's limits, version 2 after
// the low-pressure dose, version 3 after the relative tolerance; version 4 adds the delay,
// version 5 the decants before it. What an older record lacks: see ReadBody.
//
// A record that cannot be read (version 0 or newer than 5, cut short) leaves the block at
// its defaults and fails the stream.

#include <cstddef>
#include <cstdint>

#include "core/data/DataContainer.h"
#include "core/quantities/QuantityTypes.h"
#include "storage/options/LinkSubsetOptions.h"

class CCoordSubset;
class CReportDataItemBase;
class CSubsetOptions;
struct SReportTablePlace;

class CGasAdsPressureOpt : public CDataContainer, public CLinkSubsetOptions {
public:
    static constexpr std::uint8_t kVersion = 5;
    static constexpr std::size_t kStoredSize = 79;
    static constexpr double kSmallestDose = 0.01;

    // Document flags the report tests.
    static constexpr std::int32_t kFlagSecondDose = 1034;
    static constexpr std::int32_t kFlagHighPressureModel = 1047;

    explicit CGasAdsPressureOpt(CCoordSubset* owner = nullptr);
    CGasAdsPressureOpt(const CGasAdsPressureOpt&) = default;
    CGasAdsPressureOpt& operator=(const CGasAdsPressureOpt&) = default;
    ~CGasAdsPressureOpt() override;

    void Reset();
    void SetDefaults() override { Reset(); }

    std::uint16_t Read(std::istream& in) override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override { return kStoredSize; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // Appends the options' parameter table (title 6651) below the place's last item,
    // its title and names hidden when hidden is set, under the owner's flags or the
    // given ones; absolute is the analysis' absolute-pressure setting. Returns the table.
    CReportDataItemBase* AppendReportLines(const SReportTablePlace& place, bool absolute, bool hidden) const;
    CReportDataItemBase* AppendReportLines(const SReportTablePlace& place, bool absolute, bool hidden,
                                           const CSubsetOptions& flags) const;

    std::int16_t SecondDoseOn = 0;
    double SecondDose = kSmallestDose;  // shown as DLowPressDose
    double SecondLowerLimit = 0.0;      // no unit, 2 decimals, 0 to 999
    double SecondUpperLimit = 999.0;
    std::int16_t LowPressureDoseOn = 0;
    double LowPressureDose = kSmallestDose;  // shown as DLowPressDose
    std::int16_t MaxIncrementOn = 0;
    double MaxVolumeIncrement = 25.0;  // shown as DMaxVolumeInc
    double AbsPressureTolerance = 5.0;  // shown as DAbsPressTolerance
    double RelPressureTolerance = 5.0;  // percent, 0 to 100
    DMaxDecants MaxDecants;
    DHighPressureEquilDelay HighPressureEquilDelay;
};

// Registers the member description of the block.
void RegisterPressureOptDescriptions();
