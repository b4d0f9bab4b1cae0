// The SPC manager: the store made at the first start, the menu's greying, the options
// command's saving, and the chart commands: editor, then the build on the calculation
// queue; a report's save into another file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "spc/data/BaseSPCData.h"
#include "spc/manager/MakeSPCData.h"
#include "core/calcqueue/CalcQueue.h"
#include "spc/manager/SPCManager.h"
#include "spc/report/SPCControl.h"
#include "spc/report/SPCRegression.h"
#include "spc/report/SPCReportEditors.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVariable.h"
#include "storage/subsystem/MainMenuHost.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

namespace {

using sample_document_test::SampleDocumentTest;

// Stands in for the program's main menu. The manager registers its handlers here, and the tests
// then run a command by its id or call Update and read which items were enabled or greyed.
class CRecordingMenu final : public IMainMenuHost {
public:
    void AddMenuUpdateHandler(const void*, std::function<int()> handler) override { updates.push_back(std::move(handler)); }
    void AddMenuCommandHandler(const void*, unsigned int id, std::function<int(unsigned int)> handler) override
    {
        commands[id] = std::move(handler);
    }
    // Every handler is dropped without looking at the owner, which is enough while a single
    // manager registers with the menu.
    void RemoveMenuHandlers(const void*) override
    {
        updates.clear();
        commands.clear();
    }
    void CheckMenuItem(unsigned int, bool) override {}
    void EnableFileMenu(bool) override {}
    void EnableMenuItem(unsigned int id, bool enable) override { enabled[id] = enable; }

    // Runs the update handlers on demand, so a test decides when the greying is worked out.
    void Update()
    {
        for (auto& handler : updates)
            handler();
    }

    std::vector<std::function<int()>> updates;
    std::map<unsigned int, std::function<int(unsigned int)>> commands;
    // An id appears here only after EnableMenuItem was called for it, so a missing id means the
    // manager left that item alone.
    std::map<unsigned int, bool> enabled;
};

class SPCManagerTest : public SampleDocumentTest {
protected:

    // The slash at the end makes the path a folder, to which the manager adds the store's file
    // name.
    CFileSpec Folder() const { return CFileSpec(CStr::FromUtf8(program.Path().string() + "/")); }
    std::filesystem::path StorePath() const { return program.Path() / "SPC_DATA.dat"; }

    // The empty variable, then the ids (first parameter 760).
    static std::unique_ptr<CBaseSPCVarList> ListWith(std::initializer_list<std::int16_t> ids)
    {
        auto list = std::make_unique<CGasLibSPCVarList>(static_cast<Hub*>(nullptr));
        for (std::int16_t id : ids)
            list->Append(CGasLibSPCVariable(id, 760.0, 0.0));
        return list;
    }

    // The ids of block 575 as the store holds it now.
    std::vector<int> StoredIds()
    {
        // A list of its own is opened on the store, so the ids come from what was saved and not
        // from the list the manager holds in memory.
        CGasLibSPCVarList list(&Manager(), Spec("SPC_DATA.dat"), 3, 0);
        list.Open();
        std::vector<int> ids;
        for (std::uint16_t i = 0; i < list.GetCount(); ++i)
            ids.push_back(list.GetAt(i) ? list.GetAt(i)->GetId() : -1);
        return ids;
    }
};

TEST_F(SPCManagerTest, TheFirstStartMakesTheStoreWithTheEmptyVariable)
{
    // The folder must start without a store, or the file found below would not show that the
    // manager made it.
    ASSERT_FALSE(std::filesystem::exists(StorePath()));
    auto manager = std::make_unique<CGasLibSPCManager>(Manager(), Folder());
    EXPECT_TRUE(std::filesystem::exists(StorePath()));
    EXPECT_EQ(manager->GetStoreSpec().GetFileName(), CStr(u"SPC_DATA.dat"));
    EXPECT_EQ(BlockBytes("SPC_DATA.dat", CBaseSPCVarList::kBlockId).empty(), false);
    manager.reset();
    EXPECT_EQ(StoredIds(), std::vector<int>{0});
}

TEST_F(SPCManagerTest, TheStoreSpecLiesInTheFolder)
{
    CGasLibSPCManager manager(Manager(), Folder());
    // The store's name is joined to the folder passed in, not to the folder the manager was made
    // with.
    EXPECT_EQ(manager.MakeStoreSpec(CFileSpec(CStr(u"/data/x/"))).GetFullPath(), CStr(u"/data/x/SPC_DATA.dat"));
}

TEST_F(SPCManagerTest, OptionsAreGreyedForARestrictedUserAndTheChartsLeftAsTheyAre)
{
    for (const int restricted : {0, 1}) {
        // The global pointer is cleared before the subsystem is destroyed, so nothing can reach a
        // dead object through it. The INI file is written next, and only then is the new subsystem
        // built, so that it starts with the round's RestrictUser value.
        SetFileSubsystem(nullptr);
        subsystem.reset();
        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file before the subsystem is made.
        std::ofstream(program.Path() / "vestra.INI") << "[private]\nRestrictUser=" << restricted << "\n";
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settingsFile, settingsFile);
        subsystem->BuildDirectoryInfoTable();
        SetFileSubsystem(subsystem.get());
        CRecordingMenu menu;
        {
            CGasLibSPCManager manager(Manager(), Folder());
            manager.RegisterCommands(menu);
            EXPECT_EQ(menu.commands.size(), 3u);
            menu.Update();
            EXPECT_EQ(menu.enabled[kSPCOptionsCommand], restricted == 0);
            // count is used because reading with the index operator would insert the id and so
            // hide that it was never set.
            EXPECT_EQ(menu.enabled.count(kSPCRegressionCommand), 0u);
            EXPECT_EQ(menu.enabled.count(kSPCControlChartCommand), 0u);
        }
        // The inner block has ended, so the manager is destroyed while the menu still lives; its
        // handlers must be gone, as they would otherwise lead to a dead manager.
        EXPECT_TRUE(menu.commands.empty()) << "the manager takes its handlers away";
    }
}

