// libFuzzer entry of the instrument event-text target (fuzz build only).
#include "tests/fuzz/TaggedTextFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzTaggedText(data, size);
}
