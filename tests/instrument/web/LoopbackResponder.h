#pragma once
// A small HTTP responder on 127.0.0.1 with an ephemeral port: answers each request with
// the reply body the test gives (or, silent, accepts and never answers) and records the
// requests as the service sees them.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackResponder {
public:
    explicit LoopbackResponder(std::string replyBody, bool silent = false);
    ~LoopbackResponder();

    std::string BaseAddress() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    std::vector<std::string> Requests() const;

private:
    void Serve();

    std::string m_reply;
    bool m_silent;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::vector<int> m_open;
    std::thread m_thread;
};
