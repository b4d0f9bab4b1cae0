// libFuzzer entry of the analysis_wizard_block target (fuzz build only).
#include "tests/fuzz/AnalysisWizardBlockFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzAnalysisWizardBlock(data, size);
}
