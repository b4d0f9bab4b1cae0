// The stored records of the graph, histogram and table items: the current forms byte
// by byte (with the analyser's 19-byte show-if record), and each older version read
// from a fixture and written back as the current one.
#include <gtest/gtest.h>

#include "service/items/ScrRptGraph.h"
#include "service/items/ScrRptHistogram.h"
#include "service/items/ScrRptTable.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/service/items/ScrItemBytes.h"
#include "tests/service/stats/ScrStatFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_items;

namespace {

// Pins the stored form of three report items against records built by hand with CItemBytes. The
// first tests compare a new item's written bytes with a record listed field by field, so the order
// of the builder calls is the order in the file. Later tests read older layouts, check which
// fields came from the bytes and which were filled in, then have ExpectWrittenAsCurrent write the
// item and read it back. SetUp runs before each test and supplies `showIf`, which the current
// records hold straight after the version byte.
class ScrItemRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        scr_stats::RegisterLibraries();
        showIf = DefaultShowIf(kAnalyserKind);
    }
    // Inserted whole with Raw, so the record tests fix where the show-if bytes stand, not what
    // they hold.
    std::string showIf;
};

}  // namespace

TEST_F(ScrItemRecord, ShowIfRecordOfTheAnalyserIs19Bytes)
{
    EXPECT_EQ(showIf.size(), 19u);
}

// The sum: 1 version, 19 show-if, 28 row window, 4 for symbols and lines, 42 for three groups of
// seven words, 112 for fourteen doubles, 4 for xMode and timesFromFirstRow, 19 title, 14 shown
// flags. The title's share fits 9 bytes plus 2 a character, as do the totals of the next two
// tests.
TEST_F(ScrItemRecord, GraphTitledGraphIs243Bytes)
{
    CScrRptGraph graph(kAnalyserKind);
    CItemBytes b;
    b.U8(6).Raw(showIf).DefaultWindow().U16s({0, 1});
    b.U16s({0xFFFF, 0, 1, 1, 1, 1, 1}).U16s({1, 1, 1, 1, 1, 1, 1}).U16s({1, 1, 1, 1, 1, 1, 1});
    b.F64s({0, 0, 0, 0, 0, 0, 0}).F64s({1, 1, 1, 1, 1, 1, 1}).U16s({1, 1}).Text("Graph").U16s({1, 1, 0, 0, 0, 0, 0});
    EXPECT_EQ(graph.title, CStr(u"Graph"));
    EXPECT_EQ(Written(graph), b.Str());
    EXPECT_EQ(graph.GetStoredSize(), 243u);
}

// The sum: 20 up to the end of the show-if, 12 columns, 21 title, 12 shown flags, 2 linear, 16
// range, 2 bin count. Here the title stands between the columns and the flags.
TEST_F(ScrItemRecord, HistogramTitledCountsIs85Bytes)
{
    CScrRptHistogram histogram(kAnalyserKind);
    histogram.title = CStr(u"Counts");
    CItemBytes b;
    b.U8(4).Raw(showIf).U16s({0, 1, 1, 1, 1, 1}).Text("Counts").U16s({1, 0, 0, 0, 0, 0}).U16(1).F64s({0.0, 1.0}).U16(128);
    EXPECT_EQ(Written(histogram), b.Str());
    EXPECT_EQ(histogram.GetStoredSize(), 85u);
}

// The sum: 20 up to the end of the show-if, 28 row window, 16 kinds, 16 columns, 17 title and 2
// for timesFromFirstRow, which is the last word.
TEST_F(ScrItemRecord, TableTitledRowsIs99Bytes)
{
    CScrRptTable table(kAnalyserKind);
    table.title = CStr(u"Rows");
    CItemBytes b;
    b.U8(5).Raw(showIf).DefaultWindow().U16s({3, 2, 2, 2, 2, 2, 2, 2}).U16s({0xFFFF, 0, 1, 2, 3, 4, 5, 6});
    b.Text("Rows").U16(1);
    EXPECT_EQ(Written(table), b.Str());
    EXPECT_EQ(table.GetStoredSize(), 99u);
}

