// Report output of sample documents: titles, messages 2201, 2203 and 1568, the wait
// cursor, the deletion of every document the entry points open or are handed, the
// title item, and the XML export beside the sample.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/options/OptionFlags.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "sample/base/SampleReports.h"
#include "sample/base/SampleShellHooks.h"
#include "storage/attributes/FileAttr.h"
#include "storage/cache/CacheHooks.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/sections/DocumentTypes.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace sample_base_test;

namespace {

// The sample factory stays registered after the first test and captures nothing, so it reaches the
// running test's counters through this pointer. The fixture sets it on construction and clears it
// on destruction.
SCounters* g_counters = nullptr;

// The hooks, the report output and option 8 are set outside the fixture object, so the constructor
// installs them and the destructor takes them back. Tests then judge an entry point by three
// traces: the counters, the cursor sum and the model left in output.
class CSampleReportsTest : public ::testing::Test {
protected:
    CSampleReportsTest()
    {
        // Registering is done once per process. Later fixtures find the type registered and keep
        // the first factory, which is why that factory must not capture a fixture.
        if (!IsDocumentTypeRegistered(kTestSampleType))
            RegisterDocumentType(
                kTestSampleType,
                [](CFileManager& manager, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
                    return std::make_unique<CTestSample>(manager, spec, mode, g_counters);
                },
                4);
        g_counters = &counters;
        // Steps are summed, so 0 at the end means that the waits begun were also ended. The
        // separate change count tells that case from a cursor that was never touched.
        SetWaitCursorHook([this](int step) {
            cursor += step;
            ++cursorChanges;
        });
        SSampleShellHooks hooks;
        hooks.isShownModified = [this](const CFileSpec&) { return shownModified; };
        SetSampleShellHooks(std::move(hooks));
        // Takes the place of showing the report: the finished model is kept for the test and
        // success is returned. The destination and the file are ignored here.
        SetSampleReportOutput([this](std::shared_ptr<CReportModel> model, CReportDest*, const CFileSpec&) {
            output = std::move(model);
            return true;
        });
        ClearOption(8);
    }
    // The hooks and the output function hold this fixture's address, so they are emptied before
    // its members go. A later call through them would otherwise reach a dead object.
    ~CSampleReportsTest() override
    {
        g_counters = nullptr;
        SetWaitCursorHook({});
        SetSampleShellHooks({});
        SetSampleReportOutput({});
        ClearOption(8);
    }

    CFileSpec File(const std::string& name) const { return SpecOf(folder / name); }
    // Builds the sample directly, past the registered factory, but hands it the same counters.
    // Deletions therefore add up in one place whichever way the sample was made.
    std::unique_ptr<CTestSample> Sample(const std::string& name, int mode = 3)
    {
        return std::make_unique<CTestSample>(manager, File(name), mode, &counters);
    }
    // The sample is closed when this function returns, so the test can open the file anew. Its
    // deletion is counted too, which is why tests that expect an exact count reset the counters
    // afterwards.
    CFileSpec SavedSample(const std::string& name)
    {
        auto sample = Sample(name, 4);
        EXPECT_NE(sample->Save(CFileSpec::Empty()), 0);
        return File(name);
    }

    // Declared first and so destroyed last: the folder is still there while the manager and the
    // kept report model are torn down.
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    CMessageCatcher messages;
    SCounters counters;
    int cursor = 0;
    int cursorChanges = 0;
    bool shownModified = false;
    std::shared_ptr<CReportModel> output;
};

}  // namespace

