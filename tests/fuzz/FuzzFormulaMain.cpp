// libFuzzer entry of the formula-parser target (fuzz build only).
#include "tests/fuzz/FormulaFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzFormula(data, size);
}
