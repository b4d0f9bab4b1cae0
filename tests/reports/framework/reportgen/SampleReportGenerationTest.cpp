// A sample's report run over fake report types that write down what they are asked: the
// calling order, which reports run, the pages and their titles, the error page, the wait
// cursor, a header that cannot be made, and the provisional header title.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/options/OptionFlags.h"
#include "reports/framework/reportgen/SampleReportGeneration.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "sample/document/GasAdsReportGen.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/SampleReportWriter.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/cache/CacheHooks.h"
#include "tests/reports/framework/reportgen/RecordingReportType.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using Strings = std::vector<std::string>;

// Report types answer available under this program option, unavailable under the other.
constexpr std::uint32_t kAvailable = 27;
constexpr std::uint32_t kUnavailable = 26;

// A report-list entry that is no report type of the framework.
class CForeignReportType : public CReportTypeBase {
public:
    explicit CForeignReportType(std::uint16_t number) : CReportTypeBase(nullptr, kAvailable), m_number(number) {}
    std::uint16_t GetReportNumber() const override { return m_number; }
    CStr GetReportName() const override { return CStr(u"Foreign"); }
    std::uint16_t GetBlockId() const override { return m_number; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
    CStr GetTypeName() const override { return CStr(u"CForeignReportType"); }
    CStr GetOptionsTitle() const override { return CStr(u"Foreign"); }
    bool CanEdit() const override { return false; }
    int GetPageCount() const override { return 1; }

private:
    std::uint16_t m_number;
};

class SampleReportGeneration : public sample_document_test::SampleDocumentTest {
protected:
    SampleReportGeneration()
    {
        SetOption(static_cast<int>(kAvailable));
        ClearOption(static_cast<int>(kUnavailable));
        SetSampleReportWriter(&WriteSampleReports);
        SetWaitCursorHook([this](int step) { log->push_back("cursor " + std::to_string(step)); });
        sample = CreateGasAdsSample(Manager(), Spec("s.SMP"), 4);
        options().GetReportList().Clear();
        options().SetTitleText(CStr(u"My title"));
        options().SetTitleShown(false);
    }
    ~SampleReportGeneration() override
    {
        PageHeaderMakerSeam() = {};
        SetWaitCursorHook({});
        SetSampleReportWriter({});
        ClearOption(static_cast<int>(kAvailable));
    }

    CGasAdsReportOpt& options() { return *sample->GetReportOptions(); }

    // Appends the report type to the sample's list and selects it.
    CRecordingReportType* Offer(SRecordingReport report)
    {
        if (report.option == 0)
            report.option = kAvailable;
        auto* type = new CRecordingReportType(report, log);
        EXPECT_TRUE(options().GetReportList().Add(type));
        options().AddSelectedReport(report.number);
        return type;
    }

    void Generate() { CGasAdsReportGen run(*sample, &model); }

    Strings PageNames() const
    {
        Strings names;
        for (const CReportTypeNode& node : model.GetReportTypes())
            names.push_back(node.GetObject()->GetName().ToUtf8());
        return names;
    }

    // The pages' headers' titles, "(hidden)" after a title that is not shown.
    Strings HeaderTitles() const
    {
        Strings titles;
        for (const CReportTypeNode& node : model.GetReportTypes()) {
            const auto* header = dynamic_cast<const CReportHeaderData*>(node.GetObject()->GetHeader());
            titles.push_back(header ? header->GetTitleItem()->GetText().ToUtf8() + (header->IsTitleShown() ? "" : " (hidden)")
                                    : "no header");
        }
        return titles;
    }

