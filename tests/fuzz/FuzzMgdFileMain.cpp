// libFuzzer entry of the mgd_file target (fuzz build only).
#include "tests/fuzz/LegacySampleFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzMgdFile(data, size);
}
