#pragma once
// A non-blocking TCP client socket that reports what happened to it as events on the
// user-interface thread: connect finished (with an error or none), bytes readable, room to
// write again, closed by the peer. Errors are the numbers of SocketErrors.h.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform::net {

class IStreamSocketEvents {
public:
    virtual ~IStreamSocketEvents() = default;
    // The connect started by ConnectTo ended; error 0 means the connection stands.
    virtual void OnSocketConnect(int error) = 0;
    virtual void OnSocketReadable() = 0;
    virtual void OnSocketWritable() = 0;
    // The connection ended from the far side or by a network failure.
    virtual void OnSocketClose(int error) = 0;
};

class IStreamSocket {
public:
    virtual ~IStreamSocket() = default;
    // Events go to this receiver (not owned) until the socket is destroyed; no event is
    // delivered from inside a call of the socket's own operations.
    virtual void SetEvents(IStreamSocketEvents* events) = 0;
    // Starts connecting to a dotted IPv4 address; the outcome arrives as OnSocketConnect.
    // A local address text that is empty or "0.0.0.0" means any interface. Answers 0 or an
    // error that makes the attempt impossible.
    virtual int ConnectTo(const char* address, std::uint16_t port, const char* localAddress) = 0;
    // Bytes that Receive can take at once.
    virtual std::size_t BytesAvailable() const = 0;
    // Takes up to size readable bytes; answers the count, or -1 with error set.
    virtual long long Receive(void* buffer, std::size_t size, int& error) = 0;
    // Hands bytes to the connection; answers the count taken, or -1 with error set
    // (kErrWouldBlock when there is no room now: OnSocketWritable follows when there is).
    virtual long long Send(const void* data, std::size_t size, int& error) = 0;
    // Switches off the delay that gathers small writes; answers 0 or an error.
    virtual int SetNoDelay() = 0;
};

} // namespace platform::net
