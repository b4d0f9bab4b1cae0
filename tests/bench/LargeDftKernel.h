#pragma once
// The DFT benches' kernel: 177 pressures over 1e-6 .. 1 and 77 pore sizes over
// 3.5 .. 140 Å, of the test kernel's form.

#include <cmath>
#include <vector>

#include "tests/calc/dft/DFTKernelBytes.h"

inline SKernelFile LargeDftKernel()
{
    constexpr int kPressures = 177;
    constexpr int kSizes = 77;
    SKernelFile kernel;
    for (int i = 0; i < kPressures; ++i)
        kernel.p.push_back(std::pow(10.0, -6 + 6.0 * i / (kPressures - 1)));
    for (int j = 0; j < kSizes; ++j)
        kernel.w.push_back(3.5 * std::pow(40.0, static_cast<double>(j) / (kSizes - 1)));
    for (double p : kernel.p) {
        std::vector<double> row;
        for (double w : kernel.w) {
            const double ratio = std::exp(-40 / w) / p;
            row.push_back(w * 22414 * 1e4 / (1e8 * 2) / (1 + ratio * ratio));
        }
        kernel.k.push_back(row);
    }
    return kernel;
}
