// A report page with its header through the report file, XML and spreadsheet cells.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <utility>

#include <pugixml.hpp>

#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/header/ReportImageData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "tests/reports/model/header/HeaderTestSupport.h"
#include "tests/reports/model/tables/TableTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// A model of one page: a filled header and a text item below it.
void BuildModel(CReportModel& model)
{
    model.SetTitle(u"Run 12");
    CReportTypeData* page = model.AddReportType(u"Isotherm");
    page->SetTitle(u"Isotherm Table");
    CReportHeaderData* header = page->AddHeaderItem();
    header->SetTitle(u"Isotherm Report");
    header->SetProgramName(u"Tolvane 4850");
    // With no second text and both numbers 0 the sample column ends up with two rows, "Alumina"
    // and an empty one, which the round trip test expects back.
    header->SetSampleInfo(u"Alumina", CStr(), 0, 0);
    header->SetPageNumber(1);
    header->AddInfoRow(u"Operator:", u"Kim");
    header->AddParameter(u"Gas:", u"N2");
    header->AddNote(u"checked");
    // A new header shows its logo, so hiding it gives the file a value that differs from the
    // default and would be missed if it were not read.
    header->ShowLogo(false);
    CReportTextData* text = page->AddTextItem();
    text->SetText(u"below the header");
    text->SetRect({75, 300, 775, 320}, false);
}

std::string Saved(const CReportModel& model)
{
    std::ostringstream out;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and can't be used in a
    // function that returns a string.
    EXPECT_TRUE(model.Write(out));
    return out.str();
}

std::string XmlOf(const CReportModel& model)
{
    pugi::xml_document doc;
    model.WriteXml(doc);
    std::ostringstream out;
    // Raw output has no indentation or line breaks, so two models compare equal only by their
    // elements, attributes and texts.
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

std::vector<std::string> CellsOf(CReportModel& model)
{
    CellRecorder sheet;
    // Only the first report type is written, so the model must hold at least one.
    model.GetReportTypes().begin()->GetObject()->WriteCells(sheet);
    return sheet.cells;
}

}  // namespace

TEST(ReportHeaderFile, AddHeaderItemMakesThePagesHeader)
{
    CReportTypeData page(u"P");
    CReportHeaderData* header = page.AddHeaderItem();
    ASSERT_NE(header, nullptr);
    // The page keeps the new header as its header and also as an item in its list, hence the count
    // of 1.
    EXPECT_EQ(page.GetHeader(), header);
    EXPECT_EQ(page.GetItems().GetCount(), 1u);
    EXPECT_EQ(CReportTypeData::CreateItem(kItemHeader)->GetKind(), kItemHeader);
}

TEST(ReportHeaderFile, HeaderRoundTripsThroughTheReportFile)
{
    CReportModel source;
    BuildModel(source);
    const std::string bytes = Saved(source);

    CReportModel read;
    std::istringstream in(bytes);
    ASSERT_TRUE(read.Read(in));
    CReportTypeData* page = read.FindReportType(u"Isotherm");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->GetHeader(), nullptr);
    // The kind is asserted before the static_cast, which checks nothing itself.
    ASSERT_EQ(page->GetHeader()->GetKind(), kItemHeader);
    const auto* header = static_cast<const CReportHeaderData*>(page->GetHeader());
    EXPECT_EQ(header->GetTitleItem()->GetText().Text(), u"Isotherm Report");
    EXPECT_FALSE(header->IsLogoShown());
    EXPECT_EQ(ColumnTexts(*header, 0xFF0002), (std::vector<std::u16string>{u"Alumina", u""}));
    // The header's tables stay on its own columns, not the model's.
    EXPECT_TRUE(read.GetDataSetColumns().IsEmpty());
    // Compares addresses, not ids: column 1 of the information table, the one with the values,
    // must be bound to the column object this header owns.
    EXPECT_EQ(header->GetInfoTable()->GetColumn(1)->dataSetColumn, header->FindColumn(0xFF0006));
    // Saving again must give the same bytes, so a field that was stored but lost in reading shows
    // up here without a check of its own.
    EXPECT_EQ(Saved(read), bytes);
    EXPECT_EQ(XmlOf(read), XmlOf(source));
    EXPECT_EQ(CellsOf(read), CellsOf(source));
}

