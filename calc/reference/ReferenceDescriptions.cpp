/*
 * Registers the member layout of four data types, so that generic code can reach their fields
 * through offsets and labels. Each element type is registered before the table that takes its
 * member list through ClassMembersOf.
 */
#include "calc/reference/ReferenceDescriptions.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "calc/reference/AdsParameters.h"
#include "calc/reference/FixedPoreTable.h"
#include "calc/reference/ReferenceTexts.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"

using namespace reference_text;

void RegisterReferenceDescriptions()
{
    // This object, like the two below, serves only to work out member offsets; its values are
    // never read here.
    const AdsData entry;
    RegisterTypeDescription<AdsData>(
        {}, {NMeta::MemberText(MemberOffset(entry, entry.m_name), NMeta::TextOfId(AdsorptiveNameLabel)),
             NMeta::MemberReal(MemberOffset(entry, entry.m_values[0]), NMeta::TextOfId(FirstValueLabel)),
             NMeta::MemberReal(MemberOffset(entry, entry.m_values[1]), {})});

    // The entries' member nodes, each label prefixed by the entry's number from 1.
    const AdsParameters table;
    // Reaches the private m_entries through the friend declaration in AdsParameters, so the
    // function's name and signature must match that declaration.
    RegisterTypeDescription<AdsParameters>(
        {}, {NMeta::MemberArray<AdsData, AdsParameters::kEntryCount>(MemberOffset(table, table.m_entries),
                                                                     NMeta::TextOfId(EntriesLabel),
                                                                     NMeta::ClassMembersOf<AdsData>())});

    const CFixedPoreData size;
    RegisterTypeDescription<CFixedPoreData>(
        {}, {NMeta::MemberReal(MemberOffset(size, size.value), NMeta::TextOfId(PoreSizeLabel))});
    // Offset 0 places the node at the table object itself, not at one of its members.
    RegisterTypeDescription<CFixedPoreTable>(
        {}, {NMeta::MemberTable<CFixedPoreTable>(0, {}, NMeta::ClassMembersOf<CFixedPoreData>())});
}
