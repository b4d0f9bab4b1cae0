#pragma once
// The arithmetic of a stacked graph, one strip per curve one above the other, and of the
// styles curves take when a printer draws them all in black.

#include <cstddef>
#include <cstdint>
#include <vector>

// Strips sit 15 pixels apart under a 50-pixel band; a strip is at least 80 pixels high,
// also when the window is lower than the gaps alone.
std::int32_t StackedStripHeight(std::size_t curves, std::int32_t height);

// The style index (0 to 9) of a curve drawn in black: its own symbol 9 stays; else the
// first index no other curve takes (taken: the symbols of symbol curves and the indices of
// other black curves); 0 when all ten are taken.
std::uint8_t PickFreeStyle(std::uint8_t ownSymbol, const std::vector<std::uint8_t>& taken);
