// The member descriptions of the HK physical-parameter table: what the change record
// of a document lists for the HK report type's constants.
#include <cstdint>
#include <string>

#include "core/data/MemberOffset.h"
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "reports/fits/HKPhysicalParams.h"

namespace {

constexpr unsigned int kNameText = 3450;
constexpr unsigned int kDiameterText = 3527;
constexpr unsigned int kZeroEnergyText = 8812;
constexpr unsigned int kDensityText = 3463;
constexpr unsigned int kPolarizabilityText = 8813;
constexpr unsigned int kSusceptibilityText = 8814;
constexpr unsigned int kAdsorptiveText = 3468;
constexpr unsigned int kCurrentAdsorbentText = 3633;
constexpr unsigned int kAdsorbentsText = 3632;

// An entry is captioned by its number from 1, written straight before the table's
// caption.
NMeta::ElementLabelFunction EntryLabel(unsigned int tableText)
{
    return [tableText](std::uint32_t index) {
        const std::u16string number = [index] {
            std::u16string digits;
            for (const char c : std::to_string(index + 1))
                digits.push_back(static_cast<char16_t>(c));
            return digits;
        }();
        return CStr(number.c_str()) + NMeta::TextOfId(tableText)();
    };
}

}  // namespace

void RegisterHKPhysicalParamsDescription()
{
    using NMeta::TextOfId;
    const CPhysParameter entry;
    RegisterTypeDescription<CPhysParameter>(
        NMeta::FixedName(CStr()),
        {
            NMeta::MemberText(MemberOffset(entry, entry.name), TextOfId(kNameText)),
            NMeta::MemberReal(MemberOffset(entry, entry.diameter), TextOfId(kDiameterText)),
            NMeta::MemberReal(MemberOffset(entry, entry.diameterAtZeroEnergy),
                              NMeta::NameWithNote(TextOfId(kDiameterText), TextOfId(kZeroEnergyText))),
            NMeta::MemberReal(MemberOffset(entry, entry.density), TextOfId(kDensityText)),
            NMeta::MemberReal(MemberOffset(entry, entry.polarizability), TextOfId(kPolarizabilityText)),
            NMeta::MemberReal(MemberOffset(entry, entry.magneticSusceptibility), TextOfId(kSusceptibilityText)),
        });

    const CHKPhysicalParams params;
    RegisterTypeDescription<CHKPhysicalParams>(
        NMeta::FixedName(CStr()),
        {
            NMeta::MemberText(MemberOffset(params, params.adsorptiveName),
                              NMeta::NameWithNote(TextOfId(kAdsorptiveText), TextOfId(kNameText))),
            NMeta::MemberInteger<std::uint16_t>(
                MemberOffset(params, params.m_currentAdsorbent),
                NMeta::NameWithNote(TextOfId(kAdsorptiveText), TextOfId(kCurrentAdsorbentText))),
            NMeta::MemberTable<CPhysParameterTable>(MemberOffset(params, params.m_adsorbents), TextOfId(kAdsorbentsText),
                                                    NMeta::MemberRecord<CPhysParameter>(0, {}),
                                                    EntryLabel(kAdsorbentsText)),
            NMeta::MemberTable<CPhysParameterTable>(MemberOffset(params, params.m_adsorptives),
                                                    TextOfId(kAdsorptiveText),
                                                    NMeta::MemberRecord<CPhysParameter>(0, {}),
                                                    EntryLabel(kAdsorptiveText)),
        });
}