    Strings Writes() const
    {
        Strings writes;
        for (const std::string& call : *log)
            if (call.rfind("write", 0) == 0)
                writes.push_back(call);
        return writes;
    }

    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::unique_ptr<CGasAdsSample> sample;
    CReportModel model;
};

// Every report is counted and initialised before anything is written; a report without
// pages gets its error line, one that failed writes one page under its own title; the
// wait cursor spans the page writing and is taken back.
TEST_F(SampleReportGeneration, CallingOrder)
{
    CRecordingReportType* first = Offer({5001, u"A", 2, true});
    Offer({5002, u"B", 0, true});
    Offer({5003, u"C", 3, false});
    Generate();

    const Strings expected{"count A",   "init A",           "count B",   "init B",
                           "count C",   "init C",           "pages A",   "pages B",
                           "pages C",   "cursor 1",         "pages A",   "title A 0",
                           "write A 0 on A", "title A 1",   "write A 1 on A - 2", "pages B",
                           "write C 0 on C", "cursor -1"};
    EXPECT_EQ(*log, expected);
    EXPECT_EQ(first->initCount, 1u);  // the sample's isotherm alone
    EXPECT_EQ(PageNames(), (Strings{"Error Report", "A", "A - 2", "C"}));
    const CDataSetColumn* errors = model.FindDataSetColumn(48000);
    ASSERT_NE(errors, nullptr);
    Strings lines;
    for (const CStr& line : errors->GetStrings())
        lines.push_back(line.ToUtf8());
    EXPECT_EQ(lines, Strings{"Report not generated:  B has nothing to print."});
}

TEST_F(SampleReportGeneration, WhichReportsRunAndTheirPages)
{
    struct SCase {
        const char* what;
        std::vector<SRecordingReport> reports;
        bool foreignSecond;
        Strings pages;
    } const cases[] = {
        {"nothing selected", {}, false, {}},
        {"three pages", {{5001, u"T", 3, true}}, false, {"T", "T - 2", "T - 3"}},
        {"one title twice", {{5001, u"B", 1, true}, {5002, u"B", 1, true}}, false, {"B", "B (2)"}},
        {"middle one unavailable",
         {{5001, u"A", 1, true}, {5002, u"X", 1, true, kUnavailable}, {5003, u"C", 1, true}},
         false,
         {"A", "C"}},
        {"not a report type of the framework", {{5001, u"A", 1, true}, {5003, u"C", 1, true}}, true, {"A", "C"}},
        {"failed with three pages", {{5001, u"F", 3, false}}, false, {"F"}},
        {"no pages", {{5001, u"E", 0, true}}, false, {"Error Report"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        options().GetReportList().Clear();
        options().ClearSelection();
        model.GetReportTypes().RemoveAll();
        model.GetDataSetColumns().RemoveAll();
        for (std::size_t i = 0; i < c.reports.size(); ++i) {
            Offer(c.reports[i]);
            if (c.foreignSecond && i == 0) {
                options().GetReportList().Add(new CForeignReportType(5002));
                options().AddSelectedReport(5002);
            }
        }
        Generate();
        EXPECT_EQ(PageNames(), c.pages);
    }
}

// Without a model the run builds its list of isotherms and asks no report anything.
TEST_F(SampleReportGeneration, WithoutAModelNoReportIsAsked)
{
    Offer({5001, u"A", 1, true});
    CGasAdsReportGen run(*sample);
    EXPECT_EQ(run.GetCount(), 1);
    EXPECT_TRUE(log->empty());
}

TEST_F(SampleReportGeneration, TheSampleDocumentRunsTheGenerator)
{
    Offer({5001, u"A", 1, true});
    sample->GenerateReports(model);
    EXPECT_EQ(PageNames(), Strings{"A"});
    SetSampleReportWriter({});
    CReportModel untouched;
    sample->GenerateReports(untouched);
    EXPECT_TRUE(untouched.GetReportTypes().IsEmpty());
}

// The error page comes first, its errors in the order found: the missing overlay file
// while the list was built, then the report without pages.
TEST_F(SampleReportGeneration, ErrorPage)
{
    options().GetOverlays().SetFile(0, CStr(u"gone.SMP"));
    Offer({5001, u"A", 1, true});
    Offer({5002, u"E", 0, true});
    Generate();
    ASSERT_EQ(PageNames(), (Strings{"Error Report", "A"}));
    const CReportTypeData& page = *model.GetReportTypes().begin()->GetObject();
    ASSERT_EQ(page.GetItems().GetCount(), 2u);
    auto item = page.GetItems().begin();
    EXPECT_NE(dynamic_cast<CReportHeaderData*>(item->GetObject()), nullptr);
    const auto* table = dynamic_cast<const CReportTableData*>((++item)->GetObject());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTitle().ToUtf8(), "Errors");
    const SReportRect rect = table->GetRect();
    EXPECT_EQ((std::vector<int>{rect.left, rect.top, rect.right, rect.bottom}), (std::vector<int>{75, 0, 775, 50}));
    EXPECT_TRUE(table->HasNoLinks());
    EXPECT_EQ(table->GetOptions() & (kTableShowColumnTitles | kTableOptionBit1 | kTableOptionBit2), 0);
    ASSERT_EQ(table->GetColumnCount(), 1u);
    const STableColumnInfo& column = *table->GetColumn(0);
    EXPECT_EQ(column.dataSetColumnId, 48000);
    EXPECT_EQ(column.title.ToUtf8(), "");
    EXPECT_EQ(column.columnWidth, 500);
    EXPECT_EQ(column.flags & 0x06, 0);
    ASSERT_NE(column.dataSetColumn, nullptr);
    Strings lines;
    for (const CStr& line : column.dataSetColumn->GetStrings())
        lines.push_back(line.ToUtf8());
    EXPECT_EQ(lines, (Strings{"The overlay file " + (program / "gone.SMP").string() + " does not exist.",
                              "Report not generated:  E has nothing to print."}));
}

// A report whose run failed (its own first page lists why) is named on the sample's
// error page too, with its errors, so that a reader of the first page sees every failure.
TEST_F(SampleReportGeneration, FailedReportsAreListedOnTheErrorPage)
{
    Offer({5001, u"A", 1, true});
    Offer({5002, u"DFT Pore Size", 1, true, 0, {u"Sample isotherm", u"No DFT model is chosen."}});
    Generate();
    ASSERT_EQ(PageNames(), (Strings{"Error Report", "A", "DFT Pore Size"}));
    const CReportTypeData& page = *model.GetReportTypes().begin()->GetObject();
    auto item = page.GetItems().begin();
    const auto* table = dynamic_cast<const CReportTableData*>((++item)->GetObject());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetColumnCount(), 1u);
    Strings lines;
    for (const CStr& line : table->GetColumn(0)->dataSetColumn->GetStrings())
        lines.push_back(line.ToUtf8());
    EXPECT_EQ(lines, (Strings{"DFT Pore Size could not be calculated:\nSample isotherm\nNo DFT model is chosen."}));
}

// A header that cannot be made stops the whole run; what was written stays, and the wait
// cursor is taken back.
TEST_F(SampleReportGeneration, AHeaderThatCannotBeMadeStopsTheRun)
{
    struct SCase {
        const char* what;
        const char* refusedPage;
        Strings pages;
        Strings writes;
        Strings cursor;
    } const cases[] = {
        {"a report page", "B", {"Error Report", "A", "B"}, {"write A 0 on A"}, {"cursor 1", "cursor -1"}},
        {"the error page", "Error Report", {"Error Report"}, {}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        options().GetReportList().Clear();
        options().ClearSelection();
        model.GetReportTypes().RemoveAll();
        log->clear();
        Offer({5001, u"A", 1, true});
        Offer({5002, u"B", 1, true});
        Offer({5003, u"C", 1, true});
        Offer({5004, u"E", 0, true});
        const std::string refused = c.refusedPage;
        PageHeaderMakerSeam() = [refused](CReportTypeData& page) {
            return page.GetName().ToUtf8() == refused ? nullptr : page.AddHeaderItem();
        };
        Generate();
        EXPECT_EQ(PageNames(), c.pages);
        EXPECT_EQ(Writes(), c.writes);
        Strings cursor;
        for (const std::string& call : *log)
            if (call.rfind("cursor", 0) == 0)
                cursor.push_back(call);
        EXPECT_EQ(cursor, c.cursor);
    }
}

// A provisional run's report pages show the provisional title whatever the options say;
// the error page and a settled run's pages show the options' title and switch.
TEST_F(SampleReportGeneration, ProvisionalRunsTitleTheirPages)
{
    Offer({5001, u"A", 1, true});
    Offer({5002, u"E", 0, true});
    Generate();
    EXPECT_EQ(HeaderTitles(), (Strings{"My title (hidden)", "My title (hidden)"}));

    model.GetReportTypes().RemoveAll();
    model.SetSampleReport(true);
    Generate();
    EXPECT_EQ(HeaderTitles(), (Strings{"My title (hidden)", "Provisional: My title"}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
