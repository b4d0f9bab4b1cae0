// The sample-log and options reports (names, pages, run) and the member descriptions of
// the sample-log, options, reference-isotherm and validation reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "core/options/OptionFlags.h"
#include "reports/framework/ReportTypeTexts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/micropore/ManuIsothermReport.h"
#include "reports/micropore/OptionsReportType.h"
#include "reports/micropore/ReportsMicroporeLibrary.h"
#include "reports/micropore/SmpLogReportType.h"
#include "reports/micropore/ValidationReportType.h"
#include "sample/log/SampleLog.h"
#include "tests/reports/micropore/IsothermSampleFixture.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace isotherm_test;

class SampleReports : public IsothermRun {
protected:
    // Options are global, so the accounts mode must not reach the next test. The destructor runs
    // even when an ASSERT ends the test early.
    ~SampleReports() override { ClearOption(kUserAccountsOption); }
};

std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }

}  // namespace

TEST_F(SampleReports, TheSampleLogIsNamedByTheAccountsMode)
{
    // Created once, before the mode changes: the name has to be looked up at each call, not fixed
    // when the report is built.
    CSmpLogReportType log(nullptr, 0);
    for (bool accounts : {false, true}) {
        SCOPED_TRACE(accounts);
        if (accounts)
            SetOption(kUserAccountsOption);
        else
            ClearOption(kUserAccountsOption);
        const CStr name(accounts ? 3711u : 3313u);
        EXPECT_EQ(log.GetReportName(), name);
        EXPECT_EQ(log.GetName(), name);
        EXPECT_EQ(log.GetPageTitle(0), name);
        EXPECT_EQ(log.GetOptionsTitle(), name);
    }
    COptionsReportType options(nullptr, 0);
    EXPECT_EQ(options.GetReportName(), CStr(6202u));
    EXPECT_EQ(options.GetPageTitle(0), CStr(6202u));
    EXPECT_EQ(options.GetOptionsTitle(), CStr(3039u));
    EXPECT_EQ(options.GetTypeName().ToUtf8(), "OptionsReportType");
    EXPECT_EQ(log.GetTypeName().ToUtf8(), "SmpLogReportType");
    EXPECT_FALSE(log.HasOptions());
    EXPECT_FALSE(options.HasOptions());
}

TEST_F(SampleReports, ThePageFlagDecidesThePage)
{
    CSmpLogReportType log(nullptr, 0);
    COptionsReportType options(nullptr, 0);
    // Both reports go through the common base class, so the page rule and the empty-list error are
    // checked for each of them.
    for (CPageFlagReportType* report : std::vector<CPageFlagReportType*>{&log, &options}) {
        EXPECT_EQ(report->GetPageCount(), 1);
        report->SetPageFlag(0);
        EXPECT_EQ(report->GetPageCount(), 0);
        // Every nonzero flag means one page, negative values included.
        report->SetPageFlag(-3);
        EXPECT_EQ(report->GetPageCount(), 1);
        GADList empty;
        // An empty list must fail the run with exactly one message, recognised by its leading
        // number.
        EXPECT_FALSE(report->DoInitReport(empty, 0));
        ASSERT_EQ(report->GetErrorCount(), 1u);
        EXPECT_EQ(report->GetErrors()[0].ToUtf8().rfind("1001-", 0), 0u);
    }
}

TEST_F(SampleReports, TheSampleLogPageIsTheSamplesLog)
{
    CSampleWithIsotherm& sample = AddIsotherm(TwoBranches(), 4);
    ASSERT_NE(sample.GetSampleLog(), nullptr);
    // The entries go in before the page is written, and the table must list them in this order.
    sample.GetSampleLog()->AddEntry(CTimeStamp(), CStr(u"first entry"));
    sample.GetSampleLog()->AddEntry(CTimeStamp(), CStr(u"second entry"));
    CSmpLogReportType log(nullptr, 0);
    ASSERT_TRUE(log.DoInitReport(list, 1));
    table_read_back::SReportPage page;
    // Stands for an item already on the page. WritePage takes the item to write after and returns
    // the last one it wrote, so a new table has to come back here.
    CReportTableData* before = page.page->AddTableItem();
    CReportDataItemBase* last = log.WritePage(0, page.model, page.page, list, before);
    auto* table = dynamic_cast<CReportTableData*>(last);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTitle(), CStr(3313u));
    const std::vector<std::vector<std::string>> columns = table_read_back::Columns(*table);
    ASSERT_EQ(columns.size(), 3u);
    // The third column holds the entry texts.
    EXPECT_EQ(columns[2], (std::vector<std::string>{"first entry", "second entry"}));

    // An isotherm without a sample has no log: nothing is written.
    GADList bare;
    CTableReportList none;
    bare.Insert(0, std::make_unique<GAD>(nullptr, none));
    // Getting the same item back is how the caller learns that nothing was added.
    EXPECT_EQ(log.WritePage(0, page.model, page.page, bare, before), before);
}

