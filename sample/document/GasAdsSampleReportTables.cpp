// The sample's report tables: its export page and parameter listing (WriteReportTables,
// WriteDescription) and its part of the options report. Each section writes its own
// tables; the sample places them, each after a heading, in a fixed order.
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/options/ExportOptions.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "sample/base/SampleReports.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/log/SampleLog.h"
#include "sample/tube/SampleTube.h"
#include "storage/options/SubsetOptions.h"

namespace {

// Lays out a sample's report page as one chain of items, each section appending its tables behind
// the item placed last. The export page picks its sections by the switches in the export options;
// the parameter listing is the same routine with headings and both data switches set. The options
// report runs through the settings sections on its own path, with headings always on and neither
// measured points nor log. The running end of the chain is shared with the sections through a
// pointer, so the order of calls is the order on the page.
constexpr unsigned int kSampleInformationHeading = 1821;
constexpr unsigned int kSampleTubeHeading = 6961;
constexpr unsigned int kDegasConditionsHeading = 34250;
constexpr unsigned int kAnalysisConditionsHeading = 1835;
constexpr unsigned int kAdsorptiveHeading = 3240;
constexpr unsigned int kReportOptionsHeading = 1898;
constexpr unsigned int kEnteredDataHeading = 1916;
constexpr unsigned int kCollectedDataHeading = 1917;
constexpr unsigned int kIncompleteDataHeading = 37743;
constexpr unsigned int kThermalTranspirationTitle = 6972;
constexpr unsigned int kInsideDiameterRow = 6715;
constexpr unsigned int kMillimetres = 1455;
constexpr int kDiameterDecimals = 2;
constexpr std::int32_t kTableLeft = 75;
constexpr std::int32_t kTableRight = 775;

// Per-file flags of the model that wrote the file.
constexpr std::int32_t kFlagSampleTubeReport = 1036;
constexpr std::int32_t kFlagThermalTranspiration = 7183;

// The sample states whose collected data is reported: every state in which the sample keeps
// points (complete, running, entered, and a run cancelled or cut short).
constexpr std::uint16_t kReportedStates = 1 | 2 | 4 | CSampleBase::kIncompleteState;

// The export options every section of the options report is written with.
CExportOptions OptionsReportSwitches()
{
    CExportOptions options;
    options.flags[CExportOptions::kHeadings] = 1;
    options.flags[CExportOptions::kSettingsSections] = 1;
    return options;
}

}  // namespace

CReportDataItemBase* CGasAdsSample::WriteReportTables(CReportModel& model, CReportTypeData& page,
                                                      const CExportOptions& options, CReportDataItemBase* cursor)
{
    const bool headings = options.flags[CExportOptions::kHeadings] != 0;
    CReportDataItemBase* last = cursor;
    // The place holds the address of last, not its value: a section that writes through it moves
    // the end of the chain for whatever follows. last must therefore outlive every use of place.
    const SReportTablePlace place{model, page, &last};
    const auto heading = [&](unsigned int id) {
        // Without headings last stays put, and the next table joins directly to the previous one.
        if (headings)
            last = AddReportTitleItem(id, &page, last);
    };

    if (options.flags[CExportOptions::kSettingsSections] != 0) {
        heading(kSampleInformationHeading);
        if (m_sampleInfo)
            m_sampleInfo->WriteReportSection(place);
        // Here the tube's tables depend on a per-file flag as well as on the section being there;
        // the options report asks only for the section.
        if (m_sampleTube && GetFlags().GetFlag(kFlagSampleTubeReport)) {
            heading(kSampleTubeHeading);
            m_sampleTube->WriteReportTables(place);
        }
        if (m_degasCond) {
            heading(kDegasConditionsHeading);
            m_degasCond->WriteReportTables(place);
        }
        heading(kAnalysisConditionsHeading);
        // The last argument is true when the sample information setting is 0, the same test that
        // chooses between the collected and entered data headings below.
        if (m_analysisCond)
            m_analysisCond->WriteReport(place, options, GetSampleInfoSetting() == 0);
        if (m_adsorptive != nullptr) {
            heading(kAdsorptiveHeading);
            m_adsorptive->WriteReportRows(place);
        }
        heading(kReportOptionsHeading);
        // The summary takes the end of the chain by value and returns the new one, so its result
        // has to be stored in last or later items would attach before the summary.
        if (m_reportOptions)
            last = m_reportOptions->AddOptionsSummary(&page, model, options, last);
    }

    // Either data switch is enough to open the data part; which of the two is set is passed on to
    // the collected data below.
    const bool dataSelected =
        options.flags[CExportOptions::kDataFirst] != 0 || options.flags[CExportOptions::kDataSecond] != 0;
    // The state is tested as bits against the mask: state 2 shares a bit with it and passes, state
    // 0 shares none and gets no data part, not even a heading.
    if ((GetState() & kReportedStates) != 0 && dataSelected) {
        // The points of a run cancelled or cut short are exported under a heading that says so.
        if (GetState() == kIncompleteState)
            heading(kIncompleteDataHeading);
        else
            heading(GetSampleInfoSetting() == 0 ? kCollectedDataHeading : kEnteredDataHeading);
        if (m_collectedData) {
            SCollectedDataReportSwitches switches;
            // The collected data is told about missing headings through its own switch, since the
            // heading helper here governs only the titles this method places.
            switches.hidden = !headings;
            switches.includeIdentity = options.flags[CExportOptions::kDataFirst] != 0;
            switches.includeReadings = options.flags[CExportOptions::kDataSecond] != 0;
            // A null result means there is no new end to take over; last then keeps its value, so
            // the log still attaches to the existing chain.
            if (CReportDataItemBase* points = m_collectedData->AddReportParameters(place, switches))
                last = points;
        }
    }

    if (options.flags[CExportOptions::kSampleLog] != 0) {
        heading(CSampleLog::ReportCaptionId());
        // The shared pointer keeps the log alive while its table is being written.
        if (const std::shared_ptr<CSampleLog> log = GetSampleLog())
            last = log->AddReportTable(place);
    }
    return last;
}

