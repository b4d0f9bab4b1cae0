// The stored table record: byte layout, older versions, refused input, and report files
// holding tables.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include <pugixml.hpp>

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/model/tables/TableTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// Writes the record twice, once whole and once through the base class only, and cuts off as many
// bytes as the base part has. This relies on the common part coming first in the record.
std::string ClassPartOf(const CReportTableData& table)
{
    std::ostringstream whole, common;
    table.Write(whole);
    table.CReportDataItemBase::Write(common);
    return whole.str().substr(common.str().size());
}

std::string Written(const CReportTableData& table)
{
    std::ostringstream out;
    table.Write(out);
    return out.str();
}

// Passes on the table's own verdict. Bytes left over after the record are not checked here.
bool ReadRecord(CReportTableData& table, const std::string& bytes)
{
    std::istringstream in(bytes);
    return table.Read(in);
}

// A table record of the given version: the common part, then the table's own part up to
// the title; the caller appends width, column count and columns.
ReportBytes TableRecordStart(std::uint16_t version, const std::u16string& name, bool withTitle, std::uint8_t titleSet,
                             const std::u16string& title)
{
    ReportBytes out = CommonItemRecord(name, 77);
    // Tag and version, then the minimum row count of 3 and the option byte 0x09, which the version
    // test reads back.
    out.U16(0x1D04).U16(version).U32(3).U8(0x09);
    DefaultTableFonts(out);
    // The cases for versions 15 and 16 leave out both the title and its set flag; from 17 on they
    // stand between the fonts and the width.
    if (withTitle)
        out.U8(titleSet).Str(title);
    return out;
}

std::string ModelXml(const CReportModel& model)
{
    pugi::xml_document doc;
    model.WriteXml(doc);
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

std::string ModelBytes(const CReportModel& model)
{
    std::ostringstream out;
    // A failed write marks the test as failed but still returns the bytes, since a function with a
    // result cannot use the fatal form.
    EXPECT_TRUE(model.Write(out));
    return out.str();
}

// A model with a page holding a name/value table and a column table.
void FillModel(CReportModel& model)
{
    model.SetTitle(u"Reports of B.SMP");
    CReportTypeData* page = model.AddReportType(u"MP");
    page->SetTitle(u"MP Report");
    CReportDataItemBase* last = nullptr;
    // Both builders share the slot, so the column table is linked below the options table. The
    // round trip checks that this link survives.
    CReportParamTable options(page, &last, u"Options", 75, 775, model);
    options.AddRow(u"Method:", u"MP");
    options.AddNumberRow(u"Range:", 2, 0.3456, nullptr);
    CReportColumnTable data(page, &last, u"Distribution", 2, 75, 775, model);
    data.SetColumnTitle(0, u"Width\b(nm)");
    data.SetColumnTitle(1, u"Volume");
    // The arguments are the decimals, the upper threshold, the lower threshold and the decimals of
    // the exponent form.
    data.GetColumnInfo(1)->SetAutoFormat(3, 1e3, 1e-4, 2);
    const double widths[] = {0.4, 0.5};
    data.GetDataSetColumn(0)->SetValues(widths, 2);
    // Below the lower threshold of 1e-4, so the cell text uses the exponent form with two
    // decimals, 1.00e-05.
    data.AddNumber(1, 0.00001);
    data.AddNumber(1, std::nan(""));
}

}  // namespace

TEST(ReportTableRecord, NewTableWritesItsDefaults)
{
    CReportTableData table;
    ReportBytes expected;
    // Version 18, two minimum rows and the option byte 0x0B, the same defaults a new table reports
    // through its getters.
    expected.U16(0x1D04).U16(18).U32(2).U8(0x0B);
    DefaultTableFonts(expected);
    // Title not set, empty title, width 700, no columns.
    expected.U8(0).Str(u"").I32(700).U32(0);
    EXPECT_EQ(ClassPartOf(table), expected.str());
}