TEST_F(SPCManagerTest, CancelWritesNothingAndOKSavesTheListAtOnce)
{
    CRecordingMenu menu;
    CGasLibSPCManager manager(Manager(), Folder());
    manager.RegisterCommands(menu);
    // The time of the last write shows that a cancelled editor did not touch the store, which
    // equal contents alone could not prove.
    const auto before = std::filesystem::last_write_time(StorePath());
    manager.SetOptionsEditor([](CGasLibSPCVarList&) { return false; });
    // The command reports 1 although the editor was cancelled, so the result does not tell whether
    // the options changed.
    EXPECT_EQ(menu.commands[kSPCOptionsCommand](kSPCOptionsCommand), 1);
    EXPECT_EQ(std::filesystem::last_write_time(StorePath()), before);
    EXPECT_EQ(StoredIds(), std::vector<int>{0});

    manager.SetOptionsEditor([](CGasLibSPCVarList& list) {
        // Resetting leaves the empty variable in place, so the appended 116 lands at index 1 and
        // the store holds 0, 116.
        list.ResetToEmpty();
        CGasLibSPCVariable variable;
        variable.SetId(116);
        list.Append(variable);
        return true;
    });
    menu.commands[kSPCOptionsCommand](kSPCOptionsCommand);
    // The manager is still alive here, so the list must have been saved by the command itself and
    // not at shutdown.
    EXPECT_EQ(StoredIds(), (std::vector<int>{0, 116}));
}

TEST_F(SPCManagerTest, TheFactoryServesFamilyTwoAndRefusesAFileItCannotAttach)
{
    WriteNewSample("a.SMP");
    CGasLibMakeSPCData factory(&Manager());
    EXPECT_EQ(factory.GetFamily(), 2);
    std::uint16_t status = 0;
    std::unique_ptr<CBaseSPCData> section;
    factory.MakeData(status, Spec("a.SMP"), section);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(spc_status::Kind(status), 5);
    std::unique_ptr<CBaseSPCData> second;
    // The first section is still held, so the same file cannot be attached a second time. The
    // factory then leaves the pointer null and explains the refusal in the status, with kind 2 and
    // code 1 in place of the 5 given before.
    factory.MakeData(status, Spec("a.SMP"), second);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(spc_status::Kind(status), 2);
    EXPECT_EQ(spc_status::Code(status), 1);
}

}  // namespace

namespace {

// The chart editors the reports' Edit reaches, answered here: each notes the report it
// was given and answers as told.
class SPCChartCommandTest : public SPCManagerTest {
protected:
    SPCChartCommandTest()
    {
        editors.control = [this](CSPCControl& report, CWnd*) {
            editedTitles.push_back(report.title.ToUtf8());
            report.graphs[0].SetVariable(*report.GetVarList().GetAt(1));
            report.samples.SetAllSamples(true);
            return answer;
        };
        editors.regression = [this](CSPCRegression& report, CWnd*) {
            editedTitles.push_back(report.title.ToUtf8());
            return answer;
        };
    }

