// libFuzzer entry of the pore_data_text target (fuzz build only).
#include "tests/fuzz/ReportOptionsFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzPoreDataText(data, size);
}
