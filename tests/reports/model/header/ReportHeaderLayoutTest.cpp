// The header's default layout, its filling operations, and moving and resizing.
#include <gtest/gtest.h>

#include <vector>

#include "core/files/FileSpec.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/header/ReportImageData.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/model/header/HeaderTestSupport.h"
#include "tests/reports/model/tables/TableTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// What one table column should be: the id of the header column it is bound to, its title, its
// width in the same units as the item rectangles, and its alignment.
struct ColumnExpect {
    std::uint32_t id;
    std::u16string title;
    std::int32_t width;
    std::uint8_t alignment;
};

void ExpectColumns(const CReportTableData& table, const std::vector<ColumnExpect>& expected)
{
    // The count is asserted first, so the loop asks only for columns the table has. The assertion
    // leaves this helper but not the calling test, which goes on to its next table.
    ASSERT_EQ(table.GetColumnCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const STableColumnInfo* info = table.GetColumn(i);
        EXPECT_EQ(info->dataSetColumnId, static_cast<std::int32_t>(expected[i].id));
        EXPECT_EQ(info->title.Text(), expected[i].title);
        EXPECT_EQ(info->columnWidth, expected[i].width);
        EXPECT_EQ(info->GetAlignment(), expected[i].alignment);
        EXPECT_TRUE(info->IsShown());
        // The stored id alone is not enough: the column must also be bound to an object, asserted
        // here because the next line reads through the pointer.
        ASSERT_NE(info->dataSetColumn, nullptr);
        EXPECT_EQ(info->dataSetColumn->GetId(), expected[i].id);
    }
}

}  // namespace

TEST(ReportHeaderLayout, NewHeaderHoldsItsSubItemsInTheirFixedOrder)
{
    CReportHeaderData h;
    EXPECT_EQ(h.GetKind(), kItemHeader);
    std::vector<const CReportDataItemBase*> order;
    for (const auto& node : h.GetSubItems()) {
        order.push_back(node.GetObject());
        // Each sub-item is listed under its own name, so changing a name without its key would
        // break this.
        EXPECT_EQ(node.GetKey(), node.GetObject()->GetName());
        EXPECT_TRUE(node.GetObject()->HasNoLinks());
    }
    // The remark comes before the notes table here. Output that follows the list, such as XML and
    // cells, depends on this order.
    const std::vector<const CReportDataItemBase*> expected = {
        h.GetLogo(), h.GetTitleItem(), h.GetIdentificationTable(), h.GetInfoTable(),
        h.GetParameterTable(), h.GetRemark(), h.GetNotesTable(), h.GetPrepTable()};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(h.GetLogo()->GetKind(), kItemImage);
    EXPECT_EQ(h.GetTitleItem()->GetKind(), kItemText);
    EXPECT_EQ(h.GetRemark()->GetKind(), kItemText);

    EXPECT_TRUE(h.IsTitleShown());
    EXPECT_TRUE(h.IsLogoShown());
    EXPECT_EQ(h.GetPrepColumnCount(), 0);
    // A new header has no height: top and bottom are both 25, although its sub-items already reach
    // down to 50.
    EXPECT_EQ(h.GetRect(), (SReportRect{75, 25, 775, 25}));
    EXPECT_EQ(h.GetFlags() & 0x08, 0x08);
    // The logo is 200 wide and centred on the header: (325 + 525) / 2 = (75 + 775) / 2 = 425.
    EXPECT_EQ(h.GetLogo()->GetRect(), (SReportRect{325, 25, 525, 50}));
    for (const auto& node : h.GetSubItems()) {
        const CReportDataItemBase* item = node.GetObject();
        if (item != h.GetLogo()) {
            EXPECT_EQ(item->GetRect(), (SReportRect{75, 25, 775, 50}));
        }
        // Of the two masked bits a sub-item has 0x10 set and 0x08 clear, while the header itself
        // has 0x08 set.
        EXPECT_EQ(item->GetFlags() & 0x18, 0x10);
    }
}

