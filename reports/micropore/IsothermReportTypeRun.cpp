// The isotherm report's run: the point set of every data set, the notes of the message
// page, whether anything can be plotted, and the two per-data-set factors of the table
// and the plots.
#include <algorithm>

#include "core/quantities/Formatter.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "sample/base/SampleBase.h"

namespace {

using NMicroporePages::kCompactPathChars;
using NMicroporePages::kCompletedText;
using NMicroporePages::kMaxDataCount;
using NMicroporePages::kOverlayHeaderText;
using NMicroporePages::kOverlayLeadText;
using NMicroporePages::kSampleHeaderText;

// Prepares a run of the isotherm report and supplies the values its pages need. DoInitReport
// builds a point set for each data set, marks the ones to skip, records whether a curve can be
// plotted and writes the notes for the message page. GetPointSet and IsSkipped then give bounded
// access to those results, while GetQuantityFactor and GetMolWeight work out their values from the
// data set on each call. Notes already written are remembered in members, so repeated runs do not
// fill the message page with the same lines.
constexpr ReportID kBETReport = 103;

constexpr unsigned int kNegativePressureText = 5484;
constexpr unsigned int kTemperatureOffsetText = 5485;
constexpr unsigned int kNoCompressibilityText = 5486;
constexpr unsigned int kNoAdsorptionText = 8147;
constexpr unsigned int kSampleUnusableText = 5071;
constexpr unsigned int kNoAreaText = 5483;

const CGasAdsCollectedData* CollectedData(const GAD& isotherm)
{
    // Null covers both a missing sample and collected data of another type, so callers need a
    // single check.
    const CSampleBase* sample = isotherm.GetSample();
    return sample != nullptr ? dynamic_cast<const CGasAdsCollectedData*>(sample->GetCollectedData()) : nullptr;
}

// A difference of bath temperatures, from `from` to `to` (K), as the report writes a bath
// temperature with its unit: taken in display units, so a unit with its own zero (degrees
// Celsius) shows the difference, not the absolute temperature of the difference.
CStr BathTemperatureDifferenceText(double to, double from)
{
    const TFormatter<double>& formatter = DBathTemp::StaticFormatter();
    DBathTemp difference;
    // In degrees Celsius, 77.35 K and 77.45 K display as -195.80 and -195.70. Their difference
    // 0.10 goes back through FromDisplay as 273.25 K, which then prints as 0.10. Formatting the
    // raw 0.10 K would print about -273.05.
    difference.SetRawValue(formatter.FromDisplay(formatter.ToDisplay(to) - formatter.ToDisplay(from)));
    return difference.FormatWithUnits();
}

// Any negative absolute pressure among the points first to last (inclusive).
bool HasNegativePressure(const SIsothermPointSet& set, int first, int last)
{
    // The range is cut to the points that exist, so an empty or reversed range gives false.
    for (int k = std::max(first, 0); k <= last && k < static_cast<int>(set.absolute.GetCount()); ++k)
        if (set.absolute[static_cast<std::size_t>(k)].X() < 0.0)
            return true;
    return false;
}

}  // namespace

bool CIsothermReportType::HasInteractivePlot() const
{
    // Looks at the options of all plots, whether or not the plot is selected; DoInitReport checks
    // the selection as well.
    return std::any_of(m_plotOptions.begin(), m_plotOptions.end(),
                       [](const CPlotData& plot) { return plot.GetFlag(kPlotInteractive); });
}

bool CIsothermReportType::IsSkipped(int index) const
{
    // An index outside the arrays counts as not skipped, so callers also need the null check on
    // GetPointSet.
    return index >= 0 && index < kMaxDataSets && m_skipSet[static_cast<std::size_t>(index)] != 0;
}

const SIsothermPointSet* CIsothermReportType::GetPointSet(int index) const
{
    return index >= 0 && index < kMaxDataSets ? m_pointSets[static_cast<std::size_t>(index)].get() : nullptr;
}

