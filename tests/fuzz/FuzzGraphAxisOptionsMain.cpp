// libFuzzer entry of the graph_axis_options target (fuzz build only).
#include "tests/fuzz/GraphAxisOptionsFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzGraphAxisOptions(data, size);
}
