// What the report-type base writes on a report's pages: the notices, the base page, the
// curves in the standard colours and symbols, and the validation question, over a
// sample whose report options hold the report types.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "reports/framework/ValidationCoverage.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphOverlayData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/reports/framework/NumberedReportType.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using sample_base_test::CTestSample;
using sample_base_test::SpecOf;

constexpr ReportID kValidation = 122;

// The validation report type as the framework sees it: it covers a set of numbers.
class CFakeValidation : public CTestReportType, public IValidationCoverage {
public:
    // Registers under the same constant that the tests select and look up, so the three cannot
    // drift apart.
    CFakeValidation() : CTestReportType(kValidation, false) {}
    bool IsSelected(std::uint16_t number) const override { return covered.count(number) != 0; }
    // Covers BET from the start; tests that need another answer replace the set.
    std::set<std::uint16_t> covered{103};
};

// A sample whose report options hold BET (103), Langmuir (104) and the validation report.
class CSampleWithValidation : public CTestSample {
public:
    using CTestSample::CTestSample;
    CReportOptionsBase* GetReportOptions() const override { return &options; }
    // The number must be one that the factories below create (103, 104 or 122), because the result
    // of the cast is dereferenced at once. The reference is not const, so tests can change a
    // type's answers in place.
    CTestReportType& Type(ReportID number) const
    {
        return *dynamic_cast<CTestReportType*>(options.GetReportList().GetById(number));
    }
    // Casting to a reference throws std::bad_cast if the type held under this number is not the
    // fake.
    CFakeValidation& Validation() const { return dynamic_cast<CFakeValidation&>(Type(kValidation)); }
    void Select(std::initializer_list<ReportID> numbers) const
    {
        for (ReportID number : numbers)
            options.AddSelectedReport(number);
    }

    // Mutable because const methods both hand out a pointer to it and add to its selection. The
    // order of the factories matches the numbers 103, 104 and 122.
    mutable CGasAdsReportOpt options{this, {
        [](CCoordSubset*) -> CReportTypeBase* { return new CTestReportType(103, true); },
        [](CCoordSubset*) -> CReportTypeBase* { return new CTestReportType(104, true); },
        [](CCoordSubset*) -> CReportTypeBase* { return new CFakeValidation; },
    }};
};

// Member order matters here: the sample needs the folder and the manager, and page comes from
// model. Destruction runs in reverse, so the isotherms, whose data points at the sample, go before
// it, and the folder goes last.
class ReportTypePages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The isotherm carries the sample's address, which gives a report type a way from the list
        // to the sample's options. A failure here keeps the test body from running.
        ASSERT_TRUE(isotherms.Insert(0, std::make_unique<GAD>(&sample, CTableReportList())));
    }
    CTestReportType& Bet() const { return sample.Type(103); }
    // Returns a marker text for a null item or one of another kind, so a wrong item appears as a
    // readable mismatch.
    std::u16string Text(CReportDataItemBase* item) const
    {
        auto* text = dynamic_cast<CReportTextData*>(item);
        return text != nullptr ? text->GetText().Text() : u"<not a text>";
    }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    CSampleWithValidation sample{manager, SpecOf(folder / "pages.SMP"), 4};
    GADList isotherms;
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
};

// Both kinds of notice must have the same place, alignment and font style, so the checks are kept
// in one spot.
void ExpectNoticeShape(const CReportTextData& notice)
{
    EXPECT_EQ(notice.GetRect(), (SReportRect{0, 0, 775, 25}));
    EXPECT_EQ(notice.GetAlignment(), kAlignCenter);
    EXPECT_EQ(notice.GetFont().styleIndex, 2);
}

}  // namespace

