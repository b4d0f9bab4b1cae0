/*
 * Checks how CInstLog turns its write calls into events and hands them to its observers, and how
 * it answers requests for iterators and views. Most tests use BareLog, which has no log file, so a
 * RecordingObserver is the one place where the events show up. The tests built on CreateInstLog
 * get a log whose file is attached as well, and they read the events back from disk. Observers are
 * registered by address, so whichever of log and observer goes first has to let the other know.
 */
#include "logs/eventlog/InstLog.h"

#include <gtest/gtest.h>

#include <bit>

#include "logs/eventlog/CreateInstLog.h"
#include "logs/eventlog/InstLogConfig.h"
#include "logs/eventlog/InstLogFile.h"
#include "logs/eventlog/ValueExpansion.h"
#include "tests/logs/eventlog/EventLogTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace eventlog_test;

namespace {

// Lets go of the log it watches when it goes first, as the log's observers must.
struct RecordingObserver : NInstLog::CObserver {
    ~RecordingObserver() override
    {
        if (log)
            log->RemoveObserver(this);
    }
    // Holds one log at a time: a second call would overwrite the pointer, and the destructor would
    // then leave this observer registered with the first log.
    void Watch(NInstLog::CInstLogBase& watched)
    {
        log = &watched;
        watched.AddObserver(this);
    }
    void OnEvent(const NInstLog::SEvent& event) override { events.push_back(event); }
    // Without this reset the destructor would call RemoveObserver on a log that no longer exists.
    void OnLogDestroyed() override { log = nullptr; }
    NInstLog::CInstLogBase* log = nullptr;
    std::vector<NInstLog::SEvent> events;
};

// A log over a configuration without a log file: writes reach only the observers.
struct BareLog {
    explicit BareLog(const TempFolder& folder)
        : config(std::make_shared<CInstLogConfig>(std::make_shared<FakeUnit>(folder.Path()))), log(config)
    {
    }
    // Must stay declared before log: members are initialised in this order, and log is built from
    // config.
    std::shared_ptr<CInstLogConfig> config;
    CInstLog log;
};

std::vector<NInstLog::SEvent> ReadAllEvents(NInstLog::CInstLogBase& log)
{
    // Oldest first gives the events in the order they were written. Categories outside the list,
    // such as 6, are left out of the result.
    NInstLog::SEventFilter filter = NInstLog::DefaultEventFilter();
    filter.categories = {0, 1, 2, 3, 4, 5, 7};
    filter.newestFirst = false;
    std::vector<NInstLog::SEvent> events;
    const auto it = log.CreateIterator(0, filter);
    // CreateIterator returns null for a log without a file; the result is then an empty list.
    for (; it && !it->AtEnd(); it->Next())
        events.push_back(it->Current());
    return events;
}

}  // namespace

TEST(InstLogTest, AnObserverAddedTwiceHearsEachEventOnce)
{
    TempFolder folder;
    BareLog bare(folder);
    RecordingObserver observer;
    observer.Watch(bare.log);
    // Watch has registered the observer already, so this is the duplicate. One event must still
    // arrive once, and the single removal below must end the delivery altogether.
    bare.log.AddObserver(&observer);
    bare.log.LogCalibrationEvent(StampAt(kNow), CStr(L"zeroed"), false);
    ASSERT_EQ(observer.events.size(), 1u);
    EXPECT_EQ(observer.events[0].GetCategory(), 1);
    EXPECT_EQ(observer.events[0].text.ToUtf8(), "zeroed");
    EXPECT_TRUE(observer.events[0].time == StampAt(kNow));

    // The observer still points at the log, so its destructor removes it once more. Removing an
    // observer that is not registered therefore has to be harmless.
    bare.log.RemoveObserver(&observer);
    bare.log.LogMessageEvent(StampAt(kNow), CStr(L"not heard"), false);
    EXPECT_EQ(observer.events.size(), 1u);
}

