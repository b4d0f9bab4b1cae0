// The member descriptions of the MP options: what the change record of a sample lists
// when an MP option changes, under which name and with which texts.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "reports/micropore/MPMethodReportType.h"
#include "reports/micropore/MPTextIds.h"

void RegisterMPMethodReportTypeDescription()
{
    using namespace NMPTextIds;
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    // The first description stays; a repeated call makes no object.
    if (FindTypeDescription(std::type_index(typeid(CMPMethodReportType))).describe)
        return;
    RegisterMPColumnArrayDescription();
    RegisterMPPlotDataDescription();
    // Offsets are taken from an object that reads no file.
    const CMPMethodReportType t(nullptr, CMPMethodReportType::kOptionIndex);
    RegisterTypeDescription<CMPMethodReportType>(
        TextOfId(kTypeText),
        {
            NMeta::MemberEnum32(MemberOffset(t, t.m_thicknessType), TextOfId(kThicknessCurve),
                                [](int value) { return ThicknessTypeText(value); }),
            NMeta::MemberRecord<HalseyEquation>(MemberOffset(t, t.m_halsey),
                                                [] { return ThicknessTypeText(CThicknessFunction::Halsey); }),
            NMeta::MemberRecord<HarkinsEquation>(MemberOffset(t, t.m_harkins),
                                                 [] { return ThicknessTypeText(CThicknessFunction::HarkinsJura); }),
            NMeta::MemberArray<std::uint16_t, MPReportCount>(
                MemberOffset(t, t.m_reportItems), TextOfId(kReportPages), NMeta::MemberFlag<std::uint16_t>(0, {}),
                [](std::uint32_t index) { return GetMPReportText(static_cast<MPReportEnum>(index)); }),
            NMeta::MemberRecord<MPColumnArray>(MemberOffset(t, t.m_columns), TextOfId(kColumns)),
            NMeta::MemberArray<MPPlotData, MPPlotCount>(
                MemberOffset(t, t.m_plots), TextOfId(kGraphs), NMeta::MemberRecord<MPPlotData>(0, {}),
                [](std::uint32_t index) { return GetMPPlotText(static_cast<MPPlotEnum>(index)); }),
            NMeta::MemberRecord<CPressureRange>(MemberOffset(t, *t.GetPressureRange()),
                                                NameWithNote(TextOfId(kRange), TextOfId(NMPTextIds::kPressure))),
        });
}
