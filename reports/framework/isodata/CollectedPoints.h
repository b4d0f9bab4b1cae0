#pragma once
// What an isotherm of the reports reaches in the collected data it was filled from: the
// collected table, into which the per-report point exclusions are written back, its row
// count and the active gas compressibility model. The collected data implements it and
// hands itself over when it fills the isotherm.

#include <cstdint>

class CGasCompressibilityBase;
class CPressureTable;

class ICollectedPoints {
public:
    virtual ~ICollectedPoints() = default;
    virtual CPressureTable& GetCollectedTable() = 0;
    // The rows of the collected table.
    virtual std::uint16_t GetPointCount() const = 0;
    // The compressibility model the collected data reduces its points with.
    virtual const CGasCompressibilityBase& GetActiveCompressibilityTable() const = 0;
};
