/*
 * Deletes the neighbour entries of an IPv4 address by talking to the kernel over route netlink. A
 * dump of the table first yields the interfaces that hold the address, then one acknowledged
 * delete is sent for each of them. Both phases share one socket, so the dump has to be read to its
 * end before a delete goes out, or its leftovers would be mixed with the delete's answer. The
 * helpers return 0 or a positive errno value, which RemoveArpEntry passes through IsHarmless.
 */
#include "platform/net/ArpTable.h"

#include <arpa/inet.h>
#include <linux/neighbour.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace platform::net {
namespace {

// A route-netlink socket, closed with the object.
class NetlinkSocket {
public:
    NetlinkSocket() : m_fd(::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE)) {}
    ~NetlinkSocket() {
        if (m_fd >= 0) ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    NetlinkSocket(const NetlinkSocket&) = delete;
    NetlinkSocket& operator=(const NetlinkSocket&) = delete;
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

struct NeighbourRequest {
    nlmsghdr header;
    ndmsg neighbour;
    char attributes[RTA_SPACE(sizeof(in_addr))];
};

// Without a destination the message is just the two fixed headers, as the dump needs; with one, an
// NDA_DST attribute is appended and the total length grows to cover it.
NeighbourRequest MakeRequest(std::uint16_t type, std::uint16_t flags, int ifindex, const in_addr* destination) {
    NeighbourRequest request;
    std::memset(&request, 0, sizeof request);
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(ndmsg));
    request.header.nlmsg_type = type;
    request.header.nlmsg_flags = flags;
    request.neighbour.ndm_family = AF_INET;
    request.neighbour.ndm_ifindex = ifindex;
    if (destination != nullptr) {
        // The attribute starts at the aligned end of the message so far: 16 bytes of nlmsghdr and
        // 12 of ndmsg make 28, and the 8 bytes for the address attribute bring nlmsg_len to 36.
        auto* attribute = reinterpret_cast<rtattr*>(reinterpret_cast<char*>(&request) + NLMSG_ALIGN(request.header.nlmsg_len));
        attribute->rta_type = NDA_DST;
        attribute->rta_len = RTA_LENGTH(sizeof(in_addr));
        std::memcpy(RTA_DATA(attribute), destination, sizeof(in_addr));
        request.header.nlmsg_len = NLMSG_ALIGN(request.header.nlmsg_len) + RTA_SPACE(sizeof(in_addr));
    }
    return request;
}

int SendRequest(int fd, const NeighbourRequest& request) {
    // The port id left at zero addresses the kernel.
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(fd, &request, request.header.nlmsg_len, 0, reinterpret_cast<const sockaddr*>(&kernel),
                 sizeof kernel) < 0) {
        return errno;
    }
    return 0;
}

// The interfaces on which the table holds an entry for the address.
int FindInterfaces(int fd, const in_addr& address, std::vector<int>& interfaces) {
    if (const int error = SendRequest(fd, MakeRequest(RTM_GETNEIGH, NLM_F_REQUEST | NLM_F_DUMP, 0, nullptr))) {
        return error;
    }
    std::vector<char> buffer(32 * 1024);
    for (;;) {
        // One read can carry several messages and a dump can span several reads, so the loop goes
        // on until NLMSG_DONE, an error or an empty read.
        const ssize_t got = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        auto remaining = static_cast<unsigned int>(got);
        for (auto* message = reinterpret_cast<nlmsghdr*>(buffer.data()); NLMSG_OK(message, remaining);
             message = NLMSG_NEXT(message, remaining)) {
            if (message->nlmsg_type == NLMSG_DONE) return 0;
            if (message->nlmsg_type == NLMSG_ERROR) {
                const auto* answer = static_cast<const nlmsgerr*>(NLMSG_DATA(message));
                // Netlink carries errors as negative errno values; the sign is turned to match the
                // other helpers.
                return answer->error == 0 ? 0 : -answer->error;
            }
            if (message->nlmsg_type != RTM_NEWNEIGH || message->nlmsg_len < NLMSG_LENGTH(sizeof(ndmsg))) continue;
            const auto* neighbour = static_cast<const ndmsg*>(NLMSG_DATA(message));
            if (neighbour->ndm_family != AF_INET) continue;
            unsigned int length = message->nlmsg_len - NLMSG_LENGTH(sizeof(ndmsg));
            for (const auto* attribute = reinterpret_cast<const rtattr*>(
                     reinterpret_cast<const char*>(neighbour) + NLMSG_ALIGN(sizeof(ndmsg)));
                 RTA_OK(attribute, length); attribute = RTA_NEXT(attribute, length)) {
                // The payload size is checked before the compare, so memcmp stays inside the
                // attribute.
                if (attribute->rta_type == NDA_DST && RTA_PAYLOAD(attribute) == sizeof(in_addr) &&
                    std::memcmp(RTA_DATA(attribute), &address, sizeof(in_addr)) == 0) {
                    // An address known on two interfaces is added twice, once with each index.
                    interfaces.push_back(neighbour->ndm_ifindex);
                }
            }
        }
        if (got == 0) return 0;
    }
}

// NLM_F_ACK makes the kernel answer a success too, as an NLMSG_ERROR message whose error is 0.
// Without that flag the loop would wait in recv after a delete that worked.
int DeleteEntry(int fd, const in_addr& address, int ifindex) {
    if (const int error =
            SendRequest(fd, MakeRequest(RTM_DELNEIGH, NLM_F_REQUEST | NLM_F_ACK, ifindex, &address))) {
        return error;
    }
    char buffer[1024];
    for (;;) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        auto remaining = static_cast<unsigned int>(got);
        for (auto* message = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(message, remaining);
             message = NLMSG_NEXT(message, remaining)) {
            if (message->nlmsg_type == NLMSG_ERROR) {
                const auto* answer = static_cast<const nlmsgerr*>(NLMSG_DATA(message));
                return -answer->error;
            }
        }
        if (got == 0) return 0;
    }
}

// ENOENT also covers an entry that vanished between the dump and its delete.
bool IsHarmless(int error) { return error == 0 || error == EPERM || error == EACCES || error == ENOENT; }

} // namespace

int RemoveArpEntry(std::uint32_t ipv4) {
    NetlinkSocket socket;
    if (socket.Fd() < 0) return IsHarmless(errno) ? 0 : errno;
    in_addr address{};
    // The kernel's attribute is in network byte order: 0x01020304 has to lie in memory as 01 02 03
    // 04 for the memcmp to match.
    address.s_addr = htonl(ipv4);
    std::vector<int> interfaces;
    if (const int error = FindInterfaces(socket.Fd(), address, interfaces); !IsHarmless(error)) return error;
    int result = 0;
    for (const int ifindex : interfaces) {
        // A failure on one interface does not keep the others from being tried; the last error
        // that counts is returned.
        if (const int error = DeleteEntry(socket.Fd(), address, ifindex); !IsHarmless(error)) result = error;
    }
    return result;
}

} // namespace platform::net