// Returns false when the count is 0 or too large, or when the first data set has no usable
// adsorption points. A later data set with that problem is only marked as skipped and the run goes
// on.
bool CIsothermReportType::DoInitReport(GADList& isotherms, unsigned int count)
{
    if (count == 0 || count > kMaxDataCount) {
        AddError(CStr(u"1056-  INTERNAL: no GADs in CIsothermReportType::DoPlotReport."));
        ErrorNoSampleData();
        m_hasMessages = 1;
        return false;
    }
    // Results of an earlier run are cleared here, but the remembered notes are not, as they serve
    // to suppress repeats between runs.
    m_hasMessages = 0;
    m_skipSet.fill(0);
    m_canPlot = 0;
    // The per-data-set arrays hold 26 entries: a larger count never reaches past them.
    const unsigned int sets = std::min({count, static_cast<unsigned int>(isotherms.GetCount()),
                                        static_cast<unsigned int>(kMaxDataSets)});
    for (unsigned int i = 0; i < sets; ++i) {
        const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(i));
        if (i == 0) {
            const CStr header(kSampleHeaderText);
            // Written again only when the header differs from the last one written.
            if (header != m_lastSampleNote) {
                AddError(header);
                m_lastSampleNote = header;
            }
        } else if (isotherm != nullptr) {
            const CStr header =
                CStr(kOverlayHeaderText) + isotherm->GetFileSpec().GetCompactPath(kCompactPathChars);
            if (std::find(m_overlayNotes.begin(), m_overlayNotes.end(), header) == m_overlayNotes.end()) {
                AddError(kOverlayLeadText);
                AddError(header);
                // The header is remembered in the first free entry. With no entry free it is still
                // written, but the next run will write it again.
                const auto empty = std::find_if(m_overlayNotes.begin(), m_overlayNotes.end(),
                                                [](const CStr& note) { return note.IsEmpty(); });
                if (empty != m_overlayNotes.end())
                    *empty = header;
            }
        }
        // Each slot gets an object even if the data set is null, so the reference taken below is
        // valid and GetPointSet finds an entry.
        auto& slot = m_pointSets[i];
        slot = std::make_unique<SIsothermPointSet>(isotherm != nullptr
                                                       ? SIsothermPointSet::Build(*isotherm, *GetPressureRange())
                                                       : SIsothermPointSet());
        const SIsothermPointSet& set = *slot;
        const bool adsorption = m_branches[Adsorption] != 0;
        const bool desorption = m_branches[Desorption] != 0;
        // Desorption needs at least two points, the same limit AddIsothermCurve applies before it
        // draws the branch.
        if (adsorption || (desorption && set.desorptionCount > 1))
            m_canPlot = 1;

        bool negative = false;
        if (set.relative.GetCount() > 0 && set.usable != 0) {
            const int points = static_cast<int>(set.absolute.GetCount());
            if (adsorption) {
                // Only points of the selected branches are checked, so a negative pressure in a
                // branch that is not shown raises no note.
                negative = HasNegativePressure(set, 0, desorption ? points - 1 : set.adsorptionCount - 1);
            } else {
                // Nothing of this data set would be drawn, so no notes are written for it.
                if (set.desorptionCount < 2)
                    continue;
                negative = HasNegativePressure(set, points - set.desorptionCount, points - 1);
            }
        }
        if (set.adsorptionCount != 0 && set.usable != 0 && isotherm != nullptr) {
            CStr line;
            if (negative)
                line += CStr(kNegativePressureText);
            double offset = 0.0;
            // The call returns the compressibility and fills in the temperature offset. The
            // negated test also catches a NaN, which a plain <= 0.0 would let through.
            if (!(isotherm->GetCompressibilityAtTop(&offset) > 0.0)) {
                line += CStr(kNoCompressibilityText);
            } else if (const double analysis = isotherm->AnalysisTemperature; offset != 0.0) {
                const CStr shown = BathTemperatureDifferenceText(analysis + offset, analysis);
                // Compared as text with a zero difference, so an offset too small to show is not
                // reported: at two decimals, 0.001 K would read as 0.00.
                if (shown != BathTemperatureDifferenceText(analysis, analysis))
                    line += CStr(LoadFormat(kTemperatureOffsetText) % shown.ToWide());
            }
            // A data set without warnings gets the completed note, but only if it differs from the
            // last one, so several good data sets produce a single line.
            if (line.IsEmpty()) {
                const CStr ok(kCompletedText);
                if (ok != m_lastOkNote) {
                    AddError(ok);
                    m_lastOkNote = ok;
                }
            } else {
                AddError(line);
                m_hasMessages = 1;
            }
        }
        if (set.adsorptionCount == 0 || set.usable == 0) {
            AddError(kNoAdsorptionText);
            m_hasMessages = 1;
            // The first data set is the report's own sample and the basis of the axes, so the run
            // ends without it. An overlay can be left out.
            if (i == 0) {
                AddError(kSampleUnusableText);
                return false;
            }
            m_skipSet[i] = 1;
        }
    }
    // Items before LinearPlot are not counted, so selecting only those does not raise the message
    // below.
    const bool plotSelected = std::any_of(m_reportItems.begin() + LinearPlot, m_reportItems.end(),
                                          [](std::uint16_t item) { return item != 0; });
    if (plotSelected && m_canPlot == 0) {
        AddError(CStr(u"1055-  INTERNAL: Neither the adsorption nor desorption isotherm is selected for plotting."));
        m_hasMessages = 1;
    }
    bool interactiveSelected = false;
    // Plot n has its options at n and its selection at n + 1, the same offset WritePlotPage uses.
    for (int plot = 0; plot < kPlotCount; ++plot)
        interactiveSelected = interactiveSelected || (m_reportItems[static_cast<std::size_t>(plot + 1)] != 0 &&
                                                      m_plotOptions[static_cast<std::size_t>(plot)].GetFlag(kPlotInteractive));
    if (m_volAdsBasis != PerGram && interactiveSelected) {
        AddError(kOverlayLeadText);
        for (unsigned int i = 0; i < sets; ++i) {
            double factor = 0.0;
            // A false result from GetQuantityFactor means no surface area could be found, and each
            // such data set is listed by its path.
            if (IsSkipped(static_cast<int>(i)) || GetQuantityFactor(isotherms, static_cast<int>(i), factor))
                continue;
            const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(i));
            AddError(CStr(kNoAreaText) +
                     (isotherm != nullptr ? isotherm->GetFileSpec().GetCompactPath(kCompactPathChars) : CStr()));
            m_hasMessages = 1;
        }
    }
    return true;
}

