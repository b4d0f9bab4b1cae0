// The member description of the BET options: what the change record of a sample lists
// when a BET option changes, under which caption and with which texts.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/quantities/QuantityTypes.h"
#include "reports/fits/BETLangmuirDescriptionTexts.h"
#include "reports/fits/BETReportType.h"
#include "reports/framework/ReportTypeTexts.h"

namespace {

constexpr unsigned int kBETTypeText = 3403;
constexpr unsigned int kGraphFlagsText = 3561;
constexpr unsigned int kScalePointsText = 3524;
constexpr unsigned int kFitText = 8769;

// A fit bound is kept as a plain number; it is described as the relative-pressure
// quantity it is set through.
NMeta::SMemberInfo RelativePressureBound(std::uint32_t offset, NMeta::NameFunction name)
{
    NMeta::SMemberInfo quantity = NMeta::MemberQuantity<DPressureRel>(0, name);
    NMeta::SMemberInfo bound;
    bound.name = std::move(name);
    bound.offset = offset;
    bound.describe = [quantity](const NMeta::SMemberDesc& desc, NMeta::STypeValue& node) -> NMeta::STypeValue& {
        if (desc.address == nullptr)
            return AppendElementValue(desc, node);
        DPressureRel value;
        value.SetRawValue(*static_cast<const double*>(desc.address));
        return quantity.describe(NMeta::SMemberDesc{&value, desc.name}, node);
    };
    return bound;
}

}  // namespace

void RegisterBETReportTypeDescription()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    using NBETLangmuirDescription::kLowerText;
    using NBETLangmuirDescription::kPressureText;
    using NBETLangmuirDescription::kRangeText;
    using NBETLangmuirDescription::kStepsText;
    using NBETLangmuirDescription::kTableText;
    using NBETLangmuirDescription::kUpperText;
    // The first description stays; a repeated call makes no object, whose table would
    // look at report types that may be gone by then.
    if (FindTypeDescription(std::type_index(typeid(CBETReportType))).describe)
        return;
    // Offsets are taken from an object that reads no file.
    const CBETReportType bet(nullptr, CBETReportType::kOptionIndex);
    RegisterTypeDescription<CBETReportType>(
        TextOfId(kBETTypeText),
        {
            NMeta::MemberArray<std::uint16_t, CBETReportType::kGraphFlagCount>(
                MemberOffset(bet, bet.m_graphFlags), TextOfId(kGraphFlagsText), NMeta::MemberFlag(0, {}),
                [](std::uint32_t index) { return BETGraphFlagCaption(static_cast<int>(index)); }),
            NMeta::MemberArray<std::uint16_t, CBETReportType::kPageFlagCount>(
                MemberOffset(bet, bet.m_pageFlags), TextOfId(NReportTypeTexts::kReportPages), NMeta::MemberFlag(0, {}),
                [](std::uint32_t index) { return BETPageFlagCaption(static_cast<int>(index)); }),
            NMeta::MemberArray<CVXPoint, CBETReportType::kScaleCount>(
                MemberOffset(bet, bet.m_scale), TextOfId(kScalePointsText), NMeta::MemberRecord<CVXPoint>(0, {}),
                [](std::uint32_t index) { return BETScaleCaption(static_cast<int>(index)); }),
            NMeta::MemberRecord<CPressureTable>(MemberOffset(bet, bet.m_table),
                                                NameWithNote(TextOfId(kTableText), TextOfId(kStepsText))),
            NMeta::MemberRecord<CPressureRange>(MemberOffset(bet, *bet.GetPressureRange()),
                                                NameWithNote(TextOfId(kPressureText), TextOfId(kRangeText))),
            RelativePressureBound(MemberOffset(bet, bet.m_fitLower),
                                  NameWithNote(TextOfId(kFitText), TextOfId(kLowerText))),
            RelativePressureBound(MemberOffset(bet, bet.m_fitUpper),
                                  NameWithNote(TextOfId(kFitText), TextOfId(kUpperText))),
            NMeta::MemberFlag(MemberOffset(bet, bet.m_useTable), TextOfId(kTableText)),
        });
}
