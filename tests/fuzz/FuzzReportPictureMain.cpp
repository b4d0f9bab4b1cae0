// libFuzzer entry of the report_picture target (fuzz build only).
#include "tests/fuzz/PictureFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzReportPicture(data, size);
}
