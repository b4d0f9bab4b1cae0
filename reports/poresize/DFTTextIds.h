#pragma once
// String ids of the DFT report options' texts in the change record. Where an id of
// those texts already named something else, the text has an id of its own.

namespace NDFTTextIds {

inline constexpr unsigned int kPoreSizeType = 3418;
inline constexpr unsigned int kSurfaceEnergyType = 3419;
inline constexpr unsigned int kDualModelType = 3425;
inline constexpr unsigned int kOptions = 32800;
inline constexpr unsigned int kSmoothing = 32801;
inline constexpr unsigned int kModel = 32802;
inline constexpr unsigned int kDFT = 32803;
inline constexpr unsigned int kRange = 3566;
inline constexpr unsigned int kPressure = 3514;
inline constexpr unsigned int kPages = 32804;
inline constexpr unsigned int kFile = 32805;
inline constexpr unsigned int kDualSample = 32806;
inline constexpr unsigned int kColumns = 3589;
inline constexpr unsigned int kPoreWidth = 3642;
inline constexpr unsigned int kDVdW = 8815;
inline constexpr unsigned int kDVdlogW = 8816;
inline constexpr unsigned int kDAdW = 8817;
inline constexpr unsigned int kDAdlogW = 8818;
inline constexpr unsigned int kSurfaceArea = 32807;
inline constexpr unsigned int kResultGraph = 32808;
inline constexpr unsigned int kPlotType = 3465;
inline constexpr unsigned int kSecondPlot = 32809;
inline constexpr unsigned int kXAxis = 3596;
inline constexpr unsigned int kYAxis = 32810;
inline constexpr unsigned int kLines = 3572;
inline constexpr unsigned int kPoints = 3636;

}  // namespace NDFTTextIds
