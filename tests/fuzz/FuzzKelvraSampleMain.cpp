// libFuzzer entry of the kelvra_sample target (fuzz build only).
#include "tests/fuzz/ImportFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzKelvraSample(data, size);
}
