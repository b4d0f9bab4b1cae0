#pragma once
// Reflection descriptions of the thickness equations (the change record of the report
// options lists them).

#include <cstdint>

#include "core/data/TypeRegistry.h"

// A CThicknessFunction::EType member, shown by the type's display texts.
NMeta::SMemberInfo MakeThicknessTypeMemberDesc(std::uint32_t offset, NMeta::NameFunction name);

// Registers Equation and its six classes; a repeated call changes nothing.
void RegisterThicknessDescriptions();
