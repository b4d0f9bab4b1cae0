#pragma once
// String ids of the reference tables' texts (resources/calc_reference.rc).

namespace reference_text {

// Adsorptive parameters.
constexpr unsigned int AdsorptiveNameLabel = 8784;  // "Adsorptive"
constexpr unsigned int FirstValueLabel = 8781;      // "Value"
constexpr unsigned int EntriesLabel = 8785;         // "Adsorptive parameters"

// Fixed pore sizes.
constexpr unsigned int PoreSizeLabel = 3451;        // reflection label of one size
constexpr unsigned int PoreTableTitle = 5520;       // options row above the sizes
constexpr unsigned int PoreUnitsFormat = 5521;      // "%1% (%2%)": pore dimension, small length
constexpr unsigned int PoreColumnUnit = 5410;       // grid column's unit text (cell message)
constexpr unsigned int PoreColumnTitle = 5414;      // grid column's title

}  // namespace reference_text
