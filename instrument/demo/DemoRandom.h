#pragma once
// The one source of the simulated analyser's random values; tests seed it to get the
// same values every run.

#include <cstdint>
#include <random>

std::mt19937& DemoRandom();
void SeedDemoRandom(std::uint32_t seed);
// A whole number from low to high, both included.
int DemoRandomInt(int low, int high);
