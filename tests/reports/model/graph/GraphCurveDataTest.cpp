// Graph curves: defaults, chain setters, column binding, the stored record of every
// version, and their XML and spreadsheet blocks.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>

#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphOverlayData.h"
#include "tests/reports/model/graph/GraphTestSupport.h"

namespace VESTRA_TEST_FILE {

using namespace graphtest;

namespace {

// Exercises a graph curve through its setters, its chain of linked curves, its binary record and
// its XML and cell output. Record tests build the expected bytes from field structs with the
// graphtest helpers and compare whole strings, so a shift in a single field shows. A curve hands
// back the same column pointer it was given, so the tests own the columns and declare them before
// the curve. Reading restores only ids and names; ResolveColumns then finds the columns
// themselves.
std::string Bytes(const CRSGraphCurveData& curve)
{
    std::ostringstream out;
    curve.Write(out);
    return out.str();
}

// The values are passed as pointer and count, so an empty list makes a column of no values, which
// the emptiness tests rely on.
std::unique_ptr<CDataSetColumn> NumberColumn(std::uint32_t id, const char16_t* name, std::vector<double> values)
{
    auto column = std::make_unique<CDataSetColumn>(id);
    column->SetName(name);
    column->SetValues(values.data(), values.size());
    return column;
}

}  // namespace

TEST(GraphCurve, NewCurveWritesItsDefaults)
{
    CRSGraphCurveData curve;
    // Comparing the whole record also covers the defaults that the getters below do not ask for.
    EXPECT_EQ(Bytes(curve), CurveRecord(CurveFields{}).str());
    EXPECT_EQ(curve.GetFitText(), CStr(u"none"));
    EXPECT_EQ(curve.GetTitleFont().styleIndex, 8);
    EXPECT_FALSE(curve.IsEmpty(true));  // no x column: not empty
}

TEST(GraphCurve, SetColumnCopiesIdAndNameAndIgnoresSlotsAboveFour)
{
    auto x = NumberColumn(7, u"P/Po", {0.1, 0.2});
    CRSGraphCurveData curve;
    curve.SetColumn(kSlotX, x.get(), 3);
    // Slots run from 0 to 4, so 5 is dropped without touching the others: the x slot still reports
    // axis 3 below, not 9.
    curve.SetColumn(5, x.get(), 9);
    EXPECT_TRUE(curve.IsBound(kSlotX));
    EXPECT_EQ(curve.GetColumnId(kSlotX), 7u);
    EXPECT_EQ(curve.GetColumnName(kSlotX), CStr(u"P/Po"));
    EXPECT_EQ(curve.GetAxisId(kSlotX), 3u);
    EXPECT_EQ(curve.GetColumn(kSlotX), x.get());
    // A null column unbinds the slot.
    curve.SetColumn(kSlotX, nullptr, 0);
    EXPECT_FALSE(curve.IsBound(kSlotX));
    EXPECT_EQ(curve.GetColumn(kSlotX), nullptr);
}

// A setter compares each following curve with the value held before the change and goes on while
// they agree, stopping at the first that differs. Curves styled alike thus change together, and
// one that was given its own value keeps it, as does everything after it.
TEST(GraphCurve, ChainSetterRunsDownWhileValuesAgree)
{
    CRSGraphCurveData curve;
    CRSGraphCurveData* second = curve.LinkCurve(std::make_unique<CRSGraphCurveData>());
    CRSGraphCurveData* third = second->LinkCurve(std::make_unique<CRSGraphCurveData>());

    curve.SetColor(0x0000FF);  // all three had 0
    EXPECT_EQ(curve.GetColor(), 0x0000FFu);
    EXPECT_EQ(second->GetColor(), 0x0000FFu);
    EXPECT_EQ(third->GetColor(), 0x0000FFu);

    second->SetColor(0x00FF00);  // second and third agree: both change
    curve.SetColor(0xFF0000);    // second differs now: only the first changes
    EXPECT_EQ(curve.GetColor(), 0xFF0000u);
    EXPECT_EQ(second->GetColor(), 0x00FF00u);
    EXPECT_EQ(third->GetColor(), 0x00FF00u);

    third->SetSymbol(5);
    curve.SetSymbol(2);  // the chain stops at the second, which still had 0
    EXPECT_EQ(second->GetSymbol(), 2);
    EXPECT_EQ(third->GetSymbol(), 5);

    // Neither value has been set on any of the three, so they still agree and the change reaches
    // the end of the chain.
    curve.SetOptionWord(9);
    curve.SetThirdColor(4);
    EXPECT_EQ(third->GetOptionWord(), 9);
    EXPECT_EQ(third->GetThirdColor(), 4);
}

TEST(GraphCurve, VisibilityReachesChainAndFitLines)
{
    CRSGraphCurveData curve;
    CRSGraphOverlayData* fit = curve.SetFitLine(2.0, 1.0);
    auto linked = std::make_unique<CRSGraphCurveData>();
    // The raw pointer stays good after the move below, which hands over ownership of the curve
    // without moving the curve or its fit line.
    CRSGraphOverlayData* linkedFit = linked->SetFitLine(1.0, 0.0);
    curve.Hide();
    // Linked while the first curve is hidden, so the new curve and its fit line must turn hidden
    // on joining, with no further call to Hide.
    CRSGraphCurveData* second = curve.LinkCurve(std::move(linked));
    EXPECT_FALSE(second->IsVisible());  // takes the curve's visibility
    EXPECT_EQ(linkedFit->visible, 0);
    curve.Show();
    EXPECT_TRUE(curve.IsVisible());
    EXPECT_TRUE(second->IsVisible());
    EXPECT_EQ(fit->visible, 1);
    EXPECT_EQ(linkedFit->visible, 1);
}

TEST(GraphCurve, LinkCurveInsertsRightAfterAndKeepsTheOldChain)
{
    CRSGraphCurveData curve;
    CRSGraphCurveData* old = curve.LinkCurve(std::make_unique<CRSGraphCurveData>());
    old->SetTitle(u"old");
    auto inserted = std::make_unique<CRSGraphCurveData>();
    inserted->SetTitle(u"new");
    CRSGraphCurveData* tail = inserted->LinkCurve(std::make_unique<CRSGraphCurveData>());
    tail->SetTitle(u"its own");
    // The inserted curve brings its own chain along, and the former chain is hung behind the last
    // of it. First, new, its own, old: nothing is dropped and the old curve moves two places down.
    curve.LinkCurve(std::move(inserted));
    std::vector<std::string> titles;
    for (const CRSGraphCurveData* c = curve.GetLinkedCurve(); c != nullptr; c = c->GetLinkedCurve())
        titles.push_back(c->GetTitle().ToUtf8());
    EXPECT_EQ(titles, (std::vector<std::string>{"new", "its own", "old"}));
}

TEST(GraphCurve, SetFitLineUsesTheCurveAxes)
{
    auto x = NumberColumn(1, u"x", {1});
    auto y = NumberColumn(2, u"y", {1});
    CRSGraphCurveData curve;
    // Axis ids 10 and 11 are in place before the fit line is made, as it takes its axes from these
    // two slots.
    curve.SetColumn(kSlotX, x.get(), 10);
    curve.SetColumn(kSlotY, y.get(), 11);
    // Slope first, then intercept, the reverse of the order in which the model keeps its
    // coefficients.
    CRSGraphOverlayData* fit = curve.SetFitLine(2.5, -1.0);
    EXPECT_EQ(fit->kind, kOverlayFitLine);
    // The line -1 + 2.5x: power 0 carries the intercept, power 1 the slope.
    EXPECT_EQ(fit->model.powers, (std::vector<std::uint16_t>{0, 1}));
    EXPECT_EQ(fit->model.coefficients, (std::vector<double>{-1.0, 2.5}));
    EXPECT_EQ(fit->xAxisId, 10u);
    EXPECT_EQ(fit->yAxisId, 11u);
    EXPECT_EQ(curve.GetFitLine(), fit);
}

TEST(GraphCurve, IsEmptyAlongTheChain)
{
    auto empty = NumberColumn(1, u"", {});
    auto full = NumberColumn(2, u"", {1.0});
    CRSGraphCurveData curve;
    curve.SetColumn(kSlotX, empty.get(), 0);
    CRSGraphCurveData* linked = curve.LinkCurve(std::make_unique<CRSGraphCurveData>());
    linked->SetColumn(kSlotX, full.get(), 0);
    // With false only this curve's x column counts; with true the chain is empty only if every
    // curve in it is. One value in the linked curve is therefore enough to turn the second answer.
    EXPECT_TRUE(curve.IsEmpty(false));
    EXPECT_FALSE(curve.IsEmpty(true));
    linked->SetColumn(kSlotX, empty.get(), 0);
    EXPECT_TRUE(curve.IsEmpty(true));
}

TEST(GraphCurve, FullRecordWithChainAndFitLineIsByteExactAndReadsBack)
{
    // The three ids differ from each other and from the slot numbers, so a record that mixed them
    // up would not match.
    auto x = NumberColumn(4, u"x", {1});
    auto y = NumberColumn(5, u"y", {2});
    auto mask = NumberColumn(6, u"mask", {0});
    CRSGraphCurveData curve;
    curve.SetTitle(u"Adsorption");
    curve.SetColumn(kSlotX, x.get(), 1);
    curve.SetColumn(kSlotY, y.get(), 2);
    curve.SetColumn(kSlotSelection, mask.get(), 1);
    curve.SetDrawMode(3);
    curve.SetSymbol(CurveSymbolFromIndex(4));
    curve.SetPointFlag(0);
    curve.SetColor(CurveColorFromIndex(2));
    curve.SetSecondColor(0x123456);
    curve.SetThirdColor(5);
    curve.SetLineStyle(2);
    curve.SetFlagA(0);
    curve.SetOptionWord(7);
    curve.SetLabelPosition(8);
    curve.SetContinuation(1);
    CRSGraphOverlayData* fit = curve.SetFitLine(0.5, 0.25);
    fit->color = 0xFF;
    // Linked only after all the setters have run. Linked earlier, it would have followed the first
    // curve's colours and styles, and the expected record below gives it nothing but defaults and
    // a title.
    CRSGraphCurveData* linked = curve.LinkCurve(std::make_unique<CRSGraphCurveData>());
    linked->SetTitle(u"Desorption");

    CurveFields f;
    f.title = u"Adsorption";
    f.names[0] = u"x";
    f.names[1] = u"y";
    f.names[4] = u"mask";
    f.drawMode = 3;
    f.symbol = 4;
    f.pointFlag = 0;
    // Colour index 2 is (0, 0, 225); blue sits in the high byte, and 225 is 0xE1.
    f.color = 0xE10000;
    f.secondColor = 0x123456;
    f.thirdWord = 5;
    f.lineStyle = 2;
    f.flagA = 0;
    f.optionWord = 7;
    f.labelPosition = 8;
    // Slots 0, 1 and 4 are x, y and selection; 2 and 3 stay unbound with zero ids.
    f.bound[0] = f.bound[1] = f.bound[4] = 1;
    f.ids[0] = 4;
    f.ids[1] = 5;
    f.ids[4] = 6;
    f.axes[0] = 1;
    f.axes[1] = 2;
    f.axes[4] = 1;
    f.continuation = 1;
    CurveFields l;
    l.title = u"Desorption";
    ReportBytes expected;
    // The record nests: each head is followed by the linked curve's whole record and only then by
    // its own tail. With two curves the order is head, linked head, linked tail, tail, and the
    // last argument of a head tells whether a linked curve follows.
    CurveHead(expected, f, 6, 1);
    CurveHead(expected, l, 6, 0);
    CurveTail(expected, l, 6);
    // The fit line belongs to the tail of the first curve and carries that curve's axes, 1 and 2.
    CurveTail(expected, f, 6, FitLineRecord(0.5, 0.25, 0xFF, 1, 2).str());
    const std::string bytes = Bytes(curve);
    ASSERT_EQ(bytes, expected.str());

    CRSGraphCurveData back;
    back.LinkCurve(std::make_unique<CRSGraphCurveData>());  // a former chain is replaced
    std::istringstream in(bytes);
    ASSERT_TRUE(back.Read(in));
    // Writing the copy again checks every stored field at once, including those without a check of
    // their own here.
    EXPECT_EQ(Bytes(back), bytes);
    ASSERT_NE(back.GetLinkedCurve(), nullptr);
    EXPECT_EQ(back.GetLinkedCurve()->GetTitle(), CStr(u"Desorption"));
    EXPECT_EQ(back.GetLinkedCurve()->GetLinkedCurve(), nullptr);
    EXPECT_EQ(back.GetColumn(kSlotX), nullptr);  // bound by id only until resolved
    // Reading must stop exactly at the end of the record.
    EXPECT_EQ(in.peek(), EOF);
}

TEST(GraphCurve, OlderRecordVersionsRead)
{
    CurveFields f;
    f.title = u"Old";
    f.names[0] = u"x";
    f.color = 0x808080;
    f.flagA = 0;  // written from version 4 only
    f.flagB = 0;
    f.optionWord = 3;
    f.bound[0] = 1;
    f.ids[0] = 12;
    f.axes[0] = 2;
    f.continuation = 1;  // written from version 5 only
    // One set of fields is written in all six versions. A field that a version lacks must come
    // back as its default, so the values chosen here differ from the defaults: option word 3
    // against 1, both flags 0 against 1.
    for (std::uint8_t version = 1; version <= 6; ++version) {
        SCOPED_TRACE(static_cast<int>(version));
        ReportBytes record;
        CurveFields linked;
        linked.title = u"next";
        CurveHead(record, f, version, 1);
        // A chain is stored from version 2 on; a version 1 record holds a single curve.
        if (version >= 2) {
            CurveHead(record, linked, version, 0);
            CurveTail(record, linked, version);
        }
        CurveTail(record, f, version, ValueLineRecord(4.5, 2, 3).str());
        record.U8(0xAB);  // what follows the record stays unread

        CRSGraphCurveData curve;
        auto former = NumberColumn(99, u"s", {});
        // Bound beforehand to show that reading clears the selection slot even in versions below
        // 6, which do not store it.
        curve.SetColumn(kSlotSelection, former.get(), 1);
        std::istringstream in(record.str());
        ASSERT_TRUE(curve.Read(in));
        // Getting the marker byte back proves that the reader took neither too few nor too many
        // bytes for this version.
        EXPECT_EQ(in.get(), 0xAB);
        EXPECT_EQ(curve.GetTitle(), CStr(u"Old"));
        EXPECT_EQ(curve.GetColor(), 0x808080u);
        EXPECT_EQ(curve.GetColumnId(kSlotX), 12u);
        EXPECT_EQ(curve.GetAxisId(kSlotX), 2u);
        EXPECT_FALSE(curve.IsBound(kSlotSelection));
        EXPECT_EQ(curve.GetColumn(kSlotSelection), nullptr);  // bound anew only by ResolveColumns
        const bool options = version >= 4;
        EXPECT_EQ(curve.GetFlagA(), options ? 0 : 1);
        EXPECT_EQ(curve.GetFlagB(), options ? 0 : 1);
        EXPECT_EQ(curve.GetOptionWord(), options ? 3 : 1);
        EXPECT_EQ(curve.GetContinuation(), version >= 5 ? 1 : 0);
        EXPECT_EQ(curve.GetLinkedCurve() != nullptr, version >= 2);
        // The overlay handed to the tail comes back from version 3 on only.
        EXPECT_EQ(curve.GetFitLine() != nullptr, version >= 3);
        if (version < 6) {
            EXPECT_EQ(curve.GetColumnId(kSlotSelection), 0u);
            EXPECT_TRUE(curve.GetColumnName(kSlotSelection).IsEmpty());
            EXPECT_EQ(curve.GetAxisId(kSlotSelection), 0u);
        }
    }
}

TEST(GraphCurve, UnknownVersionFailsAndKeepsDefaults)
{
    // 0 and 7 lie just outside the known range of 1 to 6, and 200 has the top bit of the byte set.
    for (std::uint8_t version : {0, 7, 200}) {
        ReportBytes record = CurveRecord(CurveFields{});
        std::string bytes = record.str();
        // The version is the first byte of the record.
        bytes[0] = static_cast<char>(version);
        CRSGraphCurveData curve;
        std::istringstream in(bytes);
        EXPECT_FALSE(curve.Read(in));
        EXPECT_TRUE(in.fail());
        // The version is refused before any field is stored, so the curve is still as new.
        EXPECT_EQ(Bytes(curve), CurveRecord(CurveFields{}).str());
    }
}

TEST(GraphCurve, EveryTruncationFails)
{
    CRSGraphCurveData curve;
    curve.SetTitle(u"T");
    // A fit line and a linked curve are included so that the cuts also fall inside the nested
    // parts.
    curve.SetFitLine(1, 2);
    curve.LinkCurve(std::make_unique<CRSGraphCurveData>());
    const std::string bytes = Bytes(curve);
    // Tries every proper prefix, from no bytes up to one byte short. Each must be reported as a
    // failure, never accepted with the rest left at defaults.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        CRSGraphCurveData back;
        std::istringstream in(bytes.substr(0, n));
        EXPECT_FALSE(back.Read(in)) << n;
    }
}

