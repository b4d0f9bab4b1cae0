/*
 * Turns the answers of the method wizard into a filled method: degas steps, analysis conditions
 * and selected reports. FillWizardMethod drives the work and stops at the first failure, so a
 * method it returns false for may be partly filled. The pressure table is made in two stages: a
 * plain list of rows is chosen from the material and the requested items, then each row is
 * converted and appended, dropping a repeated neighbour. Report details come from hooks held in
 * shared storage, which must be registered before the reports are filled.
 */
#include "sample/document/MethodWizardRecipes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "core/hooks/HookSlot.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/prep/GasAdsAnalysisPrep.h"
#include "conditions/tables/PressureTable.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "reports/model/options/ReportOptionsBase.h"
#include "sample/degas/DegasCond.h"
#include "sample/degas/DegasTable.h"
#include "sample/degas/DegasTableEntry.h"
#include "sample/document/GasAdsSample.h"
#include "sample/idcontrol/NewSampleIDControl.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/method/DefaultNitrogenAdsorptive.h"
#include "sample/reportopt/GasAdsReportOpt.h"

namespace {

constexpr std::uint16_t kInterval = 10;

SWizardReportTuning& Tuning()
{
    return HookSlot<SWizardReportTuning, SWizardReportTuningTag>();
}

// Built on first use, so an adjuster can be registered even during the static initialisation of
// another source file.
std::map<std::uint16_t, WizardReportAdjuster>& Adjusters()
{
    static std::map<std::uint16_t, WizardReportAdjuster> adjusters;
    return adjusters;
}

bool IsMaterialOneOf(int material, std::initializer_list<int> materials)
{
    return std::find(materials.begin(), materials.end(), material) != materials.end();
}

// Callers that want the 0.95 point add it themselves first, because its increment differs between
// materials.
void AddSaturationRows(std::vector<SWizardPressureRow>& rows)
{
    for (double target : {0.99, 0.995, 0.998})
        rows.push_back({target, 0.0, 0.0, kInterval});
}

void AddDesorptionRows(std::vector<SWizardPressureRow>& rows)
{
    for (double target : {0.998, 0.995, 0.99, 0.95, 0.9})
        rows.push_back({target, 0.0, 0.0, kInterval});
    rows.push_back({0.1, 0.05, 0.0, kInterval});
}

// The record of an adsorptive file; null when the file cannot be read.
std::unique_ptr<CAdsorptiveDataSubset> ReadAdsorptive(const CFileSpec& file)
{
    if (file.IsEmpty() || !file.Exists())
        return nullptr;
    std::unique_ptr<CAdsorptiveDataSubset> record = ReadAdsorptiveFile(file);
    // A record that exists but was not read counts as a failure too, so callers need only test for
    // null.
    return record && record->HasReadRecord() ? std::move(record) : nullptr;
}

// The stored step's soak temperature: the whole display-unit value, held to the range.
double WholeDisplayTemperature(double baseValue)
{
    DSoakTemp temperature;
    temperature.SetRawValue(baseValue);
    // The fraction is cut in the display unit, not the base unit, so the user sees a whole number:
    // a displayed 90.7 becomes 90. The limits are those of an unsigned 16-bit value.
    const double whole = std::trunc(temperature.GetDisplayValue());
    temperature.SetClamped(std::clamp(whole, 0.0, 65535.0));
    return temperature.GetValue();
}

void AppendDegasStep(CDegasTable& table, double soakTemperature, double rampRate, std::uint16_t minutes)
{
    CDegasTableEntry step;
    step.SetSoakTemp(WholeDisplayTemperature(soakTemperature));
    step.SetOBRampRate(rampRate);
    step.SetSoakTime(minutes);
    // Inserting at the current count puts the step last, so steps run in the order of the calls.
    table.Insert(step, table.GetCount());
}

}  // namespace