TEST(ReportHeaderFile, HeaderXmlHoldsEverySubItemInListOrder)
{
    CReportModel model;
    BuildModel(model);
    pugi::xml_document doc;
    model.WriteXml(doc);
    pugi::xml_node header = doc.child("reportmodel").child("reporttype").child("header");
    ASSERT_TRUE(header);
    std::vector<std::string> children;
    for (pugi::xml_node child : header.children())
        children.push_back(child.name());
    // The order is logo, title, identification, information, parameters, remark, notes,
    // preparation. The hidden logo, the empty remark and the preparation table without columns
    // still get their elements, so the count is eight whatever the header is filled with here.
    EXPECT_EQ(children, (std::vector<std::string>{"image", "text", "table", "option_table", "table", "text", "table",
                                                  "table"}));
    EXPECT_STREQ(header.child("image").attribute("type").value(), "");
    // child() returns the first element of that name, which is the title, since the remark comes
    // later in the list.
    const pugi::xml_node title = header.child("text");
    EXPECT_STREQ(title.text().get(), "Isotherm Report");
    // The label was added as "Operator:", and the XML name drops the colon.
    EXPECT_STREQ(header.child("option_table").child("parameter").attribute("name").value(), "Operator");
    EXPECT_STREQ(header.child("option_table").child("parameter").text().get(), "Kim");
    // The header comes before the items of the page.
    EXPECT_STREQ(doc.child("reportmodel").child("reporttype").first_child().name(), "header");
}

TEST(ReportHeaderFile, HeaderCellsComeFirstInListOrder)
{
    CReportModel model;
    BuildModel(model);
    const std::vector<std::string> cells = CellsOf(model);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front(), "0,0 T:Isotherm Report");
    EXPECT_EQ(cells[1], "1,0 T:Tolvane 4850");
    // The row of the last cell depends on how many rows the header takes, so only the part from
    // the space on is compared.
    EXPECT_EQ(cells.back().substr(cells.back().find(' ')), " T:below the header");
    // Gives the index of the first cell ending in the text, or the cell count when there is none.
    // In the chain below each text stands once on the left of a comparison, so a missing one
    // fails: the cell count is not less than any index that follows.
    auto at = [&](const std::string& text) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i].ends_with(text))
                return i;
        return cells.size();
    };
    EXPECT_LT(at("T:Alumina"), at("T:Operator:"));
    EXPECT_LT(at("T:Operator:"), at("T:Gas:"));
    EXPECT_LT(at("T:Gas:"), at("T:checked"));
    EXPECT_LT(at("T:checked"), cells.size() - 1);
}

TEST(ReportHeaderFile, CutReportFileLeavesTheModelUnchanged)
{
    CReportModel source;
    BuildModel(source);
    const std::string bytes = Saved(source);

    CReportModel target;
    // The target starts with content of its own, so that a read which clears or half fills the
    // model before failing would change the saved bytes.
    target.AddReportType(u"Kept")->AddHeaderItem()->SetTitle(u"kept header");
    const std::string before = Saved(target);
    // Cuts at 0, 13, 26 and so on, from the empty file up to a length still short of the whole, so
    // each attempt must fail.
    for (std::size_t cut = 0; cut < bytes.size(); cut += 13) {
        std::istringstream in(bytes.substr(0, cut));
        EXPECT_FALSE(target.Read(in)) << cut;
    }
    // Compared once after all the cuts, against the bytes saved before the first.
    EXPECT_EQ(Saved(target), before);
}

