#pragma once
// CGasCollPressTable: the isotherm points an analysis collected for one sample, one
// CPressureData row per point in the analyser's order, and how many leading rows form
// the adsorption branch. The collected data stores every reading through it and gives
// it to the reports; it is also filled from imported lists and from older sample
// formats, whose per-report point selections it turns into report pressure ranges.
//
// Stored body (version 3, after the version byte): the point table's versioned record,
// u16 adsorption-point count, u16 entered type. Versions 1 and 2 add a u16
// selection-source flag. The shared-top flag is not stored.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

#include "conditions/tables/PressureTable.h"
#include "core/data/DataContainer.h"

class CReportListBase;
struct SOldSamplePoints;

namespace NGasCollPressTable {

// How the points' pressures were supplied.
enum EEnteredType : std::uint16_t {
    kRelativeEntered = 0,  // an old record whose pressures were relative (the default)
    kAbsoluteEntered = 1,  // imported pressure and quantity lists
};

// Display texts: 3543 and 3544, any other value 3433.
CStr EnumDisplayText(EEnteredType type);

}  // namespace NGasCollPressTable

class CGasCollPressTable : public CDataContainer {
public:
    static constexpr std::uint8_t kVersion = 3;
    // Reports of the descending branch.
    static constexpr ReportID kDesorptionReport = 107;
    static constexpr ReportID kDesorptionReportAlt = 121;
    static constexpr ReportID kSummaryReport = 100;

    // The points' exclusion bits follow the given report list.
    explicit CGasCollPressTable(const CTableReportList& reports);
    CGasCollPressTable(const CGasCollPressTable&) = delete;
    CGasCollPressTable& operator=(const CGasCollPressTable&) = delete;
    ~CGasCollPressTable() override;

    // Empties the points, resets the point table, count and entered type to 0; the
    // shared-top and selection-source flags stay.
    virtual void Reset();
    void SetDefaults() override { Reset(); }
    std::uint8_t GetVersion() const override { return kVersion; }
    // The point table's stored size and 5.
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    CPressureTable& GetPoints() { return m_points; }
    const CPressureTable& GetPoints() const { return m_points; }
    std::uint16_t GetPointCount() const { return m_points.GetCount(); }
    std::uint16_t GetAdsorptionCount() const { return m_adsorptionCount; }
    void SetAdsorptionCount(std::uint16_t count) { m_adsorptionCount = count; }
    // Non-zero: the desorption branch starts after the last adsorption point instead
    // of with it.
    std::uint8_t GetSharedTopFlag() const { return m_sharedTop; }
    void SetSharedTopFlag(std::uint8_t flag) { m_sharedTop = flag; }
    std::uint16_t GetEnteredType() const { return m_enteredType; }
    void SetEnteredType(std::uint16_t type) { m_enteredType = type; }
    // 1: old records carry one selection bit per report in each point; 0: one legacy
    // excluded flag per point.
    std::uint16_t GetSelectionSource() const { return m_selectionSource; }
    void SetSelectionSource(std::uint16_t source) { m_selectionSource = source; }

    // 0 without adsorption points; else the count, less 1 unless the shared-top flag
    // is set.
    std::uint16_t GetFirstDesorptionIndex() const;