TEST(GraphCurve, LongChainWritesReadsAndDeletesWithoutRecursion)
{
    // Deep enough that one nested call per curve, in writing, reading or deleting, could exhaust
    // the stack.
    constexpr int kLength = 200000;
    auto curve = std::make_unique<CRSGraphCurveData>();
    CRSGraphCurveData* last = curve.get();
    for (int i = 0; i < kLength; ++i)
        last = last->LinkCurve(std::make_unique<CRSGraphCurveData>());
    last->SetTitle(u"end");
    const std::string bytes = Bytes(*curve);
    // Deletes the long chain as a step of its own, before a second one is read.
    curve.reset();

    CRSGraphCurveData back;
    std::istringstream in(bytes);
    ASSERT_TRUE(back.Read(in));
    int count = 0;
    const CRSGraphCurveData* c = &back;
    for (; c->GetLinkedCurve() != nullptr; c = c->GetLinkedCurve())
        ++count;
    // Counts links, not curves: the chain has one curve more, the first.
    EXPECT_EQ(count, kLength);
    EXPECT_EQ(c->GetTitle(), CStr(u"end"));
}

TEST(GraphCurve, ResolveByIdOrByIdAndName)
{
    CDataSetColumnList columns(false);
    columns.Append(NumberColumn(3, u"other", {1}).release(), 3);
    CDataSetColumn* named = NumberColumn(4, u"y", {2}).release();
    columns.Append(named, 4);

    CurveFields f;
    f.names[1] = u"y";
    f.names[2] = u"stale";
    f.bound[0] = f.bound[1] = f.bound[2] = 1;
    f.ids[0] = 3;  // empty name: by id
    f.ids[1] = 4;
    f.ids[2] = 4;  // id matches, name does not
    CRSGraphCurveData curve;
    std::istringstream in(CurveRecord(f).str());
    ASSERT_TRUE(curve.Read(in));
    // A slot is matched by id, and by name as well when it has one stored. Slot 1 finds id 4 named
    // y; slot 2 finds id 4 too, but its name is stale, so it stays without a column rather than
    // showing other data.
    curve.ResolveColumns(columns);
    EXPECT_EQ(curve.GetColumn(kSlotX), columns.Find(3)->GetObject());
    EXPECT_EQ(curve.GetColumn(kSlotY), named);
    EXPECT_EQ(curve.GetColumn(kSlotZ), nullptr);
    EXPECT_EQ(curve.GetColumn(kSlotLabels), nullptr);  // not bound
}

