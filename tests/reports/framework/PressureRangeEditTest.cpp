// What the pressure-range edit keeps or undoes around its dialog, with a fake dialog: Cancel
// restores range, table, switch and exclusions; OK writes the report's exclusions into the
// collected points and marks the editor; neither leaves a snapshot behind.
#include "reports/framework/PressureRangeDialogMaker.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "conditions/tables/PressureTable.h"
#include "isotherm/range/PressureRange.h"
#include "reports/framework/isodata/CollectedPoints.h"
#include "reports/framework/isodata/GAD.h"
#include "tests/conditions/tables/TableFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

// Owns the table that an accepted edit writes into, and hands it out by reference so that the
// tests can inspect the same rows afterwards.
class CFakeCollected : public ICollectedPoints {
public:
    explicit CFakeCollected(const CTableReportList& reports) : table(reports) {}
    CPressureTable& GetCollectedTable() override { return table; }
    std::uint16_t GetPointCount() const override { return table.GetCount(); }
    // The edit is not expected to ask for compressibility; a call would throw and so fail the
    // test.
    const CGasCompressibilityBase& GetActiveCompressibilityTable() const override { throw 0; }
    CPressureTable table;
};

// Serialises a container so that one string comparison covers everything it stores, without a
// check per field.
std::string Bytes(const CDataContainer& data)
{
    std::ostringstream out(std::ios::binary);
    data.Write(out);
    return out.str();
}

// Members are built in the order declared, and several need an earlier one: list comes from
// reports, and collected and isotherm both take list. Keep that order when adding members.
struct SFixture {
    SSampleReports reports;
    CTableReportList list = reports.List();
    CFakeCollected collected{list};
    GAD isotherm{nullptr, list};
    CPressureRange range{0.05, 0.3, 1};
    CPressureTable interpolation{CTableReportList()};
    std::uint16_t tableSwitch = 1;
    int marked = 0;
    // Taken while the fixture is built, before a test can install its own maker, so the destructor
    // can put the earlier one back.
    SPressureRangeDialogMaker saved = GetPressureRangeDialogMaker();

    SFixture()
    {
        // Inserting at GetCount() appends each row. The absolute pressure works out as 760 times
        // the relative one: 0.1 gives 76 and 0.3 gives 228.
        for (const double p : {0.1, 0.2, 0.3}) {
            collected.table.InsertRow(CPressureData(76.0 * p * 10, p, 5.0), collected.table.GetCount());
            interpolation.InsertRow(CPressureData(0.0, p, 0.0), interpolation.GetCount());
        }
        // t-plot (bit 1) leaves out the first point; BET (bit 0) nothing.
        collected.table.GetRow(0).SetExcluded(1, true);
        // Copied only after the exclusion above is set, so that the isotherm starts from the same
        // flags as the collected table.
        isotherm.CopyPoints(collected.table);
        isotherm.SetCollectedPoints(&collected);
    }
    // The maker is shared beyond the fixture, and the one from Install holds a pointer to this
    // object, so it must be replaced before the fixture goes away.
    ~SFixture() { SetPressureRangeDialogMaker(saved); }

    // A dialog that changes everything it was given, closing with OK or Cancel.
    void Install(bool ok)
    {
        SPressureRangeDialogMaker maker;
        maker.hasWindow = [](CVXBaseView*) { return true; };
        // Captures ok by value because the function runs after Install has returned. Each new
        // value differs from the fixture's: the range goes from 0.05-0.3 to 0.1-0.2, the table
        // from three rows to one and the switch from 1 to 0, so a missed restore shows up.
        maker.run = [ok](const SPressureRangeDialogRequest& request) {
            request.range->Set(0.1, 0.2, 1);
            request.table->SetSize(1);
            *request.tableSwitch = 0;
            // Changes the isotherm's own points, not the collected table; the flags reach that
            // table only if the edit writes them back.
            for (std::uint16_t row = 0; row < request.isotherm->Points.GetCount(); ++row)
                request.isotherm->Points.GetRow(row).SetExcluded(0, true);
            return ok;
        };
        maker.markModified = [this](CVXBaseView*) { ++marked; };
        SetPressureRangeDialogMaker(std::move(maker));
    }

    // Points at the fixture's own members, so the dialog's changes land where the tests look. The
    // fixture must outlive the call.
    SPressureRangeDialogRequest Request()
    {
        SPressureRangeDialogRequest request;
        request.isotherm = &isotherm;
        request.reportNumber = 103;
        request.range = &range;
        request.table = &interpolation;
        request.tableSwitch = &tableSwitch;
        return request;
    }
};

}  // namespace

TEST(PressureRangeEdit, CancelRestoresEverythingAndDropsItsSnapshots)
{
    SFixture f;
    f.Install(false);
    // The stored forms are taken before the dialog runs, as the reference for what Cancel has to
    // bring back.
    const std::string range = Bytes(f.range);
    const std::string table = Bytes(f.interpolation);
    const std::string points = Bytes(f.collected.table);
    RunPressureRangeDialog(f.Request());
    EXPECT_EQ(Bytes(f.range), range);
    EXPECT_EQ(Bytes(f.interpolation), table);
    EXPECT_EQ(f.tableSwitch, 1);
    EXPECT_EQ(Bytes(f.collected.table), points);
    EXPECT_EQ(f.marked, 0);
    EXPECT_FALSE(f.range.HasSnapshot());
    EXPECT_FALSE(f.interpolation.HasSnapshot());
}

TEST(PressureRangeEdit, OkWritesThisReportsExclusionsBackAndMarksTheEditor)
{
    SFixture f;
    f.Install(true);
    RunPressureRangeDialog(f.Request());
    EXPECT_EQ(f.range.GetMin(), 0.1);
    EXPECT_EQ(f.interpolation.GetCount(), 1);
    EXPECT_EQ(f.tableSwitch, 0);
    // The fake dialog set bit 0 in every row of the isotherm, so all three collected rows must now
    // have it. Bit 1 must still be set in row 0 alone, which shows that only the flags of the
    // edited report are written back.
    for (std::uint16_t row = 0; row < 3; ++row) {
        EXPECT_TRUE(f.collected.table.GetRow(row).IsExcluded(0)) << row;    // BET: every point now
        EXPECT_EQ(f.collected.table.GetRow(row).IsExcluded(1), row == 0);   // t-plot as it was
    }
    EXPECT_EQ(f.marked, 1);
    EXPECT_FALSE(f.range.HasSnapshot());
    EXPECT_FALSE(f.interpolation.HasSnapshot());
}

TEST(PressureRangeEdit, NothingHappensWithoutAWindowOrAMaker)
{
    SFixture f;
    const std::string range = Bytes(f.range);
    // A default maker has no callbacks installed, so the call has to return without running
    // anything.
    SetPressureRangeDialogMaker(SPressureRangeDialogMaker());
    RunPressureRangeDialog(f.Request());
    // Starts from a maker that would change the range and raise the mark count, then replaces only
    // hasWindow. Unchanged values therefore show that the dialog was never run.
    f.Install(true);
    SPressureRangeDialogMaker windowless = GetPressureRangeDialogMaker();
    windowless.hasWindow = [](CVXBaseView*) { return false; };
    SetPressureRangeDialogMaker(std::move(windowless));
    RunPressureRangeDialog(f.Request());
    EXPECT_EQ(Bytes(f.range), range);
    EXPECT_EQ(f.marked, 0);
    EXPECT_FALSE(f.range.HasSnapshot());
}

}  // namespace VESTRA_TEST_FILE
