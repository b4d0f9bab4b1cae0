#pragma once
// CCommOperationNotify: an observer of the operation channel. It receives the numbered
// items of the analyser's operation status: every item once when it attaches, afterwards
// the items that changed with each status, closed by OnStatusDone. The analysis state,
// the status views, the degas system and the diagnostics derive from it.

#include <cstdint>

#include "core/text/Str.h"

class CCommOperation;
struct SOperationPoints;
struct SOperationSummaries;

class CCommOperationNotify {
public:
    CCommOperationNotify() = default;
    CCommOperationNotify(const CCommOperationNotify&) = delete;
    CCommOperationNotify& operator=(const CCommOperationNotify&) = delete;
    virtual ~CCommOperationNotify();

    // Adds the observer to the channel (null: nothing) and sends it items 0 to 128.
    void Attach(CCommOperation* channel);
    void Detach();
    bool IsAttached() const { return m_attached != 0; }
    CCommOperation* GetChannel() const { return m_channel; }

    // Items 1-6.
    virtual void OnPortTexts(int /*port*/, const CStr& /*text1*/, const CStr& /*text2*/, std::uint8_t /*flag*/) {}
    // Replies to the requests 1-4 of the port.
    virtual void OnReply101(int /*port*/, std::uint16_t /*index*/, std::uint32_t /*a*/, std::uint32_t /*b*/,
                            std::uint32_t /*c*/, std::uint32_t /*d*/) {}
    virtual void OnReply102(const SOperationPoints& /*reply*/) {}
    virtual void OnReply103(int /*port*/, std::uint16_t /*index*/, std::uint32_t /*a*/, std::uint32_t /*b*/) {}
    virtual void OnReply104(const SOperationSummaries& /*reply*/) {}
    // Items 13-84 of the port entries and blocks (the status record's offsets in brackets).
    virtual void OnPortState(int /*port*/, std::int8_t /*code*/, std::uint8_t /*flag*/) {}
    virtual void OnValueC(int /*port*/, float /*value*/, std::uint16_t /*companion*/) {}
    virtual void OnValueA(int /*port*/, float /*value*/, std::uint16_t /*companion*/) {}
    virtual void OnValueB(int /*port*/, float /*value*/, std::uint16_t /*companion*/) {}
    virtual void OnCounters(int /*port*/, const std::uint16_t* /*four*/) {}
    virtual void OnPortCode(int /*port*/, std::int8_t /*code*/, bool /*flag*/, std::uint8_t /*value*/) {}
    virtual void OnPortPair(int /*port*/, bool /*flag*/, std::uint16_t /*value1*/, std::uint16_t /*value2*/) {}
    virtual void OnPortDouble1(int /*port*/, bool /*flag*/, double /*value*/) {}
    virtual void OnPortDouble2(int /*port*/, bool /*flag*/, double /*value*/) {}
    virtual void OnPortDouble3(int /*port*/, bool /*flag*/, double /*value*/) {}
    virtual void OnPortDouble4(int /*port*/, bool /*flag*/, double /*value*/) {}
    virtual void OnPortValue(int /*port*/, bool /*flag*/, std::uint16_t /*value*/) {}
    // Items 85-96.
    virtual void OnLineTexts(int /*line*/, const CStr& /*text1*/, const CStr& /*text2*/) {}
    // Items 7-12.
    virtual void OnPortStatusText(int /*port*/, const CStr& /*text*/) {}
    // Items 97-108.
    virtual void OnStatusLine(int /*line*/, std::int8_t /*code*/, const CStr& /*text*/) {}
    // Items 109-114: the flag at 25, the state value at 24 and the six state bytes at 16.
    virtual void OnPortBytes(int /*port*/, bool /*flag*/, std::uint8_t /*value*/, const std::uint8_t* /*six*/) {}
    // Item 0, once a status has arrived.
    virtual void OnStatusSeen() {}
    // Item 128.
    virtual void OnGeneralValue(float /*value*/) {}
    // Items 115-120 and 121-126.
    virtual void OnPortEvent(int /*port*/) {}
    virtual void OnPortEvent2(int /*port*/) {}
    // Item 127, after the items of one status.
    virtual void OnStatusDone() {}
    // A degas block (message 15 or 16) has been taken by the analyser, or dropped (not
    // taken: the link was reset or the queue was full). In the order the blocks were sent.
    virtual void OnDegasBlockSent(std::uint8_t /*id*/, bool /*taken*/) {}

private:
    friend class CCommOperation;
    std::uint8_t m_attached = 0;
    CCommOperation* m_channel = nullptr;
};
