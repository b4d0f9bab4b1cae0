// libFuzzer entry of the pressure_point target (fuzz build only).
#include "tests/fuzz/PressureFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzPressurePoint(data, size);
}
