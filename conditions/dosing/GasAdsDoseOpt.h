#pragma once
// CGasAdsDoseOpt: the dosing options of the analysis conditions -- at most ten dosing
// rows (a rising leg of pressures, then a falling one) and a separate low-pressure
// dose. Used when the isotherm is collected by dosing rather than by target pressures.
//
// Stored form (version 2, little-endian after the version byte): u16 RowCount, the
// rows as complete versioned records, i16 LowPressureDoseOn, f64 LowPressureDoseAmount,
// LowPressureDoseLowerLimit, LowPressureDoseUpperLimit. Version 1 ends after the rows.
//
// A record that cannot be read (cut short, more than ten rows, a damaged row, unknown
// version) is refused whole: the block takes its defaults with no rows and the stream
// fails, so the analysis conditions stop reading their block list there.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "conditions/dosing/GasAdsDoseOptEntry.h"
#include "core/data/DataContainer.h"
#include "storage/options/LinkSubsetOptions.h"

class CCoordSubset;
class CSubsetOptions;
class CReportDataItemBase;
struct SReportTablePlace;

class CGasAdsDoseOpt : public CDataContainer, public CLinkSubsetOptions {
public:
    static constexpr std::uint8_t kVersion = 2;
    static constexpr std::uint16_t kMaxRows = 10;
    // The low-pressure dose options appear in the report only for models with it.
    static constexpr std::int32_t kFlagLowPressureDose = 1034;

    explicit CGasAdsDoseOpt(CCoordSubset* owner);
    // Copies own copies of the rows; assigning keeps this block's owner.
    CGasAdsDoseOpt(const CGasAdsDoseOpt& other);
    CGasAdsDoseOpt& operator=(const CGasAdsDoseOpt& other);
    ~CGasAdsDoseOpt() override;

    // No rows, every default. Returns 0.
    int Reset();
    void SetDefaults() override { Reset(); }

    // The record whole or not at all: a refused record gives the defaults (the undo
    // snapshots and the editor's simple-layout values stay) and fails the stream.
    std::uint16_t Read(std::istream& in) override;

    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    std::uint16_t GetRowCount() const { return RowCount; }
    // The row at index; callers keep the index below the row count.
    CGasAdsDoseOptEntry* GetRow(std::uint16_t index) const { return Rows[index].get(); }
    // The rows of the rising leg: up to the first pair whose pressure falls.
    std::uint16_t GetRisingRowCount() const;
    // Takes ownership; the rows from index on move up. Callers keep the count below
    // ten and the index at most the count (otherwise nothing happens and the row is
    // deleted).
    void InsertRow(CGasAdsDoseOptEntry* row, std::uint16_t index);
    // Deletes the row; the following rows move down. An index out of range does nothing.
    void RemoveRow(std::uint16_t index);
    void ClearRows();

    // The smallest dose (amount times sample mass) a fixed-amount row may give; held
    // in single precision as the start check has always compared it.
    static constexpr float kMinimumDose = 0.2f;
    // The rows, counted from 1, of fixed-amount rows whose amount times the sample
    // mass is below the minimum dose: the analysis must not start with them.
    std::vector<std::uint16_t> RowsBelowMinimumDose(double sampleMass) const;

    // The block's report: the column table of the rows and, with capability flag 1034,
    // the parameter table of the low-pressure dose. Returns the last table item.
    CReportDataItemBase* WriteReport(const SReportTablePlace& place) const;
    // The same under the given capability flags instead of the owner's.
    CReportDataItemBase* WriteReport(const SReportTablePlace& place, const CSubsetOptions& capabilities) const;

    std::uint16_t RowCount = 0;
    std::array<std::unique_ptr<CGasAdsDoseOptEntry>, kMaxRows> Rows;
    std::int16_t LowPressureDoseOn = 0;
    double LowPressureDoseAmount = 0.01;     // shown as DLowPressDose
    double LowPressureDoseLowerLimit = 0.0;  // unit text 1450
    double LowPressureDoseUpperLimit = 999.0;
    // Bound only by the editor's simple layout: not stored, described or handed on.
    std::int16_t SimpleLayoutSwitch1 = 0;
    std::int16_t SimpleLayoutSwitch2 = 0;
    double SimpleLayoutValue1 = 0.01;
    double SimpleLayoutValue2 = 25.0;
    double SimpleLayoutValue3 = 5.0;
    double SimpleLayoutValue4 = 5.0;

private:
    void CopySettings(const CGasAdsDoseOpt& other);
    void ResetLowPressureDose();
};

// Registers the member descriptions of the dosing block and its rows.
void RegisterDoseOptDescriptions();