TEST(InstLogTest, TheConvenienceOperationsWriteTheirCategories)
{
    TempFolder folder;
    BareLog bare(folder);
    RecordingObserver observer;
    observer.Watch(bare.log);
    bare.log.LogAnalysisEvent(StampAt(kNow), CStr(L"a"), false);
    bare.log.LogCalibrationEvent(StampAt(kNow), CStr(L"c"), true);
    bare.log.LogMessageEvent(StampAt(kNow), CStr(L"m"), false);
    bare.log.WriteEvent(3, StampAt(kNow), CStr(L"s"), false);
    // A category without a descriptor does not lose the event: it is still delivered, with its
    // descriptor replaced by the empty one, which reports category 0.
    bare.log.WriteEvent(9, StampAt(kNow), CStr(L"unknown"), false);
    ASSERT_EQ(observer.events.size(), 5u);
    const int expected[] = {0, 1, 2, 3, 0};  // no descriptor for 9: the empty one
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(observer.events[i].GetCategory(), expected[i]) << i;
    // Compares the descriptor pointers, since category 0 alone would not tell this event from an
    // analysis event.
    EXPECT_EQ(observer.events[4].desc, NInstLog::EmptyEventDesc());
}

TEST(InstLogTest, WriteEventValuesWithTheEmptyDescriptorWritesNothing)
{
    TempFolder folder;
    BareLog bare(folder);
    RecordingObserver observer;
    observer.Watch(bare.log);
    // Here the empty descriptor stops the event, values and all, whereas WriteEvent above still
    // sends one that ends up with it.
    bare.log.WriteEventValues(NInstLog::EmptyEventDesc(), StampAt(kNow), {1, 2}, false);
    EXPECT_TRUE(observer.events.empty());
}

TEST(InstLogTest, WriteEventValuesSendsTheDescriptorAndTime)
{
    TempFolder folder;
    BareLog bare(folder);
    RecordingObserver observer;
    observer.Watch(bare.log);

    NInstLog::SEventDesc desc;
    desc.id = 4000;
    desc.category = 3;
    desc.code = 7;
    const auto shared = std::make_shared<const NInstLog::SEventDesc>(desc);
    // Values travel as 64-bit integers, so the double 2.5 is passed by its bit pattern and not
    // converted to 2.
    bare.log.WriteEventValues(shared, StampAt(kNow), {std::bit_cast<std::uint64_t>(2.5)}, false);

    ASSERT_EQ(observer.events.size(), 1u);
    // The event must share the caller's descriptor object rather than carry a copy. Its text and
    // parameters stay empty even though a value was passed.
    EXPECT_EQ(observer.events[0].desc, shared);
    EXPECT_TRUE(observer.events[0].time == StampAt(kNow));
    EXPECT_TRUE(observer.events[0].text.IsEmpty());
    EXPECT_TRUE(observer.events[0].params.empty());
}

TEST(InstLogTest, AnExpansionGivesTheTextAndTheParameters)
{
    NInstLog::SEventDesc desc;
    desc.id = 4000;
    desc.category = 3;
    desc.code = 7;
    // The second number of an entry is the parameter's id. Values are matched to entries by
    // position, so the first value gets 11 and the second 12.
    desc.params = {{1, 11, nullptr}, {1, 12, nullptr}};

    NInstLog::SExpansion expansion;
    expansion.text = CStr(L"expanded");
    expansion.values.push_back({false, 2.5, CStr()});
    expansion.values.push_back({true, 0.0, CStr(L"unit")});
    // There are three values for two entries. The extra one is kept rather than dropped, and with
    // no entry to name it its id is 0.
    expansion.values.push_back({true, 0.0, CStr(L"beyond the entries")});
    NInstLog::SEvent event;
    NInstLog::ApplyExpansion(event, desc, expansion);

    EXPECT_EQ(event.text.ToUtf8(), "expanded");
    ASSERT_EQ(event.params.size(), 3u);
    EXPECT_EQ(event.params[0].paramId, 11);
    EXPECT_EQ(event.params[0].kind, NInstLog::SEventParam::Number);
    EXPECT_EQ(event.params[0].number.GetValue(), 2.5);
    EXPECT_EQ(event.params[1].paramId, 12);
    EXPECT_EQ(event.params[1].kind, NInstLog::SEventParam::Text);
    EXPECT_EQ(event.params[1].text.ToUtf8(), "unit");
    EXPECT_EQ(event.params[2].paramId, 0);
}

TEST(InstLogTest, ALogWithoutAFileHasNoIteratorAndNoView)
{
    TempFolder folder;
    BareLog bare(folder);
    EXPECT_EQ(bare.log.CreateIterator(0, NInstLog::DefaultEventFilter()), nullptr);
    // No view factory is set here, and that is enough for null; the next test gets its view from a
    // log that has no file either.
    EXPECT_EQ(bare.log.CreateView(nullptr, 0, 0, 10, 10, 0), nullptr);
}

