#pragma once
// What both SPC option pages do with the boxes their template holds: bind each to its
// position's working state, and show the pore dimension in the average-width boxes.

#include "spc/gui/SPCEditorOrder.h"

class CVXBaseView;

// A check box for every box 1800 to 1856 that the template holds.
void AddSPCStateBoxes(CVXBaseView& view, unsigned int templateId, SPCEditorStates& states);
// Boxes 1825, 1826, 1851 and 1852 (the average pore widths) show strings 7824 to 7827
// with the active pore-dimension label in lower case; the window must exist.
void ShowSPCPoreDimension(const CVXBaseView& view);
// Whether the template holds the control.
bool SPCTemplateHolds(unsigned int templateId, int controlId);
