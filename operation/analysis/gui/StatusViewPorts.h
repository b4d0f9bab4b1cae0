#pragma once
// The ports that the last-point and live-graph views show in a status mode, and their
// preferred heights.

#include <cstdint>
#include <vector>

// Mode 1: port 0 alone; mode 5: every port but the last; mode 6: every port; else none.
std::vector<std::uint8_t> StatusModePorts(int statusMode, int portCount);
// The number of rows R the mode's views are sized for.
int StatusModeRows(int statusMode, int portCount);