TEST(ReportTableRecord, ColumnsWriteTheirFieldsAndAutomaticOnesTheirThresholds)
{
    // Belongs to no model. The record needs just its id and name, so 5 and "Vol" must appear in
    // the column's part.
    CDataSetColumn volume(5);
    volume.SetName(u"Vol");
    CReportTableData table;
    table.SetName(u"T1");
    table.SetTitle(u"Result");
    table.SetTableWidth(640);
    table.SetMinimumRows(4);
    table.ShowColumnTitles(false);
    STableColumnInfo* plain = table.AddColumn(0, u"Name", nullptr);
    plain->columnWidth = 300;
    STableColumnInfo* automatic = table.AddColumn(1, u"Volume\b(cm\u00b3/g)", &volume);
    automatic->SetAutoFormat(4, 1e4, 1e-3, 3);
    automatic->fieldWidth = 9;
    automatic->SetAlignment(kColumnAlignCenter);

    // Hiding the column titles clears bit 0 of the options, so the default 0x0B is written as
    // 0x0A.
    ReportBytes expected = CommonItemRecord(u"T1", table.GetId());
    expected.U16(0x1D04).U16(18).U32(4).U8(0x0A);
    DefaultTableFonts(expected);
    expected.U8(1).Str(u"Result").I32(640).U32(2);
    // Title, data-set column name, its id with -1 for none, flags, number kind, decimals, field
    // width and column width.
    expected.Str(u"Name").Str(u"").I32(-1).U8(0x09).I32(1).I32(2).I32(5).I32(300);
    // An automatic column (kind 4) has two thresholds and the exponent decimals between its
    // decimals and its field width. A reader must look at the kind before it knows how long the
    // column is. Centring shows up in the flag byte, 0x0B against 0x09.
    expected.Str(u"Volume\b(cm\u00b3/g)").Str(u"Vol").I32(5).U8(0x0B).I32(4).I32(4).F64(1e4).F64(1e-3).I32(3);
    expected.I32(9).I32(100);
    EXPECT_EQ(Written(table), expected.str());

    // Read back, the record writes the same bytes; the columns wait to be bound.
    CReportTableData copy;
    HintRecorder view;
    // Attached before reading, so that the hint for the added columns is heard.
    view.Attach(&copy);
    ASSERT_TRUE(ReadRecord(copy, expected.str()));
    EXPECT_EQ(Written(copy), expected.str());
    EXPECT_EQ(copy.GetVersionRead(), 18);
    ASSERT_EQ(copy.GetColumnCount(), 2u);
    // Keys are not part of the record; reading numbers the columns by their position.
    EXPECT_EQ(copy.GetColumn(1)->key, 1u);
    // The record holds only the id and name of the data-set column. The pointer stays null until
    // the columns are bound to a model's list.
    EXPECT_EQ(copy.GetColumn(1)->dataSetColumn, nullptr);
    EXPECT_EQ(copy.GetColumn(1)->lowerThreshold, 1e-3);
    EXPECT_EQ(copy.GetPendingColumns(kTableColumnsAdded).size(), 2u);
    EXPECT_EQ(view.hints.back(), 8u);
    EXPECT_EQ(copy.GetHoldCount(), 0);
}

TEST(ReportTableRecord, OlderVersionsTakeTheItemNameAsTitle)
{
    struct Case {
        std::uint16_t version;
        bool withTitle;
        std::uint8_t titleSet;
        std::u16string title;
        std::u16string expectedTitle;
        bool expectedSet;
    };
    // Versions below 17 get the item name as title. Version 17 does so only if its title is empty
    // and not marked as set; a text such as "Kept" stays as it is. Version 18 is taken literally,
    // so an empty title stays empty.
    const Case cases[] = {
        {16, false, 0, u"", u"Table 7", true},
        {15, false, 0, u"", u"Table 7", true},
        {17, true, 0, u"", u"Table 7", true},
        {17, true, 0, u"Kept", u"Kept", false},
        {18, true, 0, u"", u"", false},
        {18, true, 1, u"Own", u"Own", true},
    };
    for (const Case& c : cases) {
        ReportBytes record = TableRecordStart(c.version, u"Table 7", c.withTitle, c.titleSet, c.title);
        record.I32(700).U32(1);
        // A plain column with 3 decimals, field width 5 and column width 120.
        record.Str(u"Col").Str(u"P").I32(2).U8(0x09).I32(1).I32(3).I32(5).I32(120);
        CReportTableData table;
        ASSERT_TRUE(ReadRecord(table, record.str())) << c.version;
        EXPECT_EQ(table.GetVersionRead(), c.version);
        EXPECT_EQ(table.GetTitle().Text(), c.expectedTitle) << c.version;
        EXPECT_EQ(table.IsTitleSet(), c.expectedSet) << c.version;
        EXPECT_EQ(table.GetMinimumRows(), 3u);
        EXPECT_EQ(table.GetOptions(), 0x09);
        ASSERT_EQ(table.GetColumnCount(), 1u);
        EXPECT_EQ(table.GetColumn(0)->decimals, 3);
        EXPECT_EQ(table.GetColumn(0)->columnWidth, 120);
        // Written again, the record is of the current version and carries the title.
        const std::string again = ClassPartOf(table);
        // Bytes 0 and 1 are the tag, and bytes 2 and 3 the version, low byte first, so 18 is 12 00
        // in hex. The length has to be given because the text contains a zero byte.
        EXPECT_EQ(again.substr(2, 2), std::string("\x12\x00", 2));
    }
}

