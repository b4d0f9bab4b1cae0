#pragma once
// What a report type may take from data imported from another instrument's file: the
// measured values in their order and the index of the one the import singles out (for
// a high-pressure data set, the pressures in mmHg and the highest of them), and the
// file's quick-report settings record when it has one.

#include <cstdint>
#include <span>

struct SForeignImportRecord {
    std::span<const double> values;
    std::uint32_t selection = 0;
    std::span<const std::uint8_t> settings{};

    // The value at the selection; 0 when the selection lies outside the values.
    double SelectedValue() const { return selection < values.size() ? values[selection] : 0.0; }
};
