// libFuzzer entry of the audit-trail target (fuzz build only).
#include "tests/fuzz/AuditTrailFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzAuditTrail(data, size);
}
