// libFuzzer entry of the subset-file target (fuzz build only).
#include "tests/fuzz/SubsetFileFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzSubsetFile(data, size);
}