TEST(ReportTableRecord, AnOldAutomaticColumnReadsAsTheCurrentOne)
{
    ReportBytes record = TableRecordStart(18, u"T", true, 1, u"T");
    record.I32(700).U32(1);
    // Kind 3 holds one threshold where the current kind holds two: 2 decimals, 5e3, 4 exponent
    // decimals, field width 6, column width 90.
    record.Str(u"Old").Str(u"").I32(0).U8(0x09).I32(3).I32(2).F64(5e3).I32(4).I32(6).I32(90);
    CReportTableData table;
    ASSERT_TRUE(ReadRecord(table, record.str()));
    const STableColumnInfo& column = *table.GetColumn(0);
    EXPECT_EQ(column.numberKind, kNumberAutomatic);
    EXPECT_EQ(column.upperThreshold, 5e3);
    // The older form has no lower threshold to read, so it comes out as 0.
    EXPECT_EQ(column.lowerThreshold, 0.0);
    EXPECT_EQ(column.exponentDecimals, 4);
    EXPECT_EQ(column.fieldWidth, 6);
    EXPECT_EQ(column.columnWidth, 90);
}

TEST(ReportTableRecord, EveryTruncatedRecordIsRefusedWithoutHalfColumns)
{
    CDataSetColumn column(1);
    CReportTableData table;
    table.SetTitle(u"Cut");
    // One automatic and one plain column, so that the cuts fall inside both column layouts.
    table.AddColumn(0, u"A", &column)->SetAutoFormat(2, 10.0, 0.1, 2);
    table.AddColumn(1, u"B", nullptr);
    const std::string bytes = Written(table);
    // The cuts run from no bytes at all to all but the last one; the full length is left out
    // because it reads well.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        CReportTableData target;
        // The target has a title and a column of its own, so a read that changed it before failing
        // would be noticed.
        target.SetTitle(u"Before");
        target.AddColumn(0, u"X", nullptr);
        ASSERT_FALSE(ReadRecord(target, bytes.substr(0, cut))) << cut;
        EXPECT_EQ(target.GetTitle(), CStr(u"Before")) << cut;
        EXPECT_EQ(target.GetColumnCount(), 1u) << cut;
    }
}

