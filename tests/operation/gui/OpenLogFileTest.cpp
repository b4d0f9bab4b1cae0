// The log-file command of simple controllers over a real main frame: it asks for a log
// file in the unit's hardware folder, opens the chosen file in the log of the unit's
// system and shows the window the system registered last; cancelled, or without a system
// serving the unit, it does nothing more.
#include <QApplication>
#include <string>
#include <vector>

#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MainFrameSources.h"
#include "core/files/FileSpec.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/startup/InstrumentComBase.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "operation/gui/controllers/InstrumentSimpleController.h"
#include "operation/gui/frames/InstrumentSimpleFrame.h"
#include "platform/WindowHandles.h"
#include "sample/document/InstrumentWindowDesc.h"
#include "storage/gui/combos/ComboBrowse.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// Sets up the chain that a log-file command runs through: a unit, the system found for it in the
// unit slots, that system's controllers, and its log with configuration and store. The fixture
// replaces the file selector by a function that records each request and returns "answer", so a
// test must set the answer before it fires the command. A chosen path ends in the store's list,
// where the test reads it back. The remaining tests check the system's ownership of its
// controllers and how a system is found for a unit.
class CTestUnit : public CInstConfigBase {
public:
    explicit CTestUnit(std::uint16_t unit) : CInstConfigBase(unit, CStr(), CStr(u"Unit %d"), 0) {}
};

// The log's store: keeps the file the log was told to open.
class CFileData : public NInstLog::CData {
public:
    CFileSpec GetFilePattern(const NInstLog::CUnitConfig&) const override { return CFileSpec(); }
    // Records the path instead of opening anything, so the tests need no file on disk and can
    // count the calls.
    void SetFileSpec(const CFileSpec& spec) override { opened.push_back(spec.GetFullPath()); }
    NInstLog::IteratorPtr CreateIterator(int, const NInstLog::SEventFilter&) override { return nullptr; }
    void AppendEvent(const NInstLog::SEvent&) override {}
    std::vector<CStr> opened;
};

// Only GetData has something to give; the other answers are empty because these tests read no
// events.
class CLogConfig : public NInstLog::CConfig {
public:
    std::weak_ptr<NInstLog::CViewFactory> GetViewFactory(int) const override { return {}; }
    // The caller gets a weak pointer, so the member "data" is what keeps the store alive.
    std::weak_ptr<NInstLog::CData> GetData() const override { return data; }
    std::pair<int, int> FindEventKey(int) const override { return {0, 0}; }
    void GetEventDescs(std::vector<NInstLog::EventDescPtr>&) const override {}
    std::shared_ptr<NInstLog::CUnitConfig> GetInstrumentConfig() const override { return nullptr; }
    NInstLog::EventDescPtr GetEventDesc(int, int) const override { return nullptr; }
    std::shared_ptr<CFileData> data = std::make_shared<CFileData>();
};

// A log that drops what is written to it; its purpose is to lead from the system to the
// configuration through GetConfig. The configuration is public so that a test can reach the store
// directly.
class CTestLog : public NInstLog::CInstLogBase {
public:
    void WriteEventValues(const NInstLog::EventDescPtr&, const CTimeStamp&, const std::vector<std::uint64_t>&,
                          bool) override {}
    void WriteEvent(int, const CTimeStamp&, const CStr&, bool) override {}
    NInstLog::IteratorPtr CreateIterator(int, const NInstLog::SEventFilter&) override { return nullptr; }
    void GetEventDescs(std::vector<NInstLog::EventDescPtr>&) const override {}
    void AddObserver(NInstLog::CObserver*) override {}
    void RemoveObserver(NInstLog::CObserver*) override {}
    std::shared_ptr<CLogConfig> config = std::make_shared<CLogConfig>();

protected:
    std::shared_ptr<NInstLog::CConfig> GetConfig() const override { return config; }
};

// A system placed in slot 2 of the analyser units while it lives, as the unit types place theirs.
class CTestSystem final : public CInstrumentComSystem {
public:
    explicit CTestSystem(std::shared_ptr<CInstConfigBase> config) : m_config(std::move(config))
    {
        // Slots count from 0, so unit 2 sits at index 1. The slot holds a plain pointer to this
        // object and does not follow the configuration's unit number.
        GetUnitSlots(0).Set(1, this);
    }
    // The slot is cleared before the members go, so a lookup cannot reach a system that is no
    // longer there.
    ~CTestSystem() { GetUnitSlots(0).Set(1, nullptr); }
    void Shutdown(bool, bool) override {}
    std::shared_ptr<CInstConfigBase> GetConfig() const override { return m_config; }
    std::shared_ptr<NInstLog::CInstLogBase> GetInstrumentLog() const override { return log; }
    bool WriteInstrumentInfo() override { return false; }
    std::shared_ptr<CTestLog> log = std::make_shared<CTestLog>();

private:
    std::shared_ptr<CInstConfigBase> m_config;
};

