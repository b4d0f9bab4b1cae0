#pragma once
// Which kinds of document are saved whole as files of another kind (a sample as a method):
// the section's own file-type check and the refusal of a file of another kind share it.

#include <cstdint>

// A document whose root has the first block id is saved whole as a file of the second.
bool AreKindsCompatible(std::uint16_t own, std::uint16_t blockId);
