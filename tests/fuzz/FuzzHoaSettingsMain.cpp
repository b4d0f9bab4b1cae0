// libFuzzer entry of the hoa_settings target (fuzz build only).
#include "tests/fuzz/HOASettingsFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzHOASettings(data, size);
}