// The smallest set of views that gives a simple controller a window: a plain widget as main view,
// owned by the frame through Qt's parent link, and a client size.
CInstrumentSimpleController::SViews MainViewOnly()
{
    CInstrumentSimpleController::SViews views;
    views.mainViewFactory = [](CInstrumentSystemBase*, CInstrumentSimpleFrame* f) { return new QWidget(f); };
    views.clientHeight = 200;
    views.clientWidth = 300;
    return views;
}

// Tells when it goes.
class CWatchedController : public CInstrumentSimpleController {
public:
    CWatchedController(std::shared_ptr<CInstConfigBase> unit, const SInstrumentWindowDesc& desc,
                       std::vector<std::string>& gone)
        : CInstrumentSimpleController(std::move(unit), desc, nullptr, MainViewOnly()), m_gone(gone)
    {
    }
    // The placement belongs to the base class, which is still whole while this body runs. Its key
    // is the name from the window description, such as "FirstWindow".
    ~CWatchedController() override { m_gone.push_back(GetPlacement().GetKey().ToUtf8()); }

private:
    // A reference, so the list must be declared before whatever owns the controller and outlive
    // it.
    std::vector<std::string>& m_gone;
};

class OpenLogFileTest : public ::testing::Test, public mainframe_test::FrameSurroundings {
protected:
    OpenLogFileTest()
    {
        frame->InitFrame();
        InstallMainFrameSources();
        platform::SetMainWnd(&frame->GetWnd());
        frame->show();
        // The function captures the fixture, so the destructor must remove it; a later request
        // would otherwise use a destroyed object. The request is stored as a copy and stays
        // readable after the call.
        SetComboBrowseFunction([this](const SComboBrowseRequest& request) {
            requests.push_back(request);
            return answer;
        });
    }
    ~OpenLogFileTest() override
    {
        SetComboBrowseFunction(nullptr);
        platform::SetMainWnd(nullptr);
    }

    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    std::shared_ptr<CTestUnit> unit = std::make_shared<CTestUnit>(2);
    std::vector<SComboBrowseRequest> requests;
    // Read at the time of each request, so a test can change it between commands.
    SComboBrowseResult answer;
};

TEST_F(OpenLogFileTest, TheChosenFileOpensInTheUnitsLogAndTheLastRegisteredWindowShows)
{
    // Constructed first and thus destroyed last of the locals, the system occupies its slot for as
    // long as the controllers exist.
    CTestSystem system(unit);
    const SInstrumentWindowDesc logDesc{62, 0, CStr(u"LogFileWindow"), 30070, 4071, 0};
    const SInstrumentWindowDesc lastDesc{63, 0, CStr(u"LastWindow"), 30070, 4071, 0};
    auto owned = std::make_shared<CInstrumentSimpleController>(unit, logDesc, nullptr, MainViewOnly());
    auto lastOwned = std::make_shared<CInstrumentSimpleController>(unit, lastDesc, nullptr, MainViewOnly());
    CInstrumentSimpleController& logController = *owned;
    CInstrumentSimpleController& last = *lastOwned;
    system.AddController(owned);
    // The order of the two calls matters: the controller added last is the one whose window the
    // command shows.
    system.AddController(lastOwned);
    logController.StartFromPlacement();
    last.StartFromPlacement();
    EXPECT_EQ(last.GetFrame(), nullptr);

    answer = {true, CStr(u"/data/Hardware/events.DB3")};
    // Simple controllers use the offset itself as the command id, so 62 reaches the first
    // controller although the unit is 2.
    frame->OnCommand(62, 0);
    QApplication::processEvents();

    // An ASSERT, because the lines below index the first request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type.kind, 1);
    EXPECT_EQ(requests[0].typeFilter, 35);
    CFileSpec pattern = unit->GetHardwareFolder();
    pattern.SetFileName(CStr(u"*.DB3"));
    EXPECT_EQ(requests[0].startPath, pattern.GetFullPath());
    // Checks the separator between folder and pattern on its own; the comparison above builds its
    // expected path with the same class and could not show a missing slash.
    EXPECT_EQ(requests[0].startPath.Right(6), CStr(u"/*.DB3")) << requests[0].startPath.ToUtf8();
    ASSERT_EQ(system.log->config->data->opened.size(), 1u);
    EXPECT_EQ(system.log->config->data->opened[0], CStr(u"/data/Hardware/events.DB3"));
    EXPECT_NE(last.GetFrame(), nullptr);
    // The controller that received the command opens no window of its own.
    EXPECT_EQ(logController.GetFrame(), nullptr);
}

