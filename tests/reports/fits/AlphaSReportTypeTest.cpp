// The alpha-s report type's options: defaults, the stored record of every version with
// the fit-range repair, and what a record that cannot be read leaves.
#include "reports/fits/AlphaSReportType.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/reports/fits/AlphaSRecordBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using Reference = std::vector<std::pair<double, double>>;

// Takes the stored bytes as a string so a whole record can be compared at once. The write is
// checked with EXPECT because a gtest ASSERT cannot stand in a function that returns a value.
std::string Written(const CAlphaSReportType& type)
{
    std::ostringstream out;
    EXPECT_TRUE(type.Write(out));
    return out.str();
}

bool ReadInto(CAlphaSReportType& type, const std::string& bytes)
{
    std::istringstream in(bytes);
    return type.Read(in) != 0;
}

// Options that differ from every record below.
void Disturb(CAlphaSReportType& type)
{
    // Emptied first, so the table ends with four points, (0.1, 0.5) to (0.4, 2.0). No case below
    // expects four, so a table that a read or a reset left in place shows in its count.
    type.GetReferenceTable().SetSize(0);
    for (int i = 0; i < 4; ++i)
        type.AppendReferencePoint(CVXPoint(0.1 * (i + 1), 0.5 * (i + 1)));
    type.SetFitRange(0.7, 0.9);
    type.SetSurfaceArea(12.5);
    type.SetTableSwitch(0);
    type.SetTableTitle(CStr(u"Carbon black"));
    type.GetPressureRange()->Set(0.1, 0.8, 1);
}

void ExpectDefaults(const CAlphaSReportType& type)
{
    // Stops here on a wrong count, since the next two checks need a point at index 0. The ASSERT
    // leaves only this helper; the calling test goes on.
    ASSERT_EQ(type.GetReferenceTable().GetCount(), 1);
    EXPECT_EQ(type.GetReferenceTable().GetAt(0).X(), 1e-9);
    EXPECT_EQ(type.GetReferenceTable().GetAt(0).Y(), 1e-4);
    EXPECT_EQ(type.GetFitMinimum().GetValue(), 0.2);
    EXPECT_EQ(type.GetFitMaximum().GetValue(), 0.4);
    EXPECT_EQ(type.GetSurfaceArea().GetValue(), 0.0);
    EXPECT_EQ(type.GetTableSwitch(), 1);
    EXPECT_TRUE(type.GetTableTitle().IsEmpty());
    EXPECT_EQ(type.GetPressureRange()->GetMin(), 0.0);
    EXPECT_EQ(type.GetPressureRange()->GetMax(), 1.0);
}

}  // namespace

TEST(AlphaSReportType, IdentityAnswersItsNumbers)
{
    CAlphaSReportType type(nullptr, 0);
    EXPECT_EQ(type.GetBlockId(), 326);
    EXPECT_EQ(type.GetReportNumber(), 116);
    EXPECT_EQ(type.GetEditorTemplateId(), 5276u);
    EXPECT_EQ(type.GetTypeName(), CStr(u"AlphaSReportType"));
    EXPECT_EQ(type.GetName(), CStr(7286u));
    EXPECT_EQ(type.GetInteractivePageCount(), 1);
    EXPECT_FALSE(type.SupportsValidation());
    // The caller owns the new instance, hence the unique_ptr. The cast checks its dynamic type, as
    // the base pointer alone would not tell which report type was made.
    std::unique_ptr<CReportType> copy(type.CreateInstance(nullptr));
    EXPECT_NE(dynamic_cast<CAlphaSReportType*>(copy.get()), nullptr);
    // Overlays only with both the graph and the plot's overlay switch on.
    EXPECT_FALSE(type.UsesAllDataItems());
    // The graph switch is already on after construction, so the plot flag alone turns the answer
    // to true. Switching the graph off turns it back although the flag stays set.
    type.GetPlotData().SetFlag(kPlotInteractive, true);
    EXPECT_TRUE(type.UsesAllDataItems());
    type.SetGraphSwitch(0);
    EXPECT_FALSE(type.UsesAllDataItems());
}

TEST(AlphaSReportType, DefaultRecordIs122Bytes)
{
    CAlphaSReportType type(nullptr, 0);
    // Without this, a SetDefaults that skipped a field could still pass on the value the
    // constructor gave it.
    Disturb(type);
    type.SetDefaults();
    ExpectDefaults(type);
    CAlphaSRecordBytes expected;
    // Fields must stay in this order, as the bytes are compared whole. The sizes add up as version
    // 1, reference 2 + 18, fit range 16, pressure range 19, two switches 4, plot 47, empty title 7
    // and area 8, which makes 122.
    expected.U8(5).Reference({{1e-9, 1e-4}}).F64(0.2).F64(0.4).Range(0.0, 1.0).U16(1).U16(1).Plot().EmptyTitle().F64(0);
    EXPECT_EQ(expected.Size(), 122u);
    EXPECT_EQ(type.GetStoredSize(), 122u);
    EXPECT_EQ(Written(type), expected.Str());
}

