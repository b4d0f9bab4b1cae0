// libFuzzer entry of the adsorptive_record target (fuzz build only).
#include "tests/fuzz/AdsorptiveFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzAdsorptiveRecord(data, size);
}
