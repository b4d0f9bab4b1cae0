// libFuzzer entry of the evacuation_record target (fuzz build only).
#include "tests/fuzz/EvacuationRecordFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzEvacuationRecord(data, size);
}
