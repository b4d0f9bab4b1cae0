#pragma once
// A UDP socket for broadcasts: opened (broadcast allowed) and bound to a local address and
// port, then datagrams are sent to an IPv4 address. Errors are the numbers of SocketErrors.h.

#include <cstddef>
#include <cstdint>

namespace platform::net {

class IDatagramSocket {
public:
    virtual ~IDatagramSocket() = default;
    // Allows broadcasts and binds; a local address that is empty or "0.0.0.0" means any
    // interface. On failure answers the error and tells which step failed.
    enum class Step { None, Create, Broadcast, Bind };
    virtual int Open(const char* localAddress, std::uint16_t localPort, Step& failedStep) = 0;
    // Answers 0 or an error.
    virtual int SendTo(const void* data, std::size_t size, std::uint32_t ipv4, std::uint16_t port) = 0;
};

} // namespace platform::net