// This layout has no show-if, so the record must come back as "always". It holds three entries an
// array, and the other four are filled in by the reader.
TEST_F(ScrItemRecord, GraphVersion1HoldsThreeSeriesAndOneShownFlag)
{
    CItemBytes b;
    b.U8(1).U16(3).U16(1).F64(2.5).U16(1).F64(9.0).U16s({0, 50, 60}).U16s({1, 0});
    b.U16s({7, 8, 9}).U16s({0, 1, 0}).U16s({0, 1, 1}).F64s({1, 2, 3}).F64s({4, 5, 6});
    b.U16(0).Ansi("Old graph", 64).U16(1);
    CScrRptGraph graph(kAnalyserKind);
    ReadInto(graph, b.Str());
    EXPECT_EQ(graph.rows.step, 3);
    EXPECT_EQ(graph.rows.startMinutes, 2.5);
    EXPECT_EQ(graph.rows.endMinutes, 9.0);
    EXPECT_EQ(graph.rows.countMode, 0);
    EXPECT_EQ(graph.rows.firstCount, 50);
    EXPECT_EQ(graph.rows.lastCount, 60);
    EXPECT_EQ(graph.symbols, 1);
    EXPECT_EQ(graph.lines, 0);
    // The filled entries are not simply a new graph's: column, linear and autoRange get 1, but
    // maximum gets 0 where a new graph writes 1.
    EXPECT_EQ(graph.column, (std::array<std::uint16_t, 7>{7, 8, 9, 1, 1, 1, 1}));
    EXPECT_EQ(graph.linear, (std::array<std::uint16_t, 7>{0, 1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(graph.autoRange, (std::array<std::uint16_t, 7>{0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(graph.minimum, (std::array<double, 7>{1, 2, 3, 0, 0, 0, 0}));
    EXPECT_EQ(graph.maximum, (std::array<double, 7>{4, 5, 6, 0, 0, 0, 0}));
    // A stored 0 was the column as x.
    EXPECT_EQ(graph.xMode, CScrRptGraph::kColumn);
    EXPECT_EQ(graph.rows.timesFromFirstRow, 0);
    EXPECT_EQ(graph.title, CStr(u"Old graph"));
    EXPECT_EQ(graph.shown, (std::array<std::uint16_t, 7>{1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(graph.GetShowIf().always, 1);
    ExpectWrittenAsCurrent(graph);
}

// Both versions share the middle part in `tail`, which ends in xMode 2 (the column) and
// timesFromFirstRow 0. They differ in what stands before it and in how the title is stored.
TEST_F(ScrItemRecord, GraphVersions3And5)
{
    CItemBytes tail;
    tail.DefaultWindow().U16s({0, 1}).U16s({0xFFFF, 0, 1, 1, 1, 1, 1}).U16s({1, 1, 1, 1, 1, 1, 1});
    tail.U16s({1, 1, 1, 1, 1, 1, 1}).F64s({0, 0, 0, 0, 0, 0, 0}).F64s({1, 1, 1, 1, 1, 1, 1}).U16s({2, 0});
    // Version 3: no show-if, a narrow title; version 5: a legacy column number, the text form.
    CItemBytes v3;
    v3.U8(3).Raw(tail.Str()).Ansi("Three", 64).U16s({1, 1, 0, 1, 0, 0, 1});
    CScrRptGraph graph3(kAnalyserKind);
    ReadInto(graph3, v3.Str());
    EXPECT_EQ(graph3.title, CStr(u"Three"));
    EXPECT_EQ(graph3.xMode, CScrRptGraph::kColumn);
    EXPECT_EQ(graph3.rows.timesFromFirstRow, 0);
    EXPECT_EQ(graph3.shown, (std::array<std::uint16_t, 7>{1, 1, 0, 1, 0, 0, 1}));
    ExpectWrittenAsCurrent(graph3);

    CItemBytes v5;
    v5.U8(5).U32(3).Raw(tail.Str()).Text("Five").U16s({1, 1, 0, 0, 0, 0, 0});
    CScrRptGraph graph5(kAnalyserKind);
    ReadInto(graph5, v5.Str());
    EXPECT_EQ(graph5.title, CStr(u"Five"));
    // Column number 3: condition 2 must hold.
    EXPECT_EQ(graph5.GetShowIf().always, 0);
    EXPECT_EQ(graph5.GetShowIf().conditions[2], CScrShowIfData::kSet);
    ExpectWrittenAsCurrent(graph5);
}

// Version 1 has the title in a 64-byte narrow field and no show-if. Version 3 has a column number
// in front, where 0 means the item is always shown.
TEST_F(ScrItemRecord, HistogramVersions1And3)
{
    CItemBytes v1;
    v1.U8(1).U16s({4, 5, 6, 7, 8, 9}).Ansi("Spread", 64).U16s({1, 1, 0, 0, 0, 1}).U16(0).F64s({1.0, 1000.0}).U16(30);
    CScrRptHistogram histogram1(kAnalyserKind);
    ReadInto(histogram1, v1.Str());
    EXPECT_EQ(histogram1.title, CStr(u"Spread"));
    EXPECT_EQ(histogram1.column, (std::array<std::uint16_t, 6>{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(histogram1.shown, (std::array<std::uint16_t, 6>{1, 1, 0, 0, 0, 1}));
    EXPECT_EQ(histogram1.linear, 0);
    EXPECT_EQ(histogram1.maximum, 1000.0);
    EXPECT_EQ(histogram1.binCount, 30);
    ExpectWrittenAsCurrent(histogram1);

    CItemBytes v3;
    v3.U8(3).U32(0).U16s({0, 1, 1, 1, 1, 1}).Text("H").U16s({1, 0, 0, 0, 0, 0}).U16(1).F64s({0.0, 1.0}).U16(10);
    CScrRptHistogram histogram3(kAnalyserKind);
    // Turned off first, so that the 1 expected below can only come from reading column number 0.
    histogram3.GetShowIf().SetAlways(0);
    ReadInto(histogram3, v3.Str());
    EXPECT_EQ(histogram3.title, CStr(u"H"));
    EXPECT_EQ(histogram3.GetShowIf().always, 1);
    ExpectWrittenAsCurrent(histogram3);
}

// Version 1 ends with its title, so timesFromFirstRow has no stored word and must become 0.
// Version 4 stores it last, and its column number 1 sets condition 0: number n stands for
// condition n - 1.
TEST_F(ScrItemRecord, TableVersions1And4)
{
    CItemBytes v1;
    v1.U8(1).DefaultWindow().U16s({1, 2, 0, 3, 2, 2, 2, 2}).U16s({0, 9, 0, 0, 1, 2, 3, 4}).Ansi("Listing", 64);
    CScrRptTable table1(kAnalyserKind);
    ReadInto(table1, v1.Str());
    EXPECT_EQ(table1.title, CStr(u"Listing"));
    EXPECT_EQ(table1.kind, (std::array<std::uint16_t, 8>{1, 2, 0, 3, 2, 2, 2, 2}));
    EXPECT_EQ(table1.column, (std::array<std::uint16_t, 8>{0, 9, 0, 0, 1, 2, 3, 4}));
    // Start and end were recorded times.
    EXPECT_EQ(table1.rows.timesFromFirstRow, 0);
    ExpectWrittenAsCurrent(table1);

    CItemBytes v4;
    v4.U8(4).U32(1).DefaultWindow().U16s({3, 2, 2, 2, 2, 2, 2, 2}).U16s({0xFFFF, 0, 1, 2, 3, 4, 5, 6});
    v4.Text("Four").U16(1);
    CScrRptTable table4(kAnalyserKind);
    ReadInto(table4, v4.Str());
    EXPECT_EQ(table4.title, CStr(u"Four"));
    EXPECT_EQ(table4.rows.timesFromFirstRow, 1);
    EXPECT_EQ(table4.GetShowIf().always, 0);
    EXPECT_EQ(table4.GetShowIf().conditions[0], CScrShowIfData::kSet);
    ExpectWrittenAsCurrent(table4);
}

// The cut at byte 100 falls inside the first minimum, which takes bytes 94 to 101. The title lies
// beyond it, so "Graph" can only return through a reset, and changing the title after `whole` is
// written makes that reset visible.
TEST_F(ScrItemRecord, ACutRecordIsRefusedAndTheItemReset)
{
    CScrRptGraph graph(kAnalyserKind);
    const std::string whole = Written(graph);
    graph.title = CStr(u"Changed");
    std::istringstream in(whole.substr(0, 100), std::ios::binary);
    EXPECT_FALSE(graph.Read(in));
    EXPECT_EQ(graph.title, CStr(u"Graph"));
}

TEST_F(ScrItemRecord, TheFactoryMakesKinds0To4)
{
    // An item's own record starts with its version and does not say what it is, so the kind word
    // is put in front for ReadItem to choose the class by.
    for (const std::uint16_t kind : {CScrRptTable::kKind, CScrRptGraph::kKind, CScrRptHistogram::kKind}) {
        CItemBytes b;
        b.U16(kind);
        std::unique_ptr<CScrRptItem> made;
        if (kind == CScrRptTable::kKind)
            b.Raw(Written(CScrRptTable(kAnalyserKind)));
        else if (kind == CScrRptGraph::kKind)
            b.Raw(Written(CScrRptGraph(kAnalyserKind)));
        else
            b.Raw(Written(CScrRptHistogram(kAnalyserKind)));
        std::istringstream in(b.Str(), std::ios::binary);
        // Must stop the test on failure, because `made` is dereferenced next.
        ASSERT_TRUE(CScrRptItem::ReadItem(kAnalyserKind, in, made)) << kind;
        EXPECT_EQ(made->GetKind(), kind);
    }
}

}  // namespace VESTRA_TEST_FILE