TEST(ReportHeaderLayout, TitleAndRemarkDefaults)
{
    CReportHeaderData h;
    const CReportTextData& title = *h.GetTitleItem();
    EXPECT_EQ(title.GetText().Text(), u"Tolvane");
    EXPECT_EQ(title.GetAlignment(), kAlignCenter);
    EXPECT_EQ(title.GetFont().height, 14);
    EXPECT_EQ(title.GetFont().useDefaultStyle, 0);
    // Masked, so that other effects of the font don't matter to this check.
    EXPECT_EQ(title.GetFont().effects & kFontBold, kFontBold);
    EXPECT_TRUE(h.GetRemark()->GetText().IsEmpty());
    EXPECT_EQ(h.GetRemark()->GetAlignment(), kAlignLeft);
}

TEST(ReportHeaderLayout, TablesAreBoundToTheHeadersOwnColumns)
{
    CReportHeaderData h;
    // The widths fill the header exactly: 250 + 250 + 100 + 100 = 700 = 775 - 75. The information
    // and notes tables also add up to 700, the parameter table only to 670.
    ExpectColumns(*h.GetIdentificationTable(), {{0xFF0001, u"", 250, kColumnAlignLeft},
                                                {0xFF0002, u"", 250, kColumnAlignLeft},
                                                {0xFF0003, u"", 100, kColumnAlignRight},
                                                {0xFF0004, u"", 100, kColumnAlignRight}});
    ExpectColumns(*h.GetInfoTable(), {{0xFF0005, u"Table2Col1", 175, kColumnAlignRight},
                                      {0xFF0006, u"Table2Col2", 525, kColumnAlignLeft}});
    ExpectColumns(*h.GetParameterTable(), {{0xFF0007, u"Table3Col1", 135, kColumnAlignRight},
                                           {0xFF0008, u"Table3Col2", 200, kColumnAlignLeft},
                                           {0xFF0009, u"Table3Col3", 135, kColumnAlignRight},
                                           {0xFF000A, u"Table3Col4", 200, kColumnAlignLeft}});
    ExpectColumns(*h.GetNotesTable(), {{0xFF000B, u"Table4Col1", 700, kColumnAlignLeft}});
    EXPECT_EQ(h.GetPrepTable()->GetColumnCount(), 0u);

    // 4 + 2 + 4 + 1 = 11 columns with ids that run on without a gap. The preparation table adds
    // its own only when it is prepared.
    EXPECT_EQ(h.GetColumns().GetCount(), 11u);
    // The identification columns start with one empty row each, whereas the others start with none
    // and grow as rows are added.
    for (std::uint32_t id = 0xFF0001; id <= 0xFF0004; ++id)
        EXPECT_EQ(ColumnTexts(h, id), std::vector<std::u16string>{u""});
    for (std::uint32_t id = 0xFF0005; id <= 0xFF000B; ++id)
        EXPECT_TRUE(ColumnTexts(h, id).empty());

    for (const CReportTableData* table : {h.GetIdentificationTable(), h.GetPrepTable()}) {
        EXPECT_EQ(table->GetOptions() & 0x0F, 0);
        EXPECT_EQ(table->GetCellFont().face.Text(), u"Microsoft Sans Serif");
        EXPECT_EQ(table->GetCellFont().height, 13);
    }
}

TEST(ReportHeaderLayout, IdentificationLines)
{
    CReportHeaderData h;
    h.SetProgramName(u"Tolvane 4850");
    h.SetPageNumber(3);
    // Setting the program name leaves two rows, the name and an empty one. The page number instead
    // takes the place of the single row in its column.
    EXPECT_EQ(ColumnTexts(h, 0xFF0001), (std::vector<std::u16string>{u"Tolvane 4850", u""}));
    EXPECT_EQ(ColumnTexts(h, 0xFF0003), std::vector<std::u16string>{u"Page 3"});
    EXPECT_EQ(ColumnTexts(h, 0xFF0004), std::vector<std::u16string>{u""});
}

