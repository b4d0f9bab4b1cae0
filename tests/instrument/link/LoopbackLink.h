#pragma once
// The program's data link joined to a simulated analyser's by the loopback pair, with the
// main window's queue that carries the pair's frames; Pump delivers what is queued.

#include <utility>
#include <vector>

#include "instrument/link/CommDataLink.h"
#include "instrument/link/CommPhysicalLocalPair.h"
#include "platform/Messages.h"
#include "platform/WindowHandles.h"
#include "tests/instrument/link/LinkTestDoubles.h"

namespace linktest {

// The main window's queue, delivering the loopback pair's posted frames.
class LoopbackBus : public platform::IMessageBus {
public:
    bool Post(HWND, UINT message, WPARAM, LPARAM lParam) override
    {
        posted.push_back({message, lParam});
        return true;
    }
    LRESULT Send(HWND, UINT, WPARAM, LPARAM) override { return 0; }
    bool IsWindow(HWND) override { return true; }
    HWND HandleOf(CWnd* window) override { return reinterpret_cast<HWND>(window); }
    void Pump()
    {
        for (int n = 0; !posted.empty() && n < 100000; ++n) {
            const auto item = posted.front();
            posted.erase(posted.begin());
            if (item.first >= CCommPhysicalLocalBase::kFirstMessage &&
                item.first <= CCommPhysicalLocalBase::kLastMessage && item.second != 0) {
                CCommPhysicalLocalBase::DeliverPosted(item.first, item.second);
            }
        }
    }
    std::vector<std::pair<UINT, LPARAM>> posted;
};

struct LoopbackLink {
    LoopbackLink()
    {
        SetNow(1000);
        platform::InstallMessageBus(&bus);
        platform::SetMainWnd(reinterpret_cast<CWnd*>(&mainWindow));
    }
    ~LoopbackLink()
    {
        platform::SetMainWnd(nullptr);
        platform::InstallMessageBus(nullptr);
    }
    CScopedTickClock clock{&VirtualNow};
    LoopbackBus bus;
    int mainWindow = 0;
    CCommPhysicalLocal pair;
    CCommDataLink link{&pair};
};

} // namespace linktest
