// libFuzzer entry of the report-file target (fuzz build only).
#include "tests/fuzz/ReportFileFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzReportFile(data, size);
}
