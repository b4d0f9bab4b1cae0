#pragma once
// Registers the saved calibration (*.CAL, one 640-byte record) as one of the program's own
// files that are not data files, so that a calibration found under another kind's name is
// named a calibration file.

void RegisterCalibrationFileKind();
