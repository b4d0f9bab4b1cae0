// The isotherm report type's options: identity, the stored record of every version,
// the conversions of older settings and the member description.
#include "reports/micropore/IsothermReportType.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "reports/micropore/OldIsoReportConverter.h"
#include "reports/model/reporttypes/ForeignImportRecord.h"
#include "tests/reports/micropore/IsothermRecordBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using Words6 = std::array<std::uint16_t, 6>;
using Words3 = std::array<std::uint16_t, 3>;
using Words2 = std::array<std::uint16_t, 2>;

// A failed Write is recorded as a test failure here, and the bytes gathered so far are still
// returned, so the caller's comparison runs as well.
std::string Written(const CIsothermReportType& t)
{
    std::ostringstream out;
    EXPECT_TRUE(t.Write(out));
    return out.str();
}

// Plots are compared through their stored record, so one comparison covers the flags and both
// corners of the range.
std::string PlotBytes(const CPlotData& plot)
{
    std::ostringstream out;
    plot.Write(out);
    return out.str();
}

// Casts 0 to 5 to the enum, so a position in the result is the enum value of the item.
Words6 Items(const CIsothermReportType& t)
{
    Words6 items{};
    for (int i = 0; i < 6; ++i)
        items[static_cast<std::size_t>(i)] = t.GetReportItem(static_cast<EIsothermReportEnum>(i));
    return items;
}

// The order here, elapsed time, time increment, weight percent, is the order of the expected
// triples in the tests.
Words3 TabularWords(const CIsothermReportType& t)
{
    return {t.GetTabularOption(ElapsedTime), t.GetTabularOption(TimeIncrement), t.GetTabularOption(WeightPercent)};
}

Words2 Branches(const CIsothermReportType& t) { return {t.GetBranch(Adsorption), t.GetBranch(Desorption)}; }

// Options unlike the defaults and unlike every record below.
void Disturb(CIsothermReportType& t)
{
    for (int plot = 0; plot < 5; ++plot) {
        CPlotData& p = t.GetPlotOptions(plot);
        // Flags 0 and 1 go off and 2 to 4 on, giving 0 0 1 1 1; the conversion tests meet these
        // values again where a converter leaves a flag alone.
        for (int flag = 0; flag < 5; ++flag)
            p.SetFlag(flag, flag >= 2);
        // Expected plot records give these corners as 0.2, 1, 0.8, 2: x and y of the minimum, then
        // x and y of the maximum.
        p.SetMinimum(CVXPoint(0.2, 1));
        p.SetMaximum(CVXPoint(0.8, 2));
    }
    for (int i = 0; i < 6; ++i)
        t.SetReportItem(static_cast<EIsothermReportEnum>(i), 0);
    // The three words become 0 1 1, the reverse of the defaults 1 0 0.
    t.SetTabularOption(ElapsedTime, 0);
    t.SetTabularOption(TimeIncrement, 1);
    t.SetTabularOption(WeightPercent, 1);
    t.SetBranch(Adsorption, 0);
    t.SetBranch(Desorption, 0);
    t.SetVolAdsBasis(2);
    // SetDefaults does not touch these two, so 77 and 40 come back as expected values wherever a
    // record holds no surface area or molar mass, or is refused.
    t.GetSurfaceArea().SetRawValue(77.0);
    t.GetMolWeightOption().SetRawValue(40.0);
    t.SetInterPlotType(2);
}

bool ReadInto(CIsothermReportType& t, const std::string& bytes)
{
    std::istringstream in(bytes);
    return t.Read(in) != 0;
}

// Kept at namespace scope because the version table stores pointers to these two strings, which
// must outlive its rows.
const std::string kDefault = CIsothermRecordBytes().DefaultPlot().Str();
const std::string kMarked = CIsothermRecordBytes().MarkedPlot().Str();

}  // namespace

