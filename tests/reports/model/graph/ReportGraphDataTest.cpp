// The graph item: construction, building, its stored record of both versions, refused
// input, XML, spreadsheet cells, and a report file with a graph round-tripping.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>

#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "tests/reports/model/graph/GraphTestSupport.h"

namespace VESTRA_TEST_FILE {

using namespace graphtest;

namespace {

// Takes the item base, so a graph is written through its virtual or shared Write with the common
// item record first.
std::string Bytes(const CReportDataItemBase& item)
{
    std::ostringstream out;
    item.Write(out);
    return out.str();
}

CDataSetColumn* AddNumbers(CReportModel& model, const char16_t* name, std::vector<double> values)
{
    // The model creates the column and numbers it in order of creation, starting at 0 in a new
    // model. The expected records and the lookups by id below rely on that.
    CDataSetColumn* column = model.NewDataSetColumn()->GetObject();
    column->SetName(name);
    column->SetValues(values.data(), values.size());
    return column;
}

// A graph as a report type builds one: two axes, a titled curve with a linked curve and
// a fit line, an overlay line and a value line.
CReportGraphData* BuildGraph(CReportModel& model)
{
    CDataSetColumn* x = AddNumbers(model, u"P/Po", {0.05, 0.1, 0.2});
    CDataSetColumn* y = AddNumbers(model, u"Quantity", {1.5, 2.25, 3});
    // One value shorter than x, so the XML and cell tests can see that the desorption curve stops
    // after two pairs.
    CDataSetColumn* y2 = AddNumbers(model, u"Desorbed", {4, 5});
    // The model holds the graph through its report type, so the returned pointer is good only
    // while the model lives.
    CReportGraphData* graph = model.AddReportType(u"Isotherm")->AddGraphItem();
    graph->SetRect({75, 100, 774, 600}, false);
    graph->SetTitle(u"Isotherm Linear Plot");
    graph->SetSubtitle(u"sample \u00b5");
    graph->AddAxis(kAxisBottomX, 1, u"Relative Pressure (P/Po)");
    graph->AddAxis(kAxisLeftY, 2, u"Quantity Adsorbed");
    CRSGraphCurveData* curve = graph->AddCurve(u"Adsorption", x, 1, y, 2);
    curve->SetColor(CurveColorFromIndex(0));
    curve->SetSymbol(CurveSymbolFromIndex(0));
    // Slope 10 and intercept 1. The fit line has no axes of its own here; its stored record
    // carries the axis ids 1 and 2 of the curve.
    curve->SetFitLine(10.0, 1.0);
    auto desorption = std::make_unique<CRSGraphCurveData>();
    desorption->SetTitle(u"Desorption");
    desorption->SetColumn(kSlotX, x, 1);
    desorption->SetColumn(kSlotY, y2, 2);
    // The linked curve moves into its owner and is reached only through it. The graph's own curve
    // list still has one entry.
    curve->LinkCurve(std::move(desorption));
    graph->AddOverlayLine(2.0, 0.5, 1, 2)->color = CurveColorFromIndex(3);
    graph->AddValueLine(0.3, 1, 2);
    return graph;
}

}  // namespace

TEST(ReportGraph, NewGraphWritesItsDefaults)
{
    CReportGraphData graph;
    EXPECT_EQ(graph.GetKind(), kItemGraph);
    // The common part is taken from the item itself, so these tests check the graph's own fields
    // and not the base record.
    ReportBytes expected = CommonRecord(graph);
    // Item mark, version 17, option byte and frame colour, then the counts of axes, curves and
    // overlays, all zero, and a zero byte before the embedded items.
    expected.U16(0x1D06).U16(17).U8(0).U32(0).U32(0).U32(0).U32(0).U8(0);
    // Title, subtitle and legend follow as full records even when their texts are empty. Their
    // order is fixed, since the reader takes them one after another.
    expected.Raw(TitleItemRecord(*graph.GetTitleItem(), u"", 5).str());
    expected.Raw(TitleItemRecord(*graph.GetSubtitleItem(), u"", 1).str());
    expected.Raw(LegendRecord(0).str());
    EXPECT_EQ(Bytes(graph), expected.str());
}

TEST(ReportGraph, AddAxisRotatesYTitles)
{
    CReportGraphData graph;
    // Rotation is in tenths of a degree: 900 turns the left title upright along its axis and 2700
    // turns the right one the opposite way.
    EXPECT_EQ(graph.AddAxis(kAxisLeftY, 2, u"y")->titleFont.rotation, 900);
    EXPECT_EQ(graph.AddAxis(kAxisRightY, 3, u"y2")->titleFont.rotation, 2700);
    EXPECT_EQ(graph.AddAxis(kAxisBottomX, 1, u"x")->titleFont.rotation, 0);
    graph.AddAxis(kAxisTopX, 1, u"again");  // a second axis of an id is not refused
    EXPECT_EQ(graph.GetAxes().GetCount(), 4u);
    EXPECT_EQ(graph.FindAxis(2)->title, CStr(u"y"));
}

TEST(ReportGraph, ResetAxesTakesThePresetRange)
{
    CReportGraphData graph;
    CRSGraphAxisData* axis = graph.AddAxis(kAxisBottomX, 1, u"x");
    // The preset fields are written directly here, and ResetAxes must copy all four to the current
    // range of each axis.
    axis->presetAutoMinimum = 0;
    axis->presetAutoMaximum = 0;
    axis->presetMinimum = 0.0;
    axis->presetMaximum = 0.35;
    graph.ResetAxes();
    EXPECT_EQ(axis->autoMinimum, 0);
    EXPECT_EQ(axis->autoMaximum, 0);
    EXPECT_EQ(axis->minimum, 0.0);
    EXPECT_EQ(axis->maximum, 0.35);
}

TEST(ReportGraph, ManyCurvesMoveASideLegend)
{
    struct Case {
        std::uint8_t placement;
        int curves;
        std::uint8_t after;
    };
    // The limit is 18 curves: the 19th moves a legend at placement 1, 2 or 5 to 3. Placements 0
    // and 4 stay put whatever the count, even with 25 curves.
    for (const Case& c : {Case{2, 18, 2}, Case{2, 19, 3}, Case{1, 19, 3}, Case{5, 19, 3}, Case{4, 19, 4}, Case{0, 25, 0}}) {
        CReportGraphData graph;
        graph.GetLegend().placement = c.placement;
        for (int i = 0; i < c.curves; ++i)
            graph.AddCurve(u"c", nullptr, 0, nullptr, 0);
        EXPECT_EQ(graph.GetLegend().placement, c.after) << int(c.placement) << " " << c.curves;
    }
}

TEST(ReportGraph, EveryHintReachesViewsAsTheGraphHint)
{
    CReportGraphData graph;
    HintRecorder view;
    // The view is declared after the graph, so it goes away first and never outlives what it is
    // attached to.
    view.Attach(&graph);
    graph.AddCurve(u"c", nullptr, 0, nullptr, 0);
    graph.Move(10, 10, true);
    // Adding a curve and moving the item are different changes, yet a view sees the same graph
    // hint for both, once per call.
    EXPECT_EQ(view.hints, (std::vector<std::uint32_t>{kHintGraph, kHintGraph}));
}

TEST(ReportGraph, TitlesAreCentredGrowingSingleFormatItems)
{
    CReportGraphData graph;
    for (const CReportTextData* item : {graph.GetTitleItem(), graph.GetSubtitleItem()}) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetAlignment(), kAlignCenter);
        EXPECT_TRUE(item->GetStyle() & kTextAutoHeight);
        EXPECT_TRUE(item->GetStyle() & kTextSingleFormat);
        EXPECT_EQ(item->GetFont().useDefaultStyle, 1);
    }
    EXPECT_EQ(graph.GetTitleItem()->GetFont().styleIndex, 5);
    EXPECT_EQ(graph.GetSubtitleItem()->GetFont().styleIndex, 1);
    EXPECT_EQ(graph.GetLegend().font.styleIndex, 9);
}

