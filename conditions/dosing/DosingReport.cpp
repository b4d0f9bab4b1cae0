// The report tables of the dosing options and of the end-of-analysis backfill. The
// builders live in the report layer; the blocks fill their tables through the column
// and parameter table hooks that the report side installs.

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/dosing/GasAdsDoseOpt.h"
#include "conditions/prep/PrepReportHook.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "sample/degas/ReportColumnTableHook.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/LinkedOptions.h"

namespace {

constexpr std::int32_t kLeft = 75;
constexpr std::int32_t kRight = 775;

CStr TitleWithUnit(unsigned int formatId, const CStr& unit)
{
    return CStr(LoadFormat(formatId) % unit);
}

}  // namespace

void CGasAdsDoseOpt::WriteReport(const SReportTablePlace& place) const
{
    WriteReport(place, GetLinkedOptions(*this));
}

void CGasAdsDoseOpt::WriteReport(const SReportTablePlace& place, const CSubsetOptions& capabilities) const
{
    if (const ReportColumnTableMaker& maker = ReportColumnTableHook()) {
        if (const std::unique_ptr<IReportColumnTableWriter> table = maker(place, CStr(6787u), 3, kLeft, kRight)) {
            table->SetColumnTitle(0, TitleWithUnit(6783, DPressureRel().GetUnitText()));
            table->SetColumnTitle(1, TitleWithUnit(6790, DDoseIncrement().GetUnitText()));
            table->SetColumnTitle(2, CStr(6791u));
            for (std::uint16_t index = 0; index < RowCount; ++index) {
                const CGasAdsDoseOptEntry& row = *Rows[index];
                table->AddText(0, row.Pressure.GetSecondText());
                table->AddText(1, row.DoseType == CGasAdsDoseOptEntry::FixedAmount ? row.DoseAmount.GetSecondText()
                                                                                   : CStr(u" "));
                table->AddText(2, row.DoseType == CGasAdsDoseOptEntry::Percentage
                                      ? CStr(MakeFormat(CStr(u"%.2f")) % row.DosePercent)
                                      : CStr(u" "));
            }
        }
    }
    if (!capabilities.GetFlag(kFlagLowPressureDose))
        return;
    const PrepReportTableMaker& maker = PrepReportTableHook();
    if (!maker)
        return;
    const std::unique_ptr<IPrepReportTable> table = maker(place, CStr(MakeFormat(CStr(u"%s options")) % CStr(6787u)));
    if (!table)
        return;
    table->AddYesNoRow(6661, LowPressureDoseOn != 0);
    if (LowPressureDoseOn != 0) {
        DLowPressDose amount;
        amount.SetRawValue(LowPressureDoseAmount);
        table->AddValueRow(6662, amount);
        table->AddNumberRow(6663, LowPressureDoseLowerLimit, 2, 1450);
        table->AddNumberRow(6664, LowPressureDoseUpperLimit, 2, 1450);
    }
}

void CGasAdsAnalysisBackf::WriteReport(const SReportTablePlace& place) const
{
    WriteReport(place, GetLinkedOptions(*this));
}

void CGasAdsAnalysisBackf::WriteReport(const SReportTablePlace& place, const CSubsetOptions& capabilities) const
{
    const PrepReportTableMaker& maker = PrepReportTableHook();
    if (!maker)
        return;
    const bool adsorptive = capabilities.GetFlag(kFlagBackfillAdsorptive);
    const std::unique_ptr<IPrepReportTable> table = maker(place, CStr(adsorptive ? 8264u : 6711u));
    if (!table)
        return;
    if (!adsorptive)
        table->AddYesNoRow(6712, BackfillOn != 0);
    table->AddYesNoRow(6713, BackfillGasOn != 0);
    if (BackfillGasOn == 0)
        return;
    if (!adsorptive) {
        table->AddTextRow(6714, BackfillGasName);
        return;
    }
    const CAdsorptiveProperties* gas = BackfillGasData ? BackfillGasData->GetProperties() : nullptr;
    table->AddTextRow(6714, gas ? gas->GetDescription() : CStr());
}
