#pragma once
// The physical layer of the analyser link: it carries whole data-link frames. Every layer
// shares the receive ring of eight frame slots; exactly one data link sits above it,
// attached through CCommPhysicalEvH.

#include <cstdint>
#include <string>

class CCommPhysical;

// What the data link hears from its physical layer.
class CCommPhysicalEvH {
public:
    CCommPhysicalEvH() = default;
    virtual ~CCommPhysicalEvH();
    CCommPhysicalEvH(const CCommPhysicalEvH&) = delete;
    CCommPhysicalEvH& operator=(const CCommPhysicalEvH&) = delete;

    // The frame handed over last has left.
    virtual void OnSendComplete() {}
    // A frame was put into the receive ring.
    virtual void OnFrameReceived() {}
    virtual void OnConnected() {}
    virtual void OnDisconnected() {}

    // Becomes the handler of the layer (and stops being it with its destruction).
    void Attach(CCommPhysical* physical);
    void Detach();
    bool IsAttached() const { return m_attached != 0; }
    CCommPhysical* GetPhysical() const { return m_physical; }

private:
    friend class CCommPhysical;

    std::uint8_t m_attached = 0;
    CCommPhysical* m_physical = nullptr;
};

class CCommPhysical {
public:
    static constexpr std::uint32_t kSlotCount = 8;
    // A frame is at most 1034 bytes; a slot holds it with room for its length prefix.
    static constexpr std::uint32_t kMaxFrame = 1034;
    static constexpr std::uint32_t kSlotSize = 1036;

    CCommPhysical() = default;
    virtual ~CCommPhysical();
    CCommPhysical(const CCommPhysical&) = delete;
    CCommPhysical& operator=(const CCommPhysical&) = delete;

    virtual void RequestClose() {}
    virtual bool NoCompression() const { return false; }
    // True when the layer below is reliable: the link then neither computes nor checks
    // CRCs and counts a frame as delivered once it has left.
    virtual bool NoChecksum() const { return false; }
    virtual bool IsLocal() const { return false; }
    virtual bool TimersEnabled() const { return true; }
    // Sends the concatenation of the link header, the transport header and the data.
    virtual void SendFrame(const std::uint8_t* header, std::uint32_t headerLength, const std::uint8_t* transport,
                           std::uint32_t transportLength, const std::uint8_t* data, std::uint32_t dataLength) = 0;
    // Drops what is left of the frame being sent.
    virtual void ResetSend() = 0;
    virtual bool HasError() const { return false; }
    // Appends the layer's state lines to the text.
    virtual void DumpState(std::string& text) const;
    virtual const char* GetAddressText() const { return ""; }

    CCommPhysicalEvH* GetHandler() const { return m_handler; }
    void SetHandler(CCommPhysicalEvH* handler) { m_handler = handler; }

    // The slot at the write index, marked as being filled; null when it is not free.
    std::uint8_t* ClaimReceiveSlot();
    // Marks the claimed slot full, moves on and tells the data link.
    void CompleteReceiveSlot(std::uint32_t length);
    const std::uint8_t* GetFrame() const;
    std::uint32_t GetFrameLength() const;
    bool HasFrame() const;
    // Frees the slot at the read index and moves on.
    void ReleaseFrame();
    // Gives back a claimed slot whose frame will never be completed (the connection
    // ended in the middle of it).
    void AbandonReceiveSlot();

protected:
    // A slot became free (the TCP layer resumes reading then).
    virtual void OnReceiveSlotFreed() {}

    std::uint32_t m_errorWord = 0;

private:
    enum : std::uint32_t { kFree = 0, kFilling = 1, kFull = 2 };
    struct Slot {
        std::uint32_t state = kFree;
        std::uint32_t length = 0;
        std::uint8_t buffer[kSlotSize] = {};
    };

    CCommPhysicalEvH* m_handler = nullptr;
    Slot m_ring[kSlotCount];
    std::uint32_t m_readIndex = 0;
    std::uint32_t m_writeIndex = 0;
};
