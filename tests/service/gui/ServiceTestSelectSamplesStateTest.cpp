// The choice of the run's file: Next tries the file's script in a buffer of the run's
// size; a script without steps, one that does not fit (2385, also when it records too
// many recordings as well) and one of more than 128 recordings (0x956) keep the state;
// a script that fits saves the file and moves on (key 1).
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "core/text/Format.h"
#include "sample/ports/OperationSamplesData.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/records/Script4810.h"
#include "scripts/steps/StoreRecordingStep.h"
#include "scripts/steps/WaitStep.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/gui/ScrAnlMon.h"
#include "service/gui/ServiceTestSelectSamplesState.h"
#include "tests/service/document/ScrDocumentFixture.h"
#include "ui/dialogs/ModelessOwner.h"
#include "ui/dialogs/VXPostErrorDlg.h"
#include "ui/wizard/WizzardStateMgr.h"

namespace VESTRA_TEST_FILE {

namespace {

// Overriding OnKey keeps a key from moving any wizard on, so the tests read "moved on" as key 1 in
// the vector and "stayed" as an empty vector.
class CKeyRecorder : public CWizzardStateMgr {
public:
    void OnKey(int key) override { keys.push_back(key); }
    std::vector<int> keys;
};

class ServiceTestSelectSamplesStateTest : public scr_document::ScrDocumentTest {
protected:
    // The analyser's file types are registered and the file manager handed over here, before a
    // test body saves run.SVT or assigns it to a port.
    ServiceTestSelectSamplesStateTest()
    {
        CScrSample::RegisterFileTypes(kAnalyserKind);
        samples->SetFileManager(&manager);
    }

    // The file with the steps the filler adds, assigned to port 0.
    template <class Fill>
    void RunFile(Fill fill)
    {
        {
            // The document lives in this inner block only, so it is destroyed before the port
            // opens the same file below.
            auto document = Document("run.SVT");
            fill(document->GetAnalysisCond()->GetScript());
            // A fatal assertion in a helper returns from the helper alone; the test body that
            // called RunFile still goes on.
            ASSERT_NE(document->Save(CFileSpec()), 0);
        }
        ASSERT_TRUE(samples->AssignFileToPort(0, SpecOf("run.SVT")));
    }
    static void Recordings(CScrAnlScript& script, int count)
    {
        for (int i = 0; i < count; ++i) {
            auto store = std::make_unique<CScrAnlStoreRecording>();
            store->data.name = CStr::FromUtf8("R" + std::to_string(i));
            // Registering comes before the insertion because std::move leaves store null.
            store->RegisterRecording(script.GetRecordingRegistry());
            script.InsertStep(std::move(store), script.GetStepCount());
        }
    }
    // Valve steps until the script no longer fits the run's buffer.
    static void Overflowing(CScrAnlScript& script)
    {
        while (true) {
            // Each pass writes the whole script into a new buffer, so the overflow flag speaks of
            // one complete write and not of leftovers. Steps are added 2000 at a time, so the
            // script may end well past the limit rather than just over it.
            CScrScript4810 trial(CScrAnlMon::kScriptCapacity);
            script.WriteBinary(trial);
            if (trial.IsOverflow())
                return;
            for (int i = 0; i < 2000; ++i)
                script.InsertStep(Step(kStepSetValves), script.GetStepCount());
        }
    }