TEST(GraphCurve, XmlAndCellsTakeTheShorterColumn)
{
    auto x = NumberColumn(1, u"x", {0.1, 0.2, 0.3, 0.4, 0.5});
    // Three values against five in x: only three pairs can be formed, and 0.4 and 0.5 are left
    // out. The last value is long enough to show the rounding to six significant digits.
    auto y = NumberColumn(2, u"y", {10, 20, 1234567});
    CRSGraphCurveData curve;
    curve.SetTitle(u"c");
    curve.SetColumn(kSlotX, x.get(), 0);
    curve.SetColumn(kSlotY, y.get(), 1);

    pugi::xml_document doc;
    pugi::xml_node graph = doc.append_child("graph");
    curve.WriteXml(graph, u"P/Po", u"Quantity");
    pugi::xml_node element = graph.child("curve");
    EXPECT_EQ(std::string(element.child("title").text().get()), "c");
    // Both axes use the same element name, so order alone tells them apart: x first, then y.
    pugi::xml_node xs = element.child("curvedata");
    pugi::xml_node ys = xs.next_sibling("curvedata");
    EXPECT_EQ(std::string(xs.attribute("axistitle").value()), "P/Po");
    EXPECT_EQ(std::string(ys.attribute("axistitle").value()), "Quantity");
    std::vector<std::string> xv, yv;
    for (pugi::xml_node n : xs.children("number"))
        xv.push_back(n.text().get());
    for (pugi::xml_node n : ys.children("number"))
        yv.push_back(n.text().get());
    EXPECT_EQ(xv, (std::vector<std::string>{"0.1", "0.2", "0.3"}));
    EXPECT_EQ(yv, (std::vector<std::string>{"10", "20", "1.23457e+06"}));

    CellRecorder sheet;
    const SSheetExtent extent = curve.WriteCells(sheet, 3, 2, u"P/Po", u"Quantity");
    // One row for the title, one for the axis titles and three for the pairs. Starting at row 3
    // and column 2, the values begin in row 5, with x in column 2 and y in column 3.
    EXPECT_EQ(extent.rows, 5);
    EXPECT_EQ(extent.columns, 2);
    EXPECT_EQ(sheet.cells, (std::vector<std::string>{"3,2 T:c", "4,2 T:P/Po", "4,3 T:Quantity", "5,2 N:0.1", "5,3 N:10",
                                                     "6,2 N:0.2", "6,3 N:20", "7,2 N:0.3", "7,3 N:1.23457e+06"}));
}

// Without a y column there are no pairs to write, so not even the title or an empty curve element
// appears, and the extent of 0 by 0 tells the caller that no cells were used.
TEST(GraphCurve, CurveWithoutYColumnWritesNothing)
{
    auto x = NumberColumn(1, u"x", {1});
    CRSGraphCurveData curve;
    curve.SetColumn(kSlotX, x.get(), 0);
    pugi::xml_document doc;
    pugi::xml_node graph = doc.append_child("graph");
    curve.WriteXml(graph, u"", u"");
    EXPECT_FALSE(graph.first_child());
    CellRecorder sheet;
    const SSheetExtent extent = curve.WriteCells(sheet, 0, 0, u"", u"");
    EXPECT_TRUE(sheet.cells.empty());
    EXPECT_EQ(extent.rows, 0);
    EXPECT_EQ(extent.columns, 0);
}

}  // namespace VESTRA_TEST_FILE
