// libFuzzer entry of the service_test_file target (fuzz build only).
#include "tests/fuzz/ServiceTestFileFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzServiceTestFile(data, size);
}
