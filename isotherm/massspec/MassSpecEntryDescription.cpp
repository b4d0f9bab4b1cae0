/*
 * Registers how a spectrometer gas entry is described in the value tree, tying each of its three
 * members to a text id.
 */
#include "isotherm/massspec/MassSpecEntryDescription.h"

#include <cstdint>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"
#include "isotherm/massspec/MassSpecTableEntry.h"
#include "isotherm/numeric/NumVectorDescription.h"

void RegisterMassSpecEntryDescription()
{
    using NMeta::TextOfId;
    // This entry only gives MemberOffset an object to measure the members against; its values play
    // no part.
    const SMassSpecTableEntry e;
    RegisterTypeDescription<SMassSpecTableEntry>(
        &NMeta::NoName, {NMeta::MemberText(MemberOffset(e, e.name), TextOfId(3450)),
                         NMeta::MemberNumVector(MemberOffset(e, e.intensities), TextOfId(3521)),
                         NMeta::MemberNumVector(MemberOffset(e, e.masses), TextOfId(3522))});
}
