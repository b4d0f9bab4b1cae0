#pragma once
// The member descriptions of the saturation-pressure pairs: an entry of a Psat table
// (NPsatVsT::SElement) lists its pressure (name 3479) and temperature (3509), and a
// record that holds a CPsatVsTDC lists it as a table of those entries, so an edited
// pair shows in the value tree and reaches the sample log.

#include <cstdint>

#include "core/data/TypeRegistry.h"

// Registers the description of NPsatVsT::SElement; later calls change nothing.
void RegisterPsatVsTDescriptions();

namespace NMeta {

// A CPsatVsTDC member: one table node named by the member whose children are the
// pairs' nodes, labelled by their number from 1 followed by the entry's own names.
SMemberInfo MemberPsatTable(std::uint32_t offset, NameFunction name);

}  // namespace NMeta