TEST(ReportGraph, BuiltGraphRecordIsByteExactAndReadsBack)
{
    CReportModel model;
    CReportGraphData* graph = BuildGraph(model);
    // Set before the expected bytes are built, so the record holds values other than the defaults:
    // placement 4 and a frame colour.
    graph->GetLegend().placement = 4;
    graph->SetFrameColor(0x404040);

    ReportBytes expected = CommonRecord(*graph);
    expected.U16(0x1D06).U16(17).U8(0).U32(0x404040);
    // The two axes have kinds 0 (bottom x) and 2 (left y), in the order they were added; the left
    // title brings its rotation of 900 with it.
    expected.U32(2).Raw(AxisRecord(0, 1, u"Relative Pressure (P/Po)").str()).Raw(AxisRecord(2, 2, u"Quantity Adsorbed").str());
    CurveFields adsorption;
    adsorption.title = u"Adsorption";
    adsorption.names[0] = u"P/Po";
    adsorption.names[1] = u"Quantity";
    // This is the colour word that index 0 gives; the symbol for index 0 stays at its default of
    // 0.
    adsorption.color = 224;
    // Only the x and y slots are bound. The bound flag is needed beside the id because 0 is a real
    // column id, here that of x.
    adsorption.bound[0] = adsorption.bound[1] = 1;
    adsorption.ids[0] = 0;
    adsorption.ids[1] = 1;
    adsorption.axes[0] = 1;
    adsorption.axes[1] = 2;
    // The linked curve shares the x column and both axes, so only its title, y name, y id and
    // colour differ. It was given no colour and keeps 0.
    CurveFields desorption = adsorption;
    desorption.title = u"Desorption";
    desorption.names[1] = u"Desorbed";
    desorption.ids[1] = 2;
    desorption.color = 0;
    // The count is 1, because the linked curve is stored inside its owner and not as an entry of
    // its own.
    expected.U32(1);
    // The linked byte 1 announces a whole curve record at this point. The owner's own tail, with
    // its fit line, follows only after that nested record, so reader and writer must recurse here
    // before they finish the owner.
    CurveHead(expected, adsorption, 6, 1);
    CurveHead(expected, desorption, 6, 0);
    CurveTail(expected, desorption, 6);
    CurveTail(expected, adsorption, 6, FitLineRecord(10.0, 1.0, 0, 1, 2).str());
    // Overlay lines follow the curves: first the straight line with the colour of index 3, then
    // the vertical line at 0.3 with an empty model.
    expected.U32(2).Raw(FitLineRecord(2.0, 0.5, ColorWord(0, 128, 128), 1, 2).str());
    expected.Raw(ValueLineRecord(0.3, 1, 2).str());
    expected.U8(0);
    expected.Raw(TitleItemRecord(*graph->GetTitleItem(), u"Isotherm Linear Plot", 5).str());
    expected.Raw(TitleItemRecord(*graph->GetSubtitleItem(), u"sample \u00b5", 1).str());
    expected.Raw(LegendRecord(4).str());
    const std::string bytes = Bytes(*graph);
    ASSERT_EQ(bytes, expected.str());

    CReportGraphData back;
    // A curve from before the read must be gone afterwards, which the count of 1 below confirms.
    back.AddCurve(u"former", nullptr, 0, nullptr, 0);
    std::istringstream in(bytes);
    ASSERT_TRUE(back.Read(in));
    EXPECT_EQ(back.GetVersionRead(), 17);
    // Writing the graph read back gives the same bytes, so no stored field is lost or changed on
    // the way.
    EXPECT_EQ(Bytes(back), bytes);
    EXPECT_EQ(back.GetCurves().GetCount(), 1u);
    EXPECT_EQ(back.GetSubtitleItem()->GetText(), CStr(u"sample \u00b5"));
}

