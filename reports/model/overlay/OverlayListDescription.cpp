// The reflection description of the overlay list: what the change record of a
// document lists for a sample's overlay files.
#include <cstdint>

#include "core/data/MemberDescribers.h"
#include "reports/model/overlay/OverlayList.h"

namespace {

constexpr unsigned int kTypeText = 3559;
constexpr unsigned int kFilesText = 3563;
constexpr unsigned int kCompanionsText = 3531;

template <class Owner, class Member>
std::uint32_t OffsetOf(const Owner& owner, const Member& member)
{
    return static_cast<std::uint32_t>(reinterpret_cast<const char*>(&member) -
                                      reinterpret_cast<const char*>(&owner));
}

}  // namespace

void RegisterOverlayListDescription()
{
    const OverlayList list;
    RegisterTypeDescription<OverlayList>(
        NMeta::TextOfId(kTypeText),
        {
            NMeta::MemberArray<CStr, OverlayList::kMaxOverlays>(OffsetOf(list, list.m_files),
                                                               NMeta::TextOfId(kFilesText), NMeta::MemberText(0, {})),
            NMeta::MemberArray<CStr, OverlayList::kMaxOverlays>(
                OffsetOf(list, list.m_companions), NMeta::TextOfId(kCompanionsText), NMeta::MemberText(0, {})),
        });
}
