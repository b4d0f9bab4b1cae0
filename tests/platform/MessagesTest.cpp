/*
 * Checks the numbering of registered message names and the routing of posted and sent messages
 * through an installed bus. FakeBus stands in for the window side: it knows one live handle and
 * records what it is asked to post. The bus is shared by the whole process, so the routing test
 * sets it to null at its start and again at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Messages.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(RegisterWindowMessageTest, NumbersNamesFromC001InOrderAndKeepsThem) {
    const UINT first = platform::RegisterWindowMessage(std::u16string_view(u"VestraTestFirst"));
    const UINT second = platform::RegisterWindowMessage(std::string_view("VestraTestSecond"));
    // The first number depends on what this process registered earlier, so only its range and the
    // steps after it are checked.
    EXPECT_GE(first, kFirstRegisteredMessage);
    EXPECT_LE(first, 0xFFFFu);
    EXPECT_EQ(second, first + 1);
    // The same name again, narrow or wide and in any case of its letters, is the same message.
    EXPECT_EQ(platform::RegisterWindowMessage(std::string_view("VestraTestFirst")), first);
    EXPECT_EQ(platform::RegisterWindowMessage(std::u16string_view(u"VESTRATESTFIRST")), first);
    EXPECT_EQ(platform::RegisterWindowMessage(std::u16string_view(u"vestratestsecond")), second);
    // The repeated names above used up no numbers, so the third new name directly follows the
    // second.
    EXPECT_EQ(platform::RegisterWindowMessage(std::string_view("VestraTestThird")), second + 1);
}

TEST(RegisterWindowMessageTest, AnEmptyNameHasNoNumber) {
    EXPECT_EQ(platform::RegisterWindowMessage(std::string_view()), 0u);
    EXPECT_EQ(platform::RegisterWindowMessage(std::u16string_view()), 0u);
}

// Engine code posts by handle through whatever bus the window side installed.
class FakeBus : public platform::IMessageBus {
public:
    // Records every post, even one to a dead handle, so a test can tell a message refused before
    // the bus from one the bus turned down.
    bool Post(HWND target, UINT message, WPARAM wParam, LPARAM lParam) override {
        posted.push_back({target, message, wParam, lParam});
        return target == live;
    }
    LRESULT Send(HWND target, UINT message, WPARAM wParam, LPARAM) override {
        // The reply depends on both arguments, so losing either would show: WM_USER with 2 gives
        // WM_USER + 2.
        return target == live ? static_cast<LRESULT>(message + wParam) : 0;
    }
    bool IsWindow(HWND target) override { return target == live; }
    HWND HandleOf(CWnd* window) override { return window ? live : nullptr; }

    struct Posted {
        HWND target;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Posted> posted;
    // The handle is only compared and never followed as a pointer, so any value but null would do.
    HWND live = reinterpret_cast<HWND>(std::uintptr_t{0x40});
};

TEST(MessagesTest, PostAndSendGoThroughTheInstalledBusOnly) {
    const HWND handle = reinterpret_cast<HWND>(std::uintptr_t{0x40});
    platform::InstallMessageBus(nullptr);
    EXPECT_FALSE(platform::PostMessage(handle, WM_USER));
    EXPECT_EQ(platform::SendMessage(handle, WM_USER), 0);
    EXPECT_FALSE(platform::IsWindow(handle));

    FakeBus bus;
    platform::InstallMessageBus(&bus);
    EXPECT_TRUE(platform::PostMessage(handle, WM_USER + 7, 3, -4));
    EXPECT_FALSE(platform::PostMessage(HWND{}, WM_USER)) << "a null handle is never posted to";
    EXPECT_EQ(platform::SendMessage(handle, WM_USER, 2), static_cast<LRESULT>(WM_USER + 2));
    EXPECT_TRUE(platform::IsWindow(handle));
    EXPECT_FALSE(platform::PostMessage(static_cast<CWnd*>(nullptr), WM_USER));
    // The posts to a null handle and a null window were refused without reaching the bus, which
    // leaves one record.
    ASSERT_EQ(bus.posted.size(), 1u);
    EXPECT_EQ(bus.posted[0].message, WM_USER + 7);
    EXPECT_EQ(bus.posted[0].wParam, 3u);
    EXPECT_EQ(bus.posted[0].lParam, -4);
    // bus ends with this test, so the shared pointer to it must be taken back first.
    platform::InstallMessageBus(nullptr);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
