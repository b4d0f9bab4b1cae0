// libFuzzer entry of the legacy_sample target (fuzz build only).
#include "tests/fuzz/LegacySampleFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzLegacySample(data, size);
}