TEST(IsothermReportType, Identity)
{
    CIsothermReportType t(nullptr, CIsothermReportType::kOptionIndex);
    EXPECT_EQ(t.GetBlockId(), 313);
    EXPECT_EQ(t.GetReportNumber(), 102);
    EXPECT_EQ(t.GetEditorTemplateId(), 5159u);
    EXPECT_EQ(t.GetReportName(), CStr(5488u));
    EXPECT_EQ(t.GetOptionsTitle(), CStr(5517u));
    EXPECT_EQ(t.GetTypeName(), CStr(u"IsothermReportType"));
    // Its one interactive page shows the isotherm's plots: it is not named after the table.
    EXPECT_EQ(t.GetInteractivePageCount(), 1);
    EXPECT_EQ(t.GetInteractivePageName(0).ToUtf8(), "Isotherm");
    EXPECT_EQ(t.GetVersion(), 7);
    EXPECT_NE(t.CreateOldConverter(), nullptr);
    // CreateInstance hands over a raw pointer, which the unique_ptr deletes at the end of the
    // test.
    std::unique_ptr<CReportType> copy(t.CreateInstance(nullptr));
    EXPECT_EQ(copy->GetReportNumber(), 102);
}

TEST(IsothermReportType, NewRecordIs278BytesAtItsOffsets)
{
    CIsothermReportType t(nullptr, 0);
    // Without this, a field that a new object already holds at its default could be skipped by
    // SetDefaults unnoticed.
    Disturb(t);
    t.SetDefaults();
    // SetDefaults leaves the surface area and the molar mass.
    EXPECT_EQ(t.GetSurfaceArea().GetValue(), 77.0);
    t.GetSurfaceArea().SetRawValue(1.0);
    t.GetMolWeightOption().SetRawValue(28.01);
    // Different nonzero values, 2 here and 1 for the basis, let the byte checks at the end tell
    // the two words apart.
    t.SetInterPlotType(2);
    t.SetVolAdsBasis(1);

    CIsothermRecordBytes expected;
    expected.U8(7);
    for (int plot = 0; plot < 5; ++plot)
        expected.DefaultPlot();
    // One version byte and five plot records of 47 bytes: 1 + 5 x 47 = 236.
    EXPECT_EQ(expected.Size(), 236u);
    expected.Words({1, 0, 0}).U16(1).F64(1.0);
    // Three tabular words, the basis word and the 8-byte surface area add 6 + 2 + 8 = 16 bytes,
    // which puts the basis at 236 + 6 = 242.
    EXPECT_EQ(expected.Size(), 252u);
    expected.Words({1, 1}).Words({1, 1, 1, 1, 1, 1});
    // Two branch words and six item words add 4 + 12 = 16 bytes.
    EXPECT_EQ(expected.Size(), 268u);
    expected.F64(28.01).U16(2);

    // The molar mass takes bytes 268 to 275 and the plot type the last two, 276 and 277.
    EXPECT_EQ(expected.Size(), 278u);
    EXPECT_EQ(t.GetStoredSize(), 278u);
    const std::string written = Written(t);
    EXPECT_EQ(written, expected.Str());
    // volAdsBasis at 242, interPlotType at 276.
    EXPECT_EQ(written[242], 1);
    // Words are stored low byte first, so a small value shows in the byte at the word's own
    // offset.
    EXPECT_EQ(written[276], 2);
}

