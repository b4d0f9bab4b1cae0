// libFuzzer entry of the service_wizard_record target (fuzz build only).
#include "tests/fuzz/ServiceWizardRecordFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return FuzzServiceWizardRecord(data, size);
}
