// libFuzzer entry of the spc_sample_data target (fuzz build only).
#include "tests/fuzz/SPCSampleDataFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzSPCSampleData(data, size);
}