    CCalcQueue& Queue() { return *subsystem->GetCalcQueue(CSPCReport::kCalcQueueId); }

    SSPCReportEditors editors;
    bool answer = false;
    std::vector<std::string> editedTitles;
};

TEST_F(SPCChartCommandTest, TheChartCommandsRunTheEditorOverTheSavedSettingsAndQueueTheBuildOnOK)
{
    CRecordingMenu menu;
    CGasLibSPCManager manager(Manager(), Folder());
    manager.SetReportEditors(editors);
    manager.RegisterCommands(menu);
    manager.SetOptionsEditor([](CGasLibSPCVarList& list) {
        list.Append(CGasLibSPCVariable(119, 760.0, 0.0));
        return true;
    });
    menu.commands[kSPCOptionsCommand](kSPCOptionsCommand);
    {
        // Settings saved earlier: the control chart's title.
        CSPCControl saved(&Manager(), manager.GetStoreSpec(), manager.GetVarList()->Clone());
        saved.title = CStr(u"Line 4");
        // An empty file spec saves the report into the file it was opened on, here the store. The
        // report is then released at the end of the block, before the commands make reports of
        // their own from the saved settings.
        ASSERT_NE(saved.Save(CFileSpec::Empty()), 0);
    }
    ASSERT_TRUE(Queue().IsEmpty());

    answer = false;
    EXPECT_EQ(menu.commands[kSPCControlChartCommand](kSPCControlChartCommand), 1);
    EXPECT_TRUE(Queue().IsEmpty()) << "a cancelled editor starts nothing";
    answer = true;
    menu.commands[kSPCControlChartCommand](kSPCControlChartCommand);
    EXPECT_FALSE(Queue().IsEmpty()) << "OK puts the build on the calculation queue";
    menu.commands[kSPCRegressionCommand](kSPCRegressionCommand);
    // The control chart was edited twice, once cancelled and once confirmed, and found the saved
    // title both times. No regression had been saved, so that report came with its default title,
    // text 2287.
    EXPECT_EQ(editedTitles, (std::vector<std::string>{"Line 4", "Line 4", CStr(2287u).ToUtf8()}));
    // The queued builds are worked off until the queues report that nothing is left, which empties
    // the queue before the fixture is torn down.
    while (RunCalcQueues()) {
    }
    EXPECT_TRUE(Queue().IsEmpty());
}

TEST_F(SPCChartCommandTest, AReportSavesIntoAnotherFileAndStaysWithItsStore)
{
    CGasLibSPCManager manager(Manager(), Folder());
    CSPCRegression report(&Manager(), manager.GetStoreSpec(), ListWith({119, 121}));
    ASSERT_TRUE(report.IsOpen());
    report.labelPoints = 1;
    report.axes[0].variable = CGasLibSPCVariable(121, 760.0, 0.0).Clone();
    // Saving into another file writes a copy there. The report stays bound to its store, and the
    // store gets no regression block from it.
    EXPECT_NE(report.Save(Spec("other.dat")), 0);
    EXPECT_EQ(report.GetFileSpec().GetFullPath(), manager.GetStoreSpec().GetFullPath());
    EXPECT_FALSE(Manager().IsOpen(Spec("other.dat"))) << "the other file is let go";
    EXPECT_TRUE(BlockBytes("SPC_DATA.dat", CSPCRegression::kBlockId).empty());
    const std::string block = BlockBytes("other.dat", CSPCRegression::kBlockId);
    // Version 1, the report part, the label-points flag, then the x axis's variable.
    const std::size_t flagAt = report.CSPCReport::GetStoredSize();
    ASSERT_GE(block.size(), flagAt + 2 + 18);
    EXPECT_EQ(block[0], '\x01');
    EXPECT_EQ(block.substr(flagAt, 2), std::string("\x01\x00", 2));
    // The variable is stored as its id in 2 bytes and its two parameters as 8-byte numbers, so
    // 121, 760 and 0 fill the 18 bytes.
    EXPECT_EQ(block.substr(flagAt + 2, 18), sample_document_test::CBytes().U16(121).F64(760.0).F64(0.0).Str());

    // With a null manager the report belongs to no file. Save then returns 0 even for a named
    // target and does not create that file.
    CSPCRegression unbound(nullptr, ListWith({119}));
    EXPECT_EQ(unbound.Save(Spec("third.dat")), 0) << "a report bound to no file writes nothing";
    EXPECT_FALSE(std::filesystem::exists(program.Path() / "third.dat"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
