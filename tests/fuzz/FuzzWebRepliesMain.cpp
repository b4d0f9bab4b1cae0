// libFuzzer entry of the web-reply target (fuzz build only).
#include "tests/fuzz/WebRepliesFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzWebReplies(data, size);
}