TEST_F(SampleReports, TheOptionsPageWaitsForTheSamplesSettingsListing)
{
    AddIsotherm(TwoBranches(), 4);
    COptionsReportType options(nullptr, 0);
    ASSERT_TRUE(options.DoInitReport(list, 1));
    table_read_back::SReportPage page;
    // No item was passed in, so null means that nothing was written; the empty item list confirms
    // it. The run itself succeeds, so a caller must cope with a page that stays empty.
    EXPECT_EQ(options.WritePage(0, page.model, page.page, list, nullptr), nullptr);
    EXPECT_TRUE(page.page->GetItems().IsEmpty());
}

TEST(SampleReportDescriptions, MembersAndTheirNames)
{
    RegisterReportsMicroporeLibrary();
    const CStr pages(NReportTypeTexts::kReportPages);

    // The description is a tree: one group labelled as the report pages, holding the page flag. A
    // member's value is the raw number as text, and its display is the wording shown for it.
    const NMeta::STypeValue log = NMeta::DescribeValueTree(CSmpLogReportType(nullptr, 0));
    ASSERT_EQ(log.members.size(), 1u);
    EXPECT_EQ(log.members[0].label, pages);
    ASSERT_EQ(log.members[0].members.size(), 1u);
    EXPECT_EQ(log.members[0].members[0].label, CStr(3567u));
    EXPECT_EQ(log.members[0].members[0].value, CStr(u"1"));
    EXPECT_EQ(log.members[0].members[0].display, CStr(1480u));

    COptionsReportType options(nullptr, 0);
    // Switched off to see the other wording: text 1481 for 0, where the log above gave 1480 for 1.
    options.SetPageFlag(0);
    const NMeta::STypeValue listing = NMeta::DescribeValueTree(options);
    ASSERT_EQ(listing.members.size(), 1u);
    ASSERT_EQ(listing.members[0].members.size(), 1u);
    EXPECT_EQ(listing.members[0].members[0].label, CStr(3567u));
    EXPECT_EQ(listing.members[0].members[0].display, CStr(1481u));
    // A value outside the enumeration gets the fallback text 3433 instead of failing; the other
    // two enumerations are checked for the same below.
    EXPECT_EQ(GetOptionsReportText(static_cast<OptionsReportEnum>(1)), CStr(3433u));

    const NMeta::STypeValue reference = NMeta::DescribeValueTree(CManuIsothermReport(nullptr, 0));
    ASSERT_EQ(reference.members.size(), 3u);
    EXPECT_EQ(reference.members[0].label, pages);
    ASSERT_EQ(reference.members[0].members.size(), 4u);
    // The defaults of a new report: the third graph alone is shown, in line with the one page that
    // a fresh report gives.
    const char* shown[] = {"0", "0", "1", "0"};
    for (int k = 0; k < 4; ++k) {
        // The four members share one label and differ by a number counted from 1, so index 2 reads
        // as (3).
        EXPECT_EQ(reference.members[0].members[k].label.ToUtf8(), Text(3465) + " (" + std::to_string(k + 1) + ")");
        EXPECT_EQ(reference.members[0].members[k].value.ToUtf8(), shown[k]);
    }
    // There are four graphs, 0 to 3, so 4 is the first value outside the range.
    EXPECT_EQ(GetManufactIsoText(static_cast<EManufactIso>(4)), CStr(3433u));
    EXPECT_EQ(reference.members[1].label.ToUtf8(), Text(33000) + " (" + Text(33001) + ")");
    EXPECT_EQ(reference.members[1].value, CStr(u"1"));
    EXPECT_EQ(reference.members[2].label.ToUtf8(), Text(33002) + " (" + Text(3641) + ")");
    // The reference quantity of 400 is described without decimals.
    EXPECT_EQ(reference.members[2].value, CStr(u"400"));

    const NMeta::STypeValue validation = NMeta::DescribeValueTree(CValidationReportType(nullptr, 0));
    ASSERT_EQ(validation.members.size(), 1u);
    ASSERT_EQ(validation.members[0].members.size(), 22u);
    // Labels are consecutive texts, 3400 to 3421, in the order of the selections. A selection
    // inserted in the middle would shift the labels of those after it.
    for (unsigned int k = 0; k < 22; ++k)
        EXPECT_EQ(validation.members[0].members[k].label, CStr(3400u + k)) << k;
    // Index 2 is one of the two selections on by default, and index 4 is the first one after them
    // that is off.
    EXPECT_EQ(validation.members[0].members[2].value, CStr(u"1"));
    EXPECT_EQ(validation.members[0].members[4].value, CStr(u"0"));
    EXPECT_EQ(GetValidationSelText(CValidationReportType::SelCount), CStr(3433u));
}

}  // namespace VESTRA_TEST_FILE
