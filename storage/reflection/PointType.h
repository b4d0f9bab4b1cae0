#pragma once
// The reflection description of CVXPoint: a point shows in a value tree as one node
// named by the type's caption (string 3565) whose members are its coordinates x and y,
// each described as a double and named by its element index ("1", "2").

#include "core/data/TypeRegistry.h"

// The point's value function: appends the node of the point at desc.address to the
// node's member list, or the placeholder when there is no point; returns the node.
NMeta::STypeValue& DescribePoint(const NMeta::SMemberDesc& desc, NMeta::STypeValue& node);

// Registers CVXPoint with the type registry; a second call changes nothing.
void RegisterPointType();
