// libFuzzer entry of the simulated analyser's messages target (fuzz build only).
#include "tests/fuzz/SimulatorFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzSimulatorMessages(data, size);
}
