// The run of the Horvath-Kawazoe report: one calculation per isotherm (the sample
// first, then its overlays), each with the options stored in that isotherm's own
// sample, and the sample's other pore geometries when a plot overlays them. The
// messages go into the report's error list, headed once per object. Also the small
// results the summary report, the scripts and the interactive editor read.
#include <algorithm>

#include "calc/poresize/ImportedPoreDistribution.h"
#include "core/text/Format.h"
#include "conditions/points/PressureData.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/HKTextIds.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "reports/model/results/ReportResults.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportValueRows.h"

namespace {

using NFitPages::Quantity;
using NHKTextIds::kTooFewPoints;
using NMicroporePages::kCompactPathChars;
using NMicroporePages::kMaxDataCount;
using NMicroporePages::kOverlayHeaderText;
using NMicroporePages::kOverlayLeadText;
using NMicroporePages::kSampleHeaderText;
using NMicroporePages::kVolumeUnit;

// Message ids for the run. AddStatusMessages pairs the two fit messages with kWithoutCorrection
// and the coverage message with kWidthsRepeat, so a change to one text should be read together
// with its partner.
constexpr unsigned int kTooFewFitPoints = 5932;
constexpr unsigned int kPoorFit = 5933;
constexpr unsigned int kCoverageReached = 5934;
constexpr unsigned int kWithoutCorrection = 5935;
constexpr unsigned int kWidthsRepeat = 5936;
constexpr unsigned int kNoTemperature = 5938;
constexpr unsigned int kDefaultAdsorptiveParams = 36600;
constexpr unsigned int kNoSmoothedDerivative = 36601;
constexpr int kHKVolumeRow = 5871;
constexpr int kPressureRow = 5872;
constexpr unsigned int kMedianRow = 5873;
constexpr unsigned int kNoResults = 5063;
constexpr unsigned int kNoResultsText = 5065;

// Sizes the target before writing, so it ends with exactly as many elements as the source and an
// empty source gives an empty target.
void Copy(const std::vector<double>& from, CNumVector<double>& to)
{
    to.SetSize(static_cast<unsigned int>(from.size()));
    for (std::size_t i = 0; i < from.size(); ++i)
        to[static_cast<unsigned int>(i)] = from[i];
}

// The adsorption points of the isotherm inside the range, not left out of the report.
void ReadPoints(const GAD& isotherm, const CPressureRange& range, CNumVector<double>& pressures,
                CNumVector<double>& quantities)
{
    std::vector<double> x;
    std::vector<double> y;
    isotherm.GetReportData(x, y, NPressureData::relativePressure, CHKReportType::kReportNumber, range,
                           GAD::Adsorption);
    // Pressures and quantities are used pairwise by index, so both are cut to the shorter length:
    // 40 pressures with 38 quantities leave 38 pairs. After the first resize, the second can only
    // shrink y or leave it as it is.
    x.resize(std::min(x.size(), y.size()));
    y.resize(x.size());
    Copy(x, pressures);
    Copy(y, quantities);
}

}  // namespace

// True as soon as one plot both has its page selected and overlays samples; an overlay choice on a
// deselected page does not count. The page index is HKFirstPlotPage plus the plot index, so the
// plot pages must stay consecutive and in the same order as m_plots.
bool CHKReportType::UsesAllDataItems() const
{
    for (int plot = 0; plot < HKPlotCount; ++plot) {
        if (m_reportSelection[static_cast<std::size_t>(HKFirstPlotPage + plot)] != 0 &&
            m_plots[static_cast<std::size_t>(plot)].overlaySelection == HKOverlaySamples)
            return true;
    }
    return false;
}

void CHKReportType::FillCalcInput(CHKCalcInput& input, const GAD& isotherm) const
{
    // The options come from the report stored with the isotherm passed in, not from this object.
    // Without one, the input stays as the caller built it, and DoInitReport still runs a
    // calculation on it.
    const auto* options = dynamic_cast<const CHKReportType*>(isotherm.GetReportType(kReportNumber));
    if (options == nullptr)
        return;
    ReadPoints(isotherm, *options->GetPressureRange(), input.relativePressures, input.quantities);
    // The fit gets its own points over relative pressures 0 to 1, whatever range the options set
    // for the reported points. Narrowing the report range therefore does not take points away from
    // the fit.
    ReadPoints(isotherm, CPressureRange(0.0, 1.0, 1), input.fitPressures, input.fitQuantities);
    input.poreModel = static_cast<CHKCalc::EPoreModel>(options->m_poreGeometry);
    input.chengYang = options->m_applyChenYang != 0 ? 1 : 0;
    input.smoothDerivative = options->m_smoothDerivative != 0 ? 1 : 0;
    input.densityConversion = isotherm.DensityFactor;
    input.temperature = isotherm.AnalysisTemperature;
    const CHKPhysicalParams& parameters = options->GetPhysicalParameters();
    input.adsorbent = parameters.GetAtOrCurrent(-1);
    input.adsorptive = parameters.FindByName(isotherm.AdsorptiveName);
    // Exactly one source of the interaction parameter is active. With HKCalculatedIP the flag is 1
    // and the entered value is forced to 0.0; with any other selection the flag is 0 and the
    // stored value is passed on.
    input.computeInteraction = options->m_ipSelection == HKCalculatedIP ? 1 : 0;
    input.enteredInteraction = options->m_ipSelection != HKCalculatedIP ? options->m_enteredIPValue : 0.0;
}

