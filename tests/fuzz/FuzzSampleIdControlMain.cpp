// libFuzzer entry of the sample_id_control target (fuzz build only).
#include "tests/fuzz/SampleIdControlFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzSampleIdControl(data, size);
}
