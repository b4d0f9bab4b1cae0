#pragma once
// The calibration library's registration: a saved calibration (*.CAL, one 640-byte record)
// joins the program's own files that are not data files, so that a calibration found under
// another kind's name is named a calibration file. Safe to repeat.

void RegisterCalibrationLibrary();
