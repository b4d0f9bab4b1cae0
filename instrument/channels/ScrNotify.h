#pragma once
// The two kinds of observer of a script channel: CScrStateNotify hears the run state, the
// step and the prompts; CScrDataNotify hears the log position, the status items, and the
// data items and records it asked for. A channel keeps 20 of each kind.

#include <cstdint>
#include <vector>

#include "core/text/Str.h"

class CScrAnlScript;
class CScrCommTransport;

class CScrStateNotify {
public:
    explicit CScrStateNotify(CScrCommTransport* channel = nullptr) : m_channel(channel) {}
    CScrStateNotify(const CScrStateNotify&) = delete;
    CScrStateNotify& operator=(const CScrStateNotify&) = delete;
    virtual ~CScrStateNotify();

    void Attach();
    void Detach();
    // Moves to another channel, attached there when it was attached here.
    void Reattach(CScrCommTransport* channel);
    bool IsAttached() const { return m_attached != 0; }
    CScrCommTransport* GetChannel() const { return m_channel; }

    virtual void OnRunState(signed char /*state*/) {}
    virtual void OnClockRunning(bool /*running*/) {}
    virtual void OnStatusWord(unsigned /*word*/) {}
    virtual void OnStep(unsigned short /*step*/, unsigned short /*value*/) {}
    virtual void OnStepCount(unsigned short /*count*/) {}
    virtual void OnPrompt(bool /*flag*/, unsigned char /*kind*/, unsigned short /*id*/) {}
    virtual void OnEntryPrompt(bool /*flag*/, unsigned short /*id*/) {}
    virtual void OnStatusEnd() {}
    virtual void OnScriptInfo(const CStr& /*name*/, const CScrAnlScript* /*script*/) {}

private:
    friend class CScrCommTransport;
    CScrCommTransport* m_channel;
    std::uint8_t m_attached = 0;
};

class CScrDataNotify {
public:
    explicit CScrDataNotify(CScrCommTransport* channel = nullptr) : m_channel(channel) {}
    CScrDataNotify(const CScrDataNotify&) = delete;
    CScrDataNotify& operator=(const CScrDataNotify&) = delete;
    virtual ~CScrDataNotify();

    void Attach();
    void Detach();
    bool IsAttached() const { return m_attached != 0; }

    virtual void OnLogPosition(unsigned short /*a*/, unsigned short /*b*/) {}
    virtual void OnStatusItem(unsigned short /*index*/, unsigned short /*w0*/, unsigned short /*w1*/,
                              unsigned short /*w2*/) {}
    // One data item: its bytes from its length word on.
    virtual void OnDataItem(const std::uint8_t* /*item*/, std::uint16_t /*length*/) {}
    virtual void OnDataEnd() {}
    virtual void OnDataItemId(unsigned short /*id*/) {}
    virtual void OnRecord(const std::vector<std::uint8_t>& /*record*/) {}

private:
    friend class CScrCommTransport;
    CScrCommTransport* m_channel;
    std::uint8_t m_attached = 0;
};
