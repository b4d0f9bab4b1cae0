#include "isotherm/massspec/MassSpecEntryDescription.h"

#include <cstdint>

#include "core/data/MemberDescribers.h"
#include "isotherm/massspec/MassSpecTableEntry.h"
#include "isotherm/numeric/NumVectorDescription.h"

namespace {

// The byte offset of a member, taken from a live entry: the text and vector members
// make the entry a non-standard-layout type, where offsetof is not portable.
std::uint32_t OffsetOf(const SMassSpecTableEntry& entry, const void* member)
{
    return static_cast<std::uint32_t>(static_cast<const char*>(member) - reinterpret_cast<const char*>(&entry));
}

}  // namespace

void RegisterMassSpecEntryDescription()
{
    using NMeta::TextOfId;
    const SMassSpecTableEntry e;
    RegisterTypeDescription<SMassSpecTableEntry>(
        &NMeta::NoName, {NMeta::MemberText(OffsetOf(e, &e.name), TextOfId(3450)),
                         NMeta::MemberNumVector(OffsetOf(e, &e.intensities), TextOfId(3521)),
                         NMeta::MemberNumVector(OffsetOf(e, &e.masses), TextOfId(3522))});
}
