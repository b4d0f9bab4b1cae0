#pragma once
// The entry point of the graph_scale fuzz target and its seed inputs. libFuzzer drives it in
// the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The bytes give an axis (kind, linear, automatic and reversed flags; user bounds and minimum
// span), a plot rectangle and data values, all raw. The values are gathered into the axis's
// data range, the axis chooses its ticks for the rectangle, every tick is labelled and
// mapped. The range shown is always finite and every walk ends. Returns 0; a broken promise
// aborts.
int FuzzGraphScale(const std::uint8_t* data, std::size_t size);

// {name, bytes}
std::vector<std::pair<std::string, std::string>> MakeGraphScaleSeeds();
