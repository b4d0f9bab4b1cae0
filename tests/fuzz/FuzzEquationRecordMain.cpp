// libFuzzer entry of the equation_record target (fuzz build only).
#include "tests/fuzz/ThicknessFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzEquationRecord(data, size);
}
