// The table's text and ECD forms against texts worked out by hand: the character columns,
// centred titles, rule, alignments, hidden columns and broken column titles.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/DataSetTexts.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/output/tables/TableTextForm.h"

namespace VESTRA_TEST_FILE {

namespace {

struct TableText : ::testing::Test {
    CReportTableData table;
    std::vector<std::unique_ptr<CDataSetColumn>> data;

    STableColumnInfo* AddStrings(const char16_t* title, std::initializer_list<const char16_t*> cells)
    {
        auto column = std::make_unique<CDataSetColumn>(static_cast<std::uint32_t>(data.size()));
        for (const char16_t* cell : cells)
            column->AppendString(CStr(cell));
        STableColumnInfo* info = table.AddColumn(1000, CStr(title), column.get());
        data.push_back(std::move(column));
        return info;
    }
    std::wstring Text()
    {
        std::wostringstream out;
        EXPECT_TRUE(WriteTableText(table, out));
        return out.str();
    }
    std::wstring Ecd()
    {
        std::wostringstream out;
        WriteTableEcd(table, out);
        return out.str();
    }
};

TEST_F(TableText, TheWorkedExample)
{
    AddStrings(u"X", {u"a", u"bb"});
    AddStrings(u"Yy", {u"10", u"200"});
    table.ShowColumnTitles(true);
    table.ShowTitle(false);
    EXPECT_EQ(Text(), L"  X     Yy   \r\n"
                      L"  --    ---  \r\n"
                      L"  a     10   \r\n"
                      L"  bb    200  \r\n");
    EXPECT_EQ(Ecd(), L"a\t10\nbb\t200\n");
}

TEST_F(TableText, AlignmentsPlaceTheCellsInTheirWidth)
{
    // Width 3 + 4 = 7.
    const struct {
        std::uint8_t flags;
        const wchar_t* row;
    } cases[] = {
        {kColumnShown | std::uint8_t{kColumnAlignRight}, L"    a  \r\n"},   // 2 blanks after it
        {kColumnShown | std::uint8_t{kColumnAlignCenter}, L"   a   \r\n"},  // (7 - 1) / 2 = 3 before
        {kColumnShown | 0x06, L"  a    \r\n"},               // bits 1-2 both set: left
        {kColumnShown, L"  a    \r\n"},
    };
    for (const auto& c : cases) {
        table.Clear();
        data.clear();
        STableColumnInfo* info = AddStrings(u"T", {u"abc", u"a"});
        info->flags = c.flags;
        table.ShowColumnTitles(false);
        table.ShowTitle(false);
        const std::wstring text = Text();
        EXPECT_EQ(text.substr(text.find(L"\r\n") + 2), c.row) << int(c.flags);
    }
}

TEST_F(TableText, TheTitleIsCentredAndFollowedByAnEmptyLineOnlyWhenShown)
{
    AddStrings(u"A", {u"1234567890"});  // width 14
    table.SetTitle(CStr(u"Title"));
    table.ShowColumnTitles(false);
    table.ShowTitle(true);
    // (14 - 5) / 2 = 4 blanks.
    EXPECT_EQ(Text(), L"    Title\r\n\r\n  1234567890  \r\n");
    table.ShowTitle(false);
    EXPECT_EQ(Text(), L"  1234567890  \r\n");
    // A title longer than the columns keeps one blank before it.
    table.SetTitle(CStr(u"A much longer title"));
    table.ShowTitle(true);
    EXPECT_EQ(Text().substr(0, 21), L" A much longer title\r");
}

TEST_F(TableText, AFourCharacterTitleInAFourteenWideColumnGetsFiveBlanksEitherSide)
{
    AddStrings(u"Abcd", {u"1234567890"});
    table.ShowColumnTitles(true);
    table.ShowTitle(false);
    const std::wstring text = Text();
    EXPECT_EQ(text.substr(0, text.find(L"\r\n")), L"     Abcd     ");
}

TEST_F(TableText, AHiddenColumnLeavesTheTextButStaysInTheEcd)
{
    AddStrings(u"A", {u"a1", u"a2"});
    AddStrings(u"B", {u"b1"})->flags &= ~kColumnShown;
    AddStrings(u"C", {u"c1", u"c2", u"c3"});
    table.ShowColumnTitles(false);
    table.ShowTitle(false);
    // Rows of the longest shown column; a missing cell is blank.
    EXPECT_EQ(Text(), L"  a1    c1  \r\n  a2    c2  \r\n        c3  \r\n");
    // Rows of the first column; a shorter column gives empty cells.
    EXPECT_EQ(Ecd(), L"a1\tb1\tc1\na2\t\tc2\n");
}

TEST_F(TableText, LongTitlesBreakIntoWordsSittingAtTheBottom)
{
    AddStrings(u"Relative pressure", {u"0.1"});  // 17 > 3: broken
    AddStrings(u"Q", {u"12.5"});
    table.ShowColumnTitles(true);
    table.ShowTitle(false);
    // Column 1: width 8 + 4 = 12, lines "Relative", "pressure"; column 2: 4 + 4 = 8.
    EXPECT_EQ(Text(), L"  Relative          \r\n"
                      L"  pressure     Q    \r\n"
                      L"  --------    ----  \r\n"
                      L"  0.1         12.5  \r\n");
}

// A cell of two lines and a break at its end (as the audit trail's messages are): the row
// takes two lines, the second standing in its column; no empty line follows; the column is
// as wide as its longest line (1 + 4).
TEST_F(TableText, ACellOfSeveralLinesStandsInItsColumn)
{
    AddStrings(u"A", {u"x\r\ny\r\n", u"z"});
    AddStrings(u"B", {u"1", u"2\n"});
    table.ShowColumnTitles(false);
    table.ShowTitle(false);
    EXPECT_EQ(Text(), L"  x    1  \r\n"
                      L"  y       \r\n"
                      L"  z    2  \r\n");
}

TEST(BreakColumnTitle, SplitsAtBlanksStopsCommasAndLineFeeds)
{
    const struct {
        const char16_t* title;
        int width;
        std::vector<CStr> lines;
        int grown;
    } cases[] = {
        {u"Short", 8, {CStr(u"Short")}, 8},
        {u"One\nline", 10, {CStr(u"One line")}, 10},
        {u"Volume,STP.cc", 3, {CStr(u"Volume"), CStr(u"STP cc")}, 6},
        {u"a b c d", 3, {CStr(u"a b"), CStr(u"c d")}, 3},
        {u"Unbreakable", 4, {CStr(u"Unbreakable")}, 11},
    };
    for (const auto& c : cases) {
        int width = c.width;
        EXPECT_EQ(BreakColumnTitle(CStr(c.title), width), c.lines) << CStr(c.title);
        EXPECT_EQ(width, c.grown) << CStr(c.title);
    }
}

TEST_F(TableText, ThePumpRunsEveryFiveThousandRowsAndStopsTheWriting)
{
    auto column = std::make_unique<CDataSetColumn>(0);
    for (int i = 0; i < 6000; ++i)
        column->AppendString(CStr(u"x"));
    table.AddColumn(0, CStr(u"X"), column.get());
    table.ShowColumnTitles(false);
    table.ShowTitle(false);
    int calls = 0;
    std::wostringstream whole;
    EXPECT_TRUE(WriteTableText(table, whole, [&] { ++calls; return true; }));
    // 6000 cells read and 6000 rows written: counts 5000 and 10000.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(whole.str().size(), 6000u * 7u);

    std::wostringstream stopped;
    EXPECT_FALSE(WriteTableText(table, stopped, [] { return false; }));
    EXPECT_TRUE(stopped.str().empty());
}

// Texts kept in their source, as a long report's are: every reading is counted, and the
// text lives only until the next (as a source's block does).
class CCountedTexts : public IDataSetTexts {
public:
    explicit CCountedTexts(std::vector<std::u16string> texts) : m_texts(std::move(texts)) {}
    std::size_t Count() const override { return m_texts.size(); }
    std::u16string_view At(std::size_t index) const override
    {
        reads.push_back(index);
        m_last = m_texts[index];
        return m_last;
    }
    mutable std::vector<std::size_t> reads;

private:
    std::vector<std::u16string> m_texts;
    mutable std::u16string m_last;
};

// The cells are read twice, the columns measured over every row before the head is
// written, then each row read again as it is written; none is kept between.
TEST_F(TableText, ACellIsReadOnceToMeasureAndOnceToWrite)
{
    auto texts = std::make_shared<CCountedTexts>(std::vector<std::u16string>{u"a", u"bbbb", u"cc"});
    auto column = std::make_unique<CDataSetColumn>(0);
    column->SetTexts(texts);
    table.AddColumn(1000, CStr(u"X"), column.get());
    AddStrings(u"Yy", {u"10", u"200", u"3"});
    table.ShowColumnTitles(true);
    table.ShowTitle(false);
    std::wostringstream out;
    std::size_t readsBeforeWriting = 0;
    EXPECT_TRUE(WriteTableText(table, out, {}, [&] {
        readsBeforeWriting = texts->reads.size();
        EXPECT_TRUE(out.str().empty()) << "nothing written while measuring";
    }));
    EXPECT_EQ(readsBeforeWriting, 3u);
    EXPECT_EQ(texts->reads, (std::vector<std::size_t>{0, 1, 2, 0, 1, 2}));
    // The widest cell, "bbbb", written after a shorter one: its width is known first.
    EXPECT_EQ(out.str(), L"   X      Yy   \r\n"
                         L"  ----    ---  \r\n"
                         L"  a       10   \r\n"
                         L"  bbbb    200  \r\n"
                         L"  cc      3    \r\n");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