    CKeyRecorder wizard;
    std::shared_ptr<CServiceTestSamplesData> samples = std::make_shared<CServiceTestSamplesData>(1050, 1);
    // Stays null: these states are built without an instrument configuration.
    std::shared_ptr<CInstConfigBase> config;
    sample_base_test::CMessageCatcher messages;
};

TEST_F(ServiceTestSelectSamplesStateTest, AScriptThatFitsSavesTheFileAndMovesOn)
{
    // 128 recordings is the highest count that still passes; the next test shows 129 refused.
    RunFile([](CScrAnlScript& script) { Recordings(script, 128); });
    CServiceTestSelectSamplesState state(&wizard, samples, config, 0);
    state.Activate();
    state.OnButton1();
    EXPECT_EQ(wizard.keys, std::vector<int>{1});
    EXPECT_TRUE(messages.shown->empty());
}

TEST_F(ServiceTestSelectSamplesStateTest, TrialFailuresKeepTheState)
{
    // The third case has both faults and expects 2385 alone, so the length of the script is
    // reported ahead of its number of recordings.
    struct Case {
        const char* what;
        int recordings;
        bool overflow;
        unsigned message;
    };
    for (const Case c : {Case{"too many recordings", 129, false, 0x956}, Case{"too long", 1, true, 2385},
                         Case{"both: only too long", 129, true, 2385}}) {
        // Every case starts from a new run.SVT: the file of the case before is deleted and the
        // port released, so that RunFile can save and assign again. On the first pass there is no
        // file, which remove accepts without an error.
        std::filesystem::remove(SpecOf("run.SVT").GetFullPath().ToUtf8());
        samples->ReleaseAll();
        RunFile([&c](CScrAnlScript& script) {
            Recordings(script, c.recordings);
            if (c.overflow)
                Overflowing(script);
        });
        // Emptied after the file is set up, so that the count below covers only what Next reports.
        messages.shown->clear();
        CServiceTestSelectSamplesState state(&wizard, samples, config, 0);
        state.OnButton1();
        EXPECT_TRUE(wizard.keys.empty()) << c.what;
        // Exactly one message: for the case with both faults this also rules out a second one with
        // 0x956.
        ASSERT_EQ(messages.shown->size(), 1u) << c.what;
        EXPECT_EQ(messages.shown->front(), CStr(c.message).ToUtf8()) << c.what;
        samples->AssignFileToPort(0, CFileSpec());
    }
}

TEST_F(ServiceTestSelectSamplesStateTest, AWaitForHeaterZeroIsRefusedWithItsMessage)
{
    RunFile([](CScrAnlScript& script) {
        auto wait = std::make_unique<CScrAnlWaitStep>();
        wait->waitType = CScrAnlWaitStep::kHeater;
        wait->heater = 0;  // a damaged step: the analyser's heaters are 1 to 12
        script.InsertStep(std::move(wait), script.GetStepCount());
    });
    CServiceTestSelectSamplesState state(&wizard, samples, config, 0);
    // The script has a step and is short, so neither the check for an empty script nor the one for
    // length can be what refuses it.
    state.OnButton1();
    EXPECT_TRUE(wizard.keys.empty());
    ASSERT_EQ(messages.shown->size(), 1u);
    EXPECT_EQ(messages.shown->front(), CStr(36602).ToUtf8());
}

TEST_F(ServiceTestSelectSamplesStateTest, AScriptWithoutStepsPostsItsError)
{
    RunFile([](CScrAnlScript&) {});
    CServiceTestSelectSamplesState state(&wizard, samples, config, 0);
    state.OnButton1();
    EXPECT_TRUE(wizard.keys.empty());
    // An empty script is reported by another path than the trial failures: the state holds an
    // error post of its own, whose dialog carries the text, so the test looks there and not in the
    // message catcher.
    ASSERT_NE(state.GetErrorPost(), nullptr);
    auto* post = dynamic_cast<CVXPostErrorDlg*>(state.GetErrorPost()->GetDialog());
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->GetText(),
              CStr(LoadFormat(CServiceTestSelectSamplesState::kNoStepsError) %
                   SpecOf("run.SVT").GetFullPath().ToWide()));
}

TEST_F(ServiceTestSelectSamplesStateTest, WithoutAFileNextDoesNothing)
{
    CServiceTestSelectSamplesState state(&wizard, samples, config, 0);
    state.OnButton1();
    EXPECT_TRUE(wizard.keys.empty());
    // Button 3 still sends its key, which shows that the silence after button 1 comes from the
    // missing file and not from a state that sends nothing.
    state.OnButton3();
    EXPECT_EQ(wizard.keys, std::vector<int>{3});
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
