// The service-test document: run-file names (with the wrap that searches again), the
// set-up copy, saving in the running test's mode, and the reports of a run.
#include <algorithm>
#include <fstream>

#include "core/text/Format.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportTextData.h"

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrReportOpt.h"
#include "service/document/ScrSampleInfo.h"
#include "service/reports/ScrRpt.h"
#include "service/reports/ScrRptList.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrCollectedData.h"
#include "tests/service/document/ScrDocumentFixture.h"
#include "tests/service/rows/ScrRowsFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_document;

namespace {

// Creates a one-byte file, enough to occupy a run-file name and too little to be a subset file.
// The stream is a temporary, so the file is closed when the statement ends.
void Touch(const std::filesystem::path& path)
{
    std::ofstream(path) << "x";
}

// A report whose output and check results the test sets.
class CFakeReport : public CScrRpt {
public:
    // Each entry of flags becomes one check result, and output decides what HasOutput answers.
    // Both are independent of enabled, so a test can combine a selected report with missing
    // output.
    CFakeReport(std::u16string name, bool enabled, std::vector<std::uint32_t> flags, bool output = true)
        : m_name(std::move(name)), m_enabled(enabled), m_flags(std::move(flags)), m_output(output)
    {
    }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream& in) override { return StreamOk(in); }
    std::uint16_t WriteBody(std::ostream& out) const override { return StreamOk(out); }
    // Adds nothing and hands back the previous item, so the chain of items continues unchanged.
    // Generate does the same, which leaves the tables made by the document itself as the ones to
    // compare.
    CReportDataItemBase* AddToReport(CReportModel&, CReportTypeData&, CReportDataItemBase* previous) const override
    {
        return previous;
    }
    std::unique_ptr<CScrRpt> Clone() const override { return std::make_unique<CFakeReport>(*this); }
    std::uint16_t GetKind() const override { return kLog; }
    CStr GetName() const override { return CStr(m_name); }
    bool IsEnabled() const override { return m_enabled; }
    // Only the low byte counts: 1 switches the report on, 0x100 leaves it off.
    void SetEnabled(std::uint32_t enabled) override { m_enabled = (enabled & 0xFF) != 0; }
    CReportDataItemBase* Generate(const SScrRptOutput& output) const override { return output.previous; }
    bool HasOutput(const CScrCollectedData*) const override { return m_output; }
    // Ignores the collected data and numbers its values from 1, so {kPass, kOut1} gives "value 1"
    // passed and "value 2" outside its limits.
    SScrRptStatusList CollectStatus(const CRecordingRegistry*, CScrCollectedData*) const override
    {
        SScrRptStatusList list{CStr(m_name), {}};
        int n = 0;
        for (std::uint32_t flags : m_flags)
            list.statuses.push_back(SScrRptStatus{CStr::FromUtf8("value " + std::to_string(++n)), flags});
        return list;
    }

private:
    std::u16string m_name;
    bool m_enabled;
    std::vector<std::uint32_t> m_flags;
    bool m_output;
};

// Short names for the tables below. The flags are bits and can be combined in one value; 0 means
// that none is set.
constexpr std::uint32_t kPass = SScrRptStatus::kPassed;
constexpr std::uint32_t kOut1 = SScrRptStatus::kOutsideLimits1;
constexpr std::uint32_t kOut2 = SScrRptStatus::kOutsideLimits2;
constexpr std::uint32_t kErr = SScrRptStatus::kError;

std::vector<std::u16string> TypeNames(const CReportModel& model)
{
    std::vector<std::u16string> names;
    for (const auto& node : model.GetReportTypes())
        names.push_back(node.GetObject()->GetName().Text());
    return names;
}

// Every parameter table of a report type, in the order they were added.
std::vector<std::pair<std::u16string, TextRows>> TablesOf(const CReportTypeData& report)
{
    // Tables without usable columns are kept with an empty row list, so a table that is just a
    // title still shows up in the comparison.
    std::vector<std::pair<std::u16string, TextRows>> tables;
    for (const auto& node : report.GetItems())
        if (const auto* table = dynamic_cast<const CReportTableData*>(node.GetObject()))
            tables.emplace_back(table->GetTitle().Text(), ParamRows(table));
    return tables;
}

}  // namespace

// ---- Run-file names -----------------------------------------------------------------------------

