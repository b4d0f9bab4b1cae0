#pragma once
// String ids of the t-plot report's texts where the ids it was first given name other
// texts elsewhere.

namespace NTPlotTexts {

constexpr unsigned int kThicknessValues = 32460;  // in place of 3475: thickness range and factor

}  // namespace NTPlotTexts
