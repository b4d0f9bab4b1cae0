#pragma once
// Kernel files built byte by byte from their layout, for the kernel, fit and library
// tests and the fuzz seeds: the header (version byte, three 16-bit choices, the bath
// temperature, four texts), the filling threshold, P, W and K.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/LittleEndianBytes.h"

struct SKernelFile {
    std::uint8_t version = 2;
    std::uint16_t category = 0;
    std::uint16_t dftType = 0;
    std::uint16_t geometry = 0;
    double temperature = 77.35;
    std::string gas = "N2";
    std::string identifier = "N2 slit test";
    std::string type = "Test";
    std::string description = "";
    double threshold = 0.5;
    std::vector<double> p;
    std::vector<double> w;
    std::vector<std::vector<double>> k;  // rows of P, columns of W
};

inline std::string KernelHeaderBytes(const SKernelFile& kernel)
{
    CLittleEndianBytes bytes;
    bytes.U8(kernel.version).U16(kernel.category).U16(kernel.dftType).U16(kernel.geometry).F64(kernel.temperature);
    if (kernel.version < 2)
        bytes.Ansi(kernel.gas, 4).Ansi(kernel.identifier, 40).Ansi(kernel.type, 40).Ansi(kernel.description, 128);
    else
        bytes.Text(kernel.gas).Text(kernel.identifier).Text(kernel.type).Text(kernel.description);
    return bytes.Str();
}

inline std::string KernelFileBytes(const SKernelFile& kernel)
{
    CLittleEndianBytes bytes;
    bytes.Raw(KernelHeaderBytes(kernel)).F64(kernel.threshold);
    bytes.U32(static_cast<std::uint32_t>(kernel.p.size()));
    for (double v : kernel.p)
        bytes.F64(v);
    bytes.U32(static_cast<std::uint32_t>(kernel.w.size()));
    for (double v : kernel.w)
        bytes.F64(v);
    bytes.U32(static_cast<std::uint32_t>(kernel.k.size()));
    bytes.U32(static_cast<std::uint32_t>(kernel.k.empty() ? 0 : kernel.k.front().size()));
    for (const auto& row : kernel.k)
        for (double v : row)
            bytes.F64(v);
    return bytes.Str();
}

// The slit kernel of the fit tests: P_i = 10^(-6 + 0.5 i), i = 0 .. 11; W = 5 .. 28 Å;
// K[i][j] = W_j 22414 1e4 / (1e8 2) / (1 + (exp(-40 / W_j) / P_i)^2), so that the filled
// fraction of pores of size W_j at P_i is 1 / (1 + ...).
inline SKernelFile TestKernel()
{
    SKernelFile kernel;
    for (int i = 0; i < 12; ++i)
        kernel.p.push_back(std::pow(10.0, -6 + 0.5 * i));
    kernel.w = {5, 7, 10, 14, 20, 28};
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
