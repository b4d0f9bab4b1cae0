#pragma once
// CPressureTableBase: the ordered table of pressure points behind both pressure
// tables of a sample (the analysis pressure table of the conditions and the
// collected points). Besides the rows and the default row it keeps the pressure
// mode, the report list that gives the rows' exclusion bits their meaning and
// the component gases whose shares the points carry.
//
// The masks of the rows are what the program works with; the rows' report
// numbers are their stored form. Writing stores the numbers from the masks,
// reading rebuilds the masks from the numbers against the table's report list.
//
// Stored body (after the version byte): u16 count, u16 0, the default row's
// point record, the rows' point records, u16 pressure mode. A record that
// cannot be read whole changes nothing: the table never holds a half-read set
// of rows. Reading gives a row after the first whose start pressure is 0 the
// previous row's target; writing stores such a row with that start already, so
// a table read and written again unchanged keeps its bytes.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "conditions/points/PressureData.h"
#include "conditions/tables/AssignmentTable.h"
#include "conditions/tables/TableReportList.h"
#include "core/data/DynamicTable.h"
#include "core/quantities/NumberFormat.h"
#include "isotherm/massspec/MassSpecList.h"
#include "storage/reflection/VXPoint.h"

class CReportDataItemBase;
class CExportOptions;
struct SReportTablePlace;

// The columns asked of the table of collected points in a report.
struct SIsothermTableOptions {
    bool isothermColumns = false;  // the pressure of the isotherm and the volume adsorbed
    bool rawDataColumns = false;   // absolute pressure, quantity dosed and elapsed time
};

class CPressureTableBase : public TDynamicTableDC<CPressureData, 0, 1>, public AssignmentTable {
public:
    // Pressure modes.
    static constexpr std::uint16_t kRelativeMode = 0;
    static constexpr std::uint16_t kAbsoluteMode = 1;

    // Keeps references to those report types of the list that take point
    // exclusions.
    explicit CPressureTableBase(const CTableReportList& reports);
    // Copied only through AssignFrom, which leaves the default row alone.
    CPressureTableBase(const CPressureTableBase&) = delete;
    CPressureTableBase& operator=(const CPressureTableBase&) = delete;
    ~CPressureTableBase() override;

    // Pressure mode 1, not relative-calculated, every row a fresh point; the
    // default row stays.
    virtual void Reset();
    void SetDefaults() override { Reset(); }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    // The form of older table records (points with a trailing excluded byte).
    virtual std::uint16_t ReadOldBody(std::istream& in);

    // Rows are copied through AssignFrom only.
    void Assign(const TDynamicTableBase<CPressureData, 0>&) override {}

    // Sets the mode only while the table is empty, so that collected points never
    // change their kind once the first one exists; returns the mode in force.
    virtual std::uint16_t SetPressureMode(std::uint16_t mode);
    void SetPressureModeDirect(std::uint16_t mode) { m_pressureMode = mode; }
    virtual std::uint16_t GetPressureMode() const { return m_pressureMode; }
    virtual bool IsRelativeMode() const { return m_pressureMode == kRelativeMode; }
    virtual bool HasAbsolutePressures() const { return m_pressureMode != kRelativeMode || m_relativeCalculated != 0; }
    virtual bool HasRelativePressures() const { return m_pressureMode == kRelativeMode || m_relativeCalculated != 0; }
    // Set by the collected data once it has computed the points' relative
    // pressures; cleared by every read.
    void SetRelativeCalculated(bool on) { m_relativeCalculated = on ? 1 : 0; }
    bool IsRelativeCalculated() const { return m_relativeCalculated != 0; }

    // The row at the index, or the default row past the end.
    virtual CPressureData& GetRow(std::uint16_t index) { return GetAt(index); }
    const CPressureData& GetRow(std::uint16_t index) const { return GetAt(index); }
    // Inserts a copy before the index (index == count appends); false past the
    // end. Rows are added through this rather than the base's Insert/Append, so
    // that every row keeps answering for the table's current report.
    bool InsertRow(const CPressureData& row, std::uint16_t index);
    // Appends a copy at the end.
    bool InsertRow(const CPressureData& row) { return InsertRow(row, GetCount()); }
    std::uint16_t SetSize(std::uint16_t count) override;

    // Takes everything but the default row from another table (the version, the
    // rows, the assignment state, the mode, the report list and the gases).
    virtual void AssignFrom(const CPressureTableBase& other);

