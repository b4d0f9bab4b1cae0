/*
 * Reads fuzz input as a stored pressure point or pressure table and checks what the reader leaves
 * behind. Objects are filled with recognisable values before the read, so a refused input shows
 * whether they were reset or kept. State is compared through the stored bytes, and accepted input
 * is written, read and written again to show that the form is stable. Accepted points are also run
 * through the exclusion mask, and accepted tables through the target list and the report tables.
 */
#include "tests/fuzz/PressureFuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "conditions/tables/PressureTableBase.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/options/ExportOptions.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

std::string Bytes(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The bytes also serve as the equality test between two records, so a field that is not stored,
// such as the exclusion mask, needs a check of its own.
template <class Record>
std::string Stored(const Record& record)
{
    std::ostringstream out(std::ios::binary);
    Check(record.Write(out) != 0, "a record writes");
    return out.str();
}

// A point whose stored form shows whether a refused read left its defaults.
CPressureData Filled()
{
    CPressureData point(1.5, 0.25, 44.0, 12.0, 90);
    point.SetReportListed(103, true);
    point.SetExcludedFlag(true);
    point.SetStartPressure(0.05);
    point.GetPressureIncrement().SetRawValue(0.1);
    // The mask is not part of the stored form. Setting it here lets CheckReadPoint see that a read
    // clears it instead of keeping the old value.
    point.SetExclusionMask(0x5u);
    return point;
}

// Holds for a point just read. Once RebuildExclusionMask has run the mask may be non-zero, so this
// check has to come first.
void CheckReadPoint(const CPressureData& point)
{
    Check(point.GetReportCount() <= CPressureData::kMaxReports, "at most 31 report numbers");
    Check(point.GetExclusionMask() == 0, "the mask is not stored");
    // The loop steps through column numbers, so the derived columns have to stay consecutive from
    // correctedPressure to fitMisfit.
    for (std::uint16_t column = NPressureData::correctedPressure; column <= NPressureData::fitMisfit; ++column)
        Check(*point.GetColumn(column) == 0.0, "derived columns are not stored");
}

// The report types a sample may list: numbers that stored points carry, one
// report that takes no exclusions.
class CFuzzReportType : public CPointReportType {
public:
    CFuzzReportType(ReportID number, bool takes) : m_number(number), m_takes(takes) {}
    ReportID GetReportNumber() const override { return m_number; }
    bool TakesPointExclusions() const override { return m_takes; }

private:
    ReportID m_number;
    bool m_takes;
};

const CTableReportList& SampleReports()
{
    // The list is built from the addresses of these objects, so they are static and live as long
    // as it does. Points made by Filled and several seeds carry 103 and 106, while 100 is the type
    // that takes no exclusions.
    static const CFuzzReportType types[] = {{103, true}, {100, false}, {106, true}, {2005, true}, {0, true}};
    static const CTableReportList list({&types[0], &types[1], &types[2], &types[3], &types[4]});
    return list;
}

// A table whose stored form shows whether a refused read changed it.
void FillSentinel(CPressureTableBase& table)
{
    // The two rows differ in pressure, exclusion and increment, and the mode and the start
    // pressure of the default row are set as well, so a change to any of these shows up in the
    // stored bytes.
    CPressureData first(0.0, 0.1, 10.0, 1.0, 3);
    first.SetExcluded(1, true);
    CPressureData second(0.0, 0.4, 20.0, 2.0, 8);
    second.GetPressureIncrement().SetRawValue(0.1);
    table.InsertRow(first, 0);
    table.InsertRow(second, 1);
    table.SetPressureModeDirect(CPressureTableBase::kRelativeMode);
    table.GetDefaultElement().SetStartPressure(0.01);
}

// The target list ends within its bound, in four lists of one length.
void BuildTargets(const CPressureTableBase& table)
{
    std::vector<DPressureAbs> absolute;
    std::vector<DPressureRel> relative;
    std::vector<DVolumeAds> doses;
    std::vector<DEquilibrationInterval> intervals;
    // Starts at -1, which the check below refuses, so a call that never sets the count is caught.
    int count = -1;
    const bool built = table.BuildTargetList(absolute, relative, doses, intervals, count);
    Check(relative.size() <= CPressureTableBase::kMaxTargets, "the target list keeps its bound");
    Check(absolute.size() == relative.size() && doses.size() == relative.size() &&
              intervals.size() == relative.size(),
          "the four lists run in parallel");
    Check(count >= 0 && static_cast<std::size_t>(count) <= relative.size(), "the count is of listed targets");
    // A refusal must not hand over a partly built list. The sizes were compared above, so an empty
    // relative list means that all four are empty.
    Check(built || (relative.empty() && count == 0), "a refused list is empty");
}

void WriteReports(const CPressureTableBase& table)
{
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    // The place carries the address of this pointer, so the successive tables share one "last
    // item" on the page. It starts null because the page is new.
    CReportDataItemBase* last = nullptr;
    const SReportTablePlace place{model, *page, &last};
    const CExportOptions options;
    for (const bool absolute : {false, true})
        Check(table.WritePressureTableReport(place, absolute, true, &options) != nullptr, "a table is added");
    const SIsothermTableOptions both{true, true};
    Check(table.WriteIsothermTable(place, false, &both) != nullptr, "a table of points is added");
}

}  // namespace

