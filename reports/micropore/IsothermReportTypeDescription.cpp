// The member description of the isotherm options: what the change record of a sample
// lists when an isotherm option changes, under which name and with which texts.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/micropore/IsothermTextIds.h"

namespace {

using namespace NIsothermTextIds;
using NMeta::JoinNames;
using NMeta::NameWithNote;
using NMeta::TextOfId;

constexpr unsigned int kIsothermTypeText = 3402;

// "Plot options (Graph, page)" of the plot of each report page.
NMeta::NameFunction PlotName(NMeta::NameFunction page)
{
    return NameWithNote(TextOfId(kPlotOptions), JoinNames(TextOfId(kGraph), std::move(page)));
}

NMeta::NameFunction PlotName(unsigned int page, unsigned int note)
{
    return NameWithNote(TextOfId(kPlotOptions), JoinNames(TextOfId(kGraph), TextOfId(page), TextOfId(note)));
}

template <std::size_t Count>
NMeta::SMemberInfo Switches(std::uint32_t offset, NMeta::NameFunction name, NMeta::ElementLabelFunction label)
{
    return NMeta::MemberArray<std::uint16_t, Count>(offset, std::move(name), NMeta::MemberFlag(0, {}),
                                                    std::move(label));
}

}  // namespace

void RegisterIsothermReportTypeDescription()
{
    if (FindTypeDescription(std::type_index(typeid(CIsothermReportType))).describe)
        return;
    RegisterPlotDataDescription();
    // Offsets are taken from an object that reads no file.
    const CIsothermReportType t(nullptr, CIsothermReportType::kOptionIndex);
    RegisterTypeDescription<CIsothermReportType>(
        TextOfId(kIsothermTypeText),
        {
            NMeta::MemberRecord<CPlotData>(MemberOffset(t, t.m_plotOptions[0]), PlotName(TextOfId(kIsothermPlot))),
            NMeta::MemberRecord<CPlotData>(MemberOffset(t, t.m_plotOptions[1]), PlotName(TextOfId(kLogPlot))),
            NMeta::MemberRecord<CPlotData>(MemberOffset(t, t.m_plotOptions[2]), PlotName(kLinearPlot, kAbsolute)),
            NMeta::MemberRecord<CPlotData>(MemberOffset(t, t.m_plotOptions[3]), PlotName(kLogPlot, kAbsolute)),
            NMeta::MemberRecord<CPlotData>(MemberOffset(t, t.m_plotOptions[4]),
                                           PlotName(TextOfId(kWeightPercentPlot))),
            Switches<IsothermTabularCount>(
                MemberOffset(t, t.m_tabularOptions), NameWithNote(TextOfId(kPlotOptions), TextOfId(kTabular)),
                [](std::uint32_t i) { return GetIsothermTabularText(static_cast<EIsothermTabularOptions>(i)); }),
            NMeta::MemberEnum16(MemberOffset(t, t.m_volAdsBasis),
                                NameWithNote(TextOfId(kPlotOptions), TextOfId(kQuantityBasis)),
                                [](int value) { return GetIsothermVolAdsText(static_cast<EIsothermVolAdsEnum>(value)); }),
            NMeta::MemberQuantity<DSurfaceArea>(MemberOffset(t, t.m_surfaceArea), TextOfId(kSurfaceArea)),
            Switches<IsothermBranchCount>(
                MemberOffset(t, t.m_branches), NameWithNote(TextOfId(kPlotOptions), TextOfId(kGraph)),
                [](std::uint32_t i) { return GetIsothermText(static_cast<EIsothermEnum>(i)); }),
            Switches<IsothermReportCount>(
                MemberOffset(t, t.m_reportItems), NameWithNote(TextOfId(kType), TextOfId(kIsothermPlot)),
                [](std::uint32_t i) { return GetIsothermReportText(static_cast<EIsothermReportEnum>(i)); }),
            NMeta::MemberQuantity<DAdsorbateMolWeight>(MemberOffset(t, t.m_molWeight),
                                                       NameWithNote(TextOfId(kMolWeight), TextOfId(kAdsorptive))),
            NMeta::MemberEnum16(MemberOffset(t, t.m_interPlotType),
                                NameWithNote(TextOfId(kType), TextOfId(kInteractive)), [](int value) {
                                    return GetInterPlotTypeText(
                                        static_cast<CIsothermReportType::EInterPlotType>(value));
                                }),
        });
}
