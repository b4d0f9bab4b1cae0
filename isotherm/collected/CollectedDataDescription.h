#pragma once
// Member descriptions of the collected data's spectrometer data, which the member
// kinds of the framework do not cover: a matrix of spectra and a list of channel
// values.

#include <cstdint>

#include "core/data/TypeRegistry.h"

namespace NCollectedDescription {

// A CNumMatrix<double> member: its node's value text is the name, a blank (when the
// name is not empty) and "rows=R cols=C"; one child per row labelled "1:", "2:", ...
// whose value text is each value of the row followed by ",".
NMeta::SMemberInfo MemberMatrix(std::uint32_t offset, NMeta::NameFunction name);
// A CNumVector<double> member: a node with one child per value, labelled "1", "2", ...
NMeta::SMemberInfo MemberValueList(std::uint32_t offset, NMeta::NameFunction name);

}  // namespace NCollectedDescription
