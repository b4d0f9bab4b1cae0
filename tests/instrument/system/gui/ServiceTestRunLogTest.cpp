// A service test's log items from the analyser: the run state links its file's sample log
// and script to the unit's log monitor on the script channel (the analyser's own text
// formatter), so that an item of the run lands once in the file's log with the step text
// of the file's script; after the run's end the monitor holds no link, and items that
// still come are the run's: they go to its file's log (or, with the file gone, to the
// unit's log), never to the analysis ports' logs, which the operation channel set and the
// run left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "instrument/channels/CommOperation.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/ScriptLogItemText.h"
#include "instrument/texts/AnalyserLogTexts.h"
#include "sample/log/SampleLog.h"
#include "sample/ports/OperationSamplesData.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/editing/unit/ScrLogMonitor.h"
#include "scripts/steps/AnlStep.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/gui/ServiceTestAnalysisState.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/instrument/link/SentMessages.h"
#include "tests/service/document/ScrDocumentFixture.h"
#include "tests/service/gui/ScrRunFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using scrrun_test::Put16;

// A log item as the analyser sends it: size 16 (no arguments), its number, elapsed 0,
// the code, the destination flags, the kind and the 16-bit value (step or port).
std::vector<std::uint8_t> LogItem(std::uint16_t number, std::uint16_t kind, std::uint16_t code,
                                  std::uint16_t flags, std::uint16_t value)
{
    std::vector<std::uint8_t> bytes(16, 0);
    Put16(bytes, 0, 16);
    Put16(bytes, 2, number);
    Put16(bytes, 8, code);
    Put16(bytes, 10, flags);
    Put16(bytes, 12, kind);
    Put16(bytes, 14, value);
    return bytes;
}

std::vector<std::string> Texts(const CSampleLog& log)
{
    std::vector<std::string> texts;
    for (const CSampleLogItem& item : log.GetEntries()) texts.push_back(item.GetText().ToUtf8());
    return texts;
}

class ServiceTestRunLogTest : public scr_document::ScrDocumentTest {
protected:
    ServiceTestRunLogTest()
    {
        scrrun_test::g_now = 1000;
        RegisterAnalyserLogTexts();
        // Other suites of this program clear the document types.
        CScrSample::RegisterFileTypes(kAnalyserKind);
        samples->SetFileManager(&manager);
        // The unit's set-up: the monitor is the channel's, and the operation channel tells
        // it the analysis ports' sample logs.
        channel.SetRunWatch(monitor.get());
        operation.AddPortLogWatch(monitor.get());
        monitor->Attach();
    }
    ~ServiceTestRunLogTest() override
    {
        state.reset();
        operation.RemovePortLogWatch(monitor.get());
        channel.SetRunWatch(nullptr);
        monitor.reset();
    }

    // A service-test file with a comment and a wait step, on port 0 of the run.
    void RunFile()
    {
        WriteTwoStepFile("run.SVT");
        ASSERT_TRUE(samples->AssignFileToPort(0, SpecOf("run.SVT")));
    }

