// libFuzzer entry of the log view settings target (fuzz build only).
#include "tests/fuzz/LogViewSettingsFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzLogViewSettings(data, size);
}
