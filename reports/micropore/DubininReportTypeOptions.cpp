// The Dubinin report's options as others see them: its rows of the options listing,
// the overlays it takes and its report conditions.
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/fits/FitPageParts.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/DubininTextIds.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/options/ExportOptions.h"

namespace {

using NDubininTextIds::kAstakhovRangeRow;
using NDubininTextIds::kRadushkevichRangeRow;
using NMicroporePages::kFirstColumnRow;
using NMicroporePages::kShownSwitch;
using NMicroporePages::kTableLeft;
using NMicroporePages::kTableRight;

constexpr std::uint16_t kInverseUnitChoice = 38;

constexpr int kAstakhovRow = 5660;
constexpr int kRadushkevichRow = 5661;
constexpr int kOptimizeRow = 5662;
constexpr int kExponentOptionRow = 5663;
constexpr unsigned int kPressureLowerRow = 5693;
constexpr unsigned int kPressureUpperRow = 5694;
constexpr int kCoefficientsRow = 5697;
constexpr unsigned int kCoefficientsHeading = 5700;
constexpr int kCoefficientAdsorptiveRow = 5701;
constexpr unsigned int kCoefficientHeading = 5702;
constexpr int kFirstPageRow = 5630;
constexpr unsigned int kColumnsTitle = 6420;
constexpr int kFirstColumnText = 5680;
constexpr int kInverseColumnText = 5688;
constexpr unsigned int kFitPlotTitle = 5646;
constexpr int kFitPlotOverlayRow = 1909;
constexpr int kXAutomaticRow = 1907;
constexpr int kYAutomaticRow = 1908;
constexpr unsigned int kXRangeRow = 1910;
constexpr unsigned int kYRangeRow = 1911;
constexpr unsigned int kLogQuantityUnit = 7225;
constexpr unsigned int kDistributionPlotTitle = 5632;

constexpr unsigned int kConditionsRow = 8013;
constexpr unsigned int kNarrowRangeText = 8044;
constexpr unsigned int kNarrowRangeNote = 8045;
constexpr unsigned int kPassedText = 32866;

bool InverseUnitShown()
{
    return GetBaseUnits().GetActiveChoice(GasPressureSym_T::Instance()) == kInverseUnitChoice;
}

void AddRelativeRange(CReportParamTable& table, unsigned int name, const std::array<double, 2>& range)
{
    FormatRangeText(table, CStr(name), NFitPages::Quantity<DPressureRel>(range[0]),
                    NFitPages::Quantity<DPressureRel>(range[1]));
}

bool Narrow(const std::array<double, 2>& range)
{
    return NDubinin::SafeLog(range[1]) - NDubinin::SafeLog(range[0]) < 2.0;
}

}  // namespace