class ScrRunFileNameTest : public ScrDocumentTest {
protected:
    // The counter goes in as the first number to try and comes back as the number used. The folder
    // is passed with its closing slash, and only the file name is returned.
    CStr NameFor(CScrSample& document, std::uint16_t& counter, const char16_t* serial)
    {
        CFileSpec spec;
        document.MakeFileName(spec, &counter, CStr(serial), CStr::FromUtf8(folder.Path().string() + "/"));
        return spec.GetFileName();
    }
    std::unique_ptr<CScrSample> Template()
    {
        auto document = Document("template.SVT");
        document->GetSampleInfo()->m_codeText = CStr(u"AB");
        return document;
    }
};

// The name is the code, the first four characters of the serial number and the counter in five
// digits: AB + 1234 + 00007. A name that is free at once raises no message.
TEST_F(ScrRunFileNameTest, CodeSerialAndCounterMakeTheName)
{
    auto document = Template();
    std::uint16_t counter = 7;
    EXPECT_EQ(NameFor(*document, counter, u"12345678"), CStr(u"AB123400007.SVT"));
    counter = 0;
    EXPECT_EQ(NameFor(*document, counter, u"DEMO4850"), CStr(u"ABDEMO00000.SVT"));
    EXPECT_TRUE(messages.shown->empty());
}

// 7 and 8 are taken, so 9 is used and written back to the counter.
TEST_F(ScrRunFileNameTest, TakenNamesMoveTheCounterOn)
{
    auto document = Template();
    Touch(folder.Path() / "AB123400007.SVT");
    Touch(folder.Path() / "AB123400008.SVT");
    std::uint16_t counter = 7;
    EXPECT_EQ(NameFor(*document, counter, u"12345678"), CStr(u"AB123400009.SVT"));
    EXPECT_EQ(counter, 9);
}

TEST_F(ScrRunFileNameTest, AfterTheWrapTheSearchStartsAgainAtZero)
{
    auto document = Template();
    // 59999 is the last number before the wrap. With it and 0 and 1 taken, the search passes the
    // end, starts at zero and stops at 2.
    for (const char* name : {"AB123459999.SVT", "AB123400000.SVT", "AB123400001.SVT"})
        Touch(folder.Path() / name);
    std::uint16_t counter = 59999;
    EXPECT_EQ(NameFor(*document, counter, u"12345678"), CStr(u"AB123400002.SVT"));
    EXPECT_EQ(counter, 2);
    // The message names the file finally chosen, not the one where the search began. Its expected
    // text is built from the same resource, so a change of wording does not break the test.
    EXPECT_TRUE(messages.Saw(CStr(LoadFormat(2392) % CStr(u"AB123400002.SVT").ToWide()).ToUtf8()));
    // A counter already at the limit wraps the same way.
    counter = CScrSample::kNameCounterLimit;
    EXPECT_EQ(NameFor(*document, counter, u"12345678"), CStr(u"AB123400002.SVT"));
}

// ---- Set-up copy and saving --------------------------------------------------------------------------

TEST_F(ScrDocumentTest, CopySetupOnlyIntoASampleWithoutData)
{
    {
        // The inner block closes the source document before its file is read for the copy.
        auto source = Document("source.SVT");
        source->GetAnalysisCond()->SetName(CStr(u"Leak"));
        source->GetSampleInfo()->SetDescription(1, CStr(u"From the source"));
        ASSERT_TRUE(source->Save(CFileSpec()));
    }
    auto target = Document("target.SVT");
    // State 1 is a sample with data and state 8 one without, so the same copy is first refused and
    // then made.
    target->SetState(1);
    EXPECT_FALSE(target->CopySetupFrom(SpecOf("source.SVT")));
    // The default name is still there: a refused copy changes nothing.
    EXPECT_EQ(target->GetAnalysisCond()->GetName(), CStr(u"Script Test Conditions"));
    target->SetState(8);
    EXPECT_TRUE(target->CopySetupFrom(SpecOf("source.SVT")));
    EXPECT_EQ(target->GetAnalysisCond()->GetName(), CStr(u"Leak"));
    EXPECT_EQ(target->GetSampleInfo()->GetDescription(1), CStr(u"From the source"));
    // The target would accept a copy in this state, so the refusal comes from the missing file.
    EXPECT_FALSE(target->CopySetupFrom(SpecOf("missing.SVT")));
}

