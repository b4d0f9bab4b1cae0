// libFuzzer entry of the analysis_cond_imports target (fuzz build only).
#include "tests/fuzz/ImportFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzAnalysisCondImports(data, size);
}
