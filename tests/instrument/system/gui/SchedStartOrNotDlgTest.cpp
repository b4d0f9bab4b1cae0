// The start prompt of due scheduled diagnostics, offscreen on virtual time: its text, the
// minute after which it starts the tests by itself, OK, Cancel and a one-time schedule.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <filesystem>

#include "instrument/config/InstConfig4810.h"
#include "instrument/system/InstrumentSystemBase.h"
#include "instrument/system/gui/SchedStartOrNotDlg.h"
#include "platform/gui/ControlInfo.h"
#include "scripts/ScriptsLibrary.h"
#include "service/ServiceLibrary.h"
#include "service/diagnostics/ScrScheduleDiagnosticData.h"
#include "service/document/ScrSample.h"
#include "service/document/ScrSampleInfo.h"
#include "storage/selection/FileSelectorInfo.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/instrument/system/SystemTestSupport.h"
#include "tests/service/diagnostics/DiagFixture.h"

namespace VESTRA_TEST_FILE {

using namespace diag_test;

namespace {

using Schedule = CScrScheduleDiagnosticData;

// Records that a prompt has gone. The tests hand its address to the dialog, so each one is
// declared before its prompt and has to outlive it.
class Closing : public CVXFormDialog::IObserver {
public:
    void OnDialogDestroyed() override { closed = true; }
    bool closed = false;
};

class SchedStartOrNotDlgTest : public DiagTest {
protected:
    static void SetUpTestSuite()
    {
        RegisterScriptsLibrary();
        RegisterServiceLibrary();
    }
    // The order matters: the stored schedule is cleared before the system is built, and the
    // folders exist before MakeTemplate saves into one of them. An ASSERT that fails inside
    // MakeTemplate leaves only that helper; the constructor carries on and the test is still
    // reported as failed.
    SchedStartOrNotDlgTest()
    {
        systemtest::ClearSchedule();
        userDiag = subsystem->GetSelectorInfo(Schedule::kRunDirectoryCategory).GetLocationSpec().GetDirectory().ToUtf8();
        templates = subsystem->GetSelectorInfo(5).GetLocationSpec().GetDirectory().ToUtf8();
        std::filesystem::create_directories(userDiag);
        std::filesystem::create_directories(templates);
        config = std::make_shared<CInstConfig4810>(1);
        std::filesystem::create_directories(config->GetDirectorySpec().GetDirectory().ToUtf8());
        MakeTemplate("A.SVT", u"Leak test");
        system = std::make_unique<CInstrumentSystemBase>(nullptr);
        system->SetConfig(config, 0);
        // Done is set to true for both kinds so that a later reset shows: the one-time test
        // expects false afterwards, which would prove nothing if the flag had started out false.
        for (int kind : {Schedule::Daily, Schedule::Once}) {
            system->GetScheduleData()->GetEntry(kind)->tests = {Template("A.SVT")};
            system->GetScheduleData()->SetDone(kind, true);
        }
    }
    ~SchedStartOrNotDlgTest() override
    {
        // Members are destroyed only after this body, so without the explicit reset the schedule
        // would be cleared while the system still lives.
        system.reset();
        systemtest::ClearSchedule();
    }

    CFileSpec Template(const std::string& name) const { return CFileSpec(CStr::FromUtf8((templates / name).string())); }
    void MakeTemplate(const std::string& name, const char16_t* description)
    {
        CScrSample sample(CScrServiceTestKind::kAnalyser, GetHub(), Template(name), 10, true);
        ASSERT_TRUE(sample.IsOpen());
        // The sample ID is the description the prompt prints beside the template's name, giving "A
        // : Leak test".
        sample.GetSampleInfo()->SetSampleID(CStr(description));
        ASSERT_TRUE(sample.Save(CFileSpec()));
    }
    // The run files made in the frequency's run folder (the folder's attribute cache aside).
    std::vector<std::string> RunFiles(int kind) const { return SvtFilesIn(RunFolder(kind)); }
    std::filesystem::path RunFolder(int kind) const
    {
        return std::filesystem::path(system->GetScheduleData()->GetRunDirectory(kind).GetDirectory().ToUtf8());
    }
    static std::vector<std::string> SvtFilesIn(const std::filesystem::path& folder)
    {
        std::vector<std::string> names;
        std::error_code ignored;
        // With an error code, a folder that can't be opened gives an empty range instead of an
        // exception, so a run folder that was never made counts as holding no run files. The order
        // of the names is unspecified.
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
            if (entry.path().extension() == ".SVT") names.push_back(entry.path().filename().string());
        return names;
    }
    // A prompt shown modeless, as the unit's shell shows it.
    CSchedStartOrNotDlg* Open(int kind, Closing& closing)
    {
        // The tests never delete the prompt. Once closing.closed is true the returned pointer must
        // not be used again. The check below is an EXPECT because an ASSERT can't be used in a
        // function that returns a value.
        auto* prompt = new CSchedStartOrNotDlg(*system, kind);
        prompt->AddObserver(&closing);
        EXPECT_TRUE(prompt->CreateModeless(nullptr));
        return prompt;
    }

