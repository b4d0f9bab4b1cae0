#pragma once
// The value-tree kind of a CNumVector<double> member (the describers of core/data
// cannot see that type): one node named by the member whose members are the
// numbers in order, each with 14 significant digits (shown as they are) and
// labelled by its position from 1.

#include <cstdint>

#include "core/data/TypeRegistry.h"

namespace NMeta {

SMemberInfo MemberNumVector(std::uint32_t offset, NameFunction name);

}  // namespace NMeta
