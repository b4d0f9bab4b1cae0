#pragma once
// The observer of a data link: the start-up front end hears from it that the link came up
// and decides whether a link that makes no progress is given up.

#include <cstdint>

class CCommDataLink;

class CCommMonitor {
public:
    // Attaches to the link when one is given.
    explicit CCommMonitor(CCommDataLink* link = nullptr);
    virtual ~CCommMonitor();
    CCommMonitor(const CCommMonitor&) = delete;
    CCommMonitor& operator=(const CCommMonitor&) = delete;

    // A link reset completed, or terminal mode began.
    virtual void OnLinkUp() = 0;
    // The link has timed out retries times since it last made progress; true stops it
    // for good (its owner is then expected to destroy it).
    virtual bool OnLinkTrouble(std::uint32_t retries) = 0;

    // Becomes the link's monitor (in place of any other).
    void Attach(CCommDataLink* link);
    void Detach();
    bool IsAttached() const { return m_attached != 0; }
    CCommDataLink* GetLink() const { return m_link; }

private:
    friend class CCommDataLink;

    std::uint8_t m_attached = 0;
    CCommDataLink* m_link = nullptr;
};
