// libFuzzer entry of the analyser link target (fuzz build only).
#include "tests/fuzz/ChannelFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzAnalyserLink(data, size);
}
