#pragma once
// A small HTTP responder on 127.0.0.1 with an ephemeral port: answers each request with
// the reply body the test gives (or, silent, accepts and never answers) and records the
// requests as the service sees them. Given several bodies, it answers the requests with
// them in turn, the last one for every further request.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackResponder {
public:
    explicit LoopbackResponder(std::string replyBody, bool silent = false);
    explicit LoopbackResponder(std::vector<std::string> replyBodies);
    ~LoopbackResponder();

    std::string BaseAddress() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    std::vector<std::string> Requests() const;

private:
    LoopbackResponder(std::vector<std::string> replyBodies, bool silent);
    void Serve();

    std::vector<std::string> m_replies;
    bool m_silent;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::vector<int> m_open;
    std::thread m_thread;
};
