#include "calc/reference/ReferenceDescriptions.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "calc/reference/AdsParameters.h"
#include "calc/reference/FixedPoreTable.h"
#include "calc/reference/ReferenceTexts.h"
#include "core/data/MemberDescribers.h"

using namespace reference_text;

namespace {

// Live objects give the offsets: the classes have virtual functions, where offsetof
// is not portable.
template <class Owner, class Member>
std::uint32_t OffsetIn(const Owner& owner, const Member& member)
{
    return static_cast<std::uint32_t>(reinterpret_cast<const char*>(&member) -
                                      reinterpret_cast<const char*>(&owner));
}

}  // namespace

void RegisterReferenceDescriptions()
{
    const AdsData entry;
    RegisterTypeDescription<AdsData>(
        {}, {NMeta::MemberText(OffsetIn(entry, entry.m_name), NMeta::TextOfId(AdsorptiveNameLabel)),
             NMeta::MemberReal(OffsetIn(entry, entry.m_values[0]), NMeta::TextOfId(FirstValueLabel)),
             NMeta::MemberReal(OffsetIn(entry, entry.m_values[1]), {})});

    // The entries' member nodes, each label prefixed by the entry's number from 1.
    const AdsParameters table;
    RegisterTypeDescription<AdsParameters>(
        {}, {NMeta::MemberArray<AdsData, AdsParameters::kEntryCount>(OffsetIn(table, table.m_entries),
                                                                     NMeta::TextOfId(EntriesLabel),
                                                                     NMeta::ClassMembersOf<AdsData>())});

    const CFixedPoreData size;
    RegisterTypeDescription<CFixedPoreData>(
        {}, {NMeta::MemberReal(OffsetIn(size, size.value), NMeta::TextOfId(PoreSizeLabel))});
    RegisterTypeDescription<CFixedPoreTable>(
        {}, {NMeta::MemberTable<CFixedPoreTable>(0, {}, NMeta::ClassMembersOf<CFixedPoreData>())});
}