int FuzzPressurePoint(const std::uint8_t* data, std::size_t size)
{
    const std::string defaults = Stored(CPressureData());
    // Starts from non-default values: if a refused read simply left the point alone, its bytes
    // would differ from the defaults.
    CPressureData point = Filled();
    std::istringstream in(Bytes(data, size), std::ios::binary);
    if (!point.Read(in)) {
        Check(Stored(point) == defaults, "a refused point holds the defaults");
        return 0;
    }
    CheckReadPoint(point);
    const std::string first = Stored(point);
    Check(first.size() == point.GetStoredSize(), "the stored size is what is written");
    CPressureData again;
    std::istringstream back(first, std::ios::binary);
    Check(again.Read(back) != 0, "what a point writes it reads");
    Check(Stored(again) == first, "written again it gives the same bytes");

    // The old table form: the same body and one more byte.
    CPressureData old = Filled();
    std::istringstream oldIn(Bytes(data, size), std::ios::binary);
    if (old.ReadBodyWithExcludedFlag(oldIn))
        CheckReadPoint(old);

    // The exclusions of the read point against a list, both ways.
    const CTableReportList& reports = SampleReports();
    point.RebuildExclusionMask(reports);
    // A point keeps at most 31 report numbers, and the mask keeps to bits 0 to 30.
    Check((point.GetExclusionMask() & 0x80000000u) == 0, "bit 31 is never set");
    // Goes the other way, from the mask back to report numbers, so the limit on the count is
    // checked again.
    point.StoreExclusions(reports);
    Check(point.GetReportCount() <= CPressureData::kMaxReports, "storing keeps at most 31 numbers");
    return 0;
}

int FuzzPressureTable(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The remainder gives three forms: 0 is the whole record with its version byte, 1 the current
    // body, 2 the old body. A first byte of 7, for example, selects form 1.
    const int form = data[0] % 3;
    CPressureTableBase table(SampleReports());
    FillSentinel(table);
    const std::string before = Stored(table);
    std::istringstream in(Bytes(data + 1, size - 1), std::ios::binary);
    bool read = false;
    switch (form) {
    case 0: {
        read = table.Read(in) != 0;
        if (!read) {
            // The record's own read restores the defaults of the rows it had.
            CPressureTableBase reset(SampleReports());
            FillSentinel(reset);
            // The expected state is made by resetting an equally filled table, so the comparison
            // covers whatever Reset keeps as well as what it clears.
            reset.Reset();
            Check(Stored(table) == Stored(reset), "a refused record leaves fresh rows");
        }
        break;
    }
    case 1:
        read = table.ReadBody(in) != 0;
        break;
    default:
        read = table.ReadOldBody(in) != 0;
        break;
    }
    if (!read) {
        // The two body readers must leave the table unchanged when they refuse, unlike the whole
        // record, whose reset state was checked above.
        if (form != 0)
            Check(Stored(table) == before, "a refused body leaves the table as it was");
        return 0;
    }
    for (std::uint16_t row = 0; row < table.GetCount(); ++row)
        Check(table.GetRow(row).GetReportCount() <= CPressureData::kMaxReports, "at most 31 report numbers");
    // Both calls take the table as const and run before it is stored, so the round trip below also
    // covers a table that has been used.
    BuildTargets(table);
    WriteReports(table);

    const std::string first = Stored(table);
    Check(first.size() == table.GetStoredSize(), "the stored size is what is written");
    CPressureTableBase again(SampleReports());
    std::istringstream back(first, std::ios::binary);
    Check(again.Read(back) != 0, "what a table writes it reads");
    const std::string second = Stored(again);
    // The old form leaves start pressures for the current form's reader to fill.
    if (form != 2)
        Check(second == first, "written again it gives the same bytes");
    // For the old form the second writing may differ from the first, because reading fills in
    // start pressures. From then on nothing may change, so the third writing must equal the
    // second.
    CPressureTableBase third(SampleReports());
    std::istringstream backAgain(second, std::ios::binary);
    Check(third.Read(backAgain) != 0 && Stored(third) == second, "the current form is stable");
    return 0;
}
