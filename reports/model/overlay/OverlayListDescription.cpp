// The reflection description of the overlay list: what the change record of a
// document lists for a sample's overlay files.
#include <cstdint>

#include "core/data/MemberDescribers.h"
#include "core/data/MemberOffset.h"
#include "reports/model/overlay/OverlayList.h"

namespace {

constexpr unsigned int kOverlayTypeText = 3559;
constexpr unsigned int kFilesText = 3563;
constexpr unsigned int kCompanionsText = 3531;

}  // namespace

void RegisterOverlayListDescription()
{
    const OverlayList list;
    RegisterTypeDescription<OverlayList>(
        NMeta::TextOfId(kOverlayTypeText),
        {
            NMeta::MemberArray<CStr, OverlayList::kMaxOverlays>(MemberOffset(list, list.m_files),
                                                               NMeta::TextOfId(kFilesText), NMeta::MemberText(0, {})),
            NMeta::MemberArray<CStr, OverlayList::kMaxOverlays>(
                MemberOffset(list, list.m_companions), NMeta::TextOfId(kCompanionsText), NMeta::MemberText(0, {})),
        });
}
