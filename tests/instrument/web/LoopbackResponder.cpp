/*
 * Serves plain HTTP over a loopback socket from one background thread, a connection at a time. The
 * constructor binds the socket and starts the thread; Serve reads a whole request, records it
 * under the mutex and then answers or, when silent, keeps the connection open. The destructor
 * stops the thread before it closes the sockets.
 */
#include "LoopbackResponder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

LoopbackResponder::LoopbackResponder(std::string replyBody, bool silent)
    : LoopbackResponder(std::vector<std::string>{std::move(replyBody)}, silent) {}

LoopbackResponder::LoopbackResponder(std::vector<std::string> replyBodies)
    : LoopbackResponder(std::move(replyBodies), false) {}

LoopbackResponder::LoopbackResponder(std::vector<std::string> replyBodies, bool silent)
    : m_replies(std::move(replyBodies)), m_silent(silent) {
    // Keeps at least one reply, since Serve indexes with size() - 1.
    if (m_replies.empty()) m_replies.emplace_back();
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    addr.sin_port = 0;
    ::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(m_listener, 8);
    socklen_t len = sizeof addr;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

LoopbackResponder::~LoopbackResponder() {
    m_stop = true;
    // Serve uses m_open and the listener without a lock, so they may be closed only after the
    // join.
    m_thread.join();
    for (int fd : m_open) ::close(fd);
    ::close(m_listener);
}

std::vector<std::string> LoopbackResponder::Requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void LoopbackResponder::Serve() {
    while (!m_stop) {
        pollfd p{m_listener, POLLIN, 0};
        // The 20 ms limit lets the loop notice m_stop even when nobody connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept(m_listener, nullptr, nullptr);
        if (fd < 0) continue;
        std::string request;
        char buffer[4096];
        std::size_t needed = std::string::npos;
        while (!m_stop && request.size() < needed) {
            pollfd q{fd, POLLIN, 0};
            if (::poll(&q, 1, 20) <= 0) continue;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
            const std::size_t end = request.find("\r\n\r\n");
            if (end != std::string::npos && needed == std::string::npos) {
                std::size_t length = 0;
                const std::size_t at = request.find("Content-Length: ");
                if (at != std::string::npos && at < end) length = std::strtoul(request.c_str() + at + 16, nullptr, 10);
                // Headers ending at 120 with a length of 30 give 120 + 4 + 30 = 154 bytes to read.
                // Until the blank line arrives, needed stays at npos and reading goes on.
                needed = end + 4 + length;
            }
        }
        std::size_t index = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            index = m_requests.size();
            // Recorded before the answer is written, so a client that has its reply finds the
            // request in Requests().
            m_requests.push_back(request);
        }
        if (m_silent) {
            m_open.push_back(fd);
            continue;
        }
        const std::string& reply = m_replies[std::min(index, m_replies.size() - 1)];
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                   std::to_string(reply.size()) + "\r\nConnection: close\r\n\r\n" + reply;
        (void)::write(fd, answer.data(), answer.size());
        ::close(fd);
    }
}
