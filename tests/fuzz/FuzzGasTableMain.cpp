// libFuzzer entry of the gas_table target (fuzz build only).
#include "tests/fuzz/GasFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzGasTable(data, size);
}
