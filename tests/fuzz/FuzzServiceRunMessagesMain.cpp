// libFuzzer entry of the service_run_messages target (fuzz build only).
#include "tests/fuzz/ServiceRunFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzServiceRunMessages(data, size);
}
