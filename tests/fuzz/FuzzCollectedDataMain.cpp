// libFuzzer entry of the collected_data target (fuzz build only).
#include "tests/fuzz/CollectedDataFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzCollectedData(data, size);
}
