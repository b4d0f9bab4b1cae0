// The spreadsheet writer: the workbook stream's records against layouts worked out by
// hand, and whole files read back by another program (python3-xlrd).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>
#include <sstream>
#include <string>
#include <vector>

#include "core/log/Logger.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/reports/output/export/ExportTestColumns.h"
#include "reports/output/export/ReportSheetLayout.h"
#include "reports/output/export/XlsSheetWriter.h"

namespace VESTRA_TEST_FILE {

namespace {

using exporttest::Numbers;
using exporttest::Strings;

namespace fs = std::filesystem;

// One record of the workbook stream without its four-byte head: the size isn't kept, as
// data.size() gives it.
struct SRecord {
    std::uint16_t type;
    std::string data;
};

// Splits the stream by the heads alone: two bytes of type and two of size, low byte first, then
// the data. The bytes 09 08 10 00 announce type 0x0809 with 16 bytes.
std::vector<SRecord> Records(const std::string& stream)
{
    std::vector<SRecord> records;
    std::size_t at = 0;
    while (at + 4 <= stream.size()) {
        // The bytes go through unsigned char because a plain char may be signed, and a byte from
        // 0x80 up would then spread its sign bits over the other half of the number.
        const auto type = static_cast<std::uint16_t>(static_cast<unsigned char>(stream[at]) | static_cast<unsigned char>(stream[at + 1]) << 8);
        const std::size_t size = static_cast<unsigned char>(stream[at + 2]) | static_cast<unsigned char>(stream[at + 3]) << 8;
        records.push_back({type, stream.substr(at + 4, size)});
        // Steps by the size the head claims, while substr returns no more than is there. A record
        // cut short thus carries `at` beyond the end, and one to three stray bytes leave it before
        // the end; the check below catches both.
        at += 4 + size;
    }
    EXPECT_EQ(at, stream.size()) << "the stream ends inside a record";
    return records;
}

// With the types in one list, a single assertion compares the order and the number of records.
std::vector<std::uint16_t> Types(const std::vector<SRecord>& records)
{
    std::vector<std::uint16_t> types;
    for (const SRecord& r : records)
        types.push_back(r.type);
    return types;
}

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that the shift gives an index from 0 to 15 for each byte: 0xB5 becomes digits
    // 11 and 5, "B5".
    for (unsigned char c : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The process id keeps test processes that run at the same time apart. Two of these alive in one
// process would share the directory, and the first to go would delete it for both. The destructor
// also runs when a failed ASSERT returns early.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("vestra-xls-" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

// The cells of sheet 0 as xlrd reads them: "row,column=repr" lines, in row order.
std::string ReadBack(const fs::path& file)
{
    const fs::path out = file.string() + ".cells";
    // %r keeps the kinds of cell apart: a text comes back in quotes and a number as a float, so 10
    // reads as 10.0. Empty cells are skipped, which lets the tests show that nothing was written
    // there.
    const std::string command =
        "/usr/bin/python3 -c \"import sys, xlrd; s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0); "
        "f = open(sys.argv[2], 'w', encoding='utf-8'); "
        "[f.write('%d,%d=%r\\n' % (r, c, s.cell_value(r, c))) for r in range(s.nrows) for c in range(s.ncols) "
        "if s.cell_type(r, c) != xlrd.XL_CELL_EMPTY]\" " + file.string() + " " + out.string() + " 2>" + file.string() + ".err";
    // The error text is returned as the result, so the caller's comparison fails and prints what
    // Python said.
    if (std::system(command.c_str()) != 0) {
        std::ifstream err(file.string() + ".err");
        std::stringstream text;
        text << err.rdbuf();
        return "xlrd failed: " + text.str();
    }
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool HaveXlrd()
{
    return std::system("/usr/bin/python3 -c 'import xlrd' 2>/dev/null") == 0;
}

}  // namespace

// The records are later picked by index: 0 to 26 are the workbook globals, with the sixteen
// formats at 7 to 22, and the sheet starts at 27. A record added or removed in the writer shifts
// these indexes.
TEST(XlsSheetWriter, TheWorkbookStreamRecordByRecord)
{
    CXlsSheetWriter sheet(CStr(u"unused.xls"));
    sheet.PutText(0, 0, CStr(u"Hi"));
    sheet.PutNumber(1, 2, 2.5);
    sheet.PutText(1, 0, CStr(u"Hi"));  // shared: one string, two references
    const std::vector<SRecord> records = Records(sheet.MakeWorkbookStream());
    std::vector<std::uint16_t> expected = {0x0809, 0x0042, 0x003D, 0x0031, 0x0031, 0x0031, 0x0031};
    expected.insert(expected.end(), 16, 0x00E0);
    for (std::uint16_t t : {0x0293, 0x0085, 0x00FC, 0x000A, 0x0809, 0x0200, 0x023E, 0x00FD, 0x00FD, 0x0203, 0x000A})
        expected.push_back(t);
    // Has to be an ASSERT: the lines below index up to record 32 and would read past the end of a
    // shorter list.
    ASSERT_EQ(Types(records), expected);

    EXPECT_EQ(Hex(records[0].data), "00 06 05 00 BB 0D CC 07 00 00 00 00 06 00 00 00");  // BIFF8 globals
    EXPECT_EQ(Hex(records[1].data), "B0 04");                                            // code page 1200
    // The last part is the font's name: length 05, the flag 00 for 8-bit characters, then the five
    // letters of Arial.
    EXPECT_EQ(Hex(records[3].data), "C8 00 00 00 FF 7F 90 01 00 00 00 00 00 00 05 00 41 72 69 61 6C");
    EXPECT_EQ(Hex(records[7].data), "00 00 00 00 F5 FF 20 00 00 F4 00 00 00 00 00 00 00 00 C0 20");  // style format
    // The sixteenth format, index 15. The cells below refer to it with 0F 00 after their row and
    // column.
    EXPECT_EQ(Hex(records[22].data), "00 00 00 00 01 00 20 00 00 00 00 00 00 00 00 00 00 00 C0 20");  // the cells' format
    EXPECT_EQ(Hex(records[23].data), "00 80 00 FF");
    // The sheet entry points at the sheet's BOF: the globals' length.
    std::size_t globals = 0;
    // Adds the 4 head bytes to the data of each of the 27 global records, because the offset in
    // the sheet entry counts bytes of the stream and not just data.
    for (std::size_t k = 0; k < 27; ++k)
        globals += 4 + records[k].data.size();
    const std::string& bound = records[24].data;
    EXPECT_EQ(static_cast<std::size_t>(static_cast<unsigned char>(bound[0]) | static_cast<unsigned char>(bound[1]) << 8), globals);
    // Behind the offset come two option bytes, the length 06, the flag 00 and the name "Sheet1" in
    // 8-bit characters.
    EXPECT_EQ(Hex(bound.substr(4)), "00 00 06 00 53 68 65 65 74 31");
    // Two references, one string "Hi" in 16-bit characters.
    EXPECT_EQ(Hex(records[25].data), "02 00 00 00 01 00 00 00 02 00 01 48 00 69 00");
    EXPECT_EQ(Hex(records[27].data), "00 06 10 00 BB 0D CC 07 00 00 00 00 06 00 00 00");
    // The ends are one past the last used row and column: cells down to row 1 and across to column
    // 2 give 02 and 03.
    EXPECT_EQ(Hex(records[28].data), "00 00 00 00 02 00 00 00 00 00 03 00 00 00");  // rows 0-1, columns 0-2
    EXPECT_EQ(Hex(records[29].data), "B6 06 00 00 00 00 40 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(Hex(records[30].data), "00 00 00 00 0F 00 00 00 00 00");                 // (0,0) string 0
    // The cells are written by row and then by column, not in the order they were put: (1,0) was
    // put last but stands before (1,2).
    EXPECT_EQ(Hex(records[31].data), "01 00 00 00 0F 00 00 00 00 00");                 // (1,0) string 0
    // The eight bytes of 2.5 as a double, low byte first: 0x4004000000000000 ends in 04 40.
    EXPECT_EQ(Hex(records[32].data), "01 00 02 00 0F 00 00 00 00 00 00 00 04 40");     // (1,2) 2.5
}

TEST(XlsSheetWriter, LongStringsContinueWithTheirOptionByteAgain)
{
    CXlsSheetWriter sheet(CStr(u"unused.xls"));
    // 5,000 characters take 10,000 bytes at two bytes each, more than the 8,224 bytes of data that
    // a record may have.
    sheet.PutText(0, 0, CStr(std::u16string(5000, u'x')));
    const std::vector<SRecord> records = Records(sheet.MakeWorkbookStream());
    std::size_t sst = 0;
    while (records[sst].type != 0x00FC)
        ++sst;
    // 8 bytes of counts and 3 of head leave room for 4,106 characters (8,212 bytes, 1
    // byte short of full); the rest, 894, follow the repeated option byte.
    EXPECT_EQ(records[sst].data.size(), 8u + 3u + 4106u * 2u);
    ASSERT_EQ(records[sst + 1].type, 0x003C);
    // 4,106 and 894 add up to the 5,000 characters put in, so nothing is lost or doubled at the
    // break. The extra byte is the option byte, 01 for 16-bit characters.
    EXPECT_EQ(records[sst + 1].data.size(), 1u + 894u * 2u);
    EXPECT_EQ(records[sst + 1].data[0], '\x01');
    for (const SRecord& r : records)
        EXPECT_LE(r.data.size(), 8224u);
}

TEST(XlsSheetWriter, CellsBeyondTheSheetAreDroppedAndTold)
{
    CXlsSheetWriter sheet(CStr(u"unused.xls"));
    // Row 65535 is the last one of the sheet, so rows 65536 to 69999 don't fit: 4,464 cells.
    for (int row = 0; row < 70000; ++row)
        sheet.PutNumber(row, 0, row);
    // The largest row is the largest one asked for, dropped cells included. The note needs it to
    // say how far the data reached.
    EXPECT_EQ(sheet.GetLargestRow(), 69999);
    EXPECT_EQ(sheet.GetDroppedCells(), 70000u - 65536u);
    const CStr note = sheet.MakeOverflowNote();
    EXPECT_NE(note.ToUtf8().find("69999"), std::string::npos) << note.ToUtf8();
    // The first rows stay as written: no wrap into the top of the sheet.
    const std::vector<SRecord> records = Records(sheet.MakeWorkbookStream());
    std::size_t numbers = 0;
    for (const SRecord& r : records)
        if (r.type == 0x0203) {
            // The first number must be row 0 with the value 0. If row numbers were cut to 16 bits,
            // row 65536 would land here as well and bring the value 65536.
            if (numbers == 0) {
                EXPECT_EQ(Hex(r.data), "00 00 00 00 0F 00 00 00 00 00 00 00 00 00");
            }
            ++numbers;
        }
    EXPECT_EQ(numbers, 65536u);
}

// A text longer than a cell holds is cut, and the cells that were cut are counted and
// told as the dropped ones are: a cell counts as it is last written, a shared text for
// each cell that shows it, and a cut never splits a surrogate pair.
TEST(XlsSheetWriter, CellsWhoseTextIsCutAreCountedAndTold)
{
    const std::u16string tooLong(40000, u'a');
    // 32,766 single units and a pair make 32,768, one more than a cell holds. A cut by count alone
    // would keep the first half of the pair and leave an invalid string.
    std::u16string pairAtTheEdge(32766, u'b');
    pairAtTheEdge += u"\U0001F600";  // units 32,767 and 32,768
    TempDir dir;
    const fs::path file = dir.path / "cut.xls";
    CXlsSheetWriter sheet(CStr::FromUtf8(file.string()));
    sheet.PutText(0, 0, CStr(tooLong));
    sheet.PutText(1, 0, CStr(tooLong));                     // the same string, a second cell
    sheet.PutText(2, 0, CStr(tooLong));
    sheet.PutText(2, 0, CStr(u"short"));                    // written over: not cut
    sheet.PutText(3, 0, CStr(std::u16string(32767, u'c'))); // fits exactly
    sheet.PutText(4, 0, CStr(pairAtTheEdge));
    // Rows 0, 1 and 4 are cut. Row 2 was written over with a short text and row 3 fits to the last
    // unit, so neither counts.
    EXPECT_EQ(sheet.GetCutCells(), 3u);
    EXPECT_EQ(sheet.GetDroppedCells(), 0u);

    // The first string's head in the shared strings: 40,000 units cut to 32,767.
    const auto sstHead = [](const CXlsSheetWriter& writer) {
        // The record starts with two four-byte counts, so the three bytes from offset 8 are the
        // first string's length and option byte. FF 7F is 32,767 and FE 7F is 32,766.
        for (const SRecord& r : Records(writer.MakeWorkbookStream()))
            if (r.type == 0x00FC)
                return Hex(r.data.substr(8, 3));
        return std::string();
    };
    EXPECT_EQ(sstHead(sheet), "FF 7F 01");
    // A surrogate pair across the limit goes whole: 32,766 units are kept.
    CXlsSheetWriter edge(CStr(u"unused.xls"));
    edge.PutText(0, 0, CStr(pairAtTheEdge));
    EXPECT_EQ(sstHead(edge), "FE 7F 01");
    EXPECT_EQ(edge.GetCutCells(), 1u);

    // Swaps the logger out for the call to Finish. It is put back before the first ASSERT, because
    // a failing one returns at once and would leave the test's logger in place for later tests.
    const auto logger = CLogger::Replace();
    // Shared with the fake UI, so the messages can still be read after the logger that holds the
    // UI has been replaced.
    auto shown = std::make_shared<LogUIRecord>();
    CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(dir.path / "x.LOG", kDefaultLogLimit, shown));
    const bool written = sheet.Finish();
    CLogger::Replace(logger);
    ASSERT_TRUE(written);
    // One message, as no cell was dropped, and its number is the one GetCutCells gave. The size is
    // asserted first because the next line reads element 0.
    ASSERT_EQ(shown->shown.size(), 1u);
    EXPECT_EQ(shown->shown[0].text,
              "Cells whose text was cut to 32767 characters, the most a spreadsheet cell holds: 3.");
}

TEST(XlsSheetWriter, AFileReadBackByXlrd)
{
    // Without xlrd the test fails and doesn't skip, so a machine that lacks it can't look as if
    // the files had been checked.
    ASSERT_TRUE(HaveXlrd()) << "python3-xlrd is missing: tools/install-deps installs it";
    TempDir dir;
    const fs::path file = dir.path / "cells.xls";
    CXlsSheetWriter sheet(CStr::FromUtf8(file.string()));
    sheet.PutText(0, 0, CStr(u"\u00b5m \u00c5 cm\u00b3/g \u03b1"));
    sheet.PutNumber(0, 1, -1.25e-7);
    sheet.PutText(2, 255, CStr(u"last column"));
    // Column 255 is the last one of the sheet, so this cell is left out of the file, yet it raises
    // the largest column that the note reports.
    sheet.PutText(0, 256, CStr(u"dropped"));
    ASSERT_TRUE(sheet.Finish());
    // Column 256 was asked for: the note stands two rows below the largest row.
    EXPECT_EQ(ReadBack(file), "0,0='\u00b5m \u00c5 cm\u00b3/g \u03b1'\n0,1=-1.25e-07\n2,255='last column'\n"
                              "4,0='The report did not fit into the spreadsheet: it reaches row 2 and column 256, "
                              "the sheet only row 65535 and column 255. Cells beyond were left out.'\n");
}

TEST(XlsSheetWriter, ALongTextAndManyStringsReadBackWhole)
{
    ASSERT_TRUE(HaveXlrd()) << "python3-xlrd is missing: tools/install-deps installs it";
    TempDir dir;
    const fs::path file = dir.path / "strings.xls";
    CXlsSheetWriter sheet(CStr::FromUtf8(file.string()));
    std::u16string longText;
    // 20,000 characters stay below the cell limit, so nothing is cut, but at two bytes each they
    // need several records. The running alphabet makes a lost or misplaced part visible in the
    // comparison.
    for (int i = 0; i < 20000; ++i)
        longText += static_cast<char16_t>(u'a' + i % 26);
    sheet.PutText(0, 0, CStr(longText));
    // 3,000 different strings, so sharing can't shorten the table. Together they also fill several
    // records, which puts record breaks among many short strings as well as inside a long one.
    for (int i = 0; i < 3000; ++i)
        sheet.PutText(1 + i, 1, CStr::FromUtf8("s" + std::to_string(i)));
    ASSERT_TRUE(sheet.Finish());
    std::string expected = "0,0='" + CStr(longText).ToUtf8() + "'\n";
    for (int i = 0; i < 3000; ++i)
        expected += std::to_string(1 + i) + ",1='s" + std::to_string(i) + "'\n";
    EXPECT_EQ(ReadBack(file), expected);
}

TEST(XlsSheetWriter, AFileThatCannotBeWrittenKeepsNothingHalfWritten)
{
    TempDir dir;
    // The folder "missing" isn't created, so the file can't be opened. Finish has to report this
    // with its return value, and no file may appear.
    const fs::path file = dir.path / "missing" / "x.xls";
    CXlsSheetWriter sheet(CStr::FromUtf8(file.string()));
    sheet.PutNumber(0, 0, 1);
    EXPECT_FALSE(sheet.Finish());
    EXPECT_FALSE(fs::exists(file));
}

TEST(ReportSheetLayout, TwoReportsSideBySideReadBackByXlrd)
{
    ASSERT_TRUE(HaveXlrd()) << "python3-xlrd is missing: tools/install-deps installs it";
    CReportModel model;
    CReportTypeData* a = model.AddReportType(u"A");
    a->AddTextItem()->SetText(u"Hello");
    CReportTableData* table = a->AddTableItem();
    table->SetTitle(u"T");
    table->ShowTitle(true);
    table->ShowColumnTitles(true);
    table->AddColumn(0, u"X", Strings(model, {u"a", u"bb"}));
    // The NaN leaves its cell empty, so the expected text has no entry at 5,1. This column is one
    // row longer than X and sets the table's three rows.
    table->AddColumn(1, u"Yy", Numbers(model, {10.0, std::nan(""), 2.5}));
    CReportTypeData* b = model.AddReportType(u"B");
    b->AddTextItem()->SetText(u"Z");

    TempDir dir;
    const fs::path file = dir.path / "reports.xls";
    CXlsSheetWriter sheet(CStr::FromUtf8(file.string()));
    // A is two columns wide, so the separator stands in column 2 and B starts in column 3. The
    // separator runs down the nine rows of A, the taller block, although B has just one.
    WriteReportBlocks(sheet, {a, b});
    ASSERT_TRUE(sheet.Finish());
    // A: text (1 row), table: title, blank, titles, three rows, two more = 8 rows; 9 in all.
    std::string expected = "0,0='Hello'\n0,2='|'\n0,3='Z'\n1,0='T'\n1,2='|'\n2,2='|'\n"
                           "3,0='X'\n3,1='Yy'\n3,2='|'\n4,0='a'\n4,1=10.0\n4,2='|'\n5,0='bb'\n5,2='|'\n"
                           "6,1=2.5\n6,2='|'\n7,2='|'\n8,2='|'\n";
    EXPECT_EQ(ReadBack(file), expected);
}

namespace {

// A report whose block has the given height and width, from one table of numbers.
void BlockOf(CReportModel& model, CReportTypeData* report, int height, int width)
{
    // `height` has to be at least 2, which gives a table without rows. A smaller one would turn
    // into a huge count in the cast to size_t below. A height of 10 gives eight rows.
    CReportTableData* table = report->AddTableItem();
    table->ShowTitle(false);
    table->ShowColumnTitles(false);
    // The table reports its rows + 2 as its height.
    for (int c = 0; c < width; ++c)
        table->AddColumn(static_cast<std::uint32_t>(c), u"", Numbers(model, std::vector<double>(static_cast<std::size_t>(height - 2), 1.0)));
}

// Stands in for the real sheet and keeps the places of the cells, not their contents, so a layout
// can be checked without writing a file. Unlike CXlsSheetWriter it has no limit on rows or
// columns.
class CPlaceRecorder : public CSheetWriter {
public:
    void PutText(int row, int column, const CStr& text) override
    {
        // A separator is told by its text alone, so a report cell that holds just "|" would be
        // counted as one. The tests with this class use number tables without titles.
        if (text.ToUtf8() == "|")
            separators.emplace_back(row, column);
        else
            starts.emplace_back(row, column);
    }
    void PutNumber(int row, int column, double) override { numbers.emplace_back(row, column); }
    std::vector<std::pair<int, int>> separators, starts, numbers;
};

}  // namespace

// The widths 3, 2 and 4 with one separator column between neighbours give columns 0-2, 4-5 and
// 7-10, and separators in 3 and 6. No separator follows the last block.
TEST(ReportSheetLayout, ThreeBlocksStartAtColumnsZeroFourAndSeven)
{
    CReportModel model;
    CReportTypeData* reports[] = {model.AddReportType(u"1"), model.AddReportType(u"2"), model.AddReportType(u"3")};
    BlockOf(model, reports[0], 10, 3);
    BlockOf(model, reports[1], 20, 2);
    BlockOf(model, reports[2], 5, 4);
    CPlaceRecorder sheet;
    WriteReportBlocks(sheet, {reports[0], reports[1], reports[2]});
    std::vector<std::pair<int, int>> expected;
    // 20 rows for both separators, the height of the tallest block, though the blocks beside them
    // have 10 and 5.
    for (int row = 0; row < 20; ++row)
        expected.emplace_back(row, 3);
    for (int row = 0; row < 20; ++row)
        expected.emplace_back(row, 6);
    // Compares vectors, so the order of the calls counts too: the first separator from top to
    // bottom, then the second.
    EXPECT_EQ(sheet.separators, expected);
    std::set<int> firstColumns;
    // Row 0 is enough to find the columns in use, as the tables have no titles and their numbers
    // start at the top of the block.
    for (const auto& [row, column] : sheet.numbers)
        if (row == 0)
            firstColumns.insert(column);
    EXPECT_EQ(firstColumns, (std::set<int>{0, 1, 2, 4, 5, 7, 8, 9, 10}));
}

}  // namespace VESTRA_TEST_FILE
