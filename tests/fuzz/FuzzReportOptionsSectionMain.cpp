// libFuzzer entry of the report_options_section target (fuzz build only).
#include "tests/fuzz/ReportOptionsFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzReportOptionsSection(data, size);
}