TEST(IsothermReportType, RecordsOfEveryVersion)
{
    // One record with the state the options must have after reading it. The plots are pointers to
    // the shared default or marked record, not copies.
    struct SCase {
        const char* name;
        std::string bytes;
        bool read;
        Words6 items;
        Words3 tabular;
        Words2 branches;
        std::uint16_t volAds;
        std::uint16_t interPlot;
        double surfaceArea;
        double molWeight;
        std::array<const std::string*, 5> plots;
    };
    const auto head = [](std::uint8_t version) { return CIsothermRecordBytes::Head(version); };
    // Builds a record up to and including the molar mass. Version 4 ends there and interPlotType
    // falls to 0; for versions 5 to 7 the rows append its word.
    const auto v4Body = [](std::uint8_t version) {
        return CIsothermRecordBytes::FullBody(version, 3.25, {1, 1, 1, 1, 1, 1}, 44.01);
    };
    const auto& D = kDefault;
    const auto& M = kMarked;
    // One byte short of the full 278, so half of the last word is missing and the whole read must
    // be refused.
    const std::string cutV7 = v4Body(7).U16(1).Str().substr(0, 277);
    // Version 4 cut after its surface area: the value read must not stay.
    const std::string cutAfterArea = v4Body(4).Str().substr(0, 1 + 22 + 5 * 47 + 6 + 2 + 8 + 1);
    // Plots that a record lacks take the default, but items it lacks come out 0 although their
    // default is 1. Version 1 holds one plot and a kind: kind 0 switches on item 2 and fills plots
    // 0 and 1, kind 1 switches on item 1 and fills plot 0 alone. Versions 2 and 3 hold two and
    // four plots, version 4 all five. Versions 0 and 8 lie just outside the accepted 1 to 7. The
    // cut rows and the one with a refused plot begin with good fields, yet none of these may stay.
    const SCase cases[] = {
        {"v1 single log plot",
         head(1).U16(0).MarkedPlot().Words({1, 0}).Words({1, 1}).Str(), true,
         {1, 0, 1, 0, 0, 0}, {1, 0, 0}, {1, 0}, 0, 0, 77, 40, {&M, &M, &D, &D, &D}},
        {"v1 linear plot (kind 1)",
         head(1).U16(1).MarkedPlot().Words({0, 1}).Words({0, 1}).Str(), true,
         {0, 1, 0, 0, 0, 0}, {1, 0, 0}, {0, 1}, 0, 0, 77, 40, {&M, &D, &D, &D, &D}},
        {"v2", head(2).MarkedPlot().MarkedPlot().Words({1, 1}).Words({1, 0, 1}).Str(), true,
         {1, 0, 1, 0, 0, 0}, {1, 0, 0}, {1, 1}, 0, 0, 77, 40, {&M, &M, &D, &D, &D}},
        {"v3",
         head(3).MarkedPlot().MarkedPlot().MarkedPlot().MarkedPlot().Words({0, 1}).U16(1).F64(12.5)
             .Words({0, 1}).Words({0, 1, 0, 1, 0}).Str(), true,
         {0, 1, 0, 1, 0, 0}, {0, 1, 1}, {0, 1}, 1, 0, 12.5, 40, {&M, &M, &M, &M, &D}},
        {"v4", v4Body(4).Str(), true, {1, 1, 1, 1, 1, 1}, {0, 0, 1}, {1, 0}, 2, 0, 3.25, 44.01, {&M, &M, &M, &M, &M}},
        {"v5", v4Body(5).U16(2).Str(), true, {1, 1, 1, 1, 1, 1}, {0, 0, 1}, {1, 0}, 2, 2, 3.25, 44.01,
         {&M, &M, &M, &M, &M}},
        {"v6", v4Body(6).U16(1).Str(), true, {1, 1, 1, 1, 1, 1}, {0, 0, 1}, {1, 0}, 2, 1, 3.25, 44.01,
         {&M, &M, &M, &M, &M}},
        {"v7", v4Body(7).U16(1).Str(), true, {1, 1, 1, 1, 1, 1}, {0, 0, 1}, {1, 0}, 2, 1, 3.25, 44.01,
         {&M, &M, &M, &M, &M}},
        {"v0", CIsothermRecordBytes().U8(0).Str() + v4Body(7).U16(1).Str().substr(1), false, {1, 1, 1, 1, 1, 1},
         {1, 0, 0}, {1, 1}, 0, 0, 77, 40, {&D, &D, &D, &D, &D}},
        {"v8", CIsothermRecordBytes().U8(8).Str() + v4Body(7).U16(1).Str().substr(1), false, {1, 1, 1, 1, 1, 1},
         {1, 0, 0}, {1, 1}, 0, 0, 77, 40, {&D, &D, &D, &D, &D}},
        {"cut v7", cutV7, false, {1, 1, 1, 1, 1, 1}, {1, 0, 0}, {1, 1}, 0, 0, 77, 40, {&D, &D, &D, &D, &D}},
        {"cut after the surface area", cutAfterArea, false, {1, 1, 1, 1, 1, 1}, {1, 0, 0}, {1, 1}, 0, 0, 77, 40,
         {&D, &D, &D, &D, &D}},
        {"refused plot record",
         head(7).MarkedPlot().Plot({0, 1, 1, 0, 1}, 0.1, 5, 0.9, 500, 9).MarkedPlot().MarkedPlot().MarkedPlot()
             .Words({0, 0, 1}).U16(2).F64(3.25).Words({1, 0}).Words({1, 1, 1, 1, 1, 1}).F64(44.01).U16(1).Str(),
         false, {1, 1, 1, 1, 1, 1}, {1, 0, 0}, {1, 1}, 0, 0, 77, 40, {&D, &D, &D, &D, &D}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CIsothermReportType t(nullptr, 0);
        Disturb(t);
        // The options are compared after refused reads too, since those must end in the default
        // state rather than in a half-read one.
        EXPECT_EQ(ReadInto(t, c.bytes), c.read);
        EXPECT_EQ(Items(t), c.items);
        EXPECT_EQ(TabularWords(t), c.tabular);
        EXPECT_EQ(Branches(t), c.branches);
        EXPECT_EQ(t.GetVolAdsBasis(), c.volAds);
        EXPECT_EQ(t.GetInterPlotType(), c.interPlot);
        EXPECT_EQ(t.GetSurfaceArea().GetValue(), c.surfaceArea);
        EXPECT_EQ(t.GetMolWeightOption().GetValue(), c.molWeight);
        for (int plot = 0; plot < 5; ++plot)
            EXPECT_EQ(PlotBytes(t.GetPlotOptions(plot)), *c.plots[static_cast<std::size_t>(plot)]) << plot;
    }
}

TEST(IsothermReportType, ConversionsOfOlderSettings)
{
    // The oldest sample record: the plot switch at 8464.
    std::vector<std::uint8_t> record(19604, 0);
    // With this byte alone set, items 0 and 1, both branches and the first four flags of plot 0
    // must come on, while the range keeps the corners from Disturb.
    record[8464] = 3;
    {
        CIsothermReportType t(nullptr, 0);
        Disturb(t);
        COldIsoReportConverter(t).FromOldSampleRecord(record);
        EXPECT_EQ(Items(t), (Words6{1, 1, 0, 0, 0, 0}));
        EXPECT_EQ(Branches(t), (Words2{1, 1}));
        EXPECT_EQ(PlotBytes(t.GetPlotOptions(0)),
                  CIsothermRecordBytes().Plot({1, 1, 1, 1, 0}, 0.2, 1, 0.8, 2).Str());
    }
    // The method files' block: pages at 36 and 37, log switch at 47, range at 48, curve
    // code at 64.
    {
        std::vector<std::uint8_t> block(68, 0);
        block[36] = 1;
        block[37] = 0;
        block[47] = 0;
        CIsothermRecordBytes range;
        // The four floats are x minimum, x maximum, y minimum and y maximum, and fill bytes 48 to
        // 63. The pair 0, 0 makes x automatic, while 10, 200 fixes y.
        range.F32(0).F32(0).F32(10).F32(200);
        std::copy(range.Str().begin(), range.Str().end(), block.begin() + 48);
        block[64] = 2;
        CIsothermReportType t(nullptr, 0);
        Disturb(t);
        COldIsoReportConverter(t).FromOldReportBlock(block);
        // Page bytes 1 and 0 with a zero log switch give items 0 and 2, not item 1.
        EXPECT_EQ(Items(t), (Words6{1, 0, 1, 0, 0, 0}));
        EXPECT_EQ(Branches(t), (Words2{1, 0}));
        // x automatic keeps its range; y fixed 10 to 200; lines only; not interactive.
        EXPECT_EQ(PlotBytes(t.GetPlotOptions(0)), CIsothermRecordBytes().Plot({1, 0, 1, 0, 0}, 0.2, 10, 0.8, 200).Str());
        // Plot 1 takes the y range and the curve style as well, but its x flag 0 and last flag 1
        // are as Disturb set them.
        EXPECT_EQ(PlotBytes(t.GetPlotOptions(1)), CIsothermRecordBytes().Plot({0, 0, 1, 0, 1}, 0.2, 10, 0.8, 200).Str());
    }
    // The older sample files' block: pages at 25 and 26, range at 34, branch code at 50,
    // curve code at 51.
    {
        std::vector<std::uint8_t> block(52, 0);
        block[25] = 1;
        block[26] = 1;
        CIsothermRecordBytes range;
        // Here x is fixed and the y pair 0, 0 is automatic, so y keeps 1 to 2 from Disturb. The
        // floats end at byte 49, just before the branch code.
        range.F32(0.05f).F32(0.5f).F32(0).F32(0);
        std::copy(range.Str().begin(), range.Str().end(), block.begin() + 34);
        block[50] = 2;
        block[51] = 1;
        CIsothermReportType t(nullptr, 0);
        Disturb(t);
        COldIsoReportConverter(t).FromOlderReportBlock(block);
        EXPECT_EQ(Items(t), (Words6{1, 1, 0, 0, 0, 0}));
        EXPECT_EQ(Branches(t), (Words2{1, 1}));
        // The bounds are given as 0.05f and 0.5f because the block holds 4-byte floats: 0.05f
        // widened to double differs from 0.05, and the comparison is by bytes. Curve code 1 means
        // points only, so flag 2 is off and flag 3 on.
        EXPECT_EQ(PlotBytes(t.GetPlotOptions(0)),
                  CIsothermRecordBytes().Plot({0, 1, 0, 1, 0}, 0.05f, 1, 0.5f, 2).Str());
        block[50] = 1;
        // Runs on the same options without a new Disturb, so each code must write both branches: 2
        // gave 1 1, now 1 has to clear adsorption, and 0 afterwards has to set it again and clear
        // desorption.
        COldIsoReportConverter(t).FromOlderReportBlock(block);
        EXPECT_EQ(Branches(t), (Words2{0, 1}));
        block[50] = 0;
        COldIsoReportConverter(t).FromOlderReportBlock(block);
        EXPECT_EQ(Branches(t), (Words2{1, 0}));
    }
}

TEST(IsothermReportType, QuickReportSettingsDirectAndThroughTheImport)
{
    struct SCase {
        std::uint8_t flag;
        Words6 items;
        std::uint16_t interPlot;
    };
    // The flag byte picks between two sets: 0 leaves items 1 and 2 off and gives interPlotType 1,
    // while 1 turns them on and gives interPlotType 0.
    for (const SCase& c : {SCase{0, {1, 0, 0, 1, 1, 0}, 1}, SCase{1, {1, 1, 1, 1, 1, 0}, 0}}) {
        std::vector<std::uint8_t> record(473, 0);
        // The flag is the last byte of the 473, so a shorter record would not hold it.
        record[472] = c.flag;
        CIsothermReportType direct(nullptr, 0);
        Disturb(direct);
        COldIsoReportConverter(direct).FromQuickReportSettings(record);
        CIsothermReportType imported(nullptr, 0);
        Disturb(imported);
        const std::vector<double> values{100.0, 700.0};
        // The same bytes now arrive inside an import record, and must lead to the same options as
        // the direct converter call.
        imported.SetRangesFromImport(SForeignImportRecord{values, 1, record});
        for (const CIsothermReportType* t : {&direct, &imported}) {
            EXPECT_EQ(Items(*t), c.items) << int(c.flag);
            EXPECT_EQ(t->GetInterPlotType(), c.interPlot);
            EXPECT_EQ(TabularWords(*t), (Words3{0, 0, 0}));
            EXPECT_EQ(Branches(*t), (Words2{1, 1}));
        }
    }
}

TEST(IsothermReportType, ChoiceTexts)
{
    EXPECT_EQ(GetIsothermReportText(LogAbsolutePlot), CStr(32862u) + L", " + CStr(3544u));
    EXPECT_EQ(GetIsothermTabularText(TimeIncrement), CStr(3537u) + L", " + CStr(8805u));
    EXPECT_EQ(GetIsothermVolAdsText(PerBetArea), CStr(32865u) + L" (" + CStr(32861u) + L")");
    EXPECT_EQ(GetIsothermText(Desorption), CStr(32860u));
    EXPECT_EQ(GetInterPlotTypeText(CIsothermReportType::AbsolutePressure), CStr(3514u) + L", " + CStr(3544u));
    // Values past the known choices, 3 here and 6 in the next check, get the fallback text 3433.
    EXPECT_EQ(GetInterPlotTypeText(static_cast<CIsothermReportType::EInterPlotType>(3)), CStr(3433u));
    EXPECT_EQ(GetIsothermReportText(static_cast<EIsothermReportEnum>(6)), CStr(3433u));
    // Backs up the comparisons above: if the texts could not be loaded, both sides might be
    // equally blank and still match.
    EXPECT_FALSE(CStr(32860u).IsEmpty());
}

}  // namespace VESTRA_TEST_FILE