    void Status(const scrrun_test::SStatus& status)
    {
        const std::vector<std::uint8_t> bytes = scrrun_test::StatusBytes(status);
        channel.ReceiveMessage(11, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    // The analyser's answer to the monitor's request: these items in one message 12.
    void Items(const std::vector<std::vector<std::uint8_t>>& items)
    {
        std::vector<std::uint8_t> bytes;
        for (const auto& item : items) bytes.insert(bytes.end(), item.begin(), item.end());
        channel.ReceiveMessage(12, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    std::vector<int> SentIds()
    {
        std::vector<int> ids;
        for (const auto& message : linktest::TakeSentMessages(channel)) ids.push_back(message.id);
        return ids;
    }
    void Tick(std::uint32_t ms)
    {
        for (std::uint32_t passed = 0; passed < ms; passed += CTimeOneShot::kTickMs) {
            scrrun_test::g_now += CTimeOneShot::kTickMs;
            CTimeOneShot::RunDueTimers();
        }
    }

    CScopedTickClock clock{&scrrun_test::VirtualNow};
    demotest::UnitSettings settings{1, false};
    std::shared_ptr<CInstConfig4810> config = std::make_shared<CInstConfig4810>(1);
    CScrCommTransport channel{nullptr, 4};
    CCommOperation operation{nullptr, 6, config};
    std::unique_ptr<CScrLogMonitor> monitor =
        std::make_unique<CScrLogMonitor>(&channel, 1056, config, nullptr, &FormatScriptLogItem);
    std::shared_ptr<CServiceTestSamplesData> samples = std::make_shared<CServiceTestSamplesData>(1050, 1);
    std::unique_ptr<CServiceTestAnalysisState> state;
};

}  // namespace

TEST_F(ServiceTestRunLogTest, TheRunsLogItemsLandOnceInTheFilesLogWithItsStepTexts)
{
    // An analysis sample on port 0, announced through the operation channel.
    auto portLog = std::make_shared<CSampleLog>(static_cast<Hub*>(nullptr));
    operation.SetPortLog(0, portLog);
    RunFile();
    state = std::make_unique<CServiceTestAnalysisState>(nullptr, nullptr, samples, nullptr, &channel, config,
                                                        CServiceTestAnalysisState::kServiceTest);
    state->Activate();
    std::shared_ptr<CScrSample> file = state->GetFile();
    ASSERT_NE(file, nullptr);
    const CScrAnlScript* script = &file->GetAnalysisCond()->GetScript();
    EXPECT_EQ(monitor->GetCurrentScript(), script);
    EXPECT_EQ(monitor->GetRunLog(), file->GetSampleLog());
    EXPECT_TRUE(monitor->IsStartTimeValid()) << "the script's start";
    EXPECT_EQ(SentIds(), std::vector<int>{3});
    const std::size_t before = file->GetSampleLog()->GetCount();

    // The analyser holds item 0: the start of step 2 (index 1), for lines 0 and 1.
    Status({.runState = 1, .logFirst = 0, .logNext = 1, .rows = {}});
    EXPECT_EQ(SentIds(), std::vector<int>{1}) << "the monitor asks for it";
    Items({LogItem(0, 0, 0, 0x0003, 1)});
    const std::string stepText = "2. " + script->GetStep(1)->GetDescription().ToUtf8();
    const std::vector<std::string> texts = Texts(*file->GetSampleLog());
    ASSERT_EQ(texts.size(), before + 1) << "once for both lines";
    EXPECT_EQ(texts.back(), stepText);
    EXPECT_EQ(portLog->GetCount(), 0u) << "the analysis port's log takes nothing of the service test";

    // The script completed; after the grace the log's task ends, the end is acknowledged
    // (message 10) and, once the analyser is idle, the run has ended.
    Status({.runState = 3, .logFirst = 0, .logNext = 1, .rows = {}});
    Tick(2000);
    EXPECT_FALSE(monitor->IsRunLogLinked());
    EXPECT_EQ(monitor->GetCurrentScript(), nullptr);
    EXPECT_EQ(SentIds(), std::vector<int>{10});
    EXPECT_FALSE(monitor->IsStartTimeValid()) << "the acknowledgement clears the monitor's run";
    Status({.runState = 0, .logFirst = 0, .logNext = 1, .rows = {}});
    Tick(2000);
    ASSERT_TRUE(state->IsRunEnded());
    EXPECT_EQ(monitor->GetRunLog(), nullptr);
    EXPECT_EQ(monitor->GetCurrentScript(), nullptr);
    const std::size_t atEnd = file->GetSampleLog()->GetCount();

    // A later item (event 3, "Analyser reset.", for line 0) goes to the file's log, not
    // to the port's, and a step item finds no script.
    Status({.runState = 0, .logFirst = 0, .logNext = 3, .rows = {}});
    EXPECT_EQ(SentIds(), std::vector<int>{1});
    Items({LogItem(1, 1, 3, 0x0001, 0), LogItem(2, 0, 0, 0x0001, 1)});
    EXPECT_EQ(operation.GetPortLog(0), portLog);
    EXPECT_EQ(portLog->GetCount(), 0u) << "the analysis port's log takes nothing of the service test";
    ASSERT_EQ(file->GetSampleLog()->GetCount(), atEnd + 1) << "the step item without a script has no text";
    EXPECT_EQ(Texts(*file->GetSampleLog()).back(), CStr(30283u).ToUtf8());

    // The next script on the channel (here a calibration's, any script the channel starts)
    // has its items' lines in the ports' logs again.
    monitor->OnScriptStarted(CTimeStamp());
    Status({.runState = 1, .logFirst = 0, .logNext = 4, .rows = {}});
    EXPECT_EQ(SentIds(), std::vector<int>{1});
    Items({LogItem(3, 1, 3, 0x0001, 0)});
    EXPECT_EQ(portLog->GetCount(), 1u);
    EXPECT_EQ(file->GetSampleLog()->GetCount(), atEnd + 1);
}

// A state that goes while its run goes on (the program ends) leaves the monitor nothing
// of its file, and a state without a monitor on its channel runs as before.
TEST_F(ServiceTestRunLogTest, AStateThatGoesMidRunTakesItsLinkAway)
{
    RunFile();
    state = std::make_unique<CServiceTestAnalysisState>(nullptr, nullptr, samples, nullptr, &channel, config,
                                                        CServiceTestAnalysisState::kServiceTest);
    state->Activate();
    ASSERT_TRUE(monitor->IsRunLogLinked());
    state.reset();
    EXPECT_FALSE(monitor->IsRunLogLinked());
    EXPECT_EQ(monitor->GetCurrentScript(), nullptr);

    channel.SetRunWatch(nullptr);
    EXPECT_EQ(channel.GetLogMonitor(), nullptr);
    state = std::make_unique<CServiceTestAnalysisState>(nullptr, nullptr, samples, nullptr, &channel, config,
                                                        CServiceTestAnalysisState::kServiceTest);
    state->Activate();
    EXPECT_NE(state->GetFile(), nullptr);
    EXPECT_FALSE(monitor->IsRunLogLinked());
}

}  // namespace VESTRA_TEST_FILE
