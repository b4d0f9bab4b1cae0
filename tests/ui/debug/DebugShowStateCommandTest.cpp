/*
 * Checks the menu command that writes a debug report of the registered state items to standard
 * error. Each test creates the handler on its own menu, fires the command and compares the
 * captured text and the answer, which is 1 when handled and 0 when not.
 */
#include "ui/debug/DebugShowStateCommand.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/debug/DebugShowState.h"
#include "core/text/Str.h"
#include "ui/menus/zMenu.h"

namespace VESTRA_TEST_FILE {

namespace {

// No test adds this item to the report; constructing it is enough for it to be listed.
class PortItem : public CDebugShowStateItem {
public:
    CStr GetName() const override { return CStr::FromUtf8("Port 1"); }
    void ShowState(std::ostream& out) const override { out << "idle\n"; }
};

class DebugShowStateCommandTest : public ::testing::Test {
protected:
    // The report object is shared by the whole process, so it is removed before a test as well as
    // after it.
    void SetUp() override { DestroyDebugShowState(); }
    void TearDown() override { DestroyDebugShowState(); }

    // Raises the menu command as the main frame does and returns the debug output.
    std::string RunCommand(unsigned int id, int* answer) {
        ::testing::internal::CaptureStderr();
        *answer = menu.FireMenuCommand(nullptr, id);
        return ::testing::internal::GetCapturedStderr();
    }

    zMenu menu;
};

TEST_F(DebugShowStateCommandTest, MenuCommandWritesTheReport) {
    CreateDebugShowState(menu);
    PortItem item;
    int answer = 0;
    EXPECT_EQ(RunCommand(kDebugShowStateCommand, &answer), "CDebugShowState::OnShowStatus\nPort 1\nidle\n");
    EXPECT_EQ(answer, 1);
    // A neighbouring number must reach no handler: nothing is written and the answer goes back to
    // 0.
    EXPECT_EQ(RunCommand(kDebugShowStateCommand + 1, &answer), "");
    EXPECT_EQ(answer, 0);
}

TEST_F(DebugShowStateCommandTest, SecondCreateRegistersNothingMore) {
    CreateDebugShowState(menu, 1262);
    std::size_t handlers = menu.GetHandlerCount();
    CreateDebugShowState(menu, 1262);
    EXPECT_EQ(menu.GetHandlerCount(), handlers);
}

TEST_F(DebugShowStateCommandTest, CommandAfterDestroyIsNotHandled) {
    CreateDebugShowState(menu);
    DestroyDebugShowState();
    // Starts at 1 so that the 0 expected below can only come from the call.
    int answer = 1;
    EXPECT_EQ(RunCommand(kDebugShowStateCommand, &answer), "");
    EXPECT_EQ(answer, 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
