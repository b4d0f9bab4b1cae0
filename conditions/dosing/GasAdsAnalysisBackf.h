#pragma once
// CGasAdsAnalysisBackf: whether the sample is backfilled when the analysis ends and
// with which gas. The gas is held by name as the analyser's inlets name it; the
// analysis conditions' end-of-analysis backfill adsorptive (owned by them, not by this
// block) describes it for the models that choose the gas as an adsorptive.
//
// Stored form (version 3, little-endian after the version byte): i16 BackfillOn,
// i16 BackfillGasOn, BackfillGasName in the CStr stream form. Version 2 holds the name
// as 16 single-byte characters up to the first zero byte; version 1 a u16 gas flag
// (0 helium, else nitrogen).
//
// A record that cannot be read is refused whole and gives the reset values.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/data/DataContainer.h"
#include "core/text/Str.h"
#include "storage/options/LinkSubsetOptions.h"

class CCoordSubset;
class CSubsetOptions;
class CTermBackfillAdsorptiveData;
class CReportDataItemBase;
struct SReportTablePlace;

class CGasAdsAnalysisBackf : public CDataContainer, public CLinkSubsetOptions {
public:
    static constexpr std::uint8_t kVersion = 3;
    // Models that choose the backfill gas as an adsorptive.
    static constexpr std::int32_t kFlagBackfillAdsorptive = 1047;

    // Both switches on and an empty name until the block is reset or read.
    CGasAdsAnalysisBackf(CCoordSubset* owner, CTermBackfillAdsorptiveData* gasData);
    // A copy answers for the same owner and gas; assigning takes the settings only.
    CGasAdsAnalysisBackf(const CGasAdsAnalysisBackf&) = default;
    CGasAdsAnalysisBackf& operator=(const CGasAdsAnalysisBackf& other);
    ~CGasAdsAnalysisBackf() override;

    // Both switches on, gas "N2"; the adsorptive stays bound.
    void Reset();
    void SetDefaults() override { Reset(); }

    // The record whole or not at all: a refused record gives the reset values (the
    // undo snapshots stay) and fails the stream.
    std::uint16_t Read(std::istream& in) override;

    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // The index of BackfillGasName among the analyser's inlet gas names, compared
    // without regard to case; 0 when no inlet has that name.
    int GetInletIndex(const std::array<CStr, 6>& inletNames) const;
    // Whether a backfill is asked for (either switch on) with a gas that no inlet
    // supplies: the analysis must not start that way.
    bool LacksInletGas(const std::array<CStr, 6>& inletNames) const;

    // One parameter table; which rows depends on capability flag 1047. Returns its item.
    CReportDataItemBase* WriteReport(const SReportTablePlace& place) const;
    CReportDataItemBase* WriteReport(const SReportTablePlace& place, const CSubsetOptions& capabilities) const;

    std::int16_t BackfillOn = 1;
    std::int16_t BackfillGasOn = 1;
    CStr BackfillGasName;
    CTermBackfillAdsorptiveData* BackfillGasData = nullptr;  // not owned, not stored
};

// Registers the member descriptions of the backfill block.
void RegisterAnalysisBackfDescriptions();