TEST(ReportGraph, VersionSixteenRestoresOnlyTheTitle)
{
    CReportGraphData source;
    source.SetTitle(u"Old title");
    ReportBytes record = CommonRecord(source);
    // Version 16 has the same fields up to the embedded items, but no subtitle record: the legend
    // comes straight after the title.
    record.U16(0x1D06).U16(16).U8(1).U32(0x10).U32(0).U32(0).U32(0).U8(0);
    record.Raw(TitleItemRecord(*source.GetTitleItem(), u"Old title", 5).str());
    record.Raw(LegendRecord(2).str());

    CReportGraphData graph;
    std::istringstream in(record.str());
    ASSERT_TRUE(graph.Read(in));
    // All bytes are used up. A reader that looked for a subtitle would take the legend's bytes for
    // it and fail.
    EXPECT_EQ(in.peek(), EOF);
    EXPECT_EQ(graph.GetVersionRead(), 16);
    EXPECT_EQ(graph.GetTitleItem()->GetText(), CStr(u"Old title"));
    EXPECT_TRUE(graph.GetSubtitleItem()->GetText().IsEmpty());
    EXPECT_EQ(graph.GetOptionByte(), 1);
    EXPECT_EQ(graph.GetFrameColor(), 0x10u);
    EXPECT_EQ(graph.GetLegend().placement, 2);
}