TEST_F(OpenLogFileTest, CancelledOrWithoutASystemNothingOpens)
{
    const SInstrumentWindowDesc desc{64, 0, CStr(u"CancelLogWindow"), 30070, 4071, 0};
    {
        // The block ends this controller before another is made from the same description, so two
        // never share the command id 64.
        CInstrumentSimpleController controller(unit, desc, nullptr, MainViewOnly());
        controller.StartFromPlacement();
        frame->OnCommand(64, 0);  // no system serves the unit: the selector is not asked
        EXPECT_TRUE(requests.empty());
    }
    CTestSystem system(unit);
    auto owned = std::make_shared<CInstrumentSimpleController>(unit, desc, nullptr, MainViewOnly());
    CInstrumentSimpleController& controller = *owned;
    system.AddController(owned);
    controller.StartFromPlacement();
    answer = {false, CStr()};
    // A cancelled selection still returns 1. The single request shows that the selector was asked
    // this time, unlike in the block above.
    EXPECT_EQ(controller.OpenLogFile(nullptr), 1);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_TRUE(system.log->config->data->opened.empty());
    EXPECT_EQ(controller.GetFrame(), nullptr);
}

TEST_F(OpenLogFileTest, TheSystemHoldsItsControllersInOrderUntilItReleasesThem)
{
    // Declared before the system, so the list still exists if controllers are destroyed only
    // together with the system.
    std::vector<std::string> gone;
    CTestSystem system(unit);
    const SInstrumentWindowDesc first{65, 0, CStr(u"FirstWindow"), 30070, 4071, 0};
    const SInstrumentWindowDesc second{66, 0, CStr(u"SecondWindow"), 30070, 4071, 0};
    auto a = std::make_shared<CWatchedController>(unit, first, gone);
    auto b = std::make_shared<CWatchedController>(unit, second, gone);
    // The plain pointers are taken before the moves below, which leave a and b empty.
    CInstrumentControllerBase* pa = a.get();
    CInstrumentControllerBase* pb = b.get();
    // Moving instead of copying makes the system the only owner, so ReleaseControllers really
    // destroys the objects and the list fills at once.
    system.AddController(std::move(a));
    system.AddController(nullptr);  // ignored
    system.AddController(std::move(b));
    ASSERT_EQ(system.GetControllers().size(), 2u);
    EXPECT_EQ(system.GetControllers()[0].get(), pa);
    EXPECT_EQ(system.GetLastController(), pb);
    EXPECT_EQ(FindInstrumentSystem(unit), &system);
    EXPECT_TRUE(gone.empty());

    system.ReleaseControllers();
    // The controllers go in the order they were added, not in reverse.
    EXPECT_EQ(gone, (std::vector<std::string>{"FirstWindow", "SecondWindow"}));
    EXPECT_TRUE(system.GetControllers().empty());
    EXPECT_EQ(system.GetLastController(), nullptr);
    // Another unit object with the same number 2 finds nothing, though the system is still in its
    // slot: the lookup goes by the configuration object, not by its number.
    EXPECT_EQ(FindInstrumentSystem(std::make_shared<CTestUnit>(2)), nullptr);
}

// No controller is added here, so being found depends on the slot and the unit alone.
TEST_F(OpenLogFileTest, AWindowFindsOnlyASystemTheUnitTypesHavePlaced)
{
    {
        CTestSystem system(unit);
        EXPECT_EQ(FindInstrumentSystem(unit), &system);
        EXPECT_EQ(FindInstrumentSystem(nullptr), nullptr);
        GetUnitSlots(0).Set(1, nullptr);  // removed from its slot: no longer found
        EXPECT_EQ(FindInstrumentSystem(unit), nullptr);
        // Index 0 does not correspond to unit 2, yet the system is found: the position in the
        // slots plays no part in the match.
        GetUnitSlots(1).Set(0, &system);  // a degassing station's slot serves as well
        EXPECT_EQ(FindInstrumentSystem(unit), &system);
        // The system's destructor clears only index 1 of the first group, so this entry has to be
        // removed by hand before the block ends, or it would point to a destroyed system.
        GetUnitSlots(1).Set(0, nullptr);
    }
    EXPECT_EQ(FindInstrumentSystem(unit), nullptr);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
