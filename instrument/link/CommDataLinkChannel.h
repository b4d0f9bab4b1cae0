#pragma once
// One of the 32 channels of a data link. The link asks its channels, round robin, for
// fragments to send and hands each channel the payloads addressed to it, in order.

#include <cstdint>
#include <string>

class CCommDataLink;

class CCommDataLinkChannel {
public:
    // Attaches to the link when one is given; a number outside 0..31 becomes 0.
    CCommDataLinkChannel(CCommDataLink* link, int number);
    virtual ~CCommDataLinkChannel();
    CCommDataLinkChannel(const CCommDataLinkChannel&) = delete;
    CCommDataLinkChannel& operator=(const CCommDataLinkChannel&) = delete;

    // The link was reset or lost its connection: what was queued or half received is gone.
    virtual void OnLinkReset() = 0;
    // The oldest fragment handed out by GetFragment has been delivered; its buffers are
    // free again.
    virtual void OnFrameSent() = 0;
    // A payload for this channel, in order; the bytes are valid during the call only.
    virtual void OnData(const std::uint8_t* data, std::uint32_t length) = 0;
    virtual bool HasData() = 0;
    // The next fragment: a header and a data part, sent as one frame. Both stay with the
    // channel, unchanged, until OnFrameSent (the link retransmits from them).
    virtual void GetFragment(const std::uint8_t*& header, std::uint32_t& headerLength, const std::uint8_t*& data,
                             std::uint32_t& dataLength) = 0;
    // Appends the channel's state lines to the text.
    virtual void DumpState(std::string& text) const = 0;
    // The physical layer (re)connected.
    virtual void OnLinkUp() = 0;

    // Takes the number's place in the link's table (in place of any other channel there).
    void Attach(CCommDataLink* link, int number);
    void Detach();
    bool IsAttached() const { return m_attached != 0; }
    CCommDataLink* GetLink() const { return m_link; }
    int GetChannelNumber() const { return m_number; }

private:
    friend class CCommDataLink;

    std::uint8_t m_attached = 0;
    CCommDataLink* m_link = nullptr;
    std::int32_t m_number = 0;
};