// Gives the multiplier from quantity per gram to the report's basis. False means the data set
// offers no area to divide by, and factor is then 0.
bool CIsothermReportType::GetQuantityFactor(const GADList& isotherms, int index, double& factor) const
{
    factor = 0.0;
    if (m_volAdsBasis == PerGram) {
        factor = 1.0;
        return true;
    }
    const GAD* isotherm = index >= 0 ? isotherms.GetAt(static_cast<std::uint16_t>(index)) : nullptr;
    if (isotherm == nullptr)
        return false;
    // The area comes from the data set's own isotherm report, not from this one, so each overlay
    // is divided by its own area, entered or BET as that report chooses.
    const auto* own = dynamic_cast<const CIsothermReportType*>(isotherm->GetReportType(kReportNumber));
    if (own == nullptr)
        return false;
    double area = 0.0;
    if (own->m_volAdsBasis == PerEnteredArea) {
        area = own->m_surfaceArea.GetValue();
    } else if (auto* bet = dynamic_cast<CReportType*>(isotherm->GetReportType(kBETReport));
               own->m_volAdsBasis == PerBetArea && bet != nullptr) {
        area = bet->CalcSurfaceArea(*isotherm);
    } else {
        // Reached when the data set's own report is set to per gram, or to the BET area without a
        // BET report to calculate it.
        return false;
    }
    // An area of 250 gives 0.004. The test avoids dividing by zero; factor then keeps the 0 set at
    // the top while the result is still true.
    if (area > 0.0)
        factor = 1.0 / area;
    return true;
}

// Prefers the molecular weight of the adsorptive in the collected data. If any link to it is
// missing, or the value is 0, the report's own setting is used.
double CIsothermReportType::GetMolWeight(const GADList& isotherms, int index) const
{
    // A negative index must be stopped before the cast, which would turn -1 into 65535.
    const GAD* isotherm = index >= 0 ? isotherms.GetAt(static_cast<std::uint16_t>(index)) : nullptr;
    if (isotherm != nullptr) {
        if (const CGasAdsCollectedData* collected = CollectedData(*isotherm)) {
            if (const CAdsorptiveDataSubset* adsorptive = collected->GetAdsorptive()) {
                const double molWeight = adsorptive->GetMolecularWeight().GetValue();
                if (molWeight != 0.0)
                    return molWeight;
            }
        }
    }
    return m_molWeight.GetValue();
}
