// libFuzzer entry of the column_array target (fuzz build only).
#include "tests/fuzz/ColumnArrayFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzColumnArray(data, size);
}
