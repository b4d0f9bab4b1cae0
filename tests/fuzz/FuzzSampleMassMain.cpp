// libFuzzer entry of the sample_mass target (fuzz build only).
#include "tests/fuzz/SampleSectionFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzSampleMass(data, size);
}
