// libFuzzer entry of the pressure_table target (fuzz build only).
#include "tests/fuzz/PressureFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzPressureTable(data, size);
}
