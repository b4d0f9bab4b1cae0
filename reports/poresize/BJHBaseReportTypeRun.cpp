// The run of the BJH and Dollimore-Heal reports: one calculation per data item (the
// sample first, then its overlays), each with the options stored in that item's own
// sample; the messages go into the report's error list, headed once per object. Also
// the small results the summary report and the scripts read.
#include <algorithm>
#include <cmath>

#include "calc/thickness/Equation.h"
#include "conditions/points/PressureData.h"
#include "core/text/Format.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/results/ReportResults.h"
#include "reports/poresize/BJHBaseReportType.h"
#include "reports/poresize/BJHUnitLabels.h"
#include "reports/poresize/PoreReportRun.h"

namespace {

using NBJHUnits::Filled;
using NPoreReportRun::kSampleHeading;
using NPoreReportRun::kOverlayHeading;
using NPoreReportRun::kOverlayLead;
constexpr unsigned int kSuccessHeading = 5420;
constexpr unsigned int kSampleFailed = 5535;
constexpr unsigned int kOverlayFailed = 5536;
constexpr unsigned int kTooFewPoints = 5533;
constexpr unsigned int kTooFewAfterFilter = 5534;
constexpr unsigned int kNoGroup = 5537;
constexpr unsigned int kNoGroupInRange = 5538;
constexpr unsigned int kBadPropertyFactor = 5539;
constexpr unsigned int kBadDensityFactor = 5540;
constexpr unsigned int kMessageWord = 3109;

using NPoreReportRun::kMaxDataCount;
using NPoreReportRun::kCompactPathChars;
// 4 V / A with V in cm³/g and A in m²/g gives metres times 1e-6; the diameter is in Å.
constexpr double kAverageDiameterScale = 1e-6 * 1e10;

}  // namespace

// Overlays matter only if a graph that is switched on draws them; a plot set to overlays but
// switched off does not count.
bool CBJHBaseReportType::UsesAllDataItems() const
{
    for (int index = 0; index < kBJHGraphCount; ++index) {
        if (m_reportSelection[static_cast<std::size_t>(BJHFirstGraphPage + index)] != 0 &&
            m_plots[static_cast<std::size_t>(index)].overlaySelection == BJHPlotOverlays)
            return true;
    }
    return false;
}

// Two sources meet here: the method and the branch come from this report, while range, equation,
// correction, fraction and diameter limits come from the options stored in the isotherm's own
// sample. An overlay is thus calculated with its own settings, not with those of the main sample.
void CBJHBaseReportType::BuildInput(CBJHCalc::SInput& input, const GAD& isotherm) const
{
    // Without options of this number in the item's sample the input stays empty and
    // the calculation fails.
    input.densityConversion = 0.0;
    input.propertyFactor = 0.0;
    input.maxDiameter = 0.0;
    input.minDiameter = 0.0;
    input.bjh = IsBJH() ? 1 : 0;
    input.adsorption = IsAdsorption() ? 1 : 0;
    // The cast gives null both for a missing report and for one of another type, and the two cases
    // are treated alike.
    const auto* options = dynamic_cast<const CBJHBaseReportType*>(isotherm.GetReportType(GetReportNumber()));
    if (options == nullptr)
        return;
    std::vector<double> x;
    std::vector<double> y;
    isotherm.GetReportData(x, y, NPressureData::relativePressure, GetReportNumber(), *options->GetPressureRange(),
                           IsAdsorption() ? GAD::Adsorption : GAD::Desorption);
    // The shorter of the two lists sets the size, so the loop cannot read past the end of either.
    const auto n = static_cast<unsigned int>(std::min(x.size(), y.size()));
    input.relativePressures.SetSize(n);
    input.quantities.SetSize(n);
    for (unsigned int i = 0; i < n; ++i) {
        input.relativePressures[i] = x[i];
        input.quantities[i] = y[i];
    }
    input.thickness = options->GetSelectedEquation();
    input.correction = options->GetCorrection();
    input.densityConversion = isotherm.DensityFactor;
    input.propertyFactor = options->GetAdsorbatePropertyFactor(isotherm.AdsorptiveName);
    // The member is read only for BJH; Dollimore-Heal gets zero, whatever the stored options hold.
    input.openFraction = IsBJH() ? options->GetStoredPoreFraction() : 0.0;
    input.maxDiameter = options->m_poreDiameterMax;
    input.minDiameter = options->m_poreDiameterMin;
}