TEST_F(ReportTypePages, NotGeneratedNoticeOnlyWhenInitialisingFails)
{
    CReportTextData* before = page->AddTextItem();
    // On success the item passed in comes back unchanged, and the page still holds only that one
    // item.
    EXPECT_EQ(Bet().InitOrNotGenerated(isotherms, page, before), before);
    EXPECT_EQ(Bet().initCount, 1u);
    EXPECT_EQ(page->GetItems().GetCount(), 1u);

    Bet().initialises = false;
    // Runs once with a preceding item and once with none. The casts give both list elements the
    // same type, which the loop needs to deduce its range.
    for (CReportDataItemBase* after : {static_cast<CReportDataItemBase*>(before), static_cast<CReportDataItemBase*>(nullptr)}) {
        CReportDataItemBase* notice = Bet().InitOrNotGenerated(isotherms, page, after);
        // Must come before the dereference below: with a null after, this is also the check that a
        // notice was made at all.
        ASSERT_NE(notice, after);
        EXPECT_EQ(Text(notice), u"Test not generated.");
        ExpectNoticeShape(dynamic_cast<CReportTextData&>(*notice));
        if (after != nullptr) {
            // Link slot 0 names the item that the notice follows; with no such item the notice
            // must have no link at all.
            EXPECT_EQ(notice->GetLinkId(0), static_cast<std::int32_t>(before->GetId()));
            EXPECT_EQ(notice->GetLinkKind(0), 6u);
        } else {
            EXPECT_TRUE(notice->HasNoLinks());
        }
    }
}

TEST_F(ReportTypePages, ValidationNoticeNeedsEveryCondition)
{
    struct SCase {
        const char* what;
        std::vector<ReportID> selected;
        bool covered;
        bool checksFail;
        bool notice;
    };
    // The first case meets every condition, and each later one drops exactly one of them, so a
    // wrong result points at the condition that was ignored.
    const SCase cases[] = {
        {"all hold", {103, kValidation}, true, true, true},
        {"checks pass", {103, kValidation}, true, false, false},
        {"validation not selected", {103}, true, true, false},
        {"report not selected", {kValidation}, true, true, false},
        {"validation does not cover it", {103, kValidation}, false, true, false},
    };
    for (const SCase& c : cases) {
        // The sample lives through all the cases, so the selection of the previous one has to be
        // cleared first.
        sample.options.ClearSelection();
        for (ReportID number : c.selected)
            sample.Select({number});
        // The uncovered case covers 104 rather than nothing, which shows that the report's own
        // number is looked up.
        sample.Validation().covered = c.covered ? std::set<std::uint16_t>{103} : std::set<std::uint16_t>{104};
        Bet().checksFail = c.checksFail;
        // The table lists no numbers but 103 and 122, so a size of 2 means that both are selected.
        // The outcome of the checks plays no part: "checks pass" is still validated, yet gets no
        // notice.
        EXPECT_EQ(Bet().IsValidated(isotherms), c.covered && c.selected.size() == 2) << c.what;
        // With null as the preceding item, a null result means that no notice was added.
        CReportDataItemBase* notice = Bet().AddValidationNotice(isotherms, page, nullptr);
        EXPECT_EQ(notice != nullptr, c.notice) << c.what;
        if (notice != nullptr) {
            EXPECT_EQ(Text(notice), u"*** This report failed its validation checks ***");
            ExpectNoticeShape(dynamic_cast<CReportTextData&>(*notice));
            EXPECT_TRUE(notice->HasNoLinks());
        }
    }

    // A report type the sample's list does not hold is never validated.
    sample.Select({103, kValidation});
    // No factory makes number 105. It is covered and its checks fail, so neither of those can be
    // the reason for the answer false.
    CTestReportType stranger(105, true);
    sample.Validation().covered = {105};
    stranger.checksFail = true;
    EXPECT_FALSE(stranger.IsValidated(isotherms));
    EXPECT_EQ(stranger.AddValidationNotice(isotherms, page, nullptr), nullptr);
}

