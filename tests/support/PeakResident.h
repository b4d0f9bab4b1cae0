#pragma once
// The process's resident memory as Linux counts it, for tests and timings that bound what
// an operation holds at its peak: the peak is reset, the operation runs, and the peak
// over the resident size before it is what the operation took at most.

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace peak_resident {

// A field of /proc/self/status in bytes (the file gives kB); 0 when not there.
inline std::int64_t StatusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == field + ":") {
            std::int64_t kb = 0;
            status >> kb;
            return kb * 1024;
        }
    }
    return 0;
}

inline std::int64_t ResidentBytes() { return StatusBytes("VmRSS"); }
inline std::int64_t PeakBytes() { return StatusBytes("VmHWM"); }

// Starts a new peak at the present resident size; false where the kernel does not allow it.
// The heap's free memory goes back first, or what the operation takes of it would not show.
inline bool ResetPeak()
{
    malloc_trim(0);
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// AddressSanitizer keeps freed memory in quarantine rather than reusing it, so under it
// an operation that streams through small buffers still grows the resident size.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kFreedMemoryIsReused = false;
#else
inline constexpr bool kFreedMemoryIsReused = true;
#endif

// What the process's resident size grew at most while it lived.
class CPeakGrowth {
public:
    CPeakGrowth() : m_reset(kFreedMemoryIsReused && ResetPeak()), m_before(ResidentBytes()) {}
    bool Measurable() const { return m_reset; }
    // Why Measurable() is false, for a skipped test's message.
    const char* WhyNotMeasurable() const
    {
        return kFreedMemoryIsReused ? "the kernel does not let the peak resident size be reset"
                                    : "the sanitizer's quarantine keeps freed memory resident";
    }
    std::int64_t Bytes() const { return PeakBytes() - m_before; }

private:
    bool m_reset;
    std::int64_t m_before;
};

}  // namespace peak_resident
