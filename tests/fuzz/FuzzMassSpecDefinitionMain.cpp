// libFuzzer entry of the mass_spec_definition target (fuzz build only).
#include "tests/fuzz/GasFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzMassSpecDefinition(data, size);
}