// Rows come out in measuring order, adsorption targets rising and desorption targets falling after
// them. An unknown material gives an empty list. Items overlap, so each row is tested against
// every item that needs it and is added once. Material 0 with BET and saturation gives 0.3, 0.95,
// 0.99, 0.995, 0.998; material 1 with only the t-plot gives 0.05, 0.3, 0.8.
std::vector<SWizardPressureRow> WizardPressureRows(const SMethodWizardAnswers& a)
{
    std::vector<SWizardPressureRow> rows;
    const int m = a.material;
    if (m < 0 || m >= SMethodWizardAnswers::kNoMaterial)
        return rows;
    const bool bet = a.Has(kBetItem), tplot = a.Has(kTPlotItem), saturation = a.Has(kSaturationItem);
    const bool adsorption = a.Has(kAdsorptionItem);
    if (IsMaterialOneOf(m, {0, 4, 6})) {
        if (a.IsKrypton()) {
            // A krypton analysis measures only the BET range.
            rows.push_back({0.25, 0.05, 0.0, kInterval});
            // Returning here also skips the desorption rows at the end, even if desorption was
            // asked for.
            return rows;
        }
        if (adsorption) {
            rows.push_back({0.01, 0.0, 0.0, kInterval});
            rows.push_back({0.025, 0.0, 0.0, kInterval});
        }
        if (bet || adsorption)
            rows.push_back({0.3, 0.05, 0.0, kInterval});
        if (tplot)
            rows.push_back({0.7, 0.05, 0.0, kInterval});
        if (adsorption)
            rows.push_back({0.9, 0.05, 0.0, kInterval});
        if (saturation || adsorption) {
            rows.push_back({0.95, 0.0, 0.0, kInterval});
            AddSaturationRows(rows);
        }
    } else if (m == 1) {
        if (tplot || adsorption)
            rows.push_back({0.05, 0.01, 0.0, kInterval});
        if (bet || tplot || adsorption)
            rows.push_back({0.3, 0.05, 0.0, kInterval});
        if (tplot || adsorption)
            rows.push_back({0.8, 0.05, 0.0, kInterval});
        if (saturation || adsorption) {
            rows.push_back({0.95, 0.05, 0.0, kInterval});
            AddSaturationRows(rows);
        }
    } else {  // materials 2, 3 and 5
        if (a.Has(kMicroporeItem)) {
            // The lowest target is the one row with a dose increment, 10 for material 3 and 3 for
            // materials 2 and 5, and with an interval of 45 instead of the usual 10.
            rows.push_back({0.001, 0.0, m == 3 ? 10.0 : 3.0, 45});
            rows.push_back({0.01, 0.001, 0.0, kInterval});
        }
        if (bet || tplot || adsorption) {
            rows.push_back({0.1, 0.01, 0.0, kInterval});
            rows.push_back({0.3, 0.05, 0.0, kInterval});
        }
        if (tplot || adsorption)
            rows.push_back({0.8, 0.05, 0.0, kInterval});
        if (adsorption)
            rows.push_back({0.95, 0.05, 0.0, kInterval});
        if (saturation || adsorption)
            AddSaturationRows(rows);
    }
    // Shared by the material groups; it must stay last because the falling targets follow the
    // highest adsorption point.
    if (a.Has(kDesorptionItem))
        AddDesorptionRows(rows);
    return rows;
}

void AppendWizardPressureRow(CPressureTableBase& table, const SWizardPressureRow& row)
{
    CPressureData data;
    // Columns the wizard has no value for are stored as zero rather than left to the row's own
    // defaults.
    for (std::uint16_t column = 0; column < NPressureData::kColumnCount; ++column)
        *data.GetColumn(column) = 0.0;
    *data.GetColumn(NPressureData::relativePressure) = row.target;
    data.GetPressureIncrement().SetRawValue(row.increment);
    data.GetDoseIncrement().SetRawValue(row.dose);
    data.GetEquilibrationInterval().SetRawValue(row.interval);
    const std::uint16_t count = table.GetCount();
    if (count > 0) {
        // Two targets that show alike are one point to the user: the second is dropped.
        DPressureRel last, added;
        // Only the last row is compared, and by displayed text rather than by number. With
        // saturation and desorption, the second 0.998 next to the first is dropped, while the
        // later 0.995 and 0.99 stay because they belong to the way down.
        last.SetRawValue(*table.GetRow(static_cast<std::uint16_t>(count - 1)).GetColumn(NPressureData::relativePressure));
        added.SetRawValue(row.target);
        if (last.GetText() == added.GetText())
            return;
    }
    table.InsertRow(data);
}

