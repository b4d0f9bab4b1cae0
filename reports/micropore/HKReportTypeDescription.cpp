// The member descriptions of the Horvath-Kawazoe options: what the change record of a
// sample lists when one of them changes, under which name and with which texts.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "reports/framework/ReportTypeTexts.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/HKTextIds.h"
#include "reports/model/plot/PlotData.h"

// Registers how a change record reads the members of CHKReportType: where each one lies in the
// object, under which name and with which value texts. A lookup by type index comes first, and
// when a description already exists the function returns before the other registrations too.
// Otherwise the descriptions of the plot data and the column array are registered, a probe object
// supplies the member offsets for the report's own description, and the Horvath-Kawazoe plot data
// follow at the end.
void RegisterHKReportTypeDescription()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    using namespace NHKTextIds;
    // The first description stays; a repeated call makes no object.
    if (FindTypeDescription(std::type_index(typeid(CHKReportType))).describe)
        return;
    RegisterPlotDataDescription();
    RegisterHKColumnArrayDescription();
    // Offsets are taken from an object that reads no file.
    const CHKReportType t(nullptr, CHKReportType::kOptionIndex);
    // Array members take a nested element description with offset 0 and an empty name, because the
    // place and the name of an element depend on its index; the lambda turns that index into the
    // text. The pressure range is reached through its getter, so its offset holds only while the
    // getter returns an object that lies inside the report itself.
    RegisterTypeDescription<CHKReportType>(
        {},
        {
            NMeta::MemberArray<std::uint16_t, HKReportCount>(
                MemberOffset(t, t.m_reportSelection), TextOfId(NReportTypeTexts::kReportPages),
                NMeta::MemberFlag<std::uint16_t>(0, {}),
                [](std::uint32_t index) { return GetHKReportText(static_cast<std::uint16_t>(index)); }),
            NMeta::MemberEnum16(MemberOffset(t, t.m_ipSelection), TextOfId(kInteraction),
                                [](int value) { return GetHKIPSelectionText(value); }),
            NMeta::MemberReal(MemberOffset(t, t.m_enteredIPValue),
                              NameWithNote(TextOfId(kInteraction), TextOfId(kEntered))),
            NMeta::MemberEnum32(MemberOffset(t, t.m_poreGeometry), NameWithNote(TextOfId(kGeometry), TextOfId(kPore)),
                                [](int value) { return GetHKPoreModelText(value); }),
            NMeta::MemberFlag<std::uint16_t>(MemberOffset(t, t.m_applyChenYang),
                                             NameWithNote(TextOfId(kCorrection), TextOfId(kChenYang))),
            NMeta::MemberPointer<std::unique_ptr<CHKPhysicalParams>>(MemberOffset(t, t.m_physicalParameters),
                                                                     TextOfId(kPhysicalParameters)),
            NMeta::MemberRecord<HKColumnArray>(MemberOffset(t, t.m_columns), TextOfId(kColumns)),
            NMeta::MemberArray<HKPlotData, HKPlotCount>(
                MemberOffset(t, t.m_plots), TextOfId(kPlots), NMeta::MemberRecord<HKPlotData>(0, {}),
                [](std::uint32_t index) { return GetHKPlotText(static_cast<std::int32_t>(index)); }),
            NMeta::MemberRecord<CPressureRange>(MemberOffset(t, *t.GetPressureRange()),
                                                NameWithNote(TextOfId(kRange), TextOfId(kPressure))),
            NMeta::MemberFlag<std::uint16_t>(MemberOffset(t, t.m_smoothDerivative), TextOfId(kSmoothing)),
        });
    RegisterHKPlotDataDescription();
}
