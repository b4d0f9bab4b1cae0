#pragma once
// Which rows of the calibration display (scripts/editing/CalDisplayRows.h) the analyser
// of a configuration has.

struct SCalRowDesc;
class CInstConfig4810;

bool IsCalRowShown(const SCalRowDesc& row, const CInstConfig4810& config);