TEST(ReportGraph, BadCurveVersionStopsTheRead)
{
    CReportGraphData source;
    // 0 and 7 lie just outside the curve versions 1 to 6.
    for (std::uint8_t bad : {0, 7}) {
        ReportBytes record = CommonRecord(source);
        record.U16(0x1D06).U16(17).U8(0).U32(0).U32(0);
        // Two curves are announced and the first is valid, so the failure comes in the middle of
        // the list.
        record.U32(2);
        CurveFields first;
        first.title = u"good";
        record.Raw(CurveRecord(first).str());
        std::string second = CurveRecord(CurveFields{}).str();
        // The version is the first byte of a curve record; everything behind it stays valid.
        second[0] = static_cast<char>(bad);
        record.Raw(second);
        CReportGraphData graph;
        std::istringstream in(record.str());
        EXPECT_FALSE(graph.Read(in));
        // The second curve stays with its defaults; nothing after it was read.
        ASSERT_EQ(graph.GetCurves().GetCount(), 2u);
        auto it = graph.GetCurves().begin();
        EXPECT_EQ(it->GetObject()->GetTitle(), CStr(u"good"));
        ++it;
        EXPECT_TRUE(it->GetObject()->GetTitle().IsEmpty());
        EXPECT_EQ(it->GetObject()->GetDrawMode(), 1);
        EXPECT_TRUE(graph.GetOverlays().IsEmpty());
    }
}

TEST(ReportGraph, EveryTruncationFails)
{
    CReportModel model;
    const std::string bytes = Bytes(*BuildGraph(model));
    // Lengths 0, 7, 14 and so on are tried. The record has no optional end, so any shorter input
    // must fail.
    for (std::size_t n = 0; n < bytes.size(); n += 7) {
        CReportGraphData graph;
        std::istringstream in(bytes.substr(0, n));
        EXPECT_FALSE(graph.Read(in)) << n;
    }
}

TEST(ReportGraph, BadLegendMarkFails)
{
    CReportGraphData graph;
    std::string bytes = Bytes(graph);
    // The legend is the last part of the record and takes 53 bytes: its mark, the placement byte
    // and a font record of 51. A change to the size of that font record, such as another face
    // name, moves this offset. The mark must be 1.
    bytes[bytes.size() - 53] = 2;  // the legend's first byte
    CReportGraphData back;
    std::istringstream in(bytes);
    EXPECT_FALSE(back.Read(in));
}