void CHKReportType::NoteMissingAdsorptive(const GAD& isotherm)
{
    // The calculation then runs on the table's plain default entry; the report says so
    // rather than computing quietly with another gas's constants.
    const auto* options = dynamic_cast<const CHKReportType*>(isotherm.GetReportType(kReportNumber));
    // A negative index means the table has no entry of that name. The lookup uses the same
    // isotherm's options and adsorptive name as FillCalcInput, so the message matches the table
    // the calculation took its constants from.
    if (options == nullptr || options->GetPhysicalParameters().FindIndex(isotherm.AdsorptiveName) >= 0)
        return;
    AddError(CStr(LoadFormat(kDefaultAdsorptiveParams) % isotherm.AdsorptiveName.ToWide()));
}

// Translates a calculation status into report messages under the given heading. The fit and
// coverage statuses add two texts, the finding and its consequence; the remaining handled statuses
// add one.
void CHKReportType::AddStatusMessages(std::int32_t status, const CStr& heading)
{
    AddError(heading);
    switch (status) {
    case CHKCalc::TooFewFitPoints:
        AddError(kTooFewFitPoints);
        AddError(kWithoutCorrection);
        break;
    case CHKCalc::PoorFit:
        AddError(kPoorFit);
        AddError(kWithoutCorrection);
        break;
    case CHKCalc::CoverageReached:
        AddError(kCoverageReached);
        AddError(kWidthsRepeat);
        break;
    case CHKCalc::TooFewPoints: AddError(kTooFewPoints); break;
    case CHKCalc::NoTemperature: AddError(kNoTemperature); break;
    case CHKCalc::NoSmoothedDerivative: AddError(kNoSmoothedDerivative); break;
    default: break;
    }
}

bool CHKReportType::DoInitReport(GADList& isotherms, unsigned int count)
{
    if (count == 0 || count > kMaxDataCount) {
        ErrorNoSampleData();
        return false;
    }
    // Clears what an earlier run left, so positions and failure marks belong to this run only. The
    // remembered headings are not cleared here, which is why the loop compares against them before
    // adding one.
    m_anyFailed = false;
    m_itemFailed.fill(0);
    m_calculations.clear();

    // Positions past the list compute nothing; past the 26 marks nothing is kept.
    const unsigned int used =
        std::min({count, static_cast<unsigned int>(isotherms.GetCount()), static_cast<unsigned int>(kMaxDataItems)});
    for (unsigned int index = 0; index < used; ++index) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(index));
        CStr heading;
        if (index == 0) {
            heading = CStr(kSampleHeaderText);
            if (!(heading == m_sampleHeading)) {
                AddError(heading);
                m_sampleHeading = heading;
            }
            // Absolute pressures are kept for the sample alone, read with this report's own range.
            // The quantities that come with them are dropped, and a null sample leaves the list
            // empty.
            m_absolutePressures.clear();
            if (isotherm != nullptr) {
                std::vector<double> dropped;
                isotherm->GetReportData(m_absolutePressures, dropped, NPressureData::correctedPressure, kReportNumber,
                                        *GetPressureRange(), GAD::Adsorption);
            }
        } else if (isotherm != nullptr) {
            heading = CStr(kOverlayHeaderText) + isotherm->GetFileSpec().GetCompactPath(kCompactPathChars);
            // A heading seen before, in this run or an earlier one, is not added again. Empty
            // strings in m_overlayHeadings mark free slots; a new heading takes the first of them.
            const bool known = std::any_of(m_overlayHeadings.begin(), m_overlayHeadings.end(),
                                           [&](const CStr& seen) { return seen == heading; });
            if (!known) {
                AddError(kOverlayLeadText);
                AddError(heading);
                auto slot = std::find_if(m_overlayHeadings.begin(), m_overlayHeadings.end(),
                                         [](const CStr& seen) { return seen.IsEmpty(); });
                if (slot != m_overlayHeadings.end())
                    *slot = heading;
            }
        }

        CHKCalcInput input;
        if (isotherm != nullptr) {
            FillCalcInput(input, *isotherm);
            NoteMissingAdsorptive(*isotherm);
        }
        // A calculation is stored even for a null isotherm, built from default input. This keeps
        // the index in m_calculations equal to the isotherm's position, which GetCalculation and
        // IsItemFailed rely on.
        auto calculation = std::make_shared<CHKCalc>(input);
        m_calculations.push_back(calculation);
        const std::int32_t status = calculation->GetStatus();
        if (status != CHKCalc::Computed) {
            // The comparison depends on the order of the status values: those up to
            // CoverageReached are remarks on usable results, those above it mean failure. A
            // PoorFit sample therefore gets messages and sets m_anyFailed, but its own mark stays
            // 0.
            m_itemFailed[index] = status > CHKCalc::CoverageReached ? 1 : 0;
            m_anyFailed = true;
            AddStatusMessages(status, heading);
        }
    }

    // Collects which geometries the plots overlay, so one chosen by several plots is calculated
    // once. The index is the distance from HKOverlaySlit: slit 0, cylinder 1, sphere 2. The three
    // enumerators must stay consecutive and in the order of the pore model values.
    bool asked[3] = {false, false, false};
    for (const HKPlotData& plot : m_plots) {
        if (plot.overlaySelection >= HKOverlaySlit && plot.overlaySelection <= HKOverlaySphere)
            asked[plot.overlaySelection - HKOverlaySlit] = true;
    }
    CHKCalcInput input;
    if (const GAD* sample = isotherms.GetAt(0))
        FillCalcInput(input, *sample);
    for (int geometry = 0; geometry < 3; ++geometry) {
        // Reset before the test, so a geometry overlaid in an earlier run but no longer asked for
        // does not keep its old result.
        m_geometryVariants[static_cast<std::size_t>(geometry)].reset();
        if (!asked[geometry])
            continue;
        // Only the pore model changes between variants; points, temperature and physical
        // parameters remain those of the sample.
        input.poreModel = static_cast<CHKCalc::EPoreModel>(geometry);
        m_geometryVariants[static_cast<std::size_t>(geometry)] = std::make_shared<CHKCalc>(input);
    }
    return true;
}

