// The Freundlich options as others see them: its rows of the options listing and its
// member description for the sample's change record.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "core/units/UnitTypes.h"
#include "reports/fits/FitPageLayout.h"
#include "reports/fits/FitReportTexts.h"
#include "reports/fits/FreundlichReportType.h"
#include "reports/framework/ReportTypeTexts.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/options/ExportOptions.h"

namespace {

constexpr int kFreundlichUseCapacityRow = 7232;
constexpr unsigned int kFreundlichCapacityRow = 7233;

constexpr unsigned int kFreundlichTypeText = 3413;
constexpr unsigned int kAuxText = 3552;
// Indexed by the position in auxFlags, so the two arrays need the same length.
constexpr unsigned int kAuxNotes[] = {3610, 3611, 3612};

}  // namespace

// Appends the listing below `after` and returns the last item added, so the caller can go on below
// it. Each part moves `last` forward for the next one. Without a report nothing is written and
// `after` comes back unchanged.
CReportDataItemBase* CFreundlichReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                              const CExportOptions& options,
                                                              CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    // The headings option is handed to the settings table and to both plot tables, so they follow
    // the same choice.
    const bool shown = options.flags[CExportOptions::kHeadings] != 0;
    CReportDataItemBase* last = after;
    {
        // The inner block ends the table object before the plot options use `last` as the item to
        // follow.
        CReportParamTable table(shown, report, &last, GetReportName(), NFitPages::kLeft, NFitPages::kRight, model);
        table.AddYesNoRow(kFreundlichUseCapacityRow, useMonolayerCapacity != 0);
        // The capacity is listed only when it is in use, since otherwise K is not divided by it.
        if (useMonolayerCapacity != 0)
            AddValueLine(table, CStr(kFreundlichCapacityRow), monolayerCapacity);
        table.AddYesNoRow(NFitTexts::kResultsRow, showResults != 0);
        table.AddYesNoRow(NFitTexts::kFitPlotRow, showFreundlichPlot != 0);
        table.AddYesNoRow(NFitTexts::kIsothermPlotRow, showIsothermPlot != 0);
    }
    // The log plot's ranges are logarithms: listed in the units of its own axes.
    if (showFreundlichPlot != 0)
        freundlichPlot.AddOptionsTable(report, model, &last, GasLogPressure_T::Instance(),
                                       GasLogAmountAdsorbed_T::Instance(), CStr(NFitTexts::kFitPlotOptionsTitle), true,
                                       true, shown);
    // Unlike the log plot, this plot's ranges are plain pressures and quantities, so they are
    // listed in those units.
    if (showIsothermPlot != 0)
        isothermPlot.AddOptionsTable(report, model, &last, GasPressure_T::Instance(), GasAmountAdsorbed_T::Instance(),
                                     CStr(NFitTexts::kIsothermPlotOptionsTitle), true, true, shown);
    return last;
}

// Describes the options by their offsets within the object, paired with readable names. A repeated
// call finds the description already registered and returns before building anything. An option
// added to the class needs its own entry here to be described.
void RegisterFreundlichReportTypeDescription()
{
    using NMeta::NameWithNote;
    using NMeta::TextOfId;
    if (FindTypeDescription(std::type_index(typeid(CFreundlichReportType))).describe)
        return;
    // Offsets are taken from an object that reads no file.
    const CFreundlichReportType f(nullptr, CFreundlichReportType::kOptionIndex);
    // The capacity flag and the capacity share one base text; the note added to the flag's name
    // tells them apart. The two plot records are told apart in the same way. The pressure range
    // comes from the base class and has no entry in this list.
    std::vector<NMeta::SMemberInfo> members{
        NMeta::MemberFlag(MemberOffset(f, f.useMonolayerCapacity),
                          NameWithNote(TextOfId(NFitTexts::kCapacityText), TextOfId(NFitTexts::kEnteredText))),
        NMeta::MemberQuantity<DMonolayerCapacity>(MemberOffset(f, f.monolayerCapacity),
                                                  TextOfId(NFitTexts::kCapacityText)),
        NMeta::MemberFlag(MemberOffset(f, f.showResults), TextOfId(NFitTexts::kTableText)),
        NMeta::MemberFlag(MemberOffset(f, f.showFreundlichPlot), TextOfId(NFitTexts::kGraphText)),
        NMeta::MemberRecord<CPlotData>(
            MemberOffset(f, f.freundlichPlot),
            NameWithNote(TextOfId(NFitTexts::kPlotOptionsText), TextOfId(NFitTexts::kGraphText))),
        NMeta::MemberFlag(MemberOffset(f, f.showIsothermPlot), TextOfId(NFitTexts::kIsothermPlotText)),
        NMeta::MemberRecord<CPlotData>(MemberOffset(f, f.isothermPlot),
                                       NameWithNote(TextOfId(NFitTexts::kPlotOptionsText),
                                                    TextOfId(NReportTypeTexts::kIsothermPlot))),
    };
    // One entry per flag, all with the same base text and a note of their own: auxFlags[0] takes
    // text 3610, auxFlags[2] takes 3612.
    for (std::size_t i = 0; i < f.auxFlags.size(); ++i)
        members.push_back(NMeta::MemberFlag(MemberOffset(f, f.auxFlags[i]),
                                            NameWithNote(TextOfId(kAuxText), TextOfId(kAuxNotes[i]))));
    // Comes after the loop because the list is moved away here and must already be complete.
    RegisterTypeDescription<CFreundlichReportType>(TextOfId(kFreundlichTypeText), std::move(members));
}