TEST(ReportHeaderLayout, SampleInformationLines)
{
    struct Case {
        const char16_t* sample;
        const char16_t* second;
        std::int32_t n1, n2;
        std::vector<std::u16string> rows;
    };
    // The second line joins its parts with two spaces and leaves out an empty text, a number 0 and
    // the port -1. Without a sample name that line moves up and is the only row; with a name there
    // are two rows, even if the second stays empty.
    const Case cases[] = {
        {u"", u"Kim", 0, 0, {u"S/N: Kim"}},
        {u"", u"", 0, 0, {u""}},
        {u"", u"", 4, -1, {u"Sample No. 4"}},
        {u"Alumina", u"Kim", 4, 7, {u"Alumina", u"S/N: Kim  Sample No. 4  Port 7"}},
        {u"Alumina", u"", 0, 7, {u"Alumina", u"Port 7"}},
        {u"Alumina", u"", 0, 0, {u"Alumina", u""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(CStr(c.sample).ToUtf8()) + "/" + CStr(c.second).ToUtf8());
        // A new header for each case, so no rows are left over from the one before.
        CReportHeaderData h;
        h.SetSampleInfo(c.sample, c.second, c.n1, c.n2);
        EXPECT_EQ(ColumnTexts(h, 0xFF0002), c.rows);
    }
}

TEST(ReportHeaderLayout, InformationRows)
{
    CReportHeaderData h;
    h.AddInfoRow(u"Operator:", u"Kim");
    std::u16string longPath = u"/data";
    for (int i = 0; i < 12; ++i)
        longPath += u"/a-rather-long-folder";
    // The path is now 5 + 12 x 21 + 11 = 268 characters long, well over the 100 that a value may
    // take.
    longPath += u"/sample.smp";
    // An empty label is replaced by "File:", while the next call keeps the label it gives.
    h.AddInfoRowOrDefault(CFileSpec(CStr(longPath)), CStr());
    h.AddInfoRowOrDefault(CFileSpec(CStr(u"/data/b.smp")), u"Sample file:");
    const std::vector<std::u16string> labels = ColumnTexts(h, 0xFF0005);
    const std::vector<std::u16string> values = ColumnTexts(h, 0xFF0006);
    EXPECT_EQ(labels, (std::vector<std::u16string>{u"Operator:", u"File:", u"Sample file:"}));
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], u"Kim");
    EXPECT_LE(values[1].size(), 100u);
    // The long path must be shortened just as GetCompactPath(100) does it; the short one below is
    // stored unchanged.
    EXPECT_EQ(values[1], CFileSpec(CStr(longPath)).GetCompactPath(100).Text());
    EXPECT_NE(values[1], longPath);
    EXPECT_EQ(values[2], u"/data/b.smp");
}

TEST(ReportHeaderLayout, ParametersFillPairsAndStopAfterTenRows)
{
    CReportHeaderData h;
    // Pairs fill a row from left to right before the next row starts: a and b share row 0, and c
    // opens row 1 in the left pair.
    for (int i = 0; i < 3; ++i)
        h.AddParameter(CStr(std::u16string(1, u'a' + i)), CStr(std::u16string(1, u'A' + i)));
    EXPECT_EQ(ColumnTexts(h, 0xFF0007), (std::vector<std::u16string>{u"a", u"c"}));
    EXPECT_EQ(ColumnTexts(h, 0xFF0008), (std::vector<std::u16string>{u"A", u"C"}));
    EXPECT_EQ(ColumnTexts(h, 0xFF0009), std::vector<std::u16string>{u"b"});
    EXPECT_EQ(ColumnTexts(h, 0xFF000A), std::vector<std::u16string>{u"B"});
    // These two give the place of the next pair: after three parameters row 0 is full, and the
    // right pair of row 1 is next, as 1 x 2 + 1 = 3.
    EXPECT_EQ(h.GetParameterRows(), 1);
    EXPECT_EQ(h.GetParameterPair(), 1);

    CReportHeaderData full;
    // Ten rows of two pairs hold 20 parameters, so the 21st is dropped. The position stays at row
    // 10, pair 0, and no column grows past ten rows.
    for (int i = 0; i < 21; ++i)
        full.AddParameter(u"label", u"value");
    EXPECT_EQ(full.GetParameterRows(), 10);
    EXPECT_EQ(full.GetParameterPair(), 0);
    for (std::uint32_t id = 0xFF0007; id <= 0xFF000A; ++id)
        EXPECT_EQ(ColumnTexts(full, id).size(), 10u);
}

