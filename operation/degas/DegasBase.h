#pragma once
// CDegasBase: what the unit's instrument system holds its degas system through; the
// system is deleted through it.

#include <cstdint>
#include <iosfwd>

class CDegasBase {
public:
    // The degas ports' samples in the unit's data file (the unit's start names the block
    // should the file's directory not match it).
    static constexpr std::uint16_t kBlockId = 1076;
    // Its stored form: this version, its body the ports' samples (CDegasSampleArray).
    static constexpr std::uint8_t kRecordVersion = 1;

    // Whether the degas system takes a stored record (its version byte and body), read
    // aside with no file opened: what the unit's start checks before the system reads it.
    static bool TakesStoredRecord(std::istream& stored);

    CDegasBase() = default;
    CDegasBase(const CDegasBase&) = delete;
    CDegasBase& operator=(const CDegasBase&) = delete;
    virtual ~CDegasBase() = default;
};