TEST_F(CSampleReportsTest, EveryPathDeletesTheDocumentAndRestoresTheCursor)
{
    SavedSample("a.SMP");
    counters = {};
    // The rows stop the run at successive points: the selection is declined, zero reports are
    // selected, zero are generated, and finally two come out. Only the middle two end with a
    // message.
    struct Case {
        const char* name;
        bool ask;
        bool select;
        int selected;
        int generated;
        const char* message;
        bool outputs;
    } const cases[] = {
        {"cancelled", true, false, 1, 1, nullptr, false},
        {"nothing selected", false, true, 0, 1, "No report is selected for a.SMP", false},
        {"empty result", true, true, 2, 0, "No report could be generated for", false},
        {"output", true, true, 2, 2, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown->clear();
        output.reset();
        auto sample = Sample("a.SMP");
        sample->selectAnswer = c.select;
        sample->selectedReports = c.selected;
        sample->generatedReports = c.generated;
        // Deletions accumulate over the rows, so each row is measured against the count just
        // before its call.
        const int destroyedBefore = counters.destroyed;
        // Ownership moves into the call. The test has no sample left to delete, so the one extra
        // deletion must come from the entry point itself.
        ShowSampleReports(std::move(sample), nullptr, c.ask);
        EXPECT_EQ(counters.destroyed, destroyedBefore + 1);
        EXPECT_EQ(cursor, 0);
        // The wait cursor may appear only once there is something to generate. "cancelled" and
        // "nothing selected" must leave the count at 0, while "empty result" has two selected
        // reports and does show it.
        EXPECT_EQ(cursorChanges > 0, c.select && c.selected > 0);
        cursorChanges = 0;
        if (c.message)
            EXPECT_TRUE(messages.Saw(c.message));
        else
            EXPECT_TRUE(messages.shown->empty());
        EXPECT_EQ(output != nullptr, c.outputs);
    }
}

// Only a report for the screen may stop its run to ask the user (a script's approval).
TEST_F(CSampleReportsTest, OnlyAReportForTheScreenMayAsk)
{
    SavedSample("a.SMP");
    // The first row passes no destination at all, which has to count as the screen. Its
    // destination value of 0 is never seen by the call.
    struct Case {
        bool hasDestination;
        std::uint16_t destination;
        bool mayAsk;
    } const cases[] = {
        {false, 0, true},
        {true, kDestinationScreen, true},
        {true, kDestinationPrinter, false},
        {true, kDestinationFile, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        output.reset();
        auto sample = Sample("a.SMP");
        sample->selectedReports = 1;
        sample->generatedReports = 1;
        CReportDest destination;
        destination.SetDestination(c.destination);
        ShowSampleReports(std::move(sample), c.hasDestination ? &destination : nullptr, false);
        // Stops the test here if no report came out, since the next line reads the model.
        ASSERT_NE(output, nullptr);
        EXPECT_EQ(output->MayAskUser(), c.mayAsk);
    }
}

TEST_F(CSampleReportsTest, OpenAndShowDeletesWhatItOpened)
{
    SavedSample("a.SMP");
    std::ofstream(folder / "junk.SMP") << "not a subset file";
    // Making the file has already deleted one sample. With the count back at 0, the 1 expected
    // below belongs to OpenAndShowSampleReports alone.
    counters = {};
    OpenAndShowSampleReports(manager, File("a.SMP"), nullptr, false);
    EXPECT_EQ(counters.destroyed, 1);
    ASSERT_TRUE(output);
    EXPECT_NE(output->GetTitle().Find(CStr(u"a.SMP")), -1);

    messages.shown->clear();
    OpenAndShowSampleReports(manager, File("junk.SMP"), nullptr, false);
    EXPECT_TRUE(messages.Saw("junk.SMP is not a sample file"));
    // Still 1 from the first call: the file that is no subset file led to no further counted
    // deletion.
    EXPECT_EQ(counters.destroyed, 1);
}

TEST_F(CSampleReportsTest, UnsettledSamplesGetTheProvisionalTitleUnderOptionEight)
{
    const CFileSpec file = SavedSample("a.SMP");
    const CStr path = file.GetCompactPath(54);
    // The provisional title needs option 8 and, besides it, either a shown modification or state
    // 2. Row one has both of these without the option and keeps the ordinary title; row three has
    // only the modification, row four only the state.
    struct Case {
        bool option;
        bool modified;
        const char16_t* state;
        bool provisional;
    } const cases[] = {
        {false, true, u"2", false},
        {true, false, u"8", false},
        {true, true, u"8", true},
        {true, false, u"2", true},
    };
    for (const Case& c : cases) {
        c.option ? SetOption(8) : ClearOption(8);
        shownModified = c.modified;
        auto sample = Sample("a.SMP", 4);
        // Written straight into the open file's header, because the title is chosen from what the
        // file holds while the report is made. Each row sets its own text, so nothing depends on
        // the row before.
        sample->GetFile()->SetAttribute(FileAttrId::Status, CStr(c.state));
        output.reset();
        ShowSampleReports(std::move(sample), nullptr, false);
        ASSERT_TRUE(output);
        // The title is one of two numbered texts followed by the shortened path. Row four, with
        // option 8 and state 2, gives text 2657 plus the path and also sets both flags checked
        // below.
        EXPECT_EQ(output->GetTitle(), CStr(c.provisional ? 2657u : 2656u) + path);
        EXPECT_EQ(output->WarnOnReportFile(), c.provisional);
        EXPECT_EQ(output->IsSampleReport(), c.provisional);
    }
}

TEST_F(CSampleReportsTest, TitleItem)
{
    CReportModel model;
    CReportTypeData* report = model.AddReportType(CStr(u"r"));
    CReportTextData* first = AddReportTitleItem(2436, report, nullptr);
    // Passing the first item as the predecessor covers the call for a title that follows another
    // item; the first call covers the start of a report.
    CReportTextData* second = AddReportTitleItem(2436, report, first);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetFont().height, 18);
    EXPECT_NE(first->GetFont().effects & kFontBold, 0);
    EXPECT_EQ(first->GetFont().useDefaultStyle, 0);
    EXPECT_EQ(first->GetRect().left, 30);
    EXPECT_EQ(first->GetRect().right, 775);
    EXPECT_EQ(first->GetRect().bottom, 20);
    EXPECT_EQ(first->GetText(), CStr(2436u));
}

TEST_F(CSampleReportsTest, ExportWritesTheXmlBesideTheSample)
{
    SavedSample("a.SMP");
    counters = {};
    ASSERT_TRUE(ExportSampleFileAsXml(manager, File("a.SMP")));
    EXPECT_EQ(counters.destroyed, 1);
    // The export's name is the sample's with the extension replaced, a.SMP to a.xml. Reading in
    // binary keeps the comparison exact to the byte.
    std::ifstream in(folder / "a.xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "<sample/>");
}

TEST_F(CSampleReportsTest, FailedExportLeavesNothingHalfWritten)
{
    SavedSample("a.SMP");
    // A folder where the export goes: the rename over it fails.
    std::filesystem::create_directory(folder / "a.xml");
    // The file inside shows afterwards that the folder was neither emptied nor replaced by the
    // failed export.
    std::ofstream(folder / "a.xml" / "kept") << "kept";
    EXPECT_FALSE(ExportSampleFileAsXml(manager, File("a.SMP")));
    EXPECT_TRUE(messages.Saw("could not be written"));
    EXPECT_TRUE(std::filesystem::exists(folder / "a.xml" / "kept"));
    int entries = 0;
    // The conditional applies to the whole chain of ||, so the sample, the a.xml folder and an
    // entry with the stem ORXDIR add 0. Any other name, such as a leftover temporary file, adds 1
    // and fails the check.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        entries += entry.path().extension() == ".SMP" || entry.path().filename() == "a.xml" ||
                           entry.path().stem() == "ORXDIR" ? 0 : 1;
    EXPECT_EQ(entries, 0);  // no temporary file left behind
}

TEST_F(CSampleReportsTest, PrintMakesOneReportTitledWithTheFileName)
{
    SavedSample("a.SMP");
    auto sample = Sample("a.SMP");
    // Unlike the Show functions, Print is called on a sample that the test goes on owning.
    sample->Print(nullptr);
    ASSERT_TRUE(output);
    EXPECT_EQ(output->GetTitle(), CStr(u"Contents of a.SMP"));
    // One report type is expected, and it carries the same text as the model's title, so it can be
    // found by that text.
    ASSERT_EQ(output->GetReportTypes().GetCount(), 1u);
    EXPECT_TRUE(output->FindReportType(CStr(u"Contents of a.SMP")));
}

}  // namespace VESTRA_TEST_FILE
