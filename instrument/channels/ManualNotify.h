#pragma once
// CManualNotify: hears the text of every manual command the manual channel sends (the
// instrument's message list shows them).

#include <cstdint>

#include "core/text/Str.h"

class CCommManual;

class CManualNotify {
public:
    CManualNotify() = default;
    CManualNotify(const CManualNotify&) = delete;
    CManualNotify& operator=(const CManualNotify&) = delete;
    virtual ~CManualNotify();

    void Attach(CCommManual* channel);
    void Detach();
    bool IsAttached() const { return m_attached != 0; }

    virtual void OnText(const CStr& /*text*/) {}

private:
    friend class CCommManual;
    std::uint8_t m_attached = 0;
    CCommManual* m_channel = nullptr;
};
