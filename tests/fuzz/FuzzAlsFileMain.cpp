// libFuzzer entry of the als_file target (fuzz build only).
#include "tests/fuzz/ReferenceFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzAlsFile(data, size);
}