// Both reports are selected, 103 is covered by default and its checks fail, so the missing
// isotherm is all that stands in the way of a notice.
TEST_F(ReportTypePages, AnEmptyListHasNoFirstIsotherm)
{
    sample.Select({103, kValidation});
    Bet().checksFail = true;
    GADList empty;
    EXPECT_FALSE(Bet().IsValidated(empty));
    CReportTextData* before = page->AddTextItem();
    // Without a notice the preceding item is handed back, so a caller can go on linking from it.
    EXPECT_EQ(Bet().AddValidationNotice(empty, page, before), before);

    auto* table = dynamic_cast<CReportTableData*>(Bet().WritePage(0, model, page, empty, nullptr));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetColumnCount(), 1u);
    // The table is still written for an empty list, but its column holds just the blank first
    // cell; with an isotherm the sample's path follows as a second cell.
    EXPECT_EQ(table->GetColumn(0)->dataSetColumn->GetStrings(), std::vector<CStr>{CStr()});
}

TEST_F(ReportTypePages, BasePageNamesTheSampleFile)
{
    CReportTextData* before = page->AddTextItem();
    auto* table = dynamic_cast<CReportTableData*>(Bet().WritePage(2, model, page, isotherms, before));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTitle().Text(), u"Sample File");
    EXPECT_EQ(table->GetRect(), (SReportRect{75, 0, 775, 50}));
    EXPECT_EQ(table->GetOptions(), kTableShowTitle | kTableShowColumnTitles);
    // The table hangs below the preceding item by the same link slot and kind as the notices.
    EXPECT_EQ(table->GetLinkId(0), static_cast<std::int32_t>(before->GetId()));
    EXPECT_EQ(table->GetLinkKind(0), 6u);
    ASSERT_EQ(table->GetColumnCount(), 1u);
    const STableColumnInfo& column = *table->GetColumn(0);
    EXPECT_TRUE(column.title.IsEmpty());
    EXPECT_EQ(column.columnWidth, 500);
    EXPECT_EQ(column.flags & 0x06, 0x02);  // format bit 1 set, bit 2 clear
    EXPECT_EQ(column.dataSetColumn->GetStrings(),
              (std::vector<CStr>{CStr(), SpecOf(folder / "pages.SMP").GetFullPath()}));
}

