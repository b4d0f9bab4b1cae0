// libFuzzer entry of the script_steps target (fuzz build only).
#include "tests/fuzz/ScriptStepsFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzScriptSteps(data, size);
}
