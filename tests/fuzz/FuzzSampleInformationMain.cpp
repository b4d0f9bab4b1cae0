// libFuzzer entry of the sample_information target (fuzz build only).
#include "tests/fuzz/SampleSectionFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzSampleInformation(data, size);
}