TEST_F(ReportTypePages, CurvesTakeTheStandardColoursAndSymbols)
{
    // The expected look of one curve. In the cases, linked is left empty where second is false,
    // and is then not compared.
    struct SCurve {
        std::uint8_t symbol;
        std::uint32_t color;
        std::uint8_t drawMode;
    };
    struct SCase {
        const char* what;
        bool interactive;
        std::uint16_t index, mode, base;
        bool fitLine;
        SCurve first;
        bool second;
        SCurve linked;
        std::uint32_t fitColor;
    };
    // Without a fit line or a linked curve the draw mode is 3, otherwise 2. The muted colours
    // written out here turn a channel of 128 into 102 and one of 0 into 51, alike for the fit line
    // at index 3, the linked curve at index 5 and the overlay on base 1.
    const SCase cases[] = {
        {"index 0, mode 0", false, 0, 0, 0, false, {0, ColorWord(224, 0, 0), 3}, false, {}, 0},
        {"index 3, fit line", false, 3, 0, 0, true, {3, ColorWord(0, 128, 128), 2}, false, {}, ColorWord(51, 102, 102)},
        {"index 11", false, 11, 0, 0, false, {2, ColorWord(255, 255, 0), 3}, false, {}, 0},
        {"interactive mode 1, index 5", true, 5, 1, 0, false, {8, ColorWord(128, 128, 0), 2}, true,
         {2, ColorWord(102, 102, 51), 2}, 0},
        {"interactive mode 1, index 0", true, 0, 1, 0, false, {1, ColorWord(224, 0, 0), 2}, true,
         {0, ScaleColorSaturation(ColorWord(224, 0, 0), 0.4), 2}, 0},
        {"interactive mode 0, sample on base 4", true, 0, 0, 4, false, {4, ColorWord(128, 0, 128), 3}, false, {}, 0},
        {"interactive mode 0, overlay on base 0", true, 2, 0, 0, false, {9, ColorWord(128, 0, 128), 3}, false, {}, 0},
        {"interactive mode 0, overlay on base 1", true, 2, 0, 1, false, {9, ColorWord(102, 51, 102), 3}, false, {}, 0},
    };
    for (const SCase& c : cases) {
        // A new model for each case keeps the column count below from adding up over the cases.
        CReportModel curveModel;
        CReportGraphData* graph = curveModel.AddReportType(u"Graph")->AddGraphItem();
        // Has to be set before the curve is added, since the expected symbol depends on it: index
        // 0 gives symbol 0 in a plain report but 1 in interactive mode 1.
        Bet().SetInteractive(c.interactive);
        CRSGraphCurveData* curve =
            Bet().AddGraphCurve(*graph, curveModel, CStr(u"Sample"), 1, 2, c.index, c.mode, c.fitLine, c.base);
        ASSERT_NE(curve, nullptr) << c.what;
        EXPECT_EQ(curve->GetTitle().Text(), u"Sample") << c.what;
        EXPECT_EQ(curve->GetSymbol(), c.first.symbol) << c.what;
        EXPECT_EQ(curve->GetColor(), c.first.color) << c.what;
        EXPECT_EQ(curve->GetDrawMode(), c.first.drawMode) << c.what;
        EXPECT_EQ(curve->GetLineStyle(), 0u) << c.what;
        EXPECT_TRUE(curve->IsVisible()) << c.what;
        EXPECT_EQ(curve->GetAxisId(kSlotX), 1u) << c.what;
        EXPECT_EQ(curve->GetAxisId(kSlotY), 2u) << c.what;
        // Each curve brings one column for x and one for y: two for a lone curve, four with its
        // linked curve.
        EXPECT_EQ(curveModel.GetDataSetColumns().GetCount(), c.second ? 4u : 2u) << c.what;
        if (c.fitLine) {
            ASSERT_NE(curve->GetFitLine(), nullptr) << c.what;
            EXPECT_EQ(curve->GetFitLine()->color, c.fitColor) << c.what;
            EXPECT_EQ(curve->GetFitLine()->visible, 1) << c.what;
        } else {
            EXPECT_EQ(curve->GetFitLine(), nullptr) << c.what;
        }
        const CRSGraphCurveData* linked = curve->GetLinkedCurve();
        // Compares presence both ways, so an unexpected linked curve fails just as a missing one
        // does.
        ASSERT_EQ(linked != nullptr, c.second) << c.what;
        if (linked != nullptr) {
            EXPECT_EQ(linked->GetSymbol(), c.linked.symbol) << c.what;
            EXPECT_EQ(linked->GetColor(), c.linked.color) << c.what;
            EXPECT_EQ(linked->GetDrawMode(), c.linked.drawMode) << c.what;
            EXPECT_EQ(linked->GetTitle().Text(), u"Points not used") << c.what;
            EXPECT_EQ(linked->GetContinuation(), 1) << c.what;  // the marker flag
            EXPECT_TRUE(linked->IsVisible()) << c.what;
            EXPECT_EQ(linked->GetAxisId(kSlotY), 2u) << c.what;
        }
    }
    Bet().SetInteractive(false);
}

TEST_F(ReportTypePages, ReportPagesAndEditorPagesStayApart)
{
    // A window showing a report type as its document asks the section for editor
    // pages; the report run asks the report for its pages.
    Bet().pages = 3;
    // One object seen through three static types. The override in the test type answers for
    // CReportType and CReport with 3, while the function of the same name in CCoordSubset is a
    // separate one and still gives 0. Changing either signature so that they match would merge the
    // two answers.
    CReportType& type = Bet();
    EXPECT_EQ(type.GetPageCount(), 3);
    EXPECT_EQ(static_cast<CReport&>(type).GetPageCount(), 3);
    EXPECT_EQ(static_cast<CCoordSubset&>(type).GetPageCount(), 0);
}

}  // namespace VESTRA_TEST_FILE
