// libFuzzer entry of the analysis_samples target (fuzz build only).
#include "tests/fuzz/AnalysisSamplesFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzAnalysisSamples(data, size);
}
