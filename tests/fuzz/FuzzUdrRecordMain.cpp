// libFuzzer entry of the udr_record target (fuzz build only).
#include "tests/fuzz/UDRRecordFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzUDRRecord(data, size);
}
