#pragma once
// The fixed recipes the method wizard fills a new method with: degas steps, analysis
// conditions (pressure table, preparation, free space, Po) and the report selection,
// each keyed by the user's answers.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/text/Str.h"
#include "sample/method/MethodWizardAnswers.h"

class CCoordSubset;
class CDegasTable;
class CGasAdsAnalysisCond;
class CPressureTableBase;
class CReportOptionsBase;
class CReportTypeBase;

// One row of the analysis pressure table, base units; 0 where the recipe names none.
struct SWizardPressureRow {
    double target = 0.0;      // relative pressure
    double increment = 0.0;   // DPressureRel
    double dose = 0.0;        // DDoseIncrement
    std::uint16_t interval = 0;  // UIEquilibrationInterval
};

// The rows the material and report choices ask for, in order (before duplicates drop).
std::vector<SWizardPressureRow> WizardPressureRows(const SMethodWizardAnswers& answers);
// Appends the row unless the last row's relative pressure shows the same as the new one's.
void AppendWizardPressureRow(CPressureTableBase& table, const SWizardPressureRow& row);

// Empties the table and appends the material's steps.
void FillWizardDegasTable(CDegasTable& table, const SMethodWizardAnswers& answers);
// False when the chosen or the nitrogen adsorptive cannot be read.
bool FillWizardAnalysisConditions(CGasAdsAnalysisCond& conditions, const SMethodWizardAnswers& answers);

// What only the summary report type knows how to set (it ranks above the documents); the
// program installs it at start-up. A part nobody installed is skipped.
struct SWizardReportTuning {
    // The summary's result items: all off, or those belonging to one report number on.
    std::function<void(CReportTypeBase& summary)> switchOffSummaryItems;
    std::function<void(CReportTypeBase& summary, std::uint16_t reportNumber)> enableSummaryItems;
    bool IsComplete() const { return switchOffSummaryItems && enableSummaryItems; }
};
struct SWizardReportTuningTag;
void SetWizardReportTuning(SWizardReportTuning tuning);
// A report's own settings for the material (t-plot thickness, HK geometry, DFT model).
using WizardReportAdjuster = std::function<void(CReportTypeBase& report, const SMethodWizardAnswers& answers)>;
// One adjuster per report number, so that every report type's library keeps its own: a
// second one for the same number replaces the first, an empty one removes it.
void SetWizardReportAdjuster(std::uint16_t reportNumber, WizardReportAdjuster adjust);

// Resets the options and selects the reports the answers ask for among those available:
// the summary with its items switched off, the isotherm reset, then each checked report
// reset, adjusted and its summary items switched on.
void FillWizardReports(CReportOptionsBase& options, const SMethodWizardAnswers& answers);

// The DFT model of the micropore item: the first name containing "Tarazona", or for
// material 5 also "Carbon Slit", whichever comes first; -1 when none matches.
int ChooseWizardDftModel(const std::vector<CStr>& modelNames, int material);

// The whole filling of a new method document (sample-file directory, density, recipes),
// as the method fills itself for the wizard.
bool FillWizardMethod(CCoordSubset& method, const SMethodWizardAnswers& answers);
