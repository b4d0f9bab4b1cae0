#pragma once
// CDravelChain: the chain of networked vacuum degassing stations the program works with.
// The deferred start-up makes it once and keeps it process-wide; its units are the
// stations the preparation units' start-up finds (none until that start-up runs them).

#include <cstddef>

class CDravelChain {
public:
    // The chain made by the first call; later calls return the same one.
    static CDravelChain& Ensure();
    // The chain once made; null before.
    static CDravelChain* Find();

    std::size_t GetUnitCount() const { return m_unitCount; }

private:
    CDravelChain() = default;

    std::size_t m_unitCount = 0;
};