TEST(ReportHeaderLayout, NotesStopAtSevenLines)
{
    CReportHeaderData h;
    // The eighth note is dropped without an error, and the line count stays at 7.
    for (int i = 0; i < 8; ++i)
        h.AddNote(CStr(std::u16string(1, u'1' + i)));
    EXPECT_EQ(ColumnTexts(h, 0xFF000B), (std::vector<std::u16string>{u"1", u"2", u"3", u"4", u"5", u"6", u"7"}));
    EXPECT_EQ(h.GetNoteLines(), 7);
}

TEST(ReportHeaderLayout, CommentBecomesTheRemarkOnlyWhenGiven)
{
    CReportHeaderData h;
    // An empty comment changes nothing, either here or after a text has been set: it neither
    // writes a bare "Comments: " nor clears the remark.
    h.SetComment(CStr());
    EXPECT_TRUE(h.GetRemark()->GetText().IsEmpty());
    h.SetComment(u"degassed twice");
    EXPECT_EQ(h.GetRemark()->GetText().Text(), u"Comments: degassed twice");
    h.SetComment(CStr());
    EXPECT_EQ(h.GetRemark()->GetText().Text(), u"Comments: degassed twice");
}

TEST(ReportHeaderLayout, PreparationTableColumns)
{
    // The width is 700 divided by the column count without the remainder: 700 / 3 gives 233, which
    // leaves one unit over.
    for (const auto& [n, width] : {std::pair{4, 175}, std::pair{3, 233}, std::pair{1, 700}}) {
        SCOPED_TRACE(n);
        CReportHeaderData h;
        h.PreparePrepTable(static_cast<std::uint16_t>(n));
        const CReportTableData& table = *h.GetPrepTable();
        ASSERT_EQ(table.GetColumnCount(), static_cast<std::size_t>(n));
        EXPECT_EQ(h.GetPrepColumnCount(), n);
        EXPECT_EQ(h.GetColumns().GetCount(), 11u + n);
        for (int i = 0; i < n; ++i) {
            const STableColumnInfo* info = table.GetColumn(i);
            EXPECT_EQ(info->title.ToUtf8(), "TablePrepCol" + std::to_string(i));
            EXPECT_EQ(info->columnWidth, width);
            EXPECT_EQ(info->GetAlignment(), kColumnAlignCenter);
            // The ids go on from the last fixed column 0xFF000B, so the first preparation column
            // is 0xFF000C.
            EXPECT_EQ(info->dataSetColumnId, 0xFF000C + i);
        }
    }
    CReportHeaderData h;
    h.PreparePrepTable(2);
    // The column index counts from 0, so 1 means 0xFF000C + 1 = 0xFF000D.
    h.AddPrepCell(1, u"110 C");
    h.AddPrepCell(5, u"no such column");  // ignored
    EXPECT_EQ(ColumnTexts(h, 0xFF000D), std::vector<std::u16string>{u"110 C"});
    // 11 + 2 = 13: the ignored cell must not create a column either.
    EXPECT_EQ(h.GetColumns().GetCount(), 13u);
}

