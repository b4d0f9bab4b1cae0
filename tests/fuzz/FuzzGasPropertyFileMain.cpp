// libFuzzer entry of the gas_property_file target (fuzz build only).
#include "tests/fuzz/GasFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzGasPropertyFile(data, size);
}