    void SetAllRowsExcluded(bool on);
    // Brings every row's report numbers up to date with its mask (the stored form
    // of the masks; every write and size query does it first).
    void StoreAllExclusions() const;
    const CTableReportList& GetReportList() const { return m_reports; }

    // Stores the flag here and in every row.
    virtual void SetAssignmentFlag(std::uint8_t flag);
    virtual bool AnswersOwnQuery() const { return false; }
    AssignmentData& GetAssignment(std::uint16_t index) override { return GetAt(index); }
    // Also makes every row answer IsAssigned for the report at the index.
    void SetCurrentIndex(std::uint16_t index) override;
    std::uint16_t GetAssignmentCount() const override { return GetCount(); }

    // The isotherm of the table: x from the given column, y the volume adsorbed,
    // in row order; exclusions are not applied.
    void GetIsothermPoints(TDynamicTableBase<CVXPoint, 0>& points, std::uint16_t column) const;

    const CMassSpecList& GetComponentGases() const { return m_gases; }
    // Makes the table's gases follow the given list: gases it lacks (by name) are
    // dropped, and each of its gases that the program's gas library
    // (CMassSpecTable::Instance) holds with a first intensity above 0 is added as the
    // library's entry. Returns the given list's count.
    int SyncMassSpecComponents(const CMassSpecList& gases);
    // The same against the given library.
    int SyncMassSpecComponents(const CMassSpecList& gases, const CMassSpecList& library);

    // The most targets BuildTargetList hands out. The analyser takes far fewer
    // (the set-up block has room for 2,000); the bound stops a tiny or runaway
    // increment from filling memory.
    static constexpr std::size_t kMaxTargets = 65535;

    // The pressures at which an analysis takes its points: every row's target
    // and the intermediate targets its pressure increment leads through from the
    // previous target, each with the dose amount and equilibration interval of
    // its row, as absolute (target x 1000) and relative values. adsorptionCount
    // is the number of targets before the pressure first fails to rise. A
    // negative increment counts as none. Returns false, with the lists empty and
    // the count 0, when the table asks for more than kMaxTargets targets or for a
    // target that is not a finite number.
    [[nodiscard]] bool BuildTargetList(std::vector<DPressureAbs>& absolute, std::vector<DPressureRel>& relative,
                                       std::vector<DVolumeAds>& doses, std::vector<DEquilibrationInterval>& intervals,
                                       int& adsorptionCount) const;

    // The analysis pressure table of a report, after the item in the place's
    // slot; absolute: the targets are absolute pressures / 1000; dosing: with the
    // dose-increment and interval columns. Without options nothing is added.
    // Returns the new table, or the item in the slot when nothing was added.
    CReportDataItemBase* WritePressureTableReport(const SReportTablePlace& place, bool absolute, bool dosing,
                                                  const CExportOptions* options) const;
    // The table of every point (exclusions are not applied) with the columns the
    // options ask for. Without options, or when they ask for no column, nothing
    // is added. Returns as WritePressureTableReport does.
    CReportDataItemBase* WriteIsothermTable(const SReportTablePlace& place, bool alternativeTitle,
                                            const SIsothermTableOptions* options) const;

    virtual SNumberFormat GetNarrowFormat() const { return FixedFormat(8, 4); }
    virtual SNumberFormat GetWideFormat() const { return FixedFormat(11, 9); }

protected:
    // Called after every read, before the masks are rebuilt.
    virtual void AfterRead() {}

private:
    friend void RegisterPressureTableDescriptions();

    // Copying a row resets its assignment bytes (they belong to the table), and
    // the row vector copies its rows when it grows: after every change of the
    // rows they are given the table's current index and flag again.
    void ApplyAssignmentToRows();
    // Puts fully read rows in place (answering for the table's current report as
    // the old ones did) and rebuilds what the stored form does not carry.
    void TakeRead(const CPressureData& defaultRow, std::vector<CPressureData>&& rows, std::uint16_t mode,
                  bool fillStartPressures);
    // The start pressure row index has in the stored form: its own, or when it has
    // none (0), the previous row's target, which a reader gives it.
    double StoredStartPressure(std::size_t index) const;

    std::uint16_t m_pressureMode = kAbsoluteMode;
    std::uint16_t m_relativeCalculated = 0;
    CTableReportList m_reports;
    CMassSpecList m_gases;
};

// Registers the member description of CPressureTableBase (and the points it
// holds). Called once at start-up; later calls change nothing.
void RegisterPressureTableDescriptions();

// The text id naming a pressure table in the member descriptions, the base table and
// the analysis table alike.
inline constexpr unsigned int kPressureTableClassName = 8695;