TEST(ReportGraph, XmlHasTitlesAndEveryCurveOfTheChain)
{
    CReportModel model;
    CReportGraphData* graph = BuildGraph(model);
    // A curve with an x column but no y column has no points to show and must not appear in the
    // XML, so the result below still has two curves.
    graph->AddCurve(u"no y", model.GetDataSetColumns().begin()->GetObject(), 1, nullptr, 2);
    pugi::xml_document doc;
    graph->WriteXml(doc.append_child("reporttype"));
    pugi::xml_node element = doc.first_child().child("graph");
    ASSERT_TRUE(element);
    EXPECT_EQ(std::string(element.child("title").text().get()), "Isotherm Linear Plot");
    EXPECT_EQ(std::string(element.child("subtitle").text().get()), "sample \xc2\xb5");
    std::vector<std::string> curves;
    for (pugi::xml_node curve : element.children("curve")) {
        // Each curve becomes one line of text with its title, then the axis title and the numbers
        // of each data block, so a single comparison covers content and order.
        std::string line = std::string(curve.child("title").text().get()) + ":";
        for (pugi::xml_node data : curve.children("curvedata")) {
            line += std::string(" [") + data.attribute("axistitle").value() + "]";
            for (pugi::xml_node number : data.children("number"))
                line += std::string(" ") + number.text().get();
        }
        curves.push_back(line);
    }
    // The linked curve comes right after its owner as a curve element of its own. Its x values
    // stop at 0.1, because desorption has only two y values and the lists are cut to the same
    // length.
    EXPECT_EQ(curves, (std::vector<std::string>{
                          "Adsorption: [Relative Pressure (P/Po)] 0.05 0.1 0.2 [Quantity Adsorbed] 1.5 2.25 3",
                          "Desorption: [Relative Pressure (P/Po)] 0.05 0.1 [Quantity Adsorbed] 4 5",
                      }));
}

TEST(ReportGraph, CellsPlaceCurveBlocksSideBySide)
{
    CReportModel model;
    CReportGraphData* graph = BuildGraph(model);
    CDataSetColumn* x = model.FindDataSetColumn(0);
    CDataSetColumn* y = model.FindDataSetColumn(1);
    graph->AddCurve(u"Second", x, 1, y, 9);  // axis 9 does not exist: empty title
    CellRecorder sheet;
    // The cells start at row 2, column 1, which shows that every position is relative to the given
    // origin.
    const SSheetExtent extent = graph->WriteCells(sheet, 2, 1);
    // A block needs 2 heading rows and 3 rows of data, and 4 more are counted for the graph. The 9
    // rows from row 2 reach row 10, one past the last written cell.
    EXPECT_EQ(extent.rows, 4 + 5);
    // Three curves, with the linked one counted, take two columns each.
    EXPECT_EQ(extent.columns, 6);
    // The blocks start at columns 1, 3 and 5, all in row 5, with row 4 left empty below the
    // subtitle. Each block is written in full before the next: curve title, axis titles, then x
    // and y row by row.
    const std::vector<std::string> expected = {
        "2,1 T:Isotherm Linear Plot", "3,1 T:sample \xc2\xb5",
        "5,1 T:Adsorption", "6,1 T:Relative Pressure (P/Po)", "6,2 T:Quantity Adsorbed",
        "7,1 N:0.05", "7,2 N:1.5", "8,1 N:0.1", "8,2 N:2.25", "9,1 N:0.2", "9,2 N:3",
        "5,3 T:Desorption", "6,3 T:Relative Pressure (P/Po)", "6,4 T:Quantity Adsorbed",
        "7,3 N:0.05", "7,4 N:4", "8,3 N:0.1", "8,4 N:5",
        "5,5 T:Second", "6,5 T:Relative Pressure (P/Po)", "6,6 T:",
        "7,5 N:0.05", "7,6 N:1.5", "8,5 N:0.1", "8,6 N:2.25", "9,5 N:0.2", "9,6 N:3",
    };
    EXPECT_EQ(sheet.cells, expected);
}

