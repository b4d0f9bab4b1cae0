// libFuzzer entry of the confmon_record target (fuzz build only).
#include "tests/fuzz/ConfmonRecordFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzConfmonRecord(data, size);
}
