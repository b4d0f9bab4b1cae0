// Texts of system and socket error codes for messages. Codes from 10000 up are the
// socket error numbers the program uses throughout (the instrument link keeps them on
// every system), with texts of our own; lower codes are the C library's error numbers.

#include <cstring>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "platform/net/SocketErrors.h"

namespace {

constexpr unsigned int kSystemErrorText = 3151;
constexpr int kFirstSocketCode = 10000;

struct SocketErrorEntry {
    int code;
    const char* text;
};

constexpr SocketErrorEntry kSocketErrors[] = {
    {10004, "The call was interrupted."},
    {10009, "The socket handle is not valid."},
    {10013, "Access to the socket was refused."},
    {10014, "A pointer argument was not valid."},
    {10022, "An argument was not valid."},
    {10024, "Too many sockets are open."},
    {10035, "The operation would block."},
    {10036, "An operation is now in progress."},
    {10037, "An operation is already in progress."},
    {10038, "The handle is not a socket."},
    {10039, "A destination address is required."},
    {10040, "The message is too long."},
    {10041, "The protocol is the wrong type for the socket."},
    {10042, "The protocol option is not valid."},
    {10043, "The protocol is not supported."},
    {10044, "The socket type is not supported."},
    {10045, "The operation is not supported."},
    {10046, "The protocol family is not supported."},
    {10047, "The address family is not supported."},
    {10048, "The address is already in use."},
    {10049, "The requested address is not valid here."},
    {10050, "The network is down."},
    {10051, "The network cannot be reached."},
    {10052, "The connection was dropped on a network reset."},
    {10053, "The connection was aborted on this computer."},
    {10054, "The connection was reset by the other side."},
    {10055, "No buffer space is available."},
    {10056, "The socket is already connected."},
    {10057, "The socket is not connected."},
    {10058, "The socket has been shut down."},
    {10060, "The connection timed out."},
    {10061, "The connection was refused."},
    {10064, "The host is down."},
    {10065, "There is no route to the host."},
    {10091, "The network system is not ready."},
    {10092, "The socket library version is not supported."},
    {10093, "The socket library has not been started."},
    {10101, "The connection is being closed."},
    {11001, "The host was not found."},
    {11002, "The host was not found; try again later."},
    {11003, "The name lookup failed for good."},
    {11004, "The name has no address of the requested kind."},
};

// The system's own text for a code; empty when it has none.
CStr SystemText(int code) {
    if (code >= kFirstSocketCode) {
        for (const SocketErrorEntry& entry : kSocketErrors) {
            if (entry.code == code) return CStr::FromUtf8(entry.text);
        }
        return CStr();
    }
    // Only numbers the C library knows have a text of their own ("Unknown error" is none).
    if (code < 0 || ::strerrorname_np(code) == nullptr) return CStr();
    return GetRuntimeErrorText(code);
}

}  // namespace

CStr GetRuntimeErrorText(int number) {
    char buffer[256] = {};
    // The GNU strerror_r returns its text, which may or may not be in the buffer.
    const char* text = ::strerror_r(number, buffer, sizeof buffer);
    return CStr::FromUtf8(text ? text : "");
}

CStr GetSystemErrorText(int code) {
    const CStr text = SystemText(code);
    if (text.IsEmpty()) return CStr();
    return CStr(LoadFormat(kSystemErrorText) % code % text);
}

CStr GetSocketErrorText(int code) {
    if (code == 0 || code == platform::net::kErrWouldBlock) return CStr();
    return GetSystemErrorText(code);
}
