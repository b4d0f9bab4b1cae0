#pragma once
// How a data block that depends on the creating program's options reaches them:
// through the section it is linked to. A block that is not (or no longer) linked
// reads every option as off.

#include <cstdint>

class CLinkSubsetOptions;
class CSubsetOptions;

// The linked section's record, or the shared empty record.
const CSubsetOptions& GetLinkedOptions(const CLinkSubsetOptions& link);
bool GetLinkedFlag(const CLinkSubsetOptions& link, std::int32_t optionId);
std::int32_t GetLinkedValue(const CLinkSubsetOptions& link, std::int32_t optionId);
