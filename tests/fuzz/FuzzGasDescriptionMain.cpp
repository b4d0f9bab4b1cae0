// libFuzzer entry of the gas_description target (fuzz build only).
#include "tests/fuzz/GasDescriptionFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzGasDescription(data, size);
}
