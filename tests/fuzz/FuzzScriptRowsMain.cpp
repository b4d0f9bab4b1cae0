// libFuzzer entry of the script_rows target (fuzz build only).
#include "tests/fuzz/ScriptServiceFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzScriptRows(data, size);
}