CReportDataItemBase* CDubininReportType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                           const CExportOptions& options, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    const bool shown = options.flags[kShownSwitch] != 0;
    CReportDataItemBase* last = after;
    {
        CReportParamTable table(shown, report, &last, CStr(kNameText), kTableLeft, kTableRight, model);
        table.AddYesNoRow(kAstakhovRow, On(DUBAstakhov));
        table.AddYesNoRow(kRadushkevichRow, On(DUBRadushkevich));
        if (On(DUBAstakhov)) {
            table.AddYesNoRow(kOptimizeRow, On(DUBOptimizeExponent));
            if (!On(DUBOptimizeExponent))
                table.AddNumberRow(kExponentOptionRow, 4, astakhovExponent[DUBExponent]);
        }
        AddRelativeRange(table, kRadushkevichRangeRow, radushkevichRange);
        AddRelativeRange(table, kAstakhovRangeRow, astakhovRange);
        AddValueLine(table, CStr(kPressureLowerRow), NFitPages::Quantity<DPressureRel>(GetPressureRange()->GetMin()));
        AddValueLine(table, CStr(kPressureUpperRow), NFitPages::Quantity<DPressureRel>(GetPressureRange()->GetMax()));
        table.AddBlankRow();
        table.AddRow(kCoefficientsRow, CStr());
        table.AddRow(CStr(), CStr(kCoefficientsHeading));
        table.AddRow(kCoefficientAdsorptiveRow, CStr(kCoefficientHeading));
        for (int entry = 0; entry < AdsParameters::kEntryCount; ++entry) {
            const AdsData& data = affinityCoefficients.GetEntry(entry);
            if (!data.GetName().IsEmpty())
                table.AddNumberRow(data.GetName(), 5, data.GetValue(0));
        }
        table.AddBlankRow();
        table.AddYesNoRow(kFirstPageRow + DUBTabular, On(DUBTabular));
        table.AddYesNoRow(kFirstPageRow + DUBPlots, On(DUBPlots));
        if (On(DUBAstakhov))
            table.AddYesNoRow(kFirstPageRow + DUBDistribution, On(DUBDistribution));
    }
    if (On(DUBTabular)) {
        CReportParamTable table(shown, report, &last, CStr(kColumnsTitle), kTableLeft, kTableRight, model);
        for (int column = 0; column < CColumnArray::kColumnCount; ++column) {
            const int choice = columns.GetColumn(column);
            const int text = choice == DUBTransformedPressure && InverseUnitShown() ? kInverseColumnText
                                                                                     : kFirstColumnText + choice;
            table.AddRow(kFirstColumnRow + column, text);
        }
    }
    if (On(DUBPlots)) {
        CReportParamTable table(shown, report, &last, CStr(kFitPlotTitle), kTableLeft, kTableRight, model);
        table.AddYesNoRow(kFitPlotOverlayRow, fitPlot.GetFlag(kPlotInteractive));
        table.AddYesNoRow(kXAutomaticRow, fitPlot.IsXAutomatic());
        if (!fitPlot.IsXAutomatic()) {
            const CStr unit(static_cast<unsigned int>(InverseUnitShown() ? kInverseColumnText
                                                                         : kFirstColumnText + DUBTransformedPressure));
            FormatRangeText(table, CStr(kXRangeRow), NFitPages::Quantity<DGeneric6>(fitPlot.GetMinimum().X()),
                            NFitPages::Quantity<DGeneric6>(fitPlot.GetMaximum().X()), &unit);
        }
        table.AddYesNoRow(kYAutomaticRow, fitPlot.IsYAutomatic());
        if (!fitPlot.IsYAutomatic()) {
            const CStr unit(kLogQuantityUnit);
            FormatRangeText(table, CStr(kYRangeRow), NFitPages::Quantity<DGeneric6>(fitPlot.GetMinimum().Y()),
                            NFitPages::Quantity<DGeneric6>(fitPlot.GetMaximum().Y()), &unit);
        }
    }
    if (On(DUBDistribution))
        distributionPlot.AddOptionsTable(report, model, &last, SmallLength_T::Instance(),
                                         DifferentialVolume_T::Instance(), CStr(kDistributionPlotTitle), true,
                                         true, shown);
    return last;
}

bool CDubininReportType::UsesAllDataItems() const
{
    return (On(DUBPlots) && fitPlot.GetFlag(kPlotInteractive)) ||
           (On(DUBAstakhov) && On(DUBDistribution) && distributionPlot.GetFlag(kPlotInteractive));
}

bool CDubininReportType::HasConditions() const
{
    return Narrow(radushkevichRange) || Narrow(astakhovRange);
}

CReportDataItemBase* CDubininReportType::WriteValidationTable(CReportModel& model, CReportTypeData* report,
                                                              GADList& isotherms, CReportDataItemBase* after)
{
    CReportDataItemBase* notice = InitOrNotGenerated(isotherms, report, after);
    if (notice != after)
        return notice;
    CReportDataItemBase* last = after;
    CReportParamTable table(report, &last, GetOptionsTitle(), kTableLeft, kTableRight, model);
    if (HasConditions())
        table.AddTwoLineRow(CStr(kConditionsRow), CStr(kNarrowRangeText), CStr(kNarrowRangeNote));
    else
        table.AddTwoLineRow(CStr(kConditionsRow), CStr(kPassedText), CStr());
    return last;
}
