// A request whose answer does not come: after "ReplyTimeout" the monitor asks again; an
// answer that comes late is taken once; an item too short for its elapsed time is timed now.
#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/config/ReplyTimeout.h"
#include "tests/scripts/editing/unit/LogMonitorFixture.h"

namespace VESTRA_TEST_FILE {

using namespace logmon_test;

namespace {

class ScrLogMonitorReplyTest : public LogMonitorTest {
protected:
    ~ScrLogMonitorReplyTest() override { SetReplyTimeout(CStr()); }
    static void SetReplyTimeout(const CStr& seconds)
    {
        GetProgramSettings().WriteString(CIniFile::Private, CStr(u"ReplyTimeout"), seconds);
    }
    CScrLogMonitor& Counting()
    {
        return Make([this](const CScrLogItem& item, CScrLogMonitor&, std::shared_ptr<CInstConfigBase>) {
            handled.push_back(item.GetNumber());
        });
    }
    std::vector<int> handled;
};

TEST_F(ScrLogMonitorReplyTest, TheSettingHasItsDefaultAndBounds)
{
    struct Case {
        const char16_t* value;
        int seconds;
    };
    for (const Case& c : {Case{u"", 30}, Case{u"5", 5}, Case{u"0", 30}, Case{u"-4", 30}, Case{u"90000", 3600}}) {
        SetReplyTimeout(CStr(c.value));
        EXPECT_EQ(GetReplyTimeoutSeconds(), c.seconds) << CStr(c.value).ToUtf8();
    }
    SetReplyTimeout(CStr(u"5"));
    EXPECT_EQ(GetReplyTimeoutMs(), 5000u);
}

TEST_F(ScrLogMonitorReplyTest, AnUnansweredRequestIsAskedAgainAfterTheReplyTimeout)
{
    struct Case {
        const char16_t* setting;
        std::uint32_t timeoutMs;
    };
    for (const Case& c : {Case{u"", 30000}, Case{u"5", 5000}}) {
        SetReplyTimeout(CStr(c.setting));
        Counting();
        Range(10, 15);
        ASSERT_EQ(Requests(), std::vector<int>{10});
        Tick(c.timeoutMs - CTimeOneShot::kTickMs);
        EXPECT_TRUE(Requests().empty()) << c.timeoutMs;
        EXPECT_TRUE(monitor->IsRequestPending());
        Tick(CTimeOneShot::kTickMs);
        EXPECT_EQ(Requests(), std::vector<int>{10}) << c.timeoutMs;
        EXPECT_TRUE(monitor->IsRequestPending());
    }
}

TEST_F(ScrLogMonitorReplyTest, ALateAnswerIsHandledOnce)
{
    SetReplyTimeout(CStr(u"5"));
    Counting();
    Range(10, 13);
    ASSERT_EQ(Requests(), std::vector<int>{10});
    Tick(5000);
    ASSERT_EQ(Requests(), std::vector<int>{10});  // asked again
    Batch({Item(10), Item(11), Item(12)});       // the first answer, late
    EXPECT_EQ(handled, (std::vector<int>{10, 11, 12}));
    EXPECT_TRUE(Requests().empty());
    Range(10, 15);
    ASSERT_EQ(Requests(), std::vector<int>{13});
    // The answer to the second asking comes while 13 is asked for: its items were
    // handled already; as any answer it ends the wait, and 13 is asked for again.
    Batch({Item(10), Item(11), Item(12)});
    EXPECT_EQ(handled, (std::vector<int>{10, 11, 12}));
    EXPECT_TRUE(monitor->IsRequestPending());
    ASSERT_EQ(Requests(), std::vector<int>{13});
    Batch({Item(13), Item(14)});
    EXPECT_EQ(handled, (std::vector<int>{10, 11, 12, 13, 14}));
    EXPECT_FALSE(monitor->IsRequestPending());
    Tick(10000);
    EXPECT_TRUE(Requests().empty());  // an answered request is not asked again
}

TEST_F(ScrLogMonitorReplyTest, AnItemTooShortForItsElapsedTimeIsTimedNow)
{
    std::vector<std::int64_t> times;
    Make([&](const CScrLogItem& item, CScrLogMonitor& mon, std::shared_ptr<CInstConfigBase>) {
        times.push_back(mon.ItemTime(item.GetElapsed()).GetTime64());
    });
    monitor->SetStartTime(At(10, 0, 0));
    Range(0, 2);
    // Item 0 has 6 bytes; the length word of item 1 follows it where its elapsed time
    // would lie.
    std::vector<std::uint8_t> shortItem = Item(0, 0, 6);
    shortItem[4] = 0x34;
    shortItem[5] = 0x12;
    const std::int64_t before = std::time(nullptr);
    Batch({shortItem, Item(1, 90500)});
    ASSERT_EQ(times.size(), 2u);
    EXPECT_GE(times[0], before);
    EXPECT_EQ(times[1], At(10, 1, 30).GetTime64());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
