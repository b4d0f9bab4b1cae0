// libFuzzer entry of the hk_params target (fuzz build only).
#include "tests/fuzz/ReportOptionsFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzHKParams(data, size);
}