TEST(AlphaSReportType, ReferencePointsAndTitleAddToTheSize)
{
    CAlphaSReportType type(nullptr, 0);
    // A new report type already holds one reference point. Left in, it would make four points and
    // 18 bytes more than expected.
    type.GetReferenceTable().SetSize(0);
    type.AppendReferencePoint(CVXPoint(0.05, 0.5));
    type.AppendReferencePoint(CVXPoint(0.4, 1.0));
    type.AppendReferencePoint(CVXPoint(0.8, 1.6));
    type.SetTableTitle(CStr(u"Ref"));
    type.SetSurfaceArea(200.0);
    CAlphaSRecordBytes expected;
    expected.U8(5).Reference({{0.05, 0.5}, {0.4, 1.0}, {0.8, 1.6}}).F64(0.2).F64(0.4).Range(0.0, 1.0);
    expected.U16(1).U16(1).Plot().Text(u"Ref").F64(200.0);
    // 31 + 3 x 18 + 19 + 47 + (7 + 8).
    EXPECT_EQ(type.GetStoredSize(), 166u);
    EXPECT_EQ(Written(type), expected.Str());
}

struct SVersionCase {
    const char* name;
    std::string bytes;
    int points;
    double from, to, area, rangeMax;
};

// The repair turns a fit range of 0 to 1000 into 0.2 to 0.4, but only below version 4 and only
// with fewer than two reference points, as the paired cases show. The table switch and title must
// also lose their disturbed values in each case.
TEST(AlphaSReportType, OlderVersionsReadWithTheFitRangeRepair)
{
    const Reference one{{1e-9, 1e-4}};
    const Reference two{{0.05, 0.5}, {0.8, 1.6}};
    const SVersionCase cases[] = {
        {"v5 as stored", CAlphaSRecordBytes::Record(5, two, 0.3, 0.9, 150).Str(), 2, 0.3, 0.9, 150, 1.0},
        {"v4 keeps 0 to 1000", CAlphaSRecordBytes::Record(4, one, 0, 1000, 10).Str(), 1, 0, 1000, 10, 1.0},
        {"v3 repairs 0 to 1000", CAlphaSRecordBytes::Record(3, one, 0, 1000, 10).Str(), 1, 0.2, 0.4, 10, 1.0},
        {"v3 repairs what shows as 0 to 1000", CAlphaSRecordBytes::Record(3, one, 0.00001, 999.99999).Str(), 1, 0.2,
         0.4, 0, 1.0},
        {"v3 two points keep 0 to 1000", CAlphaSRecordBytes::Record(3, two, 0, 1000).Str(), 2, 0, 1000, 0, 1.0},
        {"v3 other range kept", CAlphaSRecordBytes::Record(3, one, 0, 999).Str(), 1, 0, 999, 0, 1.0},
        {"v2 range as two numbers", CAlphaSRecordBytes::Record(2, two, 0.1, 0.5, 20).Str(), 2, 0.1, 0.5, 20, 1.0},
        {"v1 without area, repaired", CAlphaSRecordBytes::Record(1, {}, 0, 1000).Str(), 0, 0.2, 0.4, 0, 1.0},
    };
    for (const SVersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        CAlphaSReportType type(nullptr, 0);
        Disturb(type);
        ASSERT_TRUE(ReadInto(type, c.bytes));
        EXPECT_EQ(type.GetReferenceTable().GetCount(), c.points);
        EXPECT_EQ(type.GetFitMinimum().GetValue(), c.from);
        EXPECT_EQ(type.GetFitMaximum().GetValue(), c.to);
        EXPECT_EQ(type.GetSurfaceArea().GetValue(), c.area);
        EXPECT_EQ(type.GetPressureRange()->GetMax(), c.rangeMax);
        EXPECT_EQ(type.GetTableSwitch(), 1);
        EXPECT_TRUE(type.GetTableTitle().IsEmpty());
    }
}

TEST(AlphaSReportType, UnreadableRecordsGiveTheDefaults)
{
    const Reference two{{0.05, 0.5}, {0.8, 1.6}};
    const std::string good = CAlphaSRecordBytes::Record(5, two, 0.3, 0.9, 150).Str();
    // The reference count claims more points than the bytes hold.
    CAlphaSRecordBytes huge;
    // One point follows a count of 65535, so the read has to notice the end of the bytes.
    huge.U8(5).U16(65535).U16(2).F64(0.1).F64(0.2);
    // A refused nested pressure range (version 9) and plot options (version 7).
    CAlphaSRecordBytes badRange;
    badRange.U8(5).Reference(two).F64(0.3).F64(0.9).U8(9).F64(0).F64(1).U16(1).U16(1).U16(1).Plot().EmptyTitle().F64(0);
    std::string badPlot = good;
    // The offset is the first byte of the plot options: version 1, count 2, two points 36, fit
    // range 16, pressure range 19 and two switches 4, so index 78. It has to move with any change
    // to the layout before it.
    badPlot[1 + 2 + 36 + 16 + 19 + 4] = 7;
    const std::pair<const char*, std::string> cases[] = {
        {"version 0", std::string(1, '\0') + good.substr(1)},
        {"version 6", std::string(1, '\6') + good.substr(1)},
        {"cut short", good.substr(0, good.size() - 4)},
        {"count beyond the bytes", huge.Str()},
        {"refused range", badRange.Str()},
        {"refused plot options", badPlot},
        {"cut inside a point", good.substr(0, 1 + 2 + 18 + 9)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // A new object for each record, disturbed first, so the defaults found afterwards come
        // from the failed read and not from construction or the case before.
        CAlphaSReportType type(nullptr, 0);
        Disturb(type);
        EXPECT_FALSE(ReadInto(type, bytes));
        ExpectDefaults(type);
    }
}

}  // namespace VESTRA_TEST_FILE
