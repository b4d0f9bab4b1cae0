#pragma once
// What the sample documents use of the service tests' sample information
// (CScrSampleInfo, which the service tests build above them): its flag and number,
// shown by the sample selection editor. (The service tests' per-port sample list is CServiceTestSamplesData in
// sample/ports.)

#include <cstdint>

class IScrSampleFlags {
public:
    static constexpr std::uint16_t kDefaultNumber = 60;
    // Shown by the selection editor: the number in control 1670, and with the flag set
    // string 2168 in control 1669.
    static constexpr int kNumberControl = 1670;
    static constexpr int kFlagControl = 1669;
    static constexpr unsigned kFlagText = 2168;

    virtual ~IScrSampleFlags() = default;
    virtual bool GetFlag() const = 0;
    virtual std::uint16_t GetNumber() const = 0;
};