namespace {

// A report file of one report named "Page" holding the given item records (each with
// its key and kind), titled "Pictures".
std::string FileOfItems(std::initializer_list<std::pair<std::uint32_t, ReportBytes>> items, const std::u16string& key)
{
    ReportBytes report;
    report.U16(0x1D00).U16(16).Str(u"Page").Str(u"Page title").U32(items.size());
    // Every item is stored under the same key, followed by its kind and then its record without a
    // length, so the reader has to find the end of a record from its contents.
    for (const auto& [kind, record] : items)
        report.Str(key).U32(kind).Raw(record.str());
    ReportBytes title;
    title.Str(u"Pictures");
    return ReportFileStart().Record(3, report).Record(4, title).str();
}

}  // namespace

TEST(ReportHeaderFile, ReportFileWithAnImageItemReadsBack)
{
    CReportImageData source;
    // The 4 is the byte count of the data that follows. These four bytes are too few for a real
    // bitmap, and the read must still keep them exactly as stored.
    const ReportBytes image = ItemBaseRecord(source, 0x0B).U16(0x1D05).U16(18).U8(1).U32(4).U8('B').U8('M').U8(1).U8(2);
    // The 3 here is the kind number that has to come back as kItemImage.
    const std::string bytes = FileOfItems({{3, image}}, source.GetName().Text());

    CReportModel read;
    std::istringstream in(bytes);
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(read.GetTitle(), CStr(u"Pictures"));
    const CReportTypeData* page = read.FindReportType(u"Page");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetItems().GetCount(), 1u);
    const CReportDataItemBase* item = page->GetItems().begin()->GetObject();
    ASSERT_EQ(item->GetKind(), kItemImage);
    const auto* picture = static_cast<const CReportImageData*>(item);
    EXPECT_EQ(picture->GetImageKind(), kImageBitmapData);
    EXPECT_EQ(picture->GetData(), (std::vector<std::uint8_t>{'B', 'M', 1, 2}));
    EXPECT_EQ(picture->GetName(), source.GetName());
    EXPECT_EQ(Saved(read), bytes);
}

TEST(ReportHeaderFile, HeaderOfAnUnknownVersionRefusesTheWholeFile)
{
    CReportHeaderData source;
    // The column count 11 must match the records passed with it, because the tables and texts are
    // read right behind them.
    const ReportBytes header =
        HeaderRecord(source, 19, 11, NewHeaderColumns(11), EmptyLogoRecord(*source.GetLogo()));
    const std::string good = FileOfItems({{4, header}}, source.GetName().Text());
    // The header's version follows its marker 0x1D0B.
    const std::size_t markerAt = good.find(std::string("\x0B\x1D\x13\x00", 4));
    ASSERT_NE(markerAt, std::string::npos);
    // The marker takes two bytes, 0B 1D, so the low byte of the version, 0x13 for 19, is two
    // further on.
    const std::size_t versionAt = markerAt + 2;

    // The unchanged file must read, which shows that the refusals below come from the version byte
    // alone.
    CReportModel control;
    std::istringstream goodIn(good);
    ASSERT_TRUE(control.Read(goodIn));

    CReportModel target;
    target.SetTitle(u"kept");
    target.AddReportType(u"Kept")->AddHeaderItem()->SetTitle(u"kept header");
    const std::string before = Saved(target);
    // 0x0F is 15 and 0x14 is 20, the nearest values on either side of the versions 16 to 19.
    for (char version : {'\x0F', '\x14'}) {
        std::string bad = good;
        bad[versionAt] = version;
        std::istringstream in(bad);
        const SReportFileResult result = target.Read(in);
        EXPECT_FALSE(result) << int(version);
        EXPECT_EQ(result.error, EReportFileError::kBadRecord);
        // Checked after each attempt: one bad item refuses the whole file, and the model keeps its
        // title and its page.
        EXPECT_EQ(Saved(target), before);
    }
}

}  // namespace VESTRA_TEST_FILE
