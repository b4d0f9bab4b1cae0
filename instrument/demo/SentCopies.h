#pragma once
// Copies of the records a simulated channel sends: the queue sends from the caller's
// buffer, so each copy is kept until the message has gone (or was dropped) and names it.

#include <cstdint>
#include <list>
#include <vector>

class CSentCopies {
public:
    // Keeps the copy; where it now lies.
    const std::uint8_t* Keep(std::vector<std::uint8_t> copy) {
        m_copies.push_back(std::move(copy));
        return m_copies.back().data();
    }
    // The message sent from data has gone: its copy goes too.
    void Release(const std::uint8_t* data) {
        m_copies.remove_if([data](const std::vector<std::uint8_t>& copy) { return copy.data() == data; });
    }
    std::size_t Count() const { return m_copies.size(); }

private:
    std::list<std::vector<std::uint8_t>> m_copies;
};