TEST(ReportGraph, ReportFileWithAGraphRoundTrips)
{
    CReportModel model;
    model.SetTitle(u"Graph report");
    BuildGraph(model);
    std::ostringstream out;
    ASSERT_TRUE(model.Write(out));
    const std::string file = out.str();

    CReportModel back;
    std::istringstream in(file);
    // Reading into a fresh model must rebuild everything that writing needs, since the second file
    // is compared byte for byte with the first.
    ASSERT_TRUE(static_cast<bool>(back.Read(in)));
    std::ostringstream again;
    ASSERT_TRUE(back.Write(again));
    EXPECT_EQ(again.str(), file);

    CReportTypeData* report = back.FindReportType(u"Isotherm");
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(report->GetItems().GetCount(), 1u);
    // The cast relies on the report holding just the one graph, whose kind is checked on the next
    // line before it is used further.
    auto* graph = static_cast<CReportGraphData*>(report->GetItems().begin()->GetObject());
    ASSERT_EQ(graph->GetKind(), kItemGraph);
    const CRSGraphCurveData* curve = graph->GetCurves().begin()->GetObject();
    // Bound to the read model's own columns.
    EXPECT_EQ(curve->GetColumn(kSlotX), back.FindDataSetColumn(0));
    // The linked curve has to be bound as well, so resolving the ids must follow the chain and not
    // stop at the curves in the graph's list.
    EXPECT_EQ(curve->GetLinkedCurve()->GetColumn(kSlotY), back.FindDataSetColumn(2));

    // Both models are also compared by their XML and cells, which depend on the bound columns and
    // their values and not only on the stored ids.
    pugi::xml_document original, reread;
    model.WriteXml(original.append_child("root"));
    back.WriteXml(reread.append_child("root"));
    std::ostringstream a, b;
    original.save(a);
    reread.save(b);
    EXPECT_EQ(a.str(), b.str());
    CellRecorder sheetA, sheetB;
    model.FindReportType(u"Isotherm")->WriteCells(sheetA);
    report->WriteCells(sheetB);
    EXPECT_EQ(sheetA.cells, sheetB.cells);
    EXPECT_FALSE(sheetA.cells.empty());
}

TEST(ReportGraph, DamagedGraphRefusesTheFileAndKeepsTheModel)
{
    CReportModel source;
    source.SetTitle(u"Graph report");
    BuildGraph(source);
    std::ostringstream out;
    ASSERT_TRUE(source.Write(out));
    const std::string file = out.str();

    CReportModel model;
    model.SetTitle(u"kept");
    // The target has a title and a graph of its own, so a read that replaced things before it was
    // sure of the file would show up.
    model.AddReportType(u"Mine")->AddGraphItem()->SetTitle(u"mine");
    // A curve version byte no reader knows, inside an otherwise whole file.
    std::string damaged = file;
    // The pattern is the version byte 6 of a curve and the three bytes after it. The explicit
    // length of 4 keeps the zero byte at the end, which a plain literal would drop.
    const std::size_t curveAt = damaged.find(std::string("\x06\xE0\x01\x00", 4));
    ASSERT_NE(curveAt, std::string::npos);
    damaged[curveAt] = 9;
    // Three kinds of damage: one wrong byte deep inside, a file cut in half, and a file that lacks
    // only its last byte.
    for (const std::string& bad : {damaged, file.substr(0, file.size() / 2), file.substr(0, file.size() - 1)}) {
        std::istringstream in(bad);
        // The same model takes all three reads in turn, so each refusal must leave it whole for
        // the next one.
        EXPECT_FALSE(static_cast<bool>(model.Read(in)));
        EXPECT_EQ(model.GetTitle(), CStr(u"kept"));
        ASSERT_NE(model.FindReportType(u"Mine"), nullptr);
        // Still one report type: nothing from the refused file, such as its "Isotherm" report, was
        // added beside the old one.
        EXPECT_EQ(model.GetReportTypes().GetCount(), 1u);
    }
}

}  // namespace VESTRA_TEST_FILE