TEST(ReportHeaderLayout, LogoSizeIsCentredOnThePage)
{
    CReportHeaderData h;
    HintRecorder view;
    view.Attach(h.GetLogo());
    // The height comes first, then the width, at 100 units for 1.0: this logo is 100 high and 200
    // wide. Its centre stays at 425 and its top at 25, so a width of 150 runs from 350 to 500.
    h.SetLogoSize(1.0, 2.0);
    EXPECT_EQ(h.GetLogo()->GetRect(), (SReportRect{325, 25, 525, 125}));
    h.SetLogoSize(0.25, 1.5);
    EXPECT_EQ(h.GetLogo()->GetRect(), (SReportRect{350, 25, 500, 50}));
    // One rectangle hint for each change of size.
    EXPECT_EQ(view.hints, (std::vector<std::uint32_t>{kHintRect, kHintRect}));
    view.Detach();
}

TEST(ReportHeaderLayout, MoveCarriesTheLaidOutSubItems)
{
    CReportHeaderData h;
    // With columns of its own the preparation table is more than an empty item, and the last check
    // shows that it still stays where it was.
    h.PreparePrepTable(2);
    // From (75, 25) to (100, 40) is a shift of 25 and 15, which the logo follows from 325 to 350
    // and from 50 to 65 at the bottom.
    h.Move(100, 40, true);
    EXPECT_EQ(h.GetRect(), (SReportRect{100, 40, 800, 40}));
    EXPECT_EQ(h.GetLogo()->GetRect(), (SReportRect{350, 40, 550, 65}));
    // The casts give the list one element type, without which the loop could not deduce it from
    // pointers to different classes.
    for (const CReportDataItemBase* item : {static_cast<const CReportDataItemBase*>(h.GetTitleItem()),
                                            static_cast<const CReportDataItemBase*>(h.GetRemark()),
                                            static_cast<const CReportDataItemBase*>(h.GetIdentificationTable()),
                                            static_cast<const CReportDataItemBase*>(h.GetInfoTable()),
                                            static_cast<const CReportDataItemBase*>(h.GetParameterTable()),
                                            static_cast<const CReportDataItemBase*>(h.GetNotesTable())})
        EXPECT_EQ(item->GetRect(), (SReportRect{100, 40, 800, 65}));
    // The header window places the preparation table itself.
    EXPECT_EQ(h.GetPrepTable()->GetRect(), (SReportRect{75, 25, 775, 50}));
}

TEST(ReportHeaderLayout, ResizeGivesTheSubItemsTheWidthAndTellsTheViews)
{
    CReportHeaderData h;
    h.SetLogoSize(1.0, 2.0);
    HintRecorder headerView, titleView;
    headerView.Attach(&h);
    titleView.Attach(h.GetTitleItem());
    // Right and bottom are inclusive: 75 + 601 - 1 = 675 and 25 + 40 - 1 = 64.
    h.Resize(601, 40, false);
    EXPECT_EQ(h.GetRect(), (SReportRect{75, 25, 675, 64}));
    // The title takes the new width but keeps its own height, so its bottom stays at 50.
    EXPECT_EQ(h.GetTitleItem()->GetRect(), (SReportRect{75, 25, 675, 50}));
    // The logo gets the full width too, but from its own left edge: 325 + 601 - 1 = 925. It is not
    // centred again, and its height from SetLogoSize remains.
    EXPECT_EQ(h.GetLogo()->GetRect(), (SReportRect{325, 25, 925, 125}));
    EXPECT_EQ(h.GetPrepTable()->GetRect(), (SReportRect{75, 25, 775, 50}));
    // The header and the title each tell their views exactly once.
    EXPECT_EQ(headerView.hints, std::vector<std::uint32_t>{kHintResized});
    EXPECT_EQ(titleView.hints, std::vector<std::uint32_t>{kHintResized});
    headerView.Detach();
    titleView.Detach();
}

}  // namespace VESTRA_TEST_FILE