TEST(InstLogTest, CreateViewAsksTheFactoryOfTheViewId)
{
    TempFolder folder;
    BareLog bare(folder);
    struct Factory : NInstLog::CViewFactory {
        // Handing the frame back as the view lets the test see that the factory's result is what
        // the log returns.
        CWnd* CreateView(NInstLog::CInstLogBase& log, CWnd* frame, int x, int y, int cx, int cy) override
        {
            asked = &log;
            args = {x, y, cx, cy};
            return frame;
        }
        NInstLog::CInstLogBase* asked = nullptr;
        std::vector<int> args;
    };
    const auto factory = std::make_shared<Factory>();
    bare.config->SetViewFactory(0, factory);
    int frame = 0;
    // This is no window but the address of an int, good for comparing only; nothing may look
    // inside it.
    CWnd* frameWnd = reinterpret_cast<CWnd*>(&frame);
    EXPECT_EQ(bare.log.CreateView(frameWnd, 1, 2, 3, 4, 0), frameWnd);
    EXPECT_EQ(factory->asked, &bare.log);
    EXPECT_EQ(factory->args, (std::vector<int>{1, 2, 3, 4}));
    // A factory is set for id 0 alone, so id 1 yields null instead of falling back on it.
    EXPECT_EQ(bare.log.CreateView(frameWnd, 1, 2, 3, 4, 1), nullptr);
}

TEST(InstLogTest, TheLogFileIsTheFirstObserverAndKeepsEveryEvent)
{
    TempFolder folder;
    const auto unit = std::make_shared<FakeUnit>(folder.Path(), "K123");
    // The three events are 10, 5 and 0 seconds old and are written in that order, which is also
    // the order ReadAllEvents returns.
    const NInstLog::InstLogPtr log = NInstLog::CreateInstLog(unit);
    log->LogAnalysisEvent(StampAt(kNow - 10), CStr(L"analysis started"), false);
    log->WriteEvent(3, StampAt(kNow - 5), CStr(L"service"), false);
    log->LogMessageEvent(StampAt(kNow), CStr(L"message"), false);

    EXPECT_TRUE(std::filesystem::exists(folder / "K123.log"));
    const auto events = ReadAllEvents(*log);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].text.ToUtf8(), "analysis started");
    EXPECT_EQ(events[1].GetCategory(), 3);
    EXPECT_TRUE(events[2].time == StampAt(kNow));
    // The pattern of the unit's log files: the serial number followed by "*.LOG".
    const auto& pattern = static_cast<CInstLog&>(*log).GetFilePattern();
    // The cast to CInstLog is unchecked, so it holds only while CreateInstLog makes an object of
    // that class. The directory is expected with its closing slash.
    EXPECT_EQ(pattern.GetFileName().ToUtf8(), "K123*.LOG");
    EXPECT_EQ(pattern.GetDirectory().ToUtf8(), (folder.Path().string() + "/"));
}

TEST(InstLogTest, SetFileSpecLeavesTheLogFileWhereItIs)
{
    TempFolder folder;
    const NInstLog::InstLogPtr log = NInstLog::CreateInstLog(std::make_shared<FakeUnit>(folder.Path(), "K1"));
    // The spec names another file before anything is written, so an event that followed it would
    // create elsewhere.log.
    log->SetFileSpec(CFileSpec(CStr::FromUtf8((folder / "elsewhere.log").string())));
    log->LogAnalysisEvent(StampAt(kNow), CStr(L"x"), false);
    EXPECT_TRUE(std::filesystem::exists(folder / "K1.log"));
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere.log"));
}

TEST(InstLogTest, ObserversAreToldWhenTheLogGoes)
{
    // Unlike RecordingObserver it does not remove itself, so it must outlive the log; that is why
    // both are declared outside the block below.
    struct GoneObserver : NInstLog::CObserver {
        void OnLogDestroyed() override { ++told; }
        int told = 0;
    };
    TempFolder folder;
    GoneObserver kept;
    GoneObserver removed;
    {
        BareLog bare(folder);
        bare.log.AddObserver(&kept);
        bare.log.AddObserver(&removed);
        // A removed observer must not hear of the log's end either, or the log would call an
        // object that may already be gone.
        bare.log.RemoveObserver(&removed);
    }
    EXPECT_EQ(kept.told, 1);
    EXPECT_EQ(removed.told, 0);
}

}  // namespace VESTRA_TEST_FILE
