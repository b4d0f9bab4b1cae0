// libFuzzer entry of the analysis_script target (fuzz build only).
#include "tests/fuzz/AnalysisScriptFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzAnalysisScript(data, size);
}
