#pragma once
// The messages a channel without link has queued for sending, taken off its queue as the
// link would take them: each message's id and the start of its data (a fragment's worth).

#include <cstdint>
#include <vector>

#include "instrument/link/CommTransport.h"

namespace linktest {

struct SSentMessage {
    int id = 0;
    std::vector<std::uint8_t> data;
};

inline std::vector<SSentMessage> TakeSentMessages(CCommTransport& channel)
{
    std::vector<SSentMessage> sent;
    while (channel.HasData()) {
        const std::uint8_t* header = nullptr;
        const std::uint8_t* data = nullptr;
        std::uint32_t headerLength = 0;
        std::uint32_t dataLength = 0;
        channel.GetFragment(header, headerLength, data, dataLength);
        if (header != nullptr)
            sent.push_back({header[0], data != nullptr ? std::vector<std::uint8_t>(data, data + dataLength)
                                                       : std::vector<std::uint8_t>()});
        channel.OnFrameSent();
    }
    return sent;
}

}  // namespace linktest
