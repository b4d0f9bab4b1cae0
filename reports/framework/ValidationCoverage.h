#pragma once
// What a report type asks of the sample's validation report: whether it covers the
// report with that number. The validation report type answers it; the framework ranks
// below it and so knows it only through this.

#include <cstdint>

class IValidationCoverage {
public:
    virtual ~IValidationCoverage() = default;
    virtual bool IsSelected(std::uint16_t reportNumber) const = 0;
};
