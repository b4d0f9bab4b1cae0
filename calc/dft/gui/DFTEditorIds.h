#pragma once
// Control ids and string ids of the DFT model and smoothing editors (the texts live in
// resources/calc_dft.rc and resources/calc_dft_editors.rc).

namespace dft_editor {

// The smoothing editor's controls, the same on every report template.
constexpr int ValueList = 10010;
constexpr int UserValueEdit = 10011;
constexpr int WeightingCheck = 10012;

// Choices of the model editor's lists.
constexpr unsigned int ClassicalText = 3342;
constexpr unsigned int DFTText = 3343;
constexpr unsigned int SlitText = 3344;
constexpr unsigned int CylinderText = 3345;
constexpr unsigned int NoModelsWarning = 3351;
constexpr unsigned int NoModelText = 3352;
// Shown first while the record has none of the models offered.
constexpr unsigned int ChooseModelText = 37602;

// Follows the user value in the smoothing list.
constexpr unsigned int UserValueSuffix = 32600;

}  // namespace dft_editor
