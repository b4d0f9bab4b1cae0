// libFuzzer entry of the dft_records target (fuzz build only).
#include "tests/fuzz/DftFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzDftRecords(data, size);
}
