// libFuzzer entry of the fixed_pores target (fuzz build only).
#include "tests/fuzz/ReferenceFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzFixedPores(data, size);
}
