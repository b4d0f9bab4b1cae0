#pragma once
// CDegasBase: what the unit's instrument system holds its degas system through; the
// system is deleted through it.

#include <cstdint>

class CDegasBase {
public:
    // The degas ports' samples in the unit's data file (the unit's start names the block
    // should the file's directory not match it).
    static constexpr std::uint16_t kBlockId = 1076;

    CDegasBase() = default;
    CDegasBase(const CDegasBase&) = delete;
    CDegasBase& operator=(const CDegasBase&) = delete;
    virtual ~CDegasBase() = default;
};
