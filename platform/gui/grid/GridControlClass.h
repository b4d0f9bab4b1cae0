#pragma once
// The dialog-control class of the grid control: a template control of class "MFCGridCtrl"
// becomes a GridCtrl (platform/gui/grid/GridCtrl.h).

namespace platform {

inline constexpr const char* kGridControlClass = "MFCGridCtrl";

// Registers the class with the dialog builder (platform/gui/ControlFactory.h); repeating it
// does no harm.
void RegisterGridControlClass();

}  // namespace platform
