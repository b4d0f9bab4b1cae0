#pragma once
// Writes a demo sample: a mesoporous silica's nitrogen isotherm at 77 K (BET-shaped at low
// pressure, capillary condensation with an H1 hysteresis loop; DemoIsotherm.h), as an
// analysis would leave it.

#include <filesystem>
#include <string>

namespace demosample {

// The sample file written, its analysis gas the nitrogen adsorptive file of the folder
// (the installed "param" folder); an empty text when it was written, else what failed.
// A sample cut short keeps its points under the state "Incomplete" (128) instead of 1.
std::string WriteDemoSample(const std::filesystem::path& file, const std::filesystem::path& adsorptiveFolder,
                            bool cutShort = false);

}  // namespace demosample