// Writes two messages: first that the sample or the overlay failed, then the reason. A status
// without a text of its own falls to the default branch, which still names the method and the
// branch.
void CBJHBaseReportType::AddStatusMessages(std::int32_t status, bool sample)
{
    const CStr name(GetMethodName());
    const CStr branch(GetBranchName());
    AddError(Filled(sample ? kSampleFailed : kOverlayFailed, name));
    switch (status) {
    case CBJHCalc::TooFewPoints: AddError(Filled(kTooFewPoints, name, branch)); break;
    case CBJHCalc::TooFewAfterFilter:
        // This text mentions the method twice, so the name is supplied for both the first and the
        // third placeholder.
        AddError(CStr(LoadFormat(kTooFewAfterFilter) % name.ToWide() % branch.ToWide() % name.ToWide()));
        break;
    case CBJHCalc::NoGroup: AddError(Filled(kNoGroup, name)); break;
    case CBJHCalc::NoGroupInRange: AddError(Filled(kNoGroupInRange, name)); break;
    case CBJHCalc::BadPropertyFactor: AddError(kBadPropertyFactor); break;
    case CBJHCalc::BadDensityFactor: AddError(kBadDensityFactor); break;
    default:
        AddError(CStr(boost::wformat(L"%s: %s %s") % CStr(kMessageWord).ToWide() % name.ToWide() %
                      branch.ToWide()));
        break;
    }
}

// Runs the calculations and records their outcome for the page methods. It returns false if there
// is nothing to compute or if the sample itself fails; a failed overlay is only marked and
// reported, and the run goes on.
bool CBJHBaseReportType::DoInitReport(GADList& isotherms, unsigned int count)
{
    if (count == 0 || count > kMaxDataCount) {
        ErrorNoSampleData();
        return false;
    }
    // Results of an earlier run are dropped here, but the remembered headings are not, so a
    // repeated run does not write the same heading into the error list again.
    m_anyFailed = false;
    m_itemFailed.fill(0);
    m_calculations.clear();

    // A count past the list or past the flags has nothing to compute.
    const unsigned int used =
        std::min({count, static_cast<unsigned int>(isotherms.GetCount()), static_cast<unsigned int>(kMaxDataItems)});
    // With a count of 5 and three isotherms in the list, used is 3 and the loop stops there. The
    // bound by kMaxDataItems keeps index inside m_itemFailed.
    for (unsigned int index = 0; index < used; ++index) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(index));
        if (index == 0) {
            const CStr heading(kSampleHeading);
            if (!(heading == m_sampleHeading)) {
                AddError(heading);
                m_sampleHeading = heading;
            }
        } else if (isotherm != nullptr) {
            // An overlay is recognised by its heading text, which contains the compacted file
            // path.
            const CStr heading = CStr(kOverlayHeading) + isotherm->GetFileSpec().GetCompactPath(kCompactPathChars);
            const bool known = std::any_of(m_overlayHeadings.begin(), m_overlayHeadings.end(),
                                           [&](const CStr& seen) { return seen == heading; });
            if (!known) {
                AddError(kOverlayLead);
                AddError(heading);
                // An empty string marks a free place. When none is left, the heading is still
                // written but not remembered.
                auto slot = std::find_if(m_overlayHeadings.begin(), m_overlayHeadings.end(),
                                         [](const CStr& seen) { return seen.IsEmpty(); });
                if (slot != m_overlayHeadings.end())
                    *slot = heading;
            }
        }

        CBJHCalc::SInput input;
        // A null isotherm leaves the input as constructed. Its calculation is stored all the same,
        // because m_calculations must have an entry per index for GetCalculation to find the right
        // item.
        if (isotherm != nullptr)
            BuildInput(input, *isotherm);
        auto calculation = std::make_shared<CBJHCalc>(input);
        m_calculations.push_back(calculation);

        if (calculation->GetStatus() != CBJHCalc::Computed) {
            m_itemFailed[index] = 1;
            m_anyFailed = true;
            AddStatusMessages(calculation->GetStatus(), index == 0);
            // Without the sample the report has no basis, so the overlays are not calculated.
            // GetCalculation then answers for them with its empty calculation.
            if (index == 0)
                return false;
            continue;
        }
        const CStr heading(kSuccessHeading);
        // The success heading is written once, not once per item that succeeds.
        if (!(heading == m_successHeading)) {
            AddError(heading);
            m_successHeading = heading;
        }
    }
    return true;
}

