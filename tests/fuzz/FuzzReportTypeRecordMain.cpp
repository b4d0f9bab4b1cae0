// libFuzzer entry of the report_type_record target (fuzz build only).
#include "tests/fuzz/ReportTypeRecordFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzReportTypeRecord(data, size);
}
