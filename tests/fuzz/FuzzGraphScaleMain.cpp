// libFuzzer entry of the graph_scale target (fuzz build only).
#include "tests/fuzz/GraphScaleFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzGraphScale(data, size);
}
