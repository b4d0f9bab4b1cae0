// A service-test file open twice: in a window (mode 4) and in the running test
// (mode 5). The window reads the log and the rows the running test saves, its views are
// told, and the window's own save keeps the running test's log and rows in the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sample/log/SampleLog.h"
#include "service/rows/ScrCollTableData.h"
#include "storage/hub/BaseRequest.h"
#include "storage/hub/CodeRequest.h"
#include "tests/sample/log/SampleLogTestSupport.h"
#include "tests/service/document/ScrDocumentFixture.h"
#include "tests/service/rows/ScrRowsFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_document;
using sample_log_test::CRecordingObserver;
using sample_log_test::CRecordingView;
using sample_log_test::Stamp;

namespace {

std::vector<std::string> TextsOf(const CSampleLog& log)
{
    std::vector<std::string> texts;
    for (const CSampleLogItem& item : log.GetEntries())
        texts.push_back(item.GetText().ToUtf8());
    return texts;
}

class ScrSampleSharingTest : public ScrDocumentTest {
protected:
    // A saved file, shown in a window that lets the running test take it.
    void OpenWindowAndRun(const std::string& name)
    {
        {
            auto made = Document(name);
            ASSERT_TRUE(made->Save(CFileSpec()));
        }
        shown = Document(name, 4);
        ASSERT_TRUE(shown->IsOpen());
        shown->SetReleased(true);
        running = Document(name, 5);
        ASSERT_TRUE(running->IsOpen());
        ASSERT_EQ(running->GetFileMode(), 5);
    }

    std::unique_ptr<CScrSample> shown;
    std::unique_ptr<CScrSample> running;
};

}  // namespace

TEST_F(ScrSampleSharingTest, WindowShowsTheLogAndRowsTheRunningTestSaves)
{
    OpenWindowAndRun("live.SVT");
    CSampleLog& log = *shown->GetSampleLog();
    std::vector<int> calls;
    CRecordingObserver reportView(calls, 1);
    CRecordingView list;
    log.AddObserver(&reportView);
    log.SetView(&list);
    std::vector<std::string> rowsTold;
    scr_rows::CTableObserver graph(rowsTold, "graph");
    shown->GetScrCollectedData()->GetTable(0).AddObserver(&graph);

    running->AddLogEntry(Stamp(1), CStr(u"Service test started"));
    scr_rows::AddRows(*running->GetScrCollectedData(), 0, 2, 3);
    EXPECT_TRUE(log.GetEntries().empty());
    ASSERT_TRUE(running->Save(CFileSpec()));

    EXPECT_EQ(TextsOf(log), (std::vector<std::string>{"Service test started"}));
    EXPECT_EQ(calls, (std::vector<int>{1}));
    ASSERT_EQ(list.lines.size(), 1u);
    EXPECT_EQ(list.lines[0], SampleLogLine(Stamp(1), CStr(u"Service test started")));
    EXPECT_EQ(rowsTold, (std::vector<std::string>{"graph"}));
    EXPECT_EQ(shown->GetScrCollectedData()->GetTable(0).GetTotalRows(), 3u);

    // The next entry comes on top of the list; the list is not filled twice.
    running->AddLogEntry(Stamp(2), CStr(u"Service test finished"));
    ASSERT_TRUE(running->Save(CFileSpec()));
    EXPECT_EQ(TextsOf(log), (std::vector<std::string>{"Service test started", "Service test finished"}));
    ASSERT_EQ(list.lines.size(), 2u);
    EXPECT_EQ(list.lines[0], SampleLogLine(Stamp(2), CStr(u"Service test finished")));
    log.SetView(nullptr);
    log.RemoveObserver(&reportView);
    shown->GetScrCollectedData()->GetTable(0).RemoveObserver(&graph);
}