// Never fails: an index outside the stored range gets a shared, default-constructed calculation.
// Do not keep the reference across a run, since DoInitReport clears the list.
const CBJHCalc& CBJHBaseReportType::GetCalculation(int index) const
{
    static const CBJHCalc empty;
    if (index >= 0 && static_cast<std::size_t>(index) < m_calculations.size() && m_calculations[index])
        return *m_calculations[index];
    return empty;
}

bool CBJHBaseReportType::IsDataItemFailed(int index) const
{
    return index >= 0 && index < kMaxDataItems && m_itemFailed[static_cast<std::size_t>(index)] != 0;
}

// Index 0 is the sample, so the totals and the average diameter describe it and not the overlays.
DPoreVolume CBJHBaseReportType::GetTotalPoreVolume() const
{
    DPoreVolume volume;
    volume.SetRawValue(GetCalculation(0).GetTotalVolume());
    return volume;
}

DSurfaceArea CBJHBaseReportType::GetTotalPoreArea() const
{
    DSurfaceArea area;
    area.SetRawValue(GetCalculation(0).GetTotalArea());
    return area;
}

DPoreSize CBJHBaseReportType::GetAveragePoreDiameter() const
{
    const CBJHCalc& calculation = GetCalculation(0);
    DPoreSize size;
    // Mean diameter of cylindrical pores, 4V/A. For 0.5 cm³/g and 200 m²/g this is 4 · 0.5 / 200 =
    // 0.01, and the scale of 10000 makes it 100 Å.
    size.SetRawValue(4.0 * calculation.GetTotalVolume() / calculation.GetTotalArea() * kAverageDiameterScale);
    return size;
}

// Answers from the options alone, without needing a run. Zero means that no diameter can be given,
// because the equation is missing or invalid or the property factor is unusable.
double CBJHBaseReportType::PoreDiameterAt(double relativePressure, const CStr& adsorptive) const
{
    const Equation* equation = GetSelectedEquation();
    if (equation == nullptr || !equation->IsValid())
        return 0.0;
    const double factor = GetAdsorbatePropertyFactor(adsorptive);
    // Written as a negation so that a factor that is not a number is turned away along with zero
    // and negative ones.
    if (!(factor > 0.0))
        return 0.0;
    return BJHPoreDiameter(relativePressure, factor, equation);
}

void CBJHBaseReportType::ExportResults(SReportResults& results, int index)
{
    // An index out of range leaves the results untouched, including their name.
    if (index < 0 || index >= kMaxDataItems)
        return;
    results.name = CStr(u"incremental distribution");
    const CBJHCalc& calculation = GetCalculation(index);
    CNumVector<double> boundaries;
    CNumVector<double> volumes;
    calculation.GetBoundaryDiameters(boundaries);
    calculation.GetIncrementalVolume(volumes);
    // The boundaries enclose the intervals, so n volumes go with n + 1 diameters. Each volume is
    // paired with the second boundary of its interval: for three volumes the points are (b1, v0),
    // (b2, v1) and (b3, v2). The second condition also ends the loop at once if there are no
    // boundaries.
    for (unsigned int i = 0; i < volumes.GetCount() && i + 1 < boundaries.GetCount(); ++i) {
        results.xValues.push_back(boundaries[i + 1]);
        results.yValues.push_back(volumes[i]);
    }
}

double CBJHBaseReportType::GetCumulativeArea() const
{
    // Goes through the unit type, so the caller gets what GetValue returns rather than the raw
    // figure of the calculation.
    return GetTotalPoreArea().GetValue();
}

double CBJHBaseReportType::GetCumulativeVolume() const
{
    return GetTotalPoreVolume().GetValue();
}

double CBJHBaseReportType::GetAverageWidth() const
{
    return GetAveragePoreDiameter().GetValue();
}

CStr CBJHBaseReportType::GetRangeLowerText() const
{
    return GetPoreDiameterMin().FormatWithUnits();
}

CStr CBJHBaseReportType::GetRangeUpperText() const
{
    return GetPoreDiameterMax().FormatWithUnits();
}

double CBJHBaseReportType::ComputePoreSizeAtPressure(double relativePressure, const CStr& adsorptive)
{
    return PoreDiameterAt(relativePressure, adsorptive);
}
