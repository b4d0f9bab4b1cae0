// The run of the t-plot report: each isotherm of the list (sample first, then its
// overlays) becomes one t-plot calculation, with that isotherm's own sample's curve,
// thickness range and factor, and the total surface area from this report's source.
#include <algorithm>
#include <memory>

#include "calc/TPlotCalc.h"
#include "conditions/points/PressureData.h"
#include "reports/fits/FitRunNotices.h"
#include "reports/fits/TPlotReportType.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"

namespace {

constexpr unsigned int kNoBETAreaText = 5577;
constexpr unsigned int kTooFewInRangeText = 5576;
constexpr unsigned int kTooFewPressuresText = 5575;
constexpr unsigned int kNoCurveText = 5600;
constexpr unsigned int kNothingAdsorbedText = 38461;

constexpr std::uint16_t kBETReport = 103;
constexpr std::uint16_t kLangmuirReport = 104;

}  // namespace

// Overlays are drawn only on the graph, so with the graph hidden there is no need to compute them.
bool CTPlotReportType::UsesAllDataItems() const
{
    return m_showGraph != 0 && ShowsOverlays();
}

bool CTPlotReportType::ShowsOverlays() const
{
    // The plot options' fifth flag is their overlay switch.
    return m_plot.GetFlag(kPlotInteractive);
}

// Computes one result per isotherm and logs its outcome. Returns false for an unusable count or
// when the sample's own calculation fails in a way that ends the run; a failing overlay is only
// flagged.
bool CTPlotReportType::DoInitReport(GADList& isotherms, unsigned int count)
{
    if (count == 0 || count > NFitRun::kMaxDataCount) {
        ErrorNoSampleData();
        return false;
    }
    // Flags and results start afresh on each run. The remembered header and success lines are left
    // alone, so a repeated run does not log the same lines again.
    m_flagged = false;
    m_itemFlagged.fill(0);
    m_results.clear();

    // A count past the list has no isotherm to compute.
    const unsigned int used = std::min({count, static_cast<unsigned int>(isotherms.GetCount()),
                                        static_cast<unsigned int>(kMaxDataItems)});
    // The smallest of the three limits wins: with count 5 and a list of 3, indexes 0 to 2 are
    // computed.
    for (unsigned int index = 0; index < used; ++index) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(index));
        if (index == 0) {
            const CStr header(NFitRun::kSampleHeaderText);
            // Logged only when it differs from the header logged last.
            if (!(header == m_sampleHeader)) {
                AddError(header);
                m_sampleHeader = header;
            }
        } else if (isotherm != nullptr) {
            const CStr header =
                CStr(NFitRun::kOverlayHeaderText) + isotherm->GetFileSpec().GetCompactPath(NFitRun::kCompactPathChars);
            // Overlay headers are compared with all remembered ones, not just the last, since one
            // run can log several.
            const bool known = std::any_of(m_overlayHeaders.begin(), m_overlayHeaders.end(),
                                           [&](const CStr& seen) { return seen == header; });
            if (!known) {
                AddError(NFitRun::kOverlayLeadText);
                AddError(header);
                auto slot = std::find_if(m_overlayHeaders.begin(), m_overlayHeaders.end(),
                                         [](const CStr& seen) { return seen.IsEmpty(); });
                // With no empty slot left the header is logged but not remembered.
                if (slot != m_overlayHeaders.end())
                    *slot = header;
                m_overlayNote = CStr();
            }
        }

        // A null isotherm still goes through the calculation with default input, so it gets a
        // status and keeps its place in the list.
        STPlotCalcInput input;
        if (isotherm != nullptr)
            PrepareInput(input, *isotherm);
        auto result = std::make_shared<CTPlotCalc>(input);
        // Stored before the status is looked at, so m_results[index] belongs to data item index
        // even when that item failed.
        m_results.push_back(result);

        const int status = result->status;
        if (status == CTPlotCalc::Computed) {
            const CStr line(NFitRun::kCompletedText);
            if (!(line == m_successLine)) {
                AddError(line);
                m_successLine = line;
            }
            continue;
        }
        // Every status but Computed flags both the run and the item, including
        // ComputedNoReferenceArea.
        m_flagged = true;
        m_itemFlagged[index] = 1;
        switch (status) {
        case CTPlotCalc::ComputedNoReferenceArea:
            // The BET source has its own message; the other sources share the general one.
            AddError(m_areaSource == BETArea ? kNoBETAreaText : kNoAreaText);
            break;
        case CTPlotCalc::NotComputed:
        case CTPlotCalc::TooFewPointsInRange: AddError(kTooFewInRangeText); break;
        case CTPlotCalc::TooFewPressures: AddError(kTooFewPressuresText); break;
        case CTPlotCalc::NoThicknessCurve: AddError(kNoCurveText); break;
        case CTPlotCalc::NothingAdsorbed: AddError(kNothingAdsorbedText); break;
        // Any other status is flagged without a message.
        default: break;
        }
        // A failed sample stops the run before its overlays, leaving one entry in m_results. Two
        // statuses let it go on: a missing reference area and too few points in range. NotComputed
        // shares the latter's message but does stop the run.
        if (index == 0 && status != CTPlotCalc::ComputedNoReferenceArea && status != CTPlotCalc::TooFewPointsInRange)
            return false;
    }
    return true;
}

void CTPlotReportType::PrepareInput(STPlotCalcInput& input, const GAD& isotherm)
{
    // The options come from the isotherm's own t-plot report, not from this object. The cast gives
    // null for a missing report or another type, and the input then keeps its defaults.
    const auto* options = dynamic_cast<const CTPlotReportType*>(isotherm.GetReportType(kReportNumber));
    if (options == nullptr)
        return;
    isotherm.GetReportData(input.relativePressures, input.quantities, NPressureData::relativePressure, kReportNumber,
                           *options->GetPressureRange(), GAD::Adsorption);
    input.densityFactor = isotherm.DensityFactor;
    const Equation* curve = options->GetEquation(options->GetCurveType());
    input.thickness = curve;
    input.thicknessLow = options->GetThicknessMin();
    input.thicknessHigh = options->GetThicknessMax();
    input.areaCorrection = options->GetCorrectionFactor();
    input.referenceArea = SourceArea(isotherm);
}

// An entered area is the same for every isotherm; otherwise the isotherm's own BET or Langmuir
// report calculates it. Each path that finds no usable report gives 0.0.
double CTPlotReportType::SourceArea(const GAD& isotherm)
{
    if (m_areaSource == EnteredArea)
        return m_enteredArea.GetValue();
    // BETArea gives 103 and LangmuirArea 104; any other source gives 0 and ends in the 0.0 below.
    const std::uint16_t number = m_areaSource == BETArea ? kBETReport : m_areaSource == LangmuirArea ? kLangmuirReport : 0;
    if (number == 0)
        return 0.0;
    const auto* type = dynamic_cast<const CReportType*>(isotherm.GetReportType(number));
    if (type == nullptr || type->GetReportNumber() != number)
        return 0.0;
    // A fresh copy with the sample's options, so the sample's own report keeps its run.
    std::unique_ptr<CReportType> copy(type->CreateInstance(nullptr));
    // The copy has no owner and is deleted on return, so only the number leaves this function.
    return copy != nullptr ? copy->CalcSurfaceArea(isotherm) : 0.0;
}

// An index out of range answers false, and so does an item the run never reached, because its flag
// was reset to 0 at the start.
bool CTPlotReportType::IsDataItemFlagged(int index) const
{
    return index >= 0 && index < kMaxDataItems && m_itemFlagged[index] != 0;
}