    // Declared ahead of config and system, so it is set up before them and destroyed after them.
    // The 17 turns up again in the run file's name.
    demotest::UnitSettings settings{1, false, u"17"};
    std::filesystem::path userDiag;
    std::filesystem::path templates;
    std::shared_ptr<CInstConfig4810> config;
    std::unique_ptr<CInstrumentSystemBase> system;
};

}  // namespace

TEST_F(SchedStartOrNotDlgTest, NamesTheFrequencyAndItsTests)
{
    const CSchedStartOrNotDlg prompt(*system, Schedule::Daily);
    const std::string text = prompt.GetText().ToUtf8();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // text begins with the frequency.
    EXPECT_EQ(text.rfind("Daily", 0), 0u) << text;
    EXPECT_NE(text.find("A : Leak test\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 1 minute"), std::string::npos) << text;
}

TEST_F(SchedStartOrNotDlgTest, AnUnansweredPromptStartsTheTestsAfterSixtySeconds)
{
    Closing closing;
    CSchedStartOrNotDlg* prompt = Open(Schedule::Daily, closing);
    ASSERT_TRUE(prompt->GetTimer().IsArmed());
    ASSERT_NE(prompt->GetWnd(), nullptr);
    EXPECT_TRUE(prompt->GetWnd()->isVisible());
    // The two ticks add up to 60000 ms: at 59900 nothing may have started, and the last 100 must
    // close the prompt and make the run file.
    Tick(59900);
    EXPECT_FALSE(closing.closed);
    EXPECT_TRUE(RunFiles(Schedule::Daily).empty());
    Tick(100);
    EXPECT_TRUE(closing.closed);
    const std::vector<std::string> made = RunFiles(Schedule::Daily);
    ASSERT_EQ(made.size(), 1u);
    // The run rule: the file-name code, the serial number and a five-digit counter.
    EXPECT_NE(made[0].find("1700000.SVT"), std::string::npos) << made[0];
    // The daily schedule stays as it was.
    EXPECT_EQ(system->GetScheduleData()->GetTestCount(Schedule::Daily), 1u);
}

TEST_F(SchedStartOrNotDlgTest, OkStartsAtOnceAndCancelSkipsTheWindow)
{
    {
        Closing closing;
        CSchedStartOrNotDlg* prompt = Open(Schedule::Daily, closing);
        // Control 1 is OK and control 2, further down, is Cancel.
        QTest::mouseClick(prompt->GetDlgItem(1), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(closing.closed);
        EXPECT_EQ(RunFiles(Schedule::Daily).size(), 1u);
    }
    {
        g_wallClock = 1793491200 + 12 * 3600;  // noon, outside the midnight windows
        Closing closing;
        CSchedStartOrNotDlg* prompt = Open(Schedule::Daily, closing);
        QTest::mouseClick(prompt->GetDlgItem(2), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(closing.closed);
        // Still one file, the one OK made in the first block; Cancel added none.
        EXPECT_EQ(RunFiles(Schedule::Daily).size(), 1u);
        // Checked again: nothing else is due, the check comes back in an hour.
        EXPECT_TRUE(system->GetScheduleTimer().IsArmed());
        // A full prompt minute after Cancel must not start the tests either.
        Tick(60000);
        EXPECT_EQ(RunFiles(Schedule::Daily).size(), 1u);
    }
}

TEST_F(SchedStartOrNotDlgTest, AOneTimeScheduleIsResetWhenItsPromptCloses)
{
    Closing closing;
    CSchedStartOrNotDlg* prompt = Open(Schedule::Once, closing);
    QTest::mouseClick(prompt->GetDlgItem(1), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(closing.closed);
    // The run was made from the entry before it was reset.
    EXPECT_EQ(RunFiles(Schedule::Once).size(), 1u);
    EXPECT_EQ(system->GetScheduleData()->GetTestCount(Schedule::Once), 0u);
    // The constructor set this flag to true, so false here shows that closing the prompt reset the
    // one-time entry, while the daily entry keeps its test.
    EXPECT_FALSE(system->GetScheduleData()->IsDone(Schedule::Once));
    EXPECT_EQ(system->GetScheduleData()->GetTestCount(Schedule::Daily), 1u);
}

// A unit that drops its schedule (before a restart) or goes closes its prompts unanswered.
TEST_F(SchedStartOrNotDlgTest, APromptClosesUnansweredWhenTheScheduleGoes)
{
    Closing dropped;
    Open(Schedule::Daily, dropped);
    Closing deleted;
    Open(Schedule::Once, deleted);
    // Looked up before the drop because RunFolder goes through the schedule data, which the drop
    // affects. The check after it uses SvtFilesIn on this saved path for the same reason.
    const std::filesystem::path dailyFolder = RunFolder(Schedule::Daily);
    system->DropDiagnosticData();
    QApplication::processEvents();
    EXPECT_TRUE(dropped.closed);
    EXPECT_TRUE(deleted.closed);
    Tick(60000);
    EXPECT_TRUE(SvtFilesIn(dailyFolder).empty());

    system->LoadDiagnosticData();
    Closing open;
    Open(Schedule::Daily, open);
    // The prompt was built on a reference to this system, so it has to close along with it.
    system.reset();
    QApplication::processEvents();
    EXPECT_TRUE(open.closed);
    // No check follows: the minute passes with the system gone, and a prompt timer still running
    // would act on a destroyed object.
    Tick(60000);
}

}  // namespace VESTRA_TEST_FILE
