#pragma once
// Stand-ins around a data link under test: a scripted physical layer that records the
// frames handed to it and delivers frames on demand, channels that queue fragments and
// record payloads, a monitor that records its calls, and virtual time.

#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <vector>

#include "instrument/link/CommDataLinkChannel.h"
#include "instrument/link/CommMonitor.h"
#include "instrument/link/CommPhysical.h"
#include "instrument/link/TickStopwatch.h"

namespace linktest {

// Virtual time: the tests move it and run the shared tick by hand.
std::uint32_t VirtualNow();
void SetNow(std::uint32_t now);
// Advances in ticks of 100 ms, running the due timers after each.
void Advance(std::uint32_t ms);

// A frame as the wire carries it: check word (the CRC when checked), control word, payload.
std::string MakeFrame(std::uint16_t control, const std::string& payload, bool checked);
std::uint16_t ControlOf(const std::string& frame);
std::string PayloadOf(const std::string& frame);

class ScriptedPhysical : public CCommPhysical {
public:
    bool reliable = true;
    bool compress = false;
    bool timersEnabled = true;
    bool error = false;
    // Completes every send at once, from inside SendFrame, as a socket that takes it.
    bool autoComplete = false;

    bool NoCompression() const override { return !compress; }
    bool NoChecksum() const override { return reliable; }
    bool TimersEnabled() const override { return timersEnabled; }
    bool HasError() const override { return error; }
    void RequestClose() override { ++closeRequests; }
    void SendFrame(const std::uint8_t* header, std::uint32_t headerLength, const std::uint8_t* transport,
                   std::uint32_t transportLength, const std::uint8_t* data, std::uint32_t dataLength) override;
    void ResetSend() override {
        ++resetSends;
        inFlight = false;
    }

    // Completes the frame handed over last (nothing when it was cancelled).
    void Complete();
    // Puts a frame into the receive ring; false when the ring is full.
    bool Inject(const std::string& frame);
    bool Inject(std::uint16_t control, const std::string& payload = {}) {
        return Inject(MakeFrame(control, payload, !reliable));
    }

    std::vector<std::string> sent;
    bool inFlight = false;
    int resetSends = 0;
    int closeRequests = 0;
    // The pieces of the frame handed over last, read again at completion: they must still
    // hold the same bytes then.
    const std::uint8_t* pieces[3] = {};
    std::uint32_t lengths[3] = {};
    int changedBeforeCompletion = 0;
};

class TestChannel : public CCommDataLinkChannel {
public:
    TestChannel(CCommDataLink* link, int number) : CCommDataLinkChannel(link, number) {}

    void Queue(const std::string& header, const std::string& data) { queue.push_back({header, data}); }
    void Queue(const std::string& data) { Queue(std::string(), data); }

    void OnLinkReset() override;
    void OnFrameSent() override;
    void OnData(const std::uint8_t* data, std::uint32_t length) override;
    bool HasData() override { return endless || !queue.empty(); }
    void GetFragment(const std::uint8_t*& header, std::uint32_t& headerLength, const std::uint8_t*& data,
                     std::uint32_t& dataLength) override;
    void DumpState(std::string& text) const override { text += "test channel\r\n"; }
    void OnLinkUp() override { ++ups; }

    struct Fragment {
        std::string header;
        std::string data;
    };
    std::deque<Fragment> queue;
    // Fragments handed to the link and not yet reported sent; their bytes stay put.
    std::list<Fragment> handedOut;
    std::vector<std::string> received;
    // Always has another fragment of this text.
    bool endless = false;
    std::string endlessText = "more";
    int sentCount = 0;
    int resets = 0;
    int ups = 0;
    void (*onData)(TestChannel&) = nullptr;
};

class TestMonitor : public CCommMonitor {
public:
    explicit TestMonitor(CCommDataLink* link) : CCommMonitor(link) {}
    void OnLinkUp() override { ++ups; }
    bool OnLinkTrouble(std::uint32_t retries) override {
        troubles.push_back(retries);
        return stop;
    }
    int ups = 0;
    std::vector<std::uint32_t> troubles;
    bool stop = false;
};

} // namespace linktest