// Replaces all steps. Materials 2, 4 and 5 get a milder first step before the temperature the user
// chose; the others go straight to it.
void FillWizardDegasTable(CDegasTable& table, const SMethodWizardAnswers& answers)
{
    table.Clear();
    const double temperature = answers.degasTemperature;
    switch (answers.material) {
    case 2:
    case 5:
        AppendDegasStep(table, 90.0, 10.0, 60);
        // The final step of materials 2 and 5 lasts 480 minutes, eight times the 60 used for the
        // other materials.
        AppendDegasStep(table, temperature, 10.0, 480);
        break;
    case 4:
        AppendDegasStep(table, 25.0, 10.0, 10);
        AppendDegasStep(table, temperature, 10.0, 60);
        break;
    default:
        AppendDegasStep(table, temperature, 10.0, 60);
        break;
    }
}

// The conditions are reset before anything can fail, so after false the earlier contents are gone
// and the new ones incomplete. Both the chosen adsorptive and the default nitrogen must be
// readable, even when the analysis gas is not nitrogen.
bool FillWizardAnalysisConditions(CGasAdsAnalysisCond& conditions, const SMethodWizardAnswers& answers)
{
    conditions.Reset();
    const std::unique_ptr<CAdsorptiveDataSubset> adsorptive = ReadAdsorptive(answers.adsorptiveFile);
    if (!adsorptive)
        return false;
    conditions.AnalysisAdsorptive.CopyData(*adsorptive);

    // The wizard's targets are relative pressures, so the table must not be taken as absolute.
    conditions.AbsolutePressure = 0;
    // Rows left by the reset are removed first; otherwise they would precede the wizard's rows,
    // and the last one could suppress the first new target.
    conditions.PressureTable.SetSize(0);
    for (const SWizardPressureRow& row : WizardPressureRows(answers))
        AppendWizardPressureRow(conditions.PressureTable, row);

    SDefaultAdsorptive nitrogenFile;
    if (!FindDefaultNitrogenAdsorptive(nitrogenFile))
        return false;
    const std::unique_ptr<CAdsorptiveDataSubset> nitrogen = ReadAdsorptive(nitrogenFile.file);
    if (!nitrogen)
        return false;

    conditions.Preparation.EvacRate = answers.morphology == 0 ? 10.0 : 50.0;
    conditions.PrepBackfillAdsorptive.CopyData(*nitrogen);
    // Materials 2, 3 and 5, the group that can get the micropore rows, use an entered free space;
    // the other known materials have it measured. A material in neither list keeps what the reset
    // set.
    const int m = answers.material;
    if (IsMaterialOneOf(m, {2, 3, 5})) {
        conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::Entered;
    } else if (IsMaterialOneOf(m, {0, 1, 4, 6})) {
        conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::Measured;
        conditions.FreeSpace.MeasureSwitch = 1;
    }
    // Krypton's Po is far below the manifold's range: it is calculated from Psat.
    conditions.PoAndT.PoType = answers.IsKrypton() ? 2 : 5;
    // Psat is taken from nitrogen for krypton as well, which is what its calculated Po is based
    // on.
    conditions.PsatAdsorptive.CopyData(*nitrogen);
    conditions.PoAndT.temperatureType = 1;
    conditions.TermBackfillAdsorptive.CopyData(*nitrogen);
    return true;
}

void SetWizardReportTuning(SWizardReportTuning tuning) { Tuning() = std::move(tuning); }

