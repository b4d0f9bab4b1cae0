// libFuzzer entry of the spc_report_settings target (fuzz build only).
#include "tests/fuzz/SPCReportSettingsFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzSPCReportSettings(data, size);
}
