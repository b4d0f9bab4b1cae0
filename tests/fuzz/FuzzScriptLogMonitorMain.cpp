// libFuzzer entry of the script_log_monitor target (fuzz build only).
#include "tests/fuzz/ScriptLogMonitorFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzScriptLogMonitor(data, size);
}
