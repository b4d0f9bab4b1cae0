// libFuzzer entry of the diagnostic_records target (fuzz build only).
#include "tests/fuzz/DiagnosticRecordsFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzDiagnosticRecords(data, size);
}