    // ---- Readings and whole replacements --------------------------------------------
    // Stores a reading at the index: the table ends after it (a reading at an earlier
    // index drops the later rows), columns 0 and 3 take the pressure, column 2 the
    // quantity dosed; the adsorption branch grows to an adsorption reading and never
    // reaches past it. False (nothing changed) for index 65535, which no table holds.
    bool SetPoint(std::uint16_t index, double pressure, double quantityDosed, std::uint16_t elapsedMinutes,
                  std::uint16_t isAdsorption);
    // Imported points: rows from four lists of equal length n (columns 0 and 3, 1, 4
    // and 2) with count lastAdsorption + 1. Lists of unequal length, longer than a
    // table holds, or an index not below n leave the table empty and the count as it
    // was; the answer says whether the points were taken.
    bool ReplacePoints(const std::vector<double>& absolute, const std::vector<double>& relative,
                       const std::vector<double>& adsorbed, const std::vector<double>& dosed,
                       std::uint16_t lastAdsorption);
    // A high-pressure data set: pressures (columns 0 and 3) and quantities dosed
    // (column 2), count lastAdsorption + 1 (kept inside 0 .. n), entered type 1,
    // absolute only. Lists of unequal length or longer than a table holds leave the
    // table as it was (false).
    bool LoadFromPressureVolumeLists(const std::vector<double>& pressures, const std::vector<double>& quantities,
                                     std::int32_t lastAdsorption);
    // The clear-data command: one row with every column 0, count 1.
    void ResetToSinglePoint();

    // ---- Older sample formats ---------------------------------------------------------
    // Each sets the count, makes one row per point (columns 0 and 3 the pressure,
    // column 4 the quantity per gram, the elapsed minutes) and the exclusion bits from
    // the points' flag bytes. The collected data then recomputes column 2. False (the
    // table as it was) for a record whose point count exceeds its own arrays.
    // The first two formats: relative pressures (kind 4) are multiplied by Po and set
    // entered type 0; flag rule of CPressureTable::SetSelectionsFromOldFlags.
    bool LoadFromOldSample(const SOldSamplePoints& record, double po);
    // The same, pressures taken as they are.
    bool LoadFromOldSampleAbsolute(const SOldSamplePoints& record);
    // Every point is adsorption; flag rule of SetSelectionsFromOldFlagsMicropore.
    bool LoadFromOldSampleAdsorptionOnly(const SOldSamplePoints& record, double po);
    // The branch is found from the points; flag rule of SetSelectionsFromOldPoints.
    bool LoadFromOldSampleScanned(const SOldSamplePoints& record);

    // ---- Report ranges from old selections ----------------------------------------------
    // The report type of a report number that takes the ranges, or null.
    using ReportTypeFinder = std::function<CPointReportType*(ReportID)>;
    // Turns the rows' per-report selections (old files) into each report type's
    // pressure range and exclusions of single points inside it; the summary report
    // takes its chosen pressures instead. Runs when forced or when the table was read
    // from a version-1 record and not converted since; the answer says whether it ran.
    bool ConvertSelectionsToRanges(const ReportTypeFinder& findReportType, bool force);
    // The same with the report types of the sample's report options.
    bool ConvertSelectionsToRanges(const CReportListBase& reportTypes, bool force);

    // ---- Two open copies of the same collected data --------------------------------------
    // Takes another copy's newer readings: count, shared-top flag, its further rows,
    // and columns 0, 3, 2 and the elapsed time of the rows both hold. False (nothing
    // changed) when this table holds more rows.
    bool MergeMeasuredFrom(const CGasCollPressTable& other);
    // Takes another copy's exclusion bits (every report's) row by row.
    void CopyExclusionsFrom(const CGasCollPressTable& other);

    // The points' table in the options report (CPressureTableBase::WritePressureTableReport).
    CReportDataItemBase* AppendReportLines(const SReportTablePlace& place, bool absolute, bool dosing,
                                           const CExportOptions* options) const;

private:
    friend void RegisterGasCollPressTableDescription();

    // Rows of an old record, pressures times the factor; false when the record's
    // count exceeds its arrays.
    bool FillFromOldPoints(const SOldSamplePoints& record, double pressureFactor);

    CPressureTable m_points;
    std::uint16_t m_adsorptionCount = 0;
    std::uint8_t m_sharedTop = 0;
    std::uint16_t m_enteredType = 0;
    std::uint16_t m_selectionSource = 1;
};

// Registers the member description of CGasCollPressTable; later calls change nothing.
void RegisterGasCollPressTableDescription();