TEST_F(ScrDocumentTest, TheRunningModeSavesOnlyTheRowsAndTheWindowSeesThem)
{
    {
        // Leaves a complete file with the default condition name, which the last check expects to
        // find unchanged.
        auto made = Document("run.SVT");
        ASSERT_TRUE(made->Save(CFileSpec()));
    }
    auto shown = Document("run.SVT", 4);
    ASSERT_TRUE(shown->IsOpen());
    // The window lets the running test take the file.
    shown->SetReleased(true);
    auto running = Document("run.SVT", 5);
    ASSERT_TRUE(running->IsOpen());
    running->GetAnalysisCond()->SetName(CStr(u"Not saved"));
    // The change of name and the three rows are made in the same document, so a single save shows
    // which of them mode 5 writes.
    scr_rows::AddRows(*running->GetScrCollectedData(), 0, 2, 3);
    ASSERT_TRUE(running->Save(CFileSpec()));
    // The window's document sees the rows without being opened again.
    EXPECT_EQ(shown->GetScrCollectedData()->GetTable(0).GetTotalRows(), 3u);
    // Both documents are closed first, so the next one shows what really reached the file.
    running.reset();
    shown.reset();
    auto again = Document("run.SVT", 3);
    EXPECT_EQ(again->GetAnalysisCond()->GetName(), CStr(u"Script Test Conditions"));
    EXPECT_EQ(again->GetScrCollectedData()->GetTable(0).GetTotalRows(), 3u);
}

TEST_F(ScrDocumentTest, AFileThatIsNoSubsetFileDoesNotOpenAndSaysSo)
{
    Touch(folder.Path() / "junk.SVT");
    auto document = Document("junk.SVT", 3);
    EXPECT_FALSE(document->IsOpen());
    EXPECT_FALSE(messages.shown->empty());
    // Read back to show that the failed opening left the content alone.
    std::ifstream kept(folder.Path() / "junk.SVT");
    std::string content;
    kept >> content;
    EXPECT_EQ(content, "x");
}

// A file of random bytes held by nobody is damaged, in whatever mode it is opened: said once
// (the document's maker and its caller both ask), never "open for editing elsewhere", and the
// file keeps every byte.
TEST_F(ScrDocumentTest, AFileOfRandomBytesIsDamagedOnceAndNotOpenElsewhere)
{
    std::string bytes(30000, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. The unsigned
    // arithmetic wraps by definition, and the top byte is taken because the low bits of such a
    // generator repeat after a short cycle.
    std::uint32_t seed = 2026;
    for (char& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<char>(seed >> 24);
    }
    std::ofstream(folder.Path() / "k-rand.SVT", std::ios::binary) << bytes;
    // The whole message is compared, path and reason included, so a different reason for the
    // failure would not pass.
    const std::string damaged =
        CStr(LoadFormat(36502) % SpecOf("k-rand.SVT").GetFullPath().ToWide() % CStr(36503u).ToWide()).ToUtf8();
    for (const int mode : {3, 4, 5, 10}) {
        SCOPED_TRACE(mode);
        // Cleared for each mode, so the single message expected below belongs to this opening.
        messages.shown->clear();
        auto document = Document("k-rand.SVT", mode);
        EXPECT_FALSE(document->IsOpen());
        // Making the document has already reported the failure. This second request must not add
        // another message.
        document->ReportOpenFailure();
        EXPECT_EQ(*messages.shown, std::vector<std::string>{damaged});
    }
    std::ifstream kept(folder.Path() / "k-rand.SVT", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), bytes);
}

// ---- Reports ----------------------------------------------------------------------------------------

struct SReportCase {
    const char* what;
    std::vector<CFakeReport> reports;
    std::vector<std::u16string> types;
    // Tables of the check report (title and rows), when there is one.
    std::vector<std::pair<std::u16string, TextRows>> checkTables;
};

