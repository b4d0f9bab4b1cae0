/*
 * Keeps one table of four service-test controller descriptors and picks a row of it by mode. The
 * table is built on the first call and lives until the program ends, so callers may hold on to the
 * references.
 */
#include "storage/scriptservices/ServiceTestControllerDescriptors.h"

namespace {

constexpr std::int32_t kServiceTestCaption = 2170;
constexpr std::int32_t kDiagnosticsCaption = 2193;
constexpr std::int32_t kServiceTestIcon = 2007;
constexpr std::int32_t kMinimisedCaption = 2639;

}  // namespace

const std::array<SControllerDescriptor, 4>& GetServiceTestControllerDescriptors()
{
    static const std::array<SControllerDescriptor, 4> descriptors = {{
        {7, CStr(u"ServiceTestAnalysis"), kServiceTestCaption, kServiceTestIcon, kMinimisedCaption},
        {12, CStr(u"ServiceTestUserDiag"), kDiagnosticsCaption, kServiceTestIcon, kMinimisedCaption},
        {13, CStr(u"ServiceTestDegas"), kServiceTestCaption, kServiceTestIcon, kMinimisedCaption},
        {65535, CStr(u"ServiceTestUserSchedDiag"), kDiagnosticsCaption, kServiceTestIcon, kMinimisedCaption},
    }};
    return descriptors;
}

const SControllerDescriptor& GetServiceTestControllerDescriptor(std::uint32_t mode)
{
    const auto& descriptors = GetServiceTestControllerDescriptors();
    // Modes are not row numbers: mode 2 takes row 1, and mode 1 falls to row 2 with everything
    // above 3. Reordering the table means changing this switch too.
    switch (mode) {
    case 0: return descriptors[0];
    case 2: return descriptors[1];
    case 3: return descriptors[3];
    default: return descriptors[2];
    }
}