void CGasAdsSample::WriteReportTables(CReportTypeData& page, CReportModel& model, const CExportOptions& options)
{
    // Starts a new chain with no item before it; the end of the chain is not needed by this caller
    // and is dropped.
    WriteReportTables(model, page, options, nullptr);
}

CReportDataItemBase* CGasAdsSample::WriteDescription(CReportModel& model, CReportTypeData& page,
                                                     CReportDataItemBase* cursor)
{
    CExportOptions options;
    // Only headings and the two data switches are set here; the caller's cursor is passed on, so
    // the listing continues an existing chain and its new end is returned.
    options.flags[CExportOptions::kHeadings] = 1;
    options.flags[CExportOptions::kDataFirst] = 1;
    options.flags[CExportOptions::kDataSecond] = 1;
    return WriteReportTables(model, page, options, cursor);
}

CReportDataItemBase* CGasAdsSample::WriteOptionsReport(CReportModel& model, CReportTypeData& page,
                                                       CReportDataItemBase* cursor)
{
    // The same switches go to the analysis conditions and to the report options summary, so both
    // write in the form meant for the settings sections.
    const CExportOptions options = OptionsReportSwitches();
    CReportDataItemBase* last = cursor;
    const SReportTablePlace place{model, page, &last};
    // Unlike the export page's helper, this one places its title unconditionally, so a section
    // that may be absent is checked before its heading.
    const auto heading = [&](unsigned int id) { last = AddReportTitleItem(id, &page, last); };

    heading(kSampleInformationHeading);
    if (m_sampleInfo)
        m_sampleInfo->WriteReportSection(place);
    if (m_sampleTube) {
        heading(kSampleTubeHeading);
        m_sampleTube->WriteReportTables(place);
    }
    if (m_degasCond) {
        heading(kDegasConditionsHeading);
        m_degasCond->WriteReportTables(place);
    }
    if (m_analysisCond) {
        heading(kAnalysisConditionsHeading);
        m_analysisCond->WriteReport(place, options, GetSampleInfoSetting() == 0);
    }
    if (m_adsorptive != nullptr) {
        heading(kAdsorptiveHeading);
        m_adsorptive->WriteReportRows(place);
    }
    // Everything below reads the report options, the thermal-transpiration table included, so
    // without them the report ends with the adsorptive or the last section before it.
    if (!m_reportOptions)
        return last;
    // The report options with every selected report type's own options.
    heading(kReportOptionsHeading);
    last = m_reportOptions->AddOptionsSummary(&page, model, options, last);
    // Both conditions must hold: the file's flag and the correction being switched on in the
    // report options. Otherwise the tube's inside diameter is left out.
    if (GetFlags().GetFlag(kFlagThermalTranspiration) && m_reportOptions->GetUseThermTransCorrection() != 0) {
        // The table is given the address of last, as the sections are through place, so the value
        // returned below reflects what the table does to the chain.
        CReportParamTable table(&page, &last, CStr(kThermalTranspirationTitle), kTableLeft, kTableRight, model);
        const CStr unit(kMillimetres);
        table.AddNumberRow(kInsideDiameterRow, kDiameterDecimals, m_reportOptions->GetInsideDiameterOfTube(), &unit);
    }
    return last;
}
