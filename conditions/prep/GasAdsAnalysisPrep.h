#pragma once
// CGasAdsAnalysisPrep: how the sample is prepared on the analysis port before the
// isotherm is measured -- evacuation, a timed step, backfill with the preparation
// backfill gas, a heating-mantle programme and the dewar elevator. One block of the
// analysis conditions; which settings a model uses is decided by the capability
// flags of the document (see the report section).
//
// Stored form (version 6, little-endian after the version byte): i16 EvacRateOff,
// f64 EvacRate, EvacPress, EvacTime, i16 TimedStepOn, u16 TimedStepTime,
// i16 ExtraSwitch, f64 VacuumSetpoint, VacuumLevel, EvacRateMin, i16 PrepBackfill,
// HeatingMantleOn, f64 TempTarget, HeatingRampRate, HoldPress, the heating table as
// its own versioned record, i32 ElevatorOperation. Older versions lack fields; see
// ReadBody for what they take instead.
//
// A record that cannot be read (cut short, unknown version) is refused whole: the
// block takes its defaults and the stream fails, so the analysis conditions stop
// reading their block list there.

#include <cstddef>
#include <cstdint>

#include "core/data/DataContainer.h"
#include "core/quantities/QuantityTypes.h"
#include "sample/degas/DegasTable.h"
#include "storage/options/LinkSubsetOptions.h"

class CCoordSubset;
class CPrepBackfillAdsorptiveData;
class CReportDataItemBase;
struct SReportTablePlace;
class CSubsetOptions;

class CGasAdsAnalysisPrep : public CDataContainer, public CLinkSubsetOptions {
public:
    enum EElevatorOperation : std::int32_t {
        eElevatorOperation0 = 0,
        eElevatorOperation1 = 1,
        eElevatorOperation2 = 2,
    };

    static constexpr std::uint8_t kVersion = 6;
    // Bytes of the version byte and the fixed fields (the heating table excluded).
    static constexpr std::size_t kFixedStoredSize = 89;

    // Capability flags the block tests.
    static constexpr std::int32_t kFlagEvacRatePerMinute = 1030;
    static constexpr std::int32_t kFlagTimedStep = 1033;
    static constexpr std::int32_t kFlagPlainEvacRate = 1037;
    static constexpr std::int32_t kFlagExtraSwitch = 1038;
    static constexpr std::int32_t kFlagEvacPressure = 1040;
    static constexpr std::int32_t kFlagEvacRateField = 1041;
    static constexpr std::int32_t kFlagBackfillHeating = 1042;
    static constexpr std::int32_t kFlagVacuumSetpointField = 1050;

    CGasAdsAnalysisPrep(CCoordSubset* owner, CPrepBackfillAdsorptiveData* backfillAdsorptive);
    // A copy answers for the same owner and gas; assigning takes the settings only,
    // owner and backfill gas stay those of this block.
    CGasAdsAnalysisPrep(const CGasAdsAnalysisPrep&) = default;
    CGasAdsAnalysisPrep& operator=(const CGasAdsAnalysisPrep& other);
    ~CGasAdsAnalysisPrep() override;

    // Every default; the backfill gas stays bound.
    void Reset();
    void SetDefaults() override { Reset(); }

    // The record whole or not at all: a refused record gives the defaults (the undo
    // snapshots stay) and fails the stream.
    std::uint16_t Read(std::istream& in) override;

    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // The text of the unit of the evacuation time, as the page and the report show it:
    // minutes with capability flag 1030 (per-minute models), else hours.
    unsigned int EvacTimeUnitTextId() const;
    static unsigned int EvacTimeUnitTextId(bool perMinute);
    bool HasCapability(std::int32_t flagId) const;

    // The block's report section: a titled parameter table, the heating ramp table
    // when the heating mantle is on, and an untitled table of the timed step and the
    // elevator. Returns the last table item (the untitled one).
    CReportDataItemBase* WriteReportSection(const SReportTablePlace& place) const;
    // The same under the given capability flags instead of the owner's.
    CReportDataItemBase* WriteReportSection(const SReportTablePlace& place, const CSubsetOptions& capabilities) const;

    CPrepBackfillAdsorptiveData* GetBackfillAdsorptive() const { return BackfillAdsorptive; }

    // Registers the member descriptions of the block (AnalysisPrepDescription.cpp).
    static void RegisterType();

    std::int16_t EvacRateOff = 0;
    double EvacRate = 5.0;       // shown as DEvacRate
    double EvacPress = 5.0;      // shown as DEvacPress
    double EvacTime = 0.1;
    std::int16_t TimedStepOn = 0;
    std::uint16_t TimedStepTime = 120;
    DVacSet VacuumSetpoint;
    DVacuumLevel VacuumLevel;
    std::int16_t ExtraSwitch = 0;
    double EvacRateMin = 300.0;  // shown as DEvacRateMin
    std::int16_t PrepBackfill = 1;
    std::int16_t HeatingMantleOn = 0;
    DKTTempTarget TempTarget;
    DHeatingMantleRampRate HeatingRampRate;
    DKTHoldPress HoldPress;
    CDegasTable HeatingTable{eDegasHeatingMantle};
    EElevatorOperation ElevatorOperation = eElevatorOperation0;

private:
    // The fields that version 5 added, at their defaults.
    void ResetPreparationFields();

    // The owner's preparation backfill gas; not owned, not stored.
    CPrepBackfillAdsorptiveData* BackfillAdsorptive = nullptr;
};

// The member-description texts of the elevator operation: 3454, 3456, 3457, and the
// placeholder for any other value.
CStr EnumDisplayText(CGasAdsAnalysisPrep::EElevatorOperation operation);

// Registers the member descriptions of the preparation block.
void RegisterAnalysisPrepDescriptions();
