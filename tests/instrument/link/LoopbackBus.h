#pragma once
// Stands in for the main window's message queue and runs what the main frame does with
// the loopback pair's messages, in the order they were posted.

#include <deque>

#include "instrument/link/CommPhysicalLocal.h"
#include "platform/Messages.h"

namespace linktest {

class LoopbackBus : public platform::IMessageBus {
public:
    bool Post(HWND, UINT message, WPARAM, LPARAM lParam) override {
        posted.push_back({message, lParam});
        return true;
    }
    LRESULT Send(HWND, UINT, WPARAM, LPARAM) override { return 0; }
    bool IsWindow(HWND) override { return true; }
    HWND HandleOf(CWnd* window) override { return reinterpret_cast<HWND>(window); }

    // Delivers until nothing more is posted; the number of deliveries.
    int Pump(int limit = 100000) {
        int delivered = 0;
        while (!posted.empty() && delivered < limit) {
            const Posted item = posted.front();
            posted.pop_front();
            if (item.message >= CCommPhysicalLocalBase::kFirstMessage &&
                item.message <= CCommPhysicalLocalBase::kLastMessage && item.lParam != 0) {
                CCommPhysicalLocalBase::DeliverPosted(item.message, item.lParam);
            }
            ++delivered;
        }
        return delivered;
    }

    struct Posted {
        UINT message;
        LPARAM lParam;
    };
    std::deque<Posted> posted;
};

} // namespace linktest
