#pragma once
// The user-interface side of the units menu command: installs, as CBaseUnits' dialog
// opener, the unit selection dialog run modally over the main window.

void InstallUnitsDialog();
