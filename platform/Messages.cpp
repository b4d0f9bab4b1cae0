/*
 * Passes window messages on to the installed bus and hands out message numbers by name. Posting,
 * sending and the window test read a shared atomic bus pointer and answer false or 0 when no bus
 * is installed or the target is null. The CWnd variants have the bus look up the handle and then
 * go through the handle variants. Registration does not use the bus: it has its own table behind a
 * mutex, so names can be registered before a bus is installed.
 */
#include "platform/Messages.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>

namespace platform {
namespace {

std::atomic<IMessageBus*> g_bus{nullptr};

struct RegisteredMessages {
    std::mutex mutex;
    std::map<std::u16string, UINT> numbers;  // by the name with ASCII letters in lower case
    UINT next = kFirstRegisteredMessage;
};

// Built on the first call, so a registration made during static initialisation elsewhere still
// finds a constructed table.
RegisteredMessages& Registered() {
    static RegisteredMessages registered;
    return registered;
}

std::u16string FoldAsciiCase(std::u16string_view name) {
    std::u16string folded(name);
    for (char16_t& c : folded)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return folded;
}

}  // namespace

void InstallMessageBus(IMessageBus* bus) { g_bus.store(bus); }

IMessageBus* GetMessageBus() { return g_bus.load(); }

bool PostMessage(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
    IMessageBus* bus = g_bus.load();
    return bus && target && bus->Post(target, message, wParam, lParam);
}

LRESULT SendMessage(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
    IMessageBus* bus = g_bus.load();
    return bus && target ? bus->Send(target, message, wParam, lParam) : 0;
}

bool IsWindow(HWND target) {
    IMessageBus* bus = g_bus.load();
    return bus && target && bus->IsWindow(target);
}

bool PostMessage(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam) {
    IMessageBus* bus = g_bus.load();
    return bus && target && PostMessage(bus->HandleOf(target), message, wParam, lParam);
}

LRESULT SendMessage(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam) {
    IMessageBus* bus = g_bus.load();
    return bus && target ? SendMessage(bus->HandleOf(target), message, wParam, lParam) : 0;
}

UINT RegisterWindowMessage(std::u16string_view name) {
    if (name.empty()) return 0;
    RegisteredMessages& registered = Registered();
    const std::lock_guard lock(registered.mutex);
    std::u16string key = FoldAsciiCase(name);
    if (const auto it = registered.numbers.find(key); it != registered.numbers.end()) return it->second;
    // Numbers run from 0xC001 to 0xFFFF, room for 16383 names. The lookup comes first, so known
    // names keep their numbers once the range is full.
    if (registered.next > 0xFFFF) return 0;
    const UINT number = registered.next++;
    registered.numbers.emplace(std::move(key), number);
    return number;
}

UINT RegisterWindowMessage(std::string_view name) {
    // Message names are ASCII identifiers; wider characters are taken byte by byte.
    std::u16string wide;
    wide.reserve(name.size());
    // Without the cast a signed char such as 0xE9 would widen to 0xFFE9 instead of 0x00E9.
    for (char c : name) wide.push_back(static_cast<unsigned char>(c));
    return RegisterWindowMessage(std::u16string_view(wide));
}

}  // namespace platform
