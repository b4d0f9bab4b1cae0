/*
 * Checks how observers are told of written samples: constructing one adds it to a shared list,
 * destroying it removes it, and NotifyWritten calls those present in the order they joined. The
 * list is reached through static functions, so a recorder that outlived its test would also hear
 * the next one's notifications.
 */
#include "core/hooks/BaseEvtNotify.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/files/FileSpec.h"

namespace VESTRA_TEST_FILE {

namespace {

struct WrittenKind {};
using Notify = CBaseEvtNotify<WrittenKind>;

struct Recorder : Notify {
    Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void OnSampleWritten(const CFileSpec& attached, const CFileSpec& written) override
    {
        log.push_back(name + ":" + attached.GetName().ToUtf8() + ">" + written.GetName().ToUtf8());
        // Runs after the entry is logged, which lets a test change the set of observers in the
        // middle of a notification.
        if (then)
            then();
    }
    std::vector<std::string>& log;
    std::string name;
    std::function<void()> then;
};

CFileSpec Spec(const char* path)
{
    return CFileSpec(CStr::FromUtf8(path));
}

}  // namespace

TEST(BaseEvtNotify, ObserversAreToldInTheOrderTheyJoinedAndLeaveWhenTheyGo)
{
    std::vector<std::string> log;
    Recorder first(log, "first");
    {
        Recorder second(log, "second");
        Notify::NotifyWritten(Spec("/d/old.SMP"), Spec("/d/new.SMP"));
    }
    Notify::NotifyWritten(Spec("/d/a.SMP"), Spec("/d/a.SMP"));
    // GetName leaves off folder and extension, so /d/old.SMP is logged as old.
    EXPECT_EQ(log, (std::vector<std::string>{"first:old>new", "second:old>new", "first:a>a"}));
    EXPECT_EQ(Notify::GetObservers().size(), 1u);
}

TEST(BaseEvtNotify, AnObserverGoneDuringANotificationIsSkippedAndANewOneWaitsForTheNext)
{
    std::vector<std::string> log;
    auto second = std::make_unique<Recorder>(log, "second");
    std::unique_ptr<Recorder> late;
    Recorder first(log, "first");  // joins after second, so it is told after it
    Recorder third(log, "third");
    second->then = [&] {
        late = std::make_unique<Recorder>(log, "late");
    };
    // Removes an observer that stands earlier in the list while the round for x is still running;
    // third must be reached all the same. In the round for y the pointer is already empty and the
    // reset does nothing.
    first.then = [&] { second.reset(); };
    Notify::NotifyWritten(Spec("/d/x.SMP"), Spec("/d/x.SMP"));
    Notify::NotifyWritten(Spec("/d/y.SMP"), Spec("/d/y.SMP"));
    EXPECT_EQ(log, (std::vector<std::string>{"second:x>x", "first:x>x", "third:x>x", "first:y>y", "third:y>y",
                                             "late:y>y"}));
}

}  // namespace VESTRA_TEST_FILE