TEST_F(ScrDocumentTest, ReportsOfARun)
{
    const std::u16string results = CStr(2711).Text();
    const std::u16string allPassed = CStr(2712).Text();
    // The check report comes first and has no number; the others carry their place in the list,
    // counted from 1 with unselected reports included, so C keeps 3 while B is off. If everything
    // passed, one row says so. Otherwise each report gets its own table: a value outside both
    // limits is named as such even with the error bit set, and a value with no flags gets no row,
    // so six values give five.
    const SReportCase cases[] = {
        {"nothing selected with output", {CFakeReport(u"A", false, {kOut1}), CFakeReport(u"B", true, {kOut1}, false)}, {}, {}},
        {"two passed", {CFakeReport(u"A", true, {kPass}), CFakeReport(u"B", true, {kPass, kPass})},
         {CStr(2710).Text(), u"A - 1", u"B - 2"}, {{results, {{u"", allPassed}}}}},
        {"failures",
         {CFakeReport(u"A", true, {kPass}), CFakeReport(u"B", false, {kOut1}),
          CFakeReport(u"C", true, {kPass, kOut1 | kOut2 | kErr, kErr, kOut2, kOut1, 0})},
         {CStr(2710).Text(), u"A - 1", u"C - 3"},
         {{results, {}},
          {u"A", {{u"", allPassed}}},
          {u"C",
           {{u"value 1:", CStr(2713).Text()},
            {u"value 2:", CStr(2716).Text()},
            {u"value 3:", CStr(2717).Text()},
            {u"value 4:", CStr(2715).Text()},
            {u"value 5:", CStr(2714).Text()}}}}},
    };
    for (const SReportCase& c : cases) {
        auto document = Document("reports.SVT");
        CScrRptList& list = document->GetScrReportOpt()->GetList();
        // A new document may bring reports of its own. Clearing the list makes the numbers in the
        // expected names start with the first fake report.
        list.Clear();
        for (const CFakeReport& report : c.reports) {
            // The case stays untouched because the list is given a clone. Inserting at the current
            // count appends it, so the order of the case is the order of the list.
            std::unique_ptr<CScrRpt> copy = report.Clone();
            list.InsertAt(copy, list.GetCount());
        }
        CReportModel model;
        document->GenerateReports(model);
        EXPECT_EQ(TypeNames(model), c.types) << c.what;
        // Without output there is no check report, and the list of report types is empty, so its
        // first element must not be read.
        if (c.checkTables.empty())
            continue;
        const CReportTypeData* check = model.GetReportTypes().begin()->GetObject();
        EXPECT_EQ(TablesOf(*check), c.checkTables) << c.what;
    }
}

TEST_F(ScrDocumentTest, OnlyTheFirstReportOfTheListCarriesTheComment)
{
    auto document = Document("comment.SVT");
    document->GetSampleInfo()->m_comment = CStr(u"Checked by Ann");
    CScrRptList& list = document->GetScrReportOpt()->GetList();
    // A holds the first place in the list but is switched off. The comment belongs to that place
    // and does not move on to B, the first report actually generated, so both remarks are expected
    // to be empty.
    for (const CFakeReport& report : {CFakeReport(u"A", false, {}), CFakeReport(u"B", true, {}),
                                      CFakeReport(u"C", true, {})}) {
        std::unique_ptr<CScrRpt> copy = report.Clone();
        list.InsertAt(copy, list.GetCount());
    }
    CReportModel model;
    document->GenerateReports(model);
    ASSERT_EQ(TypeNames(model), (std::vector<std::u16string>{u"B - 2", u"C - 3"}));
    for (const auto& node : model.GetReportTypes()) {
        const auto* header = dynamic_cast<const CReportHeaderData*>(node.GetObject()->GetHeader());
        ASSERT_NE(header, nullptr);
        EXPECT_TRUE(header->GetRemark()->GetText().IsEmpty());
    }
}

TEST_F(ScrDocumentTest, TheSummaryOfASampleWithoutDataHasNoCollectedDataTable)
{
    auto document = Document("summary.SVT");
    std::vector<std::size_t> counts;
    // The sample without data comes first, so counts[0] is the number of tables without a run and
    // counts[1] the number with one.
    for (std::uint16_t state : {8, 1}) {
        document->SetState(state);
        // A fresh model for each state keeps the tables of the first round out of the second
        // count.
        CReportModel model;
        document->AddSummaryReport(model);
        ASSERT_EQ(TypeNames(model).size(), 1u);
        const auto tables = TablesOf(*model.GetReportTypes().begin()->GetObject());
        ASSERT_FALSE(tables.empty());
        // The leading table is the same in both states, so the additional one comes somewhere
        // after it.
        EXPECT_EQ(tables.front().first, CStr(1821).Text());
        counts.push_back(tables.size());
    }
    // The run's instrument and times: the one table a sample with data adds.
    EXPECT_EQ(counts[1], counts[0] + 1);
}

}  // namespace VESTRA_TEST_FILE
