#pragma once
// Window messages as the program's code posts and sends them: (message, wParam, lParam)
// to a window known by its handle. This header exposes no Qt type, so engine code can post
// to a window it only knows as a handle; the window side (platform/gui/MessageBus.h)
// installs the bus that delivers them on the user-interface thread.

#include <cstdint>
#include <string_view>

class CWnd;

using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// An opaque window handle: never dereferenced, only compared and passed back to the bus.
// Handles are not reused, so a stale handle never reaches a newer window.
struct WindowHandleTag;
using HWND = WindowHandleTag*;

// The message numbers the program's own code uses by name.
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_SYSCHAR = 0x0106;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_USER = 0x0400;
inline constexpr UINT WM_APP = 0x8000;
inline constexpr UINT SC_KEYMENU = 0xF100;

// The first number that RegisterWindowMessage hands out.
inline constexpr UINT kFirstRegisteredMessage = 0xC001;

namespace platform {

// What a window implements to receive messages. Called on the user-interface thread.
class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;
    virtual LRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// The delivering side, installed once by the window side (or by a test).
class IMessageBus {
public:
    virtual ~IMessageBus() = default;
    virtual bool Post(HWND target, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual LRESULT Send(HWND target, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual bool IsWindow(HWND target) = 0;
    virtual HWND HandleOf(CWnd* window) = 0;
};

// Installs the bus (null removes it). Without a bus nothing can be posted or sent.
void InstallMessageBus(IMessageBus* bus);
IMessageBus* GetMessageBus();

// Queues the message behind every message posted before it, whatever its target. False
// when the handle names no live window. Callable from any thread.
bool PostMessage(HWND target, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// The handler's answer, delivered before the call returns; 0 for a handle without a window.
LRESULT SendMessage(HWND target, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
bool IsWindow(HWND target);

// The same for a window passed around as CWnd (the main window, the desktop); user-interface
// thread only.
bool PostMessage(CWnd* target, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
LRESULT SendMessage(CWnd* target, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// A program-wide message number for a name: the same name (compared without regard to the
// case of ASCII letters) always gives the same number, numbered from 0xC001 in order of first
// registration. 0 for an empty name or when the range up to 0xFFFF is used up.
UINT RegisterWindowMessage(std::u16string_view name);
UINT RegisterWindowMessage(std::string_view name);

}  // namespace platform
