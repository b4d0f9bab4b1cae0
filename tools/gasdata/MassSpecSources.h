#pragma once
// The spectrometer gases of "MS-GAS.DEF": per gas its peaks (mass number, height
// relative to the largest peak = 100), largest first.

#include <string>
#include <utility>
#include <vector>

namespace gasdata {

struct SMassSpecSource {
    const char* name;
    std::vector<std::pair<double, double>> peaks;  // (mass, relative intensity)
};

// N2, O2, Ar, CO2, H2O, He, H2, CO, CH4, Kr, in that order.
const std::vector<SMassSpecSource>& GetMassSpecSources();

// The text of "MS-GAS.DEF": comments naming the sources, then per gas a line with the
// name and ten masses and a line with ten intensities, TAB-separated, unused slots
// 0 and 0 last, lines ending in CR LF.
std::string FormatMassSpecDefinition();

}  // namespace gasdata
