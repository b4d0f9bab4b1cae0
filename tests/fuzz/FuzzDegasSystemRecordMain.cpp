// libFuzzer entry of the degas_system_record target (fuzz build only).
#include "tests/fuzz/DegasSystemRecordFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzDegasSystemRecord(data, size);
}
