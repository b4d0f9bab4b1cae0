#include "instrument/demo/DemoRandom.h"

std::mt19937& DemoRandom() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

void SeedDemoRandom(std::uint32_t seed) { DemoRandom().seed(seed); }

int DemoRandomInt(int low, int high) { return std::uniform_int_distribution<int>(low, high)(DemoRandom()); }
