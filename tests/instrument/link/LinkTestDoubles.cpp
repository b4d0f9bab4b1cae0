/*
 * Lets link tests run without real time, hardware or a peer. Time moves only when a test sets or
 * advances it; frames reach the link through Inject and leave it through SendFrame, which records
 * them until Complete reports them sent. TestChannel supplies fragments and notes what the link
 * reports back.
 */
#include "tests/instrument/link/LinkTestDoubles.h"

#include <algorithm>
#include <cstring>

#include "core/io/Crc16.h"
#include "instrument/link/TimeOneShot.h"

namespace linktest {

namespace {
std::uint32_t g_now = 0;
}

std::uint32_t VirtualNow() { return g_now; }
void SetNow(std::uint32_t now) { g_now = now; }

// Moves in whole ticks and runs the due timers after each, so they fire in steps and not all at
// the final time. A request of one tick plus 1 ms moves two ticks.
void Advance(std::uint32_t ms) {
    for (std::uint32_t passed = 0; passed < ms; passed += CTimeOneShot::kTickMs) {
        g_now += CTimeOneShot::kTickMs;
        CTimeOneShot::RunDueTimers();
    }
}

std::string MakeFrame(std::uint16_t control, const std::string& payload, bool checked) {
    std::string frame(4, '\0');
    frame[2] = static_cast<char>(control & 0xFF);
    frame[3] = static_cast<char>(control >> 8);
    frame += payload;
    if (checked) {
        // The checksum covers the control word and the payload, so it is worked out last.
        // Unchecked frames keep zeros in its place.
        const std::uint16_t crc = Crc16Update(frame.data() + 2, frame.size() - 2, 0);
        frame[0] = static_cast<char>(crc & 0xFF);
        frame[1] = static_cast<char>(crc >> 8);
    }
    return frame;
}

std::uint16_t ControlOf(const std::string& frame) {
    // The casts matter where char is signed: a byte of 0x80 or more would fill the upper bits with
    // ones.
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(frame[2]) |
                                      (static_cast<std::uint8_t>(frame[3]) << 8));
}

std::string PayloadOf(const std::string& frame) { return frame.substr(4); }

void ScriptedPhysical::SendFrame(const std::uint8_t* header, std::uint32_t headerLength,
                                 const std::uint8_t* transport, std::uint32_t transportLength,
                                 const std::uint8_t* data, std::uint32_t dataLength) {
    std::string frame;
    frame.append(reinterpret_cast<const char*>(header), headerLength);
    if (transportLength != 0) frame.append(reinterpret_cast<const char*>(transport), transportLength);
    if (dataLength != 0) frame.append(reinterpret_cast<const char*>(data), dataLength);
    sent.push_back(frame);
    // Addresses, not copies: the sender must leave these bytes in place until completion, when
    // Complete reads them again.
    pieces[0] = header;
    pieces[1] = transport;
    pieces[2] = data;
    lengths[0] = headerLength;
    lengths[1] = transportLength;
    lengths[2] = dataLength;
    inFlight = true;
    if (autoComplete) Complete();
}

void ScriptedPhysical::Complete() {
    if (!inFlight) return;
    // Cleared before the handler runs, because OnSendComplete may send the next frame at once and
    // set it again.
    inFlight = false;
    std::string again;
    for (int i = 0; i < 3; ++i) {
        if (lengths[i] != 0) again.append(reinterpret_cast<const char*>(pieces[i]), lengths[i]);
    }
    // Compared before the handler call, which may add a frame and so change sent.back().
    if (again != sent.back()) ++changedBeforeCompletion;
    if (GetHandler() != nullptr) GetHandler()->OnSendComplete();
}

bool ScriptedPhysical::Inject(const std::string& frame) {
    std::uint8_t* slot = ClaimReceiveSlot();
    if (slot == nullptr) return false;
    const std::size_t length = std::min<std::size_t>(frame.size(), kSlotSize);
    std::memcpy(slot, frame.data(), length);
    CompleteReceiveSlot(static_cast<std::uint32_t>(length));
    return true;
}

void TestChannel::OnLinkReset() {
    ++resets;
    queue.clear();
    handedOut.clear();
}

void TestChannel::OnFrameSent() {
    ++sentCount;
    // Fragments are confirmed in the order they were handed out; the list can be empty after a
    // reset.
    if (!handedOut.empty()) handedOut.pop_front();
}

void TestChannel::OnData(const std::uint8_t* data, std::uint32_t length) {
    received.emplace_back(reinterpret_cast<const char*>(data), length);
    if (onData != nullptr) onData(*this);
}

void TestChannel::GetFragment(const std::uint8_t*& header, std::uint32_t& headerLength, const std::uint8_t*& data,
                              std::uint32_t& dataLength) {
    if (queue.empty()) {
        handedOut.push_back({std::string(), endlessText});
    } else {
        handedOut.push_back(std::move(queue.front()));
        queue.pop_front();
    }
    // The pointers must lead into handedOut, which keeps the fragment until OnFrameSent or a
    // reset; its entry in the queue is already gone.
    const Fragment& fragment = handedOut.back();
    header = reinterpret_cast<const std::uint8_t*>(fragment.header.data());
    headerLength = static_cast<std::uint32_t>(fragment.header.size());
    data = reinterpret_cast<const std::uint8_t*>(fragment.data.data());
    dataLength = static_cast<std::uint32_t>(fragment.data.size());
}

} // namespace linktest
