#pragma once
// The four kinds of service-test controller: the id of the controller's command, the
// name under which its frame keeps its placement, and the caption, icon and
// minimised-caption resource ids that the controller base shows.

#include <array>
#include <cstdint>

#include "core/text/Str.h"

struct SControllerDescriptor {
    std::int32_t id = 0;
    CStr name;
    std::int32_t captionId = 0;
    std::int32_t iconId = 0;
    std::int32_t minimisedCaptionId = 0;
};

// In order: "ServiceTestAnalysis", "ServiceTestUserDiag", "ServiceTestDegas",
// "ServiceTestUserSchedDiag".
const std::array<SControllerDescriptor, 4>& GetServiceTestControllerDescriptors();

// The descriptor of a service-test controller's mode: 0 the service test, 2 user
// diagnostics, 3 scheduled diagnostics, any other mode the degassing-station test.
const SControllerDescriptor& GetServiceTestControllerDescriptor(std::uint32_t mode);
