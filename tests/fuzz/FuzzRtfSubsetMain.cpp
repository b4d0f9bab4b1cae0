// libFuzzer entry of the rtf_subset target (fuzz build only).
#include "tests/fuzz/StyleFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzRtfSubset(data, size);
}
