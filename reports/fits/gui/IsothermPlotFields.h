#pragma once
// The isotherm-plot block of the Freundlich and Temkin options pages: the plot switch
// (11015), its overlay and automatic boxes (11047, 11040, 11041; enabled with the switch)
// and its pressure and quantity ranges (11042 to 11045), which follow only their
// automatic boxes. The quantity pair is tied as minimum and maximum, the pressure pair as
// the page asks.

#include <cstdint>

class CPlotData;
class CVXBaseView;

void AddIsothermPlotFields(CVXBaseView& view, std::uint16_t* show, CPlotData& plot, int overlayFlag,
                           bool pressuresTied, int amountWidth);
