#pragma once
// What the sample documents use of the service tests' sample records, which the service
// tests build above them: the service-test sample information (its flag and number,
// shown by the sample selection editor) and the service tests' per-port sample list.

#include <cstdint>

class CScrSampleInfo {
public:
    static constexpr std::uint16_t kDefaultNumber = 60;
    // Shown by the selection editor: the number in control 1670, and with the flag set
    // string 2168 in control 1669.
    static constexpr int kNumberControl = 1670;
    static constexpr int kFlagControl = 1669;
    static constexpr unsigned kFlagText = 2168;

    virtual ~CScrSampleInfo() = default;
    virtual bool GetFlag() const = 0;
    virtual std::uint16_t GetNumber() const = 0;
};

class CServiceTestSamplesData {
public:
    // Samples in these states are stale, and these may be selected.
    static constexpr std::uint32_t kStaleStateMask = 1;
    static constexpr std::uint32_t kSelectableStateMask = 8;

    virtual ~CServiceTestSamplesData() = default;
    // The value given to the list's option setter, kept.
    virtual void SetListOption(std::int32_t option) = 0;
    virtual std::int32_t GetListOption() const = 0;
    virtual void Reset() = 0;
    // Opens or browses the sample of a port; whether a sample was taken.
    virtual bool OpenPortSample(int port) = 0;
    virtual bool BrowsePortSample(int port) = 0;
};