void SetWizardReportAdjuster(std::uint16_t reportNumber, WizardReportAdjuster adjust)
{
    // An empty adjuster removes the entry, so FillWizardReports can call whatever it finds without
    // testing it.
    if (adjust)
        Adjusters()[reportNumber] = std::move(adjust);
    else
        Adjusters().erase(reportNumber);
}

// Starts from reset options, then selects the summary, the isotherm and the reports of the
// requested items, as far as the report list offers them.
void FillWizardReports(CReportOptionsBase& options, const SMethodWizardAnswers& answers)
{
    constexpr std::uint16_t kSummary = 100, kIsotherm = 102;
    struct SChoice {
        std::uint16_t number;
        int item;
    };
    // One item may select several reports: the micropore item brings both 108 and 118.
    static constexpr SChoice kChoices[] = {
        {103, kBetItem}, {105, kTPlotItem}, {106, kAdsorptionItem}, {107, kDesorptionItem},
        {108, kMicroporeItem}, {118, kMicroporeItem},
    };
    const SWizardReportTuning& tuning = Tuning();
    options.Reset();
    const CReportListBase& available = options.GetReportList();
    CReportTypeBase* summary = available.GetById(kSummary);
    if (summary) {
        options.AddSelectedReport(kSummary);
        // The summary is emptied first, and each report selected below switches its own items back
        // on; in the reverse order they would be lost.
        if (tuning.switchOffSummaryItems)
            tuning.switchOffSummaryItems(*summary);
    }
    if (CReportTypeBase* isotherm = available.GetById(kIsotherm)) {
        options.AddSelectedReport(kIsotherm);
        isotherm->SetDefaults();
    }
    // Without a summary the item reports are left out as well, and only the isotherm can be
    // selected.
    if (!summary)
        return;
    for (const SChoice& choice : kChoices) {
        CReportTypeBase* report = available.GetById(choice.number);
        if (!report || !answers.Has(choice.item))
            continue;
        options.AddSelectedReport(choice.number);
        // Defaults come before the adjuster, which changes them according to the answers; set
        // afterwards, they would undo its work.
        report->SetDefaults();
        const auto adjuster = Adjusters().find(choice.number);
        if (adjuster != Adjusters().end())
            adjuster->second(*report, answers);
        if (tuning.enableSummaryItems)
            tuning.enableSummaryItems(*summary, choice.number);
    }
}

// Gives the index of the first fitting name, or -1 if none fits. List order decides, not a
// preference: for "Carbon Slit", "Tarazona" material 5 gets 0 and any other material gets 1. The
// search is case-sensitive.
int ChooseWizardDftModel(const std::vector<CStr>& modelNames, int material)
{
    for (std::size_t i = 0; i < modelNames.size(); ++i) {
        const std::string name = modelNames[i].ToUtf8();
        if (name.find("Tarazona") != std::string::npos ||
            (material == 5 && name.find("Carbon Slit") != std::string::npos))
            return static_cast<int>(i);
    }
    return -1;
}

bool FillWizardMethod(CCoordSubset& method, const SMethodWizardAnswers& answers)
{
    auto* sample = dynamic_cast<CGasAdsSample*>(&method);
    // Every section dereferenced below is checked before the first change, so a document of the
    // wrong kind is left untouched. The sample information may be missing, so it is tested where
    // it is used.
    if (!sample || !sample->GetDegasCond() || !sample->GetAnalysisCond() || !sample->GetReportOptions())
        return false;
    sample->GetSampleIdSettings().m_directory = SampleDataDirectory();
    if (answers.material == 4 && sample->GetSmpInfo())
        sample->GetSmpInfo()->m_mass.m_density = 1.9;
    FillWizardDegasTable(sample->GetDegasCond()->GetDegasTable(), answers);
    // The conditions can fail on an unreadable adsorptive file. The reports are then not filled,
    // but the directory, density and degas steps set above remain, so the caller should discard
    // the method.
    if (!FillWizardAnalysisConditions(*sample->GetAnalysisCond(), answers))
        return false;
    FillWizardReports(*sample->GetReportOptions(), answers);
    return true;
}