TEST(ReportTableRecord, AReportFileWithTablesRoundTripsThroughTheModel)
{
    CReportModel model;
    FillModel(model);
    const std::string bytes = ModelBytes(model);

    CReportModel copy;
    std::istringstream in(bytes);
    ASSERT_TRUE(copy.Read(in));
    // Writing the copy must give the same bytes, which also covers what the XML leaves out, such
    // as ids, widths and formats.
    EXPECT_EQ(ModelBytes(copy), bytes);
    EXPECT_EQ(ModelXml(copy), ModelXml(model));
    // The range is a stored text and reads 0.35, while the column table writes the number itself,
    // 1e-05, and not its formatted cell text.
    EXPECT_EQ(ModelXml(copy),
              "<reportmodel><title>Reports of B.SMP</title><reporttype name=\"MP Report\">"
              "<option_table><title>Options</title><parameter name=\"Method\">MP</parameter>"
              "<parameter name=\"Range\">0.35</parameter></option_table>"
              "<table><title>Distribution</title>"
              "<tablecolumn column=\"0\"><title>Width (nm)</title><number>0.4</number><number>0.5</number></tablecolumn>"
              "<tablecolumn column=\"1\"><title>Volume</title><number>1e-05</number><string/></tablecolumn>"
              "</table></reporttype></reportmodel>");

    const CReportTypeData* page = copy.FindReportType(u"MP");
    ASSERT_NE(page, nullptr);
    // A fatal check, because the iterator is moved to the second item below without testing for
    // the end.
    ASSERT_EQ(page->GetItems().GetCount(), 2u);
    auto it = page->GetItems().begin();
    const auto* options = static_cast<const CReportTableData*>(it->GetObject());
    const auto* data = static_cast<const CReportTableData*>((++it)->GetObject());
    ASSERT_EQ(options->GetKind(), kItemTable);
    ASSERT_EQ(data->GetKind(), kItemTable);
    // Links are stored by id, so they still join the two tables after reading.
    EXPECT_EQ(data->GetLinkId(0), static_cast<std::int32_t>(options->GetId()));
    EXPECT_EQ(data->GetLinkKind(0), 12u);

    // The columns are bound to the read model's own data-set columns.
    EXPECT_EQ(data->GetDataSetColumnList(), &copy.GetDataSetColumns());
    for (const CReportTableData* table : {options, data}) {
        ASSERT_EQ(table->GetColumnCount(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const STableColumnInfo* column = table->GetColumn(i);
            EXPECT_EQ(column->dataSetColumn,
                      copy.FindDataSetColumn(static_cast<std::uint32_t>(column->dataSetColumnId)));
            EXPECT_NE(column->dataSetColumn, nullptr);
        }
    }
    EXPECT_TRUE(options->IsParameterTable());
    // The stored text keeps the space after the number that the XML trims off.
    EXPECT_EQ(options->GetColumn(1)->GetCellText(1), CStr(u"0.35 "));
    EXPECT_EQ(data->GetColumn(1)->GetCellText(0).ToUtf8(), "1.00e-05");
    // A plain column pads to its field width: 0.5 with two decimals has four characters and gets
    // one space in front to make five.
    EXPECT_EQ(data->GetColumn(0)->GetCellText(1).ToUtf8(), " 0.50");
}

TEST(ReportTableRecord, ACutOrCorruptTableRefusesTheWholeFile)
{
    CReportModel source;
    FillModel(source);
    const std::string bytes = ModelBytes(source);

    CReportModel target;
    target.SetTitle(u"Kept");
    // Gives the target contents of its own, so that a partly applied read would change the bytes
    // it writes.
    target.AddReportType(u"Old")->AddTableItem()->SetTitle(u"Old table");
    const std::string before = ModelBytes(target);
    // Cuts all through the file.
    for (std::size_t cut = 4; cut < bytes.size(); cut += 7) {
        std::istringstream in(bytes.substr(0, cut));
        EXPECT_FALSE(target.Read(in)) << cut;
        EXPECT_EQ(ModelBytes(target), before) << cut;
    }

    // Whole records, but a table record cut short inside its report record.
    CReportTableData table;
    table.AddColumn(0, u"A", nullptr);
    const std::string item = Written(table);
    ReportBytes report;
    report.U16(0x1D00).U16(16).Str(u"R").Str(u"R").U32(1).Str(u"key").U32(1);
    // The table record ends in the field width and column width, four bytes each. Dropping six
    // bytes cuts into the field width, while everything before it is whole.
    report.Raw(item.substr(0, item.size() - 6));
    // The record framing around the short table is intact, so the refusal has to come from reading
    // the table and not from the end of the file.
    const ReportBytes file = ReportFileStart().Record(3, report).Record(4, ReportBytes().Str(u"Title"));
    std::istringstream in(file.str());
    const SReportFileResult result = target.Read(in);
    EXPECT_EQ(result.error, EReportFileError::kBadRecord);
    // The error of one table refuses the whole file, and the target keeps its earlier title,
    // report and table.
    EXPECT_EQ(ModelBytes(target), before);
}

}  // namespace VESTRA_TEST_FILE