// Gives an empty calculation for a position outside the last run, so callers need no null check
// but should look at the status. The empty object is static, which keeps the returned reference
// valid after the call.
const CHKCalc& CHKReportType::GetCalculation(int position) const
{
    static const CHKCalc empty;
    if (position >= 0 && static_cast<std::size_t>(position) < m_calculations.size() && m_calculations[position])
        return *m_calculations[static_cast<std::size_t>(position)];
    return empty;
}

// Null for an index outside 0 to 2 and for a geometry no plot asked for in the last run. The
// report keeps ownership, and the next DoInitReport replaces the object.
const CHKCalc* CHKReportType::GetGeometryVariant(int geometry) const
{
    return geometry >= 0 && geometry < 3 ? m_geometryVariants[static_cast<std::size_t>(geometry)].get() : nullptr;
}

bool CHKReportType::IsItemFailed(int position) const
{
    return position >= 0 && position < kMaxDataItems && m_itemFailed[static_cast<std::size_t>(position)] != 0;
}

DPoreVolume CHKReportType::GetTotalPoreVolume() const
{
    return Quantity<DPoreVolume>(GetHKPoreVolume());
}

DPressureRel CHKReportType::GetPressureAtTotalVolume() const
{
    return Quantity<DPressureRel>(GetHKPressure());
}

DPoreWidth3 CHKReportType::GetMedianPoreWidth() const
{
    return Quantity<DPoreWidth3>(GetHKMedianWidth());
}

void CHKReportType::ExportResults(SReportResults& results, int position)
{
    if (position < 0 || position >= kMaxDataItems)
        return;
    const CHKCalc& calculation = GetCalculation(position);
    // Statuses below TooFewPoints still export, so a result with a poor fit or with coverage
    // reached is handed on like a computed one.
    if (calculation.GetStatus() >= CHKCalc::TooFewPoints)
        return;
    results.name = CStr(u"incremental distribution");
    CNumVector<double> widths = calculation.PoreWidths();
    // Holds cumulative volumes at first; CumulativeToIncrements then works on both arrays and
    // supplies the start and end that the distribution needs. If it answers false, no values are
    // exported.
    CNumVector<double> increments = calculation.CumulativeVolumes();
    double start = 0.0;
    double end = 0.0;
    if (!CumulativeToIncrements(widths, increments, start, end))
        return;
    const CImportedPoreDistribution distribution(widths, increments, start, end);
    if (!distribution.IsValid())
        return;
    CNumVector<double> sizes;
    CNumVector<double> values;
    distribution.GetPoints(sizes, values);
    if (sizes.GetCount() != values.GetCount())
        return;
    // assign replaces whatever the caller's vectors held, and the count check above keeps x and y
    // the same length.
    results.xValues.assign(sizes.GetData(), sizes.GetData() + sizes.GetCount());
    results.yValues.assign(values.GetData(), values.GetData() + values.GetCount());
}

void CHKReportType::AddSummaryRows(CReportParamTable& table) const
{
    const CHKCalc& sample = GetCalculation(0);
    // Uses the same limit as ExportResults: a failed sample gives a single row saying so, while a
    // result with remarks still gets its volume, pressure and median rows.
    if (sample.GetStatus() >= CHKCalc::TooFewPoints) {
        table.AddRow(CStr(kNoResults), CStr(kNoResultsText));
        return;
    }
    const CStr unit(kVolumeUnit);
    table.AddNumberRow(kHKVolumeRow, 6, sample.GetLargestVolume(), &unit);
    table.AddNumberRow(kPressureRow, 9, sample.GetPressureAtLargestVolume());
    AddValueLine(table, CStr(kMedianRow), GetMedianPoreWidth());
}
