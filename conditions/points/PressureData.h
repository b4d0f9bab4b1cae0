#pragma once
// CPressureData: one isotherm point and, in the same layout, one row of a pressure
// table. A measured point carries the analyser's pressure, dose and elapsed time
// (columns 0, 2 and elapsedTime) and the values the collected data derives from them;
// a table row carries a target in column 1 (relative, or an absolute pressure / 1000
// in a table of absolute targets) with the increment, dose increment and
// equilibration interval of its segment.
//
// Exclusions from single reports are kept twice: as a mask whose bit i means the
// report at index i of the owning table's report list (for computing), and as the
// list of those reports' numbers (for storing, so a point keeps its exclusions while
// the report list changes). The owning table converts after reading and before
// writing.
//
// Stored without a version byte of its own; the body carries its own header and
// version (see PressureData.cpp for every form that can be read).

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "conditions/points/AssignmentData.h"
#include "conditions/points/ReportID.h"
#include "core/data/DataContainer.h"
#include "core/quantities/QuantityTypes.h"

class CReportNumberList;

namespace NPressureData {

inline constexpr int kColumnCount = 11;

// Column indices.
enum EColumn : int {
    measuredPressure = 0,
    relativePressure = 1,  // P/Po; the target of a table row
    quantityDosed = 2,
    correctedPressure = 3,  // after the thermal-transpiration correction
    volumeAdsorbed = 4,     // volume at STP per gram
    componentPercent1 = 5,  // shares of the first five fitted component gases, to 9
    fitMisfit = 10,         // sum over the spectrum of (fitted - measured)^2 / measured
};

struct SData {
    std::array<double, kColumnCount> values{};
};

}  // namespace NPressureData

class CPressureData : public CBaseDataContainer, public AssignmentData {
public:
    // At most this many reports can be listed as excluding a point; mask bits 0 to 30.
    static constexpr int kMaxReports = 31;
    // Bytes of the written form without report numbers.
    static constexpr std::size_t kFixedStoredSize = 66;

    // Columns 0 and 3 take the measured pressure. The argument order (volume adsorbed
    // before quantity dosed) is fixed: callers pass them that way. extraColumns, when
    // given, holds five values for columns 5 to 9.
    explicit CPressureData(double measuredPressure = 0.0, double relativePressure = 0.0,
                           double volumeAdsorbed = 0.0, double quantityDosed = 0.0, std::uint16_t elapsed = 0,
                           const double* extraColumns = nullptr);
    // Copies take every value; the assignment bytes stay with the receiving row.
    CPressureData(const CPressureData&) = default;
    CPressureData& operator=(const CPressureData&) = default;
    ~CPressureData() override;

    // Everything but the assignment bytes to its default (SetDefaults).
    void Reset() { SetDefaults(); }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    // The body followed by one byte of the excluded flag (the old table form).
    virtual std::uint16_t ReadBodyWithExcludedFlag(std::istream& in);

    bool IsAssigned() const override;

    // Column index: 0 to 9 as given; any other index gives column 10.
    double* GetColumn(std::uint16_t index);
    const double* GetColumn(std::uint16_t index) const;

    std::uint16_t GetElapsedTime() const { return elapsedTime[0]; }
    void SetElapsedTime(std::uint16_t minutes) { elapsedTime[0] = minutes; }

    // Exclusion from single reports, by index in the owning table's report list.
    // Bits above 30 are never set nor reported.
    bool IsExcluded(std::uint16_t bit) const;
    void SetExcluded(std::uint16_t bit, bool on);
    // All 32 bits, or none.
    void SetExcludedFromAll(bool on);
    std::uint32_t GetExclusionMask() const { return exclusionMask; }
    void SetExclusionMask(std::uint32_t mask) { exclusionMask = mask; }
    // The mask from the stored report numbers.
    void RebuildExclusionMask(const CReportNumberList& reports);
    // The stored report numbers from the mask; numbers of reports not in the list stay.
    // The numbers are the stored form of the mask, so bringing them up to date is no
    // change of the point: a table does it for every row it writes.
    void StoreExclusions(const CReportNumberList& reports) const;
    // Adds (at the end) or removes one report number; a 32nd number is not added.
    void SetReportListed(ReportID number, bool on);
    std::uint16_t GetReportCount() const { return reportCount; }
    // The report number at a position below GetReportCount().
    ReportID GetReportNumber(int position) const { return reportNumbers[static_cast<std::size_t>(position)]; }

    // The older exclusion from every report.
    bool HasExcludedFlag() const { return excluded != 0; }
    void SetExcludedFlag(bool on) { excluded = on ? 1 : 0; }

    // Table-row values.
    double GetStartPressure() const { return startPressure; }
    void SetStartPressure(double pressure) { startPressure = pressure; }
    DPressureRel& GetPressureIncrement() { return pressureIncrement; }
    const DPressureRel& GetPressureIncrement() const { return pressureIncrement; }
    DDoseIncrement& GetDoseIncrement() { return doseIncrement; }
    const DDoseIncrement& GetDoseIncrement() const { return doseIncrement; }
    UIEquilibrationInterval& GetEquilibrationInterval() { return equilibrationInterval; }
    const UIEquilibrationInterval& GetEquilibrationInterval() const { return equilibrationInterval; }

private:
    friend void RegisterPressureDataDescriptions();

    // Any form, told apart from the record's first bytes (ReadBody takes the current
    // forms itself).
    std::uint16_t ReadOtherForms(std::istream& in);
    // The forms before the current one; each reads what follows its header.
    bool ReadVersioned(std::istream& in, std::uint16_t version);
    // What follows the report count of a versioned form.
    bool ReadVersionedTail(std::istream& in, std::uint16_t version, std::uint16_t count);
    bool ReadVersion1(std::istream& in);
    bool ReadHeaderless(std::istream& in);
    bool ReadColumnsAndTime(std::istream& in);
    void ListReport(ReportID number, bool on) const;

    std::array<std::uint16_t, 1> elapsedTime{};  // minutes since the analysis started
    NPressureData::SData columns;
    std::uint8_t excluded = 0;
    // Kept up to date with the mask by StoreExclusions, also on a point held const.
    mutable std::uint16_t reportCount = 0;
    mutable std::array<ReportID, kMaxReports> reportNumbers{};
    std::uint32_t exclusionMask = 0;  // not stored
    double startPressure = 0.0;
    DPressureRel pressureIncrement;
    DDoseIncrement doseIncrement;
    UIEquilibrationInterval equilibrationInterval;
};

// Registers the member descriptions of CPressureData and NPressureData::SData.
// Called once at start-up; later calls change nothing.
void RegisterPressureDataDescriptions();
