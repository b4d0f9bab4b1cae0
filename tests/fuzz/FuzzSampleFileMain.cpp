// libFuzzer entry of the sample_file target (fuzz build only).
#include "tests/fuzz/SampleFileFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzSampleFile(data, size);
}
