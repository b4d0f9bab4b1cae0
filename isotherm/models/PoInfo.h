#pragma once
// CPoInfo: what the reduction asks of a run's saturation pressure: Po at a point's
// elapsed time and one Po that stands for the whole run. Pressures in mmHg.

#include <cstdint>

class CPoInfo {
public:
    // Po at an elapsed time in milliseconds from the start of the analysis.
    virtual double GetPoAtTime(std::uint32_t elapsedMs) const = 0;
    // A representative Po of the run.
    virtual double GetPo() const = 0;
    virtual ~CPoInfo();
};
