// libFuzzer entry of the script-log-item text target (fuzz build only).
#include "tests/fuzz/ScriptLogItemFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzScriptLogItem(data, size);
}
