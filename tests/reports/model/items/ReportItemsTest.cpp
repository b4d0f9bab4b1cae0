// Report items and reports: geometry, links, ids, ordering and spreadsheet cells.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"

namespace VESTRA_TEST_FILE {

namespace {

// A report item of another kind, standing in for the table and graph items.
class StubItem : public CReportDataItemBase {
public:
    // The kind is free to choose, so sorting and cell output can be tested with items that are not
    // texts.
    explicit StubItem(EReportItemKind kind) : CReportDataItemBase(kind) {}
    // Reading and writing pass straight to the base class, so the stub stores nothing of its own.
    void Write(std::ostream& out) const override { CReportDataItemBase::Write(out); }
    bool Read(std::istream& in) override { return CReportDataItemBase::Read(in); }
};

// Keeps each text cell as "row,column:text" in the order of the calls, so one comparison checks
// both place and order.
class RecordingSheet : public CSheetWriter {
public:
    void PutText(int row, int column, const CStr& text) override
    {
        cells.push_back(std::to_string(row) + "," + std::to_string(column) + ":" + text.ToUtf8());
    }
    // Numbers are dropped, so a test using this sheet cannot tell whether any were written.
    void PutNumber(int, int, double) override {}
    std::vector<std::string> cells;
};

}  // namespace

TEST(ReportItems, NewItemDefaults)
{
    CReportTextData text;
    EXPECT_EQ(text.GetKind(), kItemText);
    EXPECT_EQ(text.GetFlags(), 0x0B);
    EXPECT_EQ(text.GetLinkMode(), 4u);
    EXPECT_EQ(text.GetSecondLinkMode(), 4u);
    EXPECT_TRUE(text.HasNoLinks());
    for (std::size_t slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(text.GetLinkId(slot), -1);
        EXPECT_EQ(text.GetLinkKind(slot), 0u);
        EXPECT_TRUE(text.GetLinkName(slot).IsEmpty());
    }
    // The default name is generated and differs from item to item, so only its presence can be
    // checked.
    EXPECT_FALSE(text.GetName().IsEmpty());
}

TEST(ReportItems, IdsAndDefaultNamesAreDistinct)
{
    std::vector<std::unique_ptr<CReportTextData>> items;
    std::set<std::uint32_t> ids;
    std::set<std::string> names;
    for (int i = 0; i < 50; ++i) {
        // The items stay alive until the end, so the ids are compared among items that exist
        // together. The sets drop repeats, which makes their size the number of distinct values.
        items.push_back(std::make_unique<CReportTextData>());
        ids.insert(items.back()->GetId());
        names.insert(items.back()->GetName().ToUtf8());
    }
    EXPECT_EQ(ids.size(), 50u);
    EXPECT_EQ(names.size(), 50u);
}

TEST(ReportItems, ResizeMoveAndSetRectKeepInclusiveEdges)
{
    CReportTextData text;
    text.SetRect({75, 0, 75, 0}, false);
    text.Resize(100, 50, false);
    // Right and bottom belong to the rectangle: 75 + 100 - 1 = 174 and 0 + 50 - 1 = 49. The width
    // is accordingly 174 - 75 + 1 = 100.
    EXPECT_EQ(text.GetRect(), (SReportRect{75, 0, 174, 49}));
    EXPECT_EQ(text.GetRect().Width(), 100);
    text.Move(10, 200, false);
    // Moving keeps the size, so the far edges follow as 10 + 99 = 109 and 200 + 49 = 249.
    EXPECT_EQ(text.GetRect(), (SReportRect{10, 200, 109, 249}));
}

TEST(ReportItems, LinkToFillsForwardAndBackSlotsOnce)
{
    CReportTextData a, b;
    a.SetName(u"A");
    b.SetName(u"B");
    // B follows A: B's slot 0 takes A's id, name and the kind, and A's slot 1 takes B's id and
    // name. The names are copied at this moment, which is why both are set first.
    b.LinkTo(&a, 12);
    EXPECT_EQ(b.GetLinkMode(), 1u);
    EXPECT_EQ(b.GetLinkId(0), static_cast<std::int32_t>(a.GetId()));
    EXPECT_EQ(b.GetLinkName(0), CStr(u"A"));
    EXPECT_EQ(b.GetLinkKind(0), 12u);
    EXPECT_EQ(a.GetLinkId(1), static_cast<std::int32_t>(b.GetId()));
    EXPECT_EQ(a.GetLinkName(1), CStr(u"B"));
    EXPECT_FALSE(a.HasNoLinks());

    a.LinkTo(&b, 6);  // B follows A already: nothing changes
    // Refusing the second link keeps two items from following each other in a circle.
    EXPECT_EQ(a.GetLinkId(0), -1);
    EXPECT_EQ(a.GetLinkMode(), 4u);

    CReportTextData c;
    c.LinkTo(&a, 0);  // A's back link is taken: it stays B's
    EXPECT_EQ(a.GetLinkId(1), static_cast<std::int32_t>(b.GetId()));
    // Neither null nor the item itself is a valid target. Both calls leave the link to A as it is,
    // even though A's back slot belongs to B.
    c.LinkTo(nullptr, 0);
    c.LinkTo(&c, 0);
    EXPECT_EQ(c.GetLinkId(0), static_cast<std::int32_t>(a.GetId()));
}

TEST(ReportItems, SortPutsHeadersFirstThenByTopKeepingOrder)
{
    CReportTypeData report(u"R");
    auto add = [&](EReportItemKind kind, std::int32_t top, const char16_t* name) {
        auto* item = new StubItem(kind);
        item->SetRect({0, top, 10, top + 10}, false);
        report.GetItems().Append(item, CStr(name), true);
    };
    // The tops are 300, 0, 100 and 100. Table and graph are level, so they must stay in the order
    // they were added.
    add(kItemText, 300, u"text");
    add(kItemHeader, 0, u"header");
    add(kItemTable, 100, u"table");
    add(kItemGraph, 100, u"graph");
    report.SortItems();
    std::vector<std::u16string> order;
    for (const CReportItemNode& node : report.GetItems())
        order.push_back(node.GetKey().Text());
    EXPECT_EQ(order, (std::vector<std::u16string>{u"header", u"table", u"graph", u"text"}));
}

TEST(ReportItems, WriteCellsStacksTextItemsInPageOrder)
{
    CReportTypeData report(u"R");
    // The lower text is added first, so rows that followed the order of adding would come out
    // reversed.
    CReportTextData* lower = report.AddTextItem();
    lower->SetRect({0, 200, 10, 210}, false);
    lower->SetText(u"second");
    CReportTextData* upper = report.AddTextItem();
    upper->SetRect({0, 100, 10, 110}, false);
    upper->SetText(u"first");
    // The graph has no text to give and must not take up a row either; the extent below stays at
    // two rows.
    report.GetItems().Append(new StubItem(kItemGraph), u"graph", true);  // writes no cells

    RecordingSheet sheet;
    const SSheetExtent used = report.WriteCells(sheet);
    EXPECT_EQ(sheet.cells, (std::vector<std::string>{"0,0:first", "1,0:second"}));
    EXPECT_EQ(used.rows, 2);
    EXPECT_EQ(used.columns, 1);
}

// All five named kinds give an item of that kind. A number outside them gives null, which lets
// whoever reads a kind from a file refuse it.
TEST(ReportItems, CreateItemKnowsTextAndRefusesOtherKinds)
{
    EXPECT_EQ(CReportTypeData::CreateItem(kItemText)->GetKind(), kItemText);
    for (std::uint32_t kind : {kItemTable, kItemGraph, kItemImage, kItemHeader}) {
        const auto item = CReportTypeData::CreateItem(kind);
        ASSERT_NE(item, nullptr) << kind;
        EXPECT_EQ(item->GetKind(), kind);
    }
    EXPECT_EQ(CReportTypeData::CreateItem(5), nullptr);
    EXPECT_EQ(CReportTypeData::CreateItem(0xFFFFFFFF), nullptr);
}

TEST(ReportItems, ItemsAreKeyedByTheirNameWhenAdded)
{
    CReportTypeData report(u"R");
    CReportTextData* text = report.AddTextItem();
    // A copy taken before the rename. The list keeps this key, so a renamed item is still found
    // under its first name.
    const CStr key = text->GetName();
    text->SetName(u"renamed");
    EXPECT_EQ(report.GetItems().begin()->GetKey(), key);
    EXPECT_EQ(report.GetItems().begin()->GetObject(), text);
}

// A repeated name is numbered from 2 on, so no report replaces another; the numbers
// go to the first free one.
TEST(ReportModel, RepeatedNamesAreNumberedAndReportsAreRemovedByPointer)
{
    CReportModel model;
    CReportTypeData* first = model.AddReportType(u"A");
    model.AddReportType(u"B");
    CReportTypeData* second = model.AddReportType(u"A");
    CReportTypeData* third = model.AddReportType(u"A");
    model.AddReportType(u"A (2)");
    std::vector<std::string> names;
    for (const CReportTypeNode& node : model.GetReportTypes())
        names.push_back(node.GetKey().ToUtf8() + "=" + node.GetObject()->GetName().ToUtf8());
    // The second "A" becomes "A (2)"; the third finds that taken and becomes "A (3)". The request
    // for "A (2)" itself is a repeat as well and is numbered as a whole, giving "A (2) (2)". Key
    // and name agree in each case.
    EXPECT_EQ(names, (std::vector<std::string>{"A=A", "B=B", "A (2)=A (2)", "A (3)=A (3)", "A (2) (2)=A (2) (2)"}));
    EXPECT_EQ(model.FindReportType(u"A"), first);
    EXPECT_EQ(model.FindReportType(u"A (2)"), second);
    EXPECT_EQ(model.FindReportType(u"A (3)"), third);

    // It has the name of a report in the model but is not in the list. Nothing is removed, because
    // reports are matched by pointer and not by name.
    CReportTypeData stranger(u"B");
    model.RemoveReportType(&stranger);
    model.RemoveReportType(nullptr);
    EXPECT_EQ(model.GetReportTypes().GetCount(), 5u);
    model.RemoveReportType(second);
    EXPECT_EQ(model.GetReportTypes().GetCount(), 4u);
    // The removed report is looked up by name, since its pointer should not be used any more.
    EXPECT_EQ(model.FindReportType(u"A (2)"), nullptr);
    // The freed number is taken again.
    EXPECT_EQ(model.AddReportType(u"A")->GetName().ToUtf8(), "A (2)");
}

TEST(ReportModel, ReportAtAnIndexFollowsTheListAndIsNullPastIt)
{
    CReportModel model;
    EXPECT_EQ(model.GetReportTypeAt(0), nullptr);
    CReportTypeData* a = model.AddReportType(u"A");
    CReportTypeData* b = model.AddReportType(u"B");
    // Index 2 is the first one past the end of a list of two.
    const struct {
        std::size_t index;
        CReportTypeData* report;
    } cases[] = {{0, a}, {1, b}, {2, nullptr}, {1000, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(model.GetReportTypeAt(c.index), c.report) << c.index;
    model.RemoveReportType(a);
    // Later reports move up when one is removed, so an index must not be kept across a removal.
    EXPECT_EQ(model.GetReportTypeAt(0), b);
}

TEST(ReportModel, FlagsStartClear)
{
    CReportModel model;
    EXPECT_FALSE(model.WarnOnReportFile());
    EXPECT_FALSE(model.IsSampleReport());
    model.SetSampleReport();
    EXPECT_TRUE(model.IsSampleReport());
}

TEST(ReportItems, AFailedReportReadLeavesTheReportAsItWas)
{
    CReportTypeData source(u"S");
    source.SetTitle(u"source");
    source.AddTextItem()->SetText(u"one");
    source.AddTextItem()->SetText(u"two");
    std::ostringstream out;
    // Written without magic or record header; Read below takes the same bare form.
    source.Write(out);
    const std::string bytes = out.str();

    CReportTypeData target(u"T");
    target.SetTitle(u"target");
    target.AddTextItem();
    // The missing 10 bytes belong to the second item. Name, title and first item can be read
    // before the failure shows, so the target may take nothing over until the whole report has
    // been read.
    std::istringstream cut(bytes.substr(0, bytes.size() - 10));
    EXPECT_FALSE(target.Read(cut));
    EXPECT_EQ(target.GetName(), CStr(u"T"));
    EXPECT_EQ(target.GetTitle(), CStr(u"target"));
    EXPECT_EQ(target.GetItems().GetCount(), 1u);

    std::istringstream whole(bytes);
    ASSERT_TRUE(target.Read(whole));
    EXPECT_EQ(target.GetName(), CStr(u"S"));
    // Two items and not three: a read that succeeds replaces the item the target had.
    EXPECT_EQ(target.GetItems().GetCount(), 2u);
}

}  // namespace VESTRA_TEST_FILE
