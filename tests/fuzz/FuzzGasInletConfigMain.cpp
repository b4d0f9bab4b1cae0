// libFuzzer entry of the gas inlet record target (fuzz build only).
#include "tests/fuzz/ChannelFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzGasInletConfig(data, size);
}
