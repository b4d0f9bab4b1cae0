// The Freundlich options as others see them: its rows of the options listing and its
// member description for the sample's change record.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/units/UnitTypes.h"
#include "reports/fits/FreundlichReportType.h"
#include "reports/framework/ReportTypeTexts.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/options/ExportOptions.h"

namespace {

constexpr std::int32_t kTableLeft = 75;
constexpr std::int32_t kTableRight = 775;
// The export options' switch that shows table titles and row names.
constexpr std::size_t kShownSwitch = 0;

constexpr int kUseCapacityRow = 7232;
constexpr unsigned int kCapacityRow = 7233;
constexpr int kResultsRow = 7100;
constexpr int kPlotRow = 7101;
constexpr int kIsothermRow = 7102;
constexpr unsigned int kPlotOptionsTitle = 7103;
constexpr unsigned int kIsothermOptionsTitle = 7104;

constexpr unsigned int kTypeText = 3413;
constexpr unsigned int kCapacityText = 8808;
constexpr unsigned int kEnteredText = 3460;
constexpr unsigned int kResultsText = 3567;
constexpr unsigned int kPlotText = 3568;
constexpr unsigned int kPlotOptionsText = 3569;
constexpr unsigned int kIsothermText = 3580;
constexpr unsigned int kAuxText = 3552;
constexpr unsigned int kAuxNotes[] = {3610, 3611, 3612};

}  // namespace

CReportDataItemBase* CFreundlichReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                              const CExportOptions& options,
                                                              CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    const bool shown = options.flags[kShownSwitch] != 0;
    CReportDataItemBase* last = after;
    {
        CReportParamTable table(shown, report, &last, GetReportName(), kTableLeft, kTableRight, model);
        table.AddYesNoRow(kUseCapacityRow, useMonolayerCapacity != 0);
        if (useMonolayerCapacity != 0)
            AddValueLine(table, CStr(kCapacityRow), monolayerCapacity);
        table.AddYesNoRow(kResultsRow, showResults != 0);
        table.AddYesNoRow(kPlotRow, showFreundlichPlot != 0);
        table.AddYesNoRow(kIsothermRow, showIsothermPlot != 0);
    }
    // The log plot's ranges are logarithms: listed in the units of its own axes.
    if (showFreundlichPlot != 0)
        freundlichPlot.AddOptionsTable(report, model, &last, GasLogPressure_T::Instance(),
                                       GasLogAmountAdsorbed_T::Instance(), CStr(kPlotOptionsTitle), true, true, shown);
    if (showIsothermPlot != 0)
        isothermPlot.AddOptionsTable(report, model, &last, GasPressure_T::Instance(), GasAmountAdsorbed_T::Instance(),
                                     CStr(kIsothermOptionsTitle), true, true, shown);
    return last;
}

void RegisterFreundlichReportTypeDescription()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    if (FindTypeDescription(std::type_index(typeid(CFreundlichReportType))).describe)
        return;
    // Offsets are taken from an object that reads no file.
    const CFreundlichReportType f(nullptr, CFreundlichReportType::kOptionIndex);
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberFlag(MemberOffset(f, f.useMonolayerCapacity),
                          NameWithNote(TextOfId(kCapacityText), TextOfId(kEnteredText))),
        NMeta::MemberQuantity<DMonolayerCapacity>(MemberOffset(f, f.monolayerCapacity), TextOfId(kCapacityText)),
        NMeta::MemberFlag(MemberOffset(f, f.showResults), TextOfId(kResultsText)),
        NMeta::MemberFlag(MemberOffset(f, f.showFreundlichPlot), TextOfId(kPlotText)),
        NMeta::MemberRecord<CPlotData>(MemberOffset(f, f.freundlichPlot),
                                       NameWithNote(TextOfId(kPlotOptionsText), TextOfId(kPlotText))),
        NMeta::MemberFlag(MemberOffset(f, f.showIsothermPlot), TextOfId(kIsothermText)),
        NMeta::MemberRecord<CPlotData>(MemberOffset(f, f.isothermPlot),
                                       NameWithNote(TextOfId(kPlotOptionsText),
                                                    TextOfId(NReportTypeTexts::kIsothermPlot))),
    };
    for (std::size_t i = 0; i < f.auxFlags.size(); ++i)
        members.push_back(NMeta::MemberFlag(MemberOffset(f, f.auxFlags[i]),
                                            NameWithNote(TextOfId(kAuxText), TextOfId(kAuxNotes[i]))));
    RegisterTypeDescription<CFreundlichReportType>(TextOfId(kTypeText), std::move(members));
}