TEST_F(ScrSampleSharingTest, WindowsSaveKeepsTheRunningTestsLogAndRows)
{
    OpenWindowAndRun("saved.SVT");
    running->AddLogEntry(Stamp(1), CStr(u"Service test started"));
    scr_rows::AddRows(*running->GetScrCollectedData(), 0, 2, 3);
    ASSERT_TRUE(running->Save(CFileSpec()));

    // The window changes its description and saves while the test runs: the running
    // test refuses the log and the rows, so the window takes the file's copies.
    shown->GetSampleInfo()->SetDescription(1, CStr(u"Pump-down check"));
    shown->GetSampleLog()->AddEntry(Stamp(3), CStr(u"Typed in the window"));
    ASSERT_TRUE(shown->Save(CFileSpec()));
    EXPECT_EQ(TextsOf(*shown->GetSampleLog()), (std::vector<std::string>{"Service test started"}));

    running->AddLogEntry(Stamp(4), CStr(u"Service test finished"));
    scr_rows::AddRows(*running->GetScrCollectedData(), 0, 2, 2, 3);
    ASSERT_TRUE(running->Save(CFileSpec()));
    running.reset();
    shown.reset();

    auto again = Document("saved.SVT", 3);
    EXPECT_EQ(again->GetSampleInfo()->GetDescription(1), CStr(u"Pump-down check"));
    EXPECT_EQ(TextsOf(*again->GetSampleLog()),
              (std::vector<std::string>{"Service test started", "Service test finished"}));
    EXPECT_EQ(again->GetScrCollectedData()->GetTable(0).GetTotalRows(), 5u);
}

TEST_F(ScrSampleSharingTest, WindowSavedAfterTheRunEndedKeepsTheRunsLog)
{
    OpenWindowAndRun("ended.SVT");
    running->AddLogEntry(Stamp(1), CStr(u"Service test started"));
    scr_rows::AddRows(*running->GetScrCollectedData(), 0, 2, 4);
    ASSERT_TRUE(running->Save(CFileSpec()));
    running->AddLogEntry(Stamp(2), CStr(u"Service test finished"));
    ASSERT_TRUE(running->Save(CFileSpec()));
    running.reset();

    // The window stayed open through the run; the user saves it afterwards.
    shown->GetSampleInfo()->SetDescription(2, CStr(u"Checked"));
    ASSERT_TRUE(shown->Save(CFileSpec()));
    shown.reset();

    auto again = Document("ended.SVT", 3);
    EXPECT_EQ(again->GetSampleInfo()->GetDescription(2), CStr(u"Checked"));
    EXPECT_EQ(TextsOf(*again->GetSampleLog()),
              (std::vector<std::string>{"Service test started", "Service test finished"}));
    EXPECT_EQ(again->GetScrCollectedData()->GetTable(0).GetTotalRows(), 4u);
}

TEST_F(ScrSampleSharingTest, LogAnswersASecondReaderByTheDocumentsMode)
{
    {
        auto made = Document("modes.SVT");
        ASSERT_TRUE(made->Save(CFileSpec()));
    }
    struct SCase {
        int mode;
        int answer;
    };
    for (const SCase c : {SCase{3, CBaseVXI::kAgree}, SCase{4, CBaseVXI::kRefuse}, SCase{5, CBaseVXI::kRefuse},
                          SCase{8, CBaseVXI::kRefuse}, SCase{10, CBaseVXI::kRefuse}}) {
        SCOPED_TRACE(c.mode);
        auto document = Document("modes.SVT", c.mode);
        ASSERT_EQ(document->GetFileMode(), c.mode);
        const CSampleLog& log = *document->GetSampleLog();
        ASSERT_EQ(log.GetCode(), SHubCode(CSampleLog::kBlockId, SpecOf("modes.SVT").GetFullPath()));
        // The log the reader would write: its request 7 reaches the document's log.
        CSampleLog reader(&manager);
        ASSERT_FALSE(manager.AcquireCode(&reader, CSampleLog::kBlockId, log.GetCode().name, 1).IsNull());
        CodeRequest request(0, CSampleLog::kBeforeLogWriteRequest);
        EXPECT_EQ(manager.Request(&reader, log.GetCode(), request), c.answer);
    }
}

}  // namespace VESTRA_TEST_FILE
